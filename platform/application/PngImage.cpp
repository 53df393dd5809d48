#include "PngImage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Inflate.h"
#include "rtl/Exception.h"

namespace forms {
namespace {

[[noreturn]] void Refuse(const std::string& why) { throw rtl::Exception(rtl::AnsiString("PNG image: " + why)); }

constexpr std::string_view Signature("\x89PNG\r\n\x1A\n", 8);

constexpr std::array<std::uint32_t, 256> CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) c = CrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

enum TColourType : int { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, RgbAlpha = 6 };

int SamplesPerPixel(int colourType) {
    switch (colourType) {
    case Grey: return 1;
    case Rgb: return 3;
    case Palette: return 1;
    case GreyAlpha: return 2;
    case RgbAlpha: return 4;
    }
    Refuse("colour type " + std::to_string(colourType) + " does not exist");
}

struct THeader {
    int Width = 0;
    int Height = 0;
    int ColourType = 0;
};

THeader ReadHeader(std::string_view data, int maxSide) {
    if (data.size() != 13) Refuse("a damaged header");
    const std::uint32_t width = BigEndian32(data, 0);
    const std::uint32_t height = BigEndian32(data, 4);
    const int depth = static_cast<unsigned char>(data[8]);
    THeader header;
    header.ColourType = static_cast<unsigned char>(data[9]);
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(maxSide) || height > static_cast<std::uint32_t>(maxSide))
        Refuse("a size beyond " + std::to_string(maxSide) + " pixels");
    SamplesPerPixel(header.ColourType);
    if (depth != 8) Refuse("only 8 bits per sample are decoded");
    if (data[10] != 0 || data[11] != 0) Refuse("an unknown compression or filter method");
    if (data[12] != 0) Refuse("interlaced images are not decoded");
    header.Width = static_cast<int>(width);
    header.Height = static_cast<int>(height);
    return header;
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Reverses each row's filter in place (None, Sub, Up, Average, Paeth); the filter bytes stay.
void Unfilter(std::vector<std::uint8_t>& data, std::size_t rowBytes, std::size_t pixelBytes, int height) {
    const std::size_t stride = rowBytes + 1;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * stride;
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        const int filter = row[0];
        std::uint8_t* x = row + 1;
        const std::uint8_t* up = above != nullptr ? above + 1 : nullptr;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= pixelBytes ? x[i - pixelBytes] : 0;
            const int b = up != nullptr ? up[i] : 0;
            const int c = (up != nullptr && i >= pixelBytes) ? up[i - pixelBytes] : 0;
            int predictor = 0;
            switch (filter) {
            case 0: predictor = 0; break;
            case 1: predictor = a; break;
            case 2: predictor = b; break;
            case 3: predictor = (a + b) / 2; break;
            case 4: predictor = Paeth(a, b, c); break;
            default: Refuse("filter type " + std::to_string(filter) + " does not exist");
            }
            x[i] = static_cast<std::uint8_t>(x[i] + predictor);
        }
    }
}

} // namespace

bool IsPng(std::string_view file) { return file.substr(0, Signature.size()) == Signature; }

TIconImage DecodePng(std::string_view file, int maxSide) {
    if (!IsPng(file)) Refuse("no PNG signature");
    std::size_t at = Signature.size();
    THeader header;
    bool seenHeader = false;
    std::vector<std::uint32_t> palette;        // 0xAARRGGBB
    std::vector<std::uint8_t> paletteAlpha;    // from tRNS
    int transparentKey[3] = {-1, -1, -1};      // grey or RGB samples that tRNS makes transparent
    std::string compressed;
    for (bool ended = false; !ended;) {
        if (file.size() - at < 12) Refuse("the file ends early");
        const std::uint32_t length = BigEndian32(file, at);
        if (length > file.size() - at - 12) Refuse("a chunk longer than the file");
        const std::string_view type = file.substr(at + 4, 4);
        const std::string_view data = file.substr(at + 8, length);
        if (Crc32(file.substr(at + 4, length + 4)) != BigEndian32(file, at + 8 + length)) Refuse("a chunk's CRC does not match");
        at += 12 + length;
        if (!seenHeader && type != "IHDR") Refuse("the header is not first");
        if (type == "IHDR") {
            if (seenHeader) Refuse("a second header");
            header = ReadHeader(data, maxSide);
            seenHeader = true;
        } else if (type == "PLTE") {
            if (length % 3 != 0 || length / 3 > 256 || length == 0) Refuse("a damaged palette");
            for (std::size_t i = 0; i < length; i += 3) {
                palette.push_back(0xFF000000u | static_cast<std::uint32_t>(static_cast<unsigned char>(data[i])) << 16 |
                                  static_cast<std::uint32_t>(static_cast<unsigned char>(data[i + 1])) << 8 |
                                  static_cast<unsigned char>(data[i + 2]));
            }
        } else if (type == "tRNS") {
            if (header.ColourType == Palette) {
                if (length > palette.size()) Refuse("more transparency entries than colours");
                paletteAlpha.assign(data.begin(), data.end());
            } else if (header.ColourType == Grey || header.ColourType == Rgb) {
                const std::size_t samples = header.ColourType == Grey ? 1 : 3;
                if (length != samples * 2) Refuse("a damaged transparency chunk");
                for (std::size_t i = 0; i < samples; ++i) {
                    const int key = static_cast<unsigned char>(data[2 * i]) << 8 | static_cast<unsigned char>(data[2 * i + 1]);
                    transparentKey[i] = key;
                }
            } else {
                Refuse("transparency for an image with alpha");
            }
        } else if (type == "IDAT") {
            compressed.append(data);
        } else if (type == "IEND") {
            ended = true;
        } else if ((static_cast<unsigned char>(type[0]) & 0x20) == 0) {
            // A critical chunk this decoder does not know; ancillary ones are skipped.
            Refuse("an unknown critical chunk");
        }
    }
    if (header.ColourType == Palette && palette.empty()) Refuse("no palette");

    const std::size_t pixelBytes = static_cast<std::size_t>(SamplesPerPixel(header.ColourType));
    const std::size_t rowBytes = static_cast<std::size_t>(header.Width) * pixelBytes;
    std::vector<std::uint8_t> rows = ZlibDecompress(compressed, (rowBytes + 1) * static_cast<std::size_t>(header.Height));
    Unfilter(rows, rowBytes, pixelBytes, header.Height);

    for (std::size_t i = 0; i < paletteAlpha.size(); ++i) {
        palette[i] = (palette[i] & 0x00FFFFFFu) | static_cast<std::uint32_t>(paletteAlpha[i]) << 24;
    }
    TIconImage image;
    image.Width = header.Width;
    image.Height = header.Height;
    image.Pixels.reserve(static_cast<std::size_t>(header.Width) * static_cast<std::size_t>(header.Height));
    for (int y = 0; y < header.Height; ++y) {
        const std::uint8_t* p = rows.data() + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
        for (int x = 0; x < header.Width; ++x, p += pixelBytes) {
            std::uint32_t r = 0, g = 0, b = 0, a = 0xFF;
            switch (header.ColourType) {
            case Grey:
                r = g = b = p[0];
                if (transparentKey[0] == p[0]) a = 0;
                break;
            case GreyAlpha:
                r = g = b = p[0];
                a = p[1];
                break;
            case Rgb:
                r = p[0], g = p[1], b = p[2];
                if (transparentKey[0] == p[0] && transparentKey[1] == p[1] && transparentKey[2] == p[2]) a = 0;
                break;
            case RgbAlpha:
                r = p[0], g = p[1], b = p[2], a = p[3];
                break;
            case Palette:
                if (p[0] >= palette.size()) Refuse("a colour index beyond the palette");
                image.Pixels.push_back(palette[p[0]]);
                continue;
            }
            image.Pixels.push_back(a << 24 | r << 16 | g << 8 | b);
        }
    }
    return image;
}

} // namespace forms
