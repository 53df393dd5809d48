#include "TIconImage.h"

#include <algorithm>
#include <string>

#include "PngImage.h"
#include "rtl/Exception.h"

namespace forms {
namespace {

// The largest icon image: a directory entry holds sizes up to 256.
constexpr int MaxSide = 256;

[[noreturn]] void Invalid(const std::string& why) { throw rtl::Exception(rtl::AnsiString("Invalid icon: " + why)); }
// Why one image cannot be decoded.
[[noreturn]] void Bad(const std::string& why) { throw rtl::Exception(rtl::AnsiString(why)); }

// Little-endian reads that check the bounds of the data.
class TReader {
public:
    explicit TReader(std::string_view data) : data_(data) {}
    std::uint32_t U8(std::size_t at) const { return Byte(at); }
    std::uint32_t U16(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
    void Need(std::size_t from, std::size_t length) const {
        if (from > data_.size() || length > data_.size() - from) Bad("an image runs past its data");
    }

private:
    std::uint32_t Byte(std::size_t at) const {
        Need(at, 1);
        return static_cast<unsigned char>(data_[at]);
    }
    std::string_view data_;
};

// A bitmap entry: the bitmap header, the palette, the colour rows and the mask rows, all
// bottom-up.
TIconImage DecodeBitmap(std::string_view entry) {
    const TReader in(entry);
    const std::uint32_t headerSize = in.U32(0);
    const auto width = static_cast<std::int32_t>(in.U32(4));
    const auto doubleHeight = static_cast<std::int32_t>(in.U32(8)); // the colour rows and the mask rows
    const std::uint32_t bits = in.U16(14);
    const std::uint32_t compression = in.U32(16);
    if (headerSize < 40) Bad("a damaged bitmap header");
    if (compression != 0) Bad("a compressed bitmap");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) Bad(std::to_string(bits) + " bits per pixel");
    if (width <= 0 || width > MaxSide || doubleHeight <= 0 || doubleHeight > 2 * MaxSide || doubleHeight % 2 != 0)
        Bad("a bitmap of an impossible size");
    const int height = doubleHeight / 2;
    const bool paletted = bits <= 8;
    std::uint32_t colours = paletted ? in.U32(32) : 0;
    if (paletted && colours == 0) colours = 1u << bits;
    if (paletted && colours > (1u << bits)) Bad("a palette larger than its pixels can index");

    const std::size_t palette = headerSize;
    const std::size_t colourRow = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t maskRow = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t pixels = palette + colours * 4;
    const std::size_t mask = pixels + colourRow * static_cast<std::size_t>(height);
    in.Need(pixels, colourRow * static_cast<std::size_t>(height));

    TIconImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = pixels + static_cast<std::size_t>(height - 1 - y) * colourRow;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            if (paletted) {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const std::uint32_t index = (in.U8(row + bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= colours) Bad("a colour index beyond the palette");
                // The palette holds blue, green, red: read little-endian, the order of 0xRRGGBB.
                argb = 0xFF000000u | (in.U32(palette + index * 4) & 0xFFFFFF);
            } else {
                const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
                const std::uint32_t alpha = bits == 32 ? in.U8(at + 3) : 0xFF;
                anyAlpha = anyAlpha || (bits == 32 && alpha != 0);
                argb = alpha << 24 | in.U8(at + 2) << 16 | in.U8(at + 1) << 8 | in.U8(at);
            }
            image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = argb;
        }
    }
    // A 32-bit image whose alpha is all zero was made for systems that read only the mask.
    if (bits == 32 && anyAlpha) return image;
    in.Need(mask, maskRow * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t row = mask + static_cast<std::size_t>(height - 1 - y) * maskRow;
        for (int x = 0; x < width; ++x) {
            const bool transparent = (in.U8(row + static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
            std::uint32_t& pixel = image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            pixel = transparent ? 0u : 0xFF000000u | (pixel & 0xFFFFFF);
        }
    }
    return image;
}

struct TDecoded {
    TIconImage Image;
    int Bits = 0; // how it ranks among entries of its size
};

} // namespace

TIcon DecodeIcon(std::string_view file) {
    const TReader in(file);
    if (file.size() < 6 || in.U16(0) != 0 || in.U16(2) != 1) Invalid("not an icon file");
    const std::size_t count = in.U16(4);
    if (count == 0) Invalid("no images");
    constexpr std::size_t DirectoryEntry = 16;
    if (file.size() - 6 < count * DirectoryEntry) Invalid("a damaged directory");

    std::vector<TDecoded> decoded;
    std::string failure;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + i * DirectoryEntry;
        const std::size_t size = in.U32(entry + 8);
        const std::size_t offset = in.U32(entry + 12);
        try {
            if (offset > file.size() || size > file.size() - offset) Bad("an image runs past the file");
            const std::string_view data = file.substr(offset, size);
            TDecoded d;
            if (IsPng(data)) {
                d.Image = DecodePng(data, MaxSide);
                d.Bits = 32;
            } else {
                d.Image = DecodeBitmap(data);
                d.Bits = static_cast<int>(TReader(data).U16(14));
            }
            decoded.push_back(std::move(d));
        } catch (const rtl::Exception& error) {
            failure = "image " + std::to_string(i + 1) + ": " + error.Message().Bytes();
        }
    }
    if (decoded.empty()) Invalid(count == 1 ? failure.substr(failure.find(": ") + 2) : "no image can be decoded; " + failure);

    // The best of each size first among its size, in file order among equals.
    std::stable_sort(decoded.begin(), decoded.end(), [](const TDecoded& a, const TDecoded& b) {
        if (a.Image.Width != b.Image.Width) return a.Image.Width < b.Image.Width;
        if (a.Image.Height != b.Image.Height) return a.Image.Height < b.Image.Height;
        return a.Bits > b.Bits;
    });
    TIcon icon;
    for (TDecoded& d : decoded) {
        if (!icon.Images.empty() && icon.Images.back().Width == d.Image.Width && icon.Images.back().Height == d.Image.Height)
            continue;
        icon.Images.push_back(std::move(d.Image));
    }
    return icon;
}

} // namespace forms
