/*
 * Builds the clipboard text of an error box in one string, with the same prepared dash line around
 * and between its parts.
 */
#include "ErrorBoxCopyText.h"

#include <string>

namespace application {

rtl::AnsiString ErrorBoxCopyText(const rtl::AnsiString& caption, const rtl::AnsiString& text,
                                 const rtl::AnsiString& button, std::string_view lineEnd) {
    const std::string dashes = std::string(27, '-') + std::string(lineEnd);
    std::string copy;
    // The exact final length: with "\r\n", 4 * 29 + 6 + 3 = 125 bytes besides the three strings.
    copy.reserve(4 * dashes.size() + caption.Bytes().size() + text.Bytes().size() + button.Bytes().size() +
                 3 * lineEnd.size() + 3);
    copy += dashes;
    copy += caption.Bytes();
    copy += lineEnd;
    copy += dashes;
    copy += text.Bytes();
    copy += lineEnd;
    copy += dashes;
    copy += button.Bytes();
    copy += "   ";
    copy += lineEnd;
    copy += dashes;
    return rtl::AnsiString(std::move(copy));
}

} // namespace application
