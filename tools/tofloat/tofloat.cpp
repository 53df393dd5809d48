// tofloat: converts texts the way the plot command does, one per line of standard input.
//
//   tofloat [--decimal C] < texts
//
// For each line (the bytes up to LF, or to the end of input; a CR belongs to the text) prints
//   ok <the double in %a form>        the value the command would plot
//   EConvertError <message>           the text is not a number
//   EOverflow <message>               the value is too large for a double
// The decimal separator is the byte C, or the user's locale's when no --decimal is given.

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/FormatSettings.h"
#include "rtl/RoundToDouble.h"
#include "rtl/TextToFloat.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

int Usage() {
    std::fputs("usage: tofloat [--decimal C] < texts\n", stderr);
    return 2;
}

class TOutput {
public:
    void Append(std::string_view bytes) {
        buffer_.append(bytes);
        if (buffer_.size() >= (1u << 16)) Flush();
    }
    bool Flush() {
        const bool ok = std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) == buffer_.size();
        buffer_.clear();
        return ok;
    }

private:
    std::string buffer_;
};

void ConvertLine(std::string_view line, rtl::TFormatSettings settings, TOutput& out) {
    try {
        const double value = rtl::RoundToDouble(rtl::StrToFloat(rtl::AnsiString(line), settings));
        char text[64];
        const int length = std::snprintf(text, sizeof text, "ok %a\n", value);
        out.Append(std::string_view(text, static_cast<std::size_t>(length)));
    } catch (const rtl::EConvertError& error) {
        out.Append("EConvertError ");
        out.Append(error.Message().View());
        out.Append("\n");
    } catch (const rtl::EOverflow& error) {
        out.Append("EOverflow ");
        out.Append(error.Message().View());
        out.Append("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes in and out as they are: text mode would drop the CR that belongs to a line's text,
    // end the input at a Ctrl-Z and write CR LF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    rtl::TFormatSettings settings = rtl::FormatSettings();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--decimal") == 0 && i + 1 < argc && std::strlen(argv[i + 1]) == 1) {
            settings.DecimalSeparator = argv[++i][0];
        } else {
            return Usage();
        }
    }

    TOutput out;
    std::vector<char> chunk(1 << 16);
    std::string pending; // a line that runs past the end of the chunk read so far
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stdin);
        if (got == 0) break;
        std::string_view data(chunk.data(), got);
        for (std::size_t newline; (newline = data.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                ConvertLine(data.substr(0, newline), settings, out);
            } else {
                pending.append(data.substr(0, newline));
                ConvertLine(pending, settings, out);
                pending.clear();
            }
            data.remove_prefix(newline + 1);
        }
        pending.append(data);
    }
    if (std::ferror(stdin)) {
        std::fputs("tofloat: cannot read standard input\n", stderr);
        return 1;
    }
    // The last line needs no LF; an input that ends with LF has no empty line after it.
    if (!pending.empty()) ConvertLine(pending, settings, out);
    return out.Flush() && std::fflush(stdout) == 0 ? 0 : 1;
}
