#pragma once

// The entries of an icon file as its directory states them and as each image's own header
// states them, read here byte by byte and independent of the program's icon decoding: the
// tests of the icon file and of the icon resource check the one against the other.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace icontest {

// What an image's own bytes say of it: a PNG's IHDR, or a bitmap's BITMAPINFOHEADER (whose
// height counts the colour rows and the mask's, twice the image's).
struct TImageHeader {
    bool Png = false;
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0; // a PNG's bit depth times its samples a pixel
};

// One directory entry of an icon file (or of an icon group resource) with its image's header.
struct TIconEntry {
    int Width = 0; // the directory's byte, 0 read as 256
    int Height = 0;
    int Colours = 0;
    int BitsPerPixel = 0;
    TImageHeader Image;
};

inline std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

inline std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The header of one image of an icon, or nothing when its bytes are too short for one.
inline std::optional<TImageHeader> ImageHeaderOf(std::string_view image) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    TImageHeader header;
    if (image.substr(0, 8) == Signature) {
        // The signature, IHDR's length and type, then width, height, bit depth and colour type.
        if (image.size() < 26 || image.substr(12, 4) != "IHDR") return std::nullopt;
        header.Png = true;
        header.Width = static_cast<int>(BigEndian32(image, 16));
        header.Height = static_cast<int>(BigEndian32(image, 20));
        const int depth = static_cast<unsigned char>(image[24]);
        int samples = 0;
        switch (static_cast<unsigned char>(image[25])) {
        case 0: samples = 1; break; // grey
        case 2: samples = 3; break; // RGB
        case 3: samples = 1; break; // palette
        case 4: samples = 2; break; // grey and alpha
        case 6: samples = 4; break; // RGBA
        default: break;
        }
        header.BitsPerPixel = depth * samples;
        return header;
    }
    if (image.size() < 16) return std::nullopt;
    header.Width = static_cast<int>(static_cast<std::int32_t>(LittleEndian(image, 4, 4)));
    header.Height = static_cast<int>(static_cast<std::int32_t>(LittleEndian(image, 8, 4))) / 2;
    header.BitsPerPixel = static_cast<int>(LittleEndian(image, 14, 2));
    return header;
}

// The entries of an icon file (ICONDIR, then ICONDIRENTRY records of 16 bytes with each
// image's size and offset), in the file's order; nothing when the file is damaged.
inline std::optional<std::vector<TIconEntry>> IconFileEntries(std::string_view file) {
    if (file.size() < 6 || LittleEndian(file, 0, 2) != 0 || LittleEndian(file, 2, 2) != 1) return std::nullopt;
    const std::size_t count = LittleEndian(file, 4, 2);
    if (file.size() < 6 + 16 * count) return std::nullopt;
    std::vector<TIconEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        TIconEntry entry;
        entry.Width = static_cast<unsigned char>(file[at]) == 0 ? 256 : static_cast<unsigned char>(file[at]);
        entry.Height = static_cast<unsigned char>(file[at + 1]) == 0 ? 256 : static_cast<unsigned char>(file[at + 1]);
        entry.Colours = static_cast<unsigned char>(file[at + 2]);
        entry.BitsPerPixel = static_cast<int>(LittleEndian(file, at + 6, 2));
        const std::size_t size = LittleEndian(file, at + 8, 4), offset = LittleEndian(file, at + 12, 4);
        if (offset > file.size() || size > file.size() - offset) return std::nullopt;
        const std::optional<TImageHeader> image = ImageHeaderOf(file.substr(offset, size));
        if (!image) return std::nullopt;
        entry.Image = *image;
        entries.push_back(entry);
    }
    return entries;
}

// The sides of the program's icon, in its file's order: the 32x32 twice (32-bit and 16 colours).
inline const std::vector<int>& ProgramIconSides() {
    static const std::vector<int> sides{16, 20, 24, 32, 32, 40, 48, 64, 256};
    return sides;
}

} // namespace icontest
