#include "TIconImage.h"

#include <cstring>

#include "rtl/Exception.h"

namespace forms {
namespace {

[[noreturn]] void Invalid() { throw rtl::Exception("Invalid icon"); }

// Little-endian reads that check the bounds of the file.
class TReader {
public:
    explicit TReader(std::string_view data) : data_(data) {}
    std::uint32_t U8(std::size_t at) const { return Byte(at); }
    std::uint32_t U16(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
    void Need(std::size_t from, std::size_t length) const {
        if (from > data_.size() || length > data_.size() - from) Invalid();
    }

private:
    std::uint32_t Byte(std::size_t at) const {
        Need(at, 1);
        return static_cast<unsigned char>(data_[at]);
    }
    std::string_view data_;
};

} // namespace

TIconImage DecodeIcon(std::string_view file) {
    const TReader in(file);
    if (in.U16(0) != 0 || in.U16(2) != 1 || in.U16(4) == 0) Invalid();
    const std::size_t offset = in.U32(18);

    // The bitmap header; its height counts the colour rows and the mask rows.
    const std::uint32_t headerSize = in.U32(offset);
    const auto width = static_cast<std::int32_t>(in.U32(offset + 4));
    const auto doubleHeight = static_cast<std::int32_t>(in.U32(offset + 8));
    const std::uint32_t bits = in.U16(offset + 14);
    const std::uint32_t compression = in.U32(offset + 16);
    if (headerSize < 40 || compression != 0 || (bits != 1 && bits != 4 && bits != 8)) Invalid();
    if (width <= 0 || width > 256 || doubleHeight <= 0 || doubleHeight > 512 || doubleHeight % 2 != 0) Invalid();
    const int height = doubleHeight / 2;
    std::uint32_t colours = in.U32(offset + 32);
    if (colours == 0) colours = 1u << bits;
    if (colours > (1u << bits)) Invalid();

    const std::size_t palette = offset + headerSize;
    const std::size_t colourRow = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t maskRow = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
    const std::size_t pixels = palette + colours * 4;
    const std::size_t mask = pixels + colourRow * static_cast<std::size_t>(height);
    in.Need(pixels, (colourRow + maskRow) * static_cast<std::size_t>(height));

    TIconImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - y); // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            const std::uint32_t byte = in.U8(pixels + row * colourRow + bit / 8);
            const std::uint32_t index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            if (index >= colours) Invalid();
            const std::uint32_t bgr = in.U32(palette + index * 4) & 0xFFFFFF;
            const bool transparent = (in.U8(mask + row * maskRow + static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
            image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                transparent ? 0u : 0xFF000000u | bgr; // the palette holds blue, green, red: the same order as 0xRRGGBB
        }
    }
    return image;
}

} // namespace forms
