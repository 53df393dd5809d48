// The icon decoder: the program's own icon, every kind of entry a modern icon file holds (made by
// tools/icon/make_test_icons.py, whose formulas the expectations compute again), the choice of
// one entry for each size, and damage of every kind refused without reading outside the data.

#include "application/TIconImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "IconEntries.h"
#include "application/Inflate.h"
#include "application/PngImage.h"
#include "rtl/Exception.h"

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps Windows from translating line ends. A file that cannot be opened gives an
    // empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TestIcon(const char* name) { return ReadFile(std::string(PLOT_TEST_ICONS) + "/" + name); }

// An icon file of one entry holding these bytes.
std::string IconOf(const std::string& entry, int side) {
    // The six header bytes are three little-endian words: 0, type 1 for an icon, and a count of 1.
    // The directory entry takes 16 more, so the data begins at 6 + 16 = 22.
    std::string file("\0\0\1\0\1\0", 6);
    const std::uint32_t size = static_cast<std::uint32_t>(entry.size()), offset = 22;
    // Width and height have one byte each; a side of 256 becomes 0, which is how the format writes
    // it.
    file += static_cast<char>(side & 0xFF);
    file += static_cast<char>(side & 0xFF);
    // No palette count, a reserved zero, one plane and 0x20 = 32 bits per pixel.
    file += std::string("\0\0\1\0\x20\0", 6);
    for (std::uint32_t v : {size, offset}) {
        // Lowest byte first: the offset 22 is written as 16 00 00 00 in hexadecimal.
        for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return file + entry;
}

// The image of the given side, or nullptr.
const forms::TIconImage* ImageOfSide(const forms::TIcon& icon, int side) {
    // The result points into the icon's own list, so the icon must outlive it.
    for (const forms::TIconImage& image : icon.Images) {
        if (image.Width == side && image.Height == side) return &image;
    }
    return nullptr;
}

// Regression: one 32x32 image in 16 colours, blurred wherever Windows shows the icon larger.
TEST(Icon, TheApplicationIconHoldsEverySizeWindowsShowsWithThe32x32PictureExact) {
    const std::string file = ReadFile(PLOT_ICON_PATH);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(static_cast<unsigned char>(file[4]), 9u) << "16, 20, 24, 32 twice (32-bit and 16 colours), 40, 48, 64, 256";
    const forms::TIcon decoded = forms::DecodeIcon(file);
    for (int side : {16, 20, 24, 32, 40, 48, 64, 256}) {
        const forms::TIconImage* image = ImageOfSide(decoded, side);
        ASSERT_NE(image, nullptr) << side;
        // Drawn to the edges, with transparency only outside the picture.
        EXPECT_EQ(image->Pixels[static_cast<std::size_t>(side * side / 2 + side / 2)] >> 24, 0xFFu) << side;
    }
    const forms::TIconImage& icon = *ImageOfSide(decoded, 32);
    ASSERT_EQ(icon.Width, 32);
    ASSERT_EQ(icon.Height, 32);
    auto at = [&](int x, int y) { return icon.Pixels[static_cast<std::size_t>(y * 32 + x)]; };
    EXPECT_EQ(at(0, 0), 0xFFC0C0C0u);   // silver face
    EXPECT_EQ(at(3, 3), 0xFFFFFFFFu);   // white plot area
    EXPECT_EQ(at(5, 10), 0xFF000000u);  // left axis
    EXPECT_EQ(at(8, 22), 0xFFFF0000u);  // a red square (top rows are the picture's top)
    EXPECT_EQ(at(15, 18), 0xFF0000FFu); // a blue square
}

// Regression: the 256 entry was an RGB PNG (24 bits a pixel) under a directory entry of 32 bits,
// and Windows at 125 % and 150 % scaling took 20 and 40 pixel images from other sizes. Read here
// from the file's own bytes, whatever decodes them in the program.
TEST(Icon, TheApplicationIconsEntriesAreWhatTheirDirectorySays) {
    const std::optional<std::vector<icontest::TIconEntry>> entries = icontest::IconFileEntries(ReadFile(PLOT_ICON_PATH));
    ASSERT_TRUE(entries);
    std::vector<int> sides;
    for (const icontest::TIconEntry& entry : *entries) {
        SCOPED_TRACE(testing::Message() << entry.Width << " pixels, " << entry.BitsPerPixel << " bits");
        sides.push_back(entry.Width);
        EXPECT_EQ(entry.Height, entry.Width);
        EXPECT_EQ(entry.Image.Width, entry.Width) << "the image is the size its entry says";
        EXPECT_EQ(entry.Image.Height, entry.Height);
        EXPECT_EQ(entry.Image.BitsPerPixel, entry.BitsPerPixel) << "the image has the bits its entry says";
        EXPECT_EQ(entry.Image.Png, entry.Width >= 32 && entry.Colours == 0)
            << "PNG from 32 pixels up (Windows Vista on reads it), bitmaps below and in 16 colours";
        if (entry.Colours == 0) {
            EXPECT_EQ(entry.BitsPerPixel, 32) << "with alpha";
        }
    }
    EXPECT_EQ(sides, icontest::ProgramIconSides());
}

TEST(Icon, APngEntryOfTheSamePictureDecodesToTheSamePixels) {
    // The desktop's PNG of the icon, drawn by the same script: the bitmap decoder is the
    // reference for the PNG decoder.
    const forms::TIcon bitmap = forms::DecodeIcon(ReadFile(PLOT_ICON_PATH));
    // IconOf wraps the bare PNG in an icon file, so it takes the same way through DecodeIcon as
    // the bitmap.
    const forms::TIcon png = forms::DecodeIcon(IconOf(ReadFile(PLOT_PNG_PATH), 32));
    ASSERT_EQ(png.Images.size(), 1u);
    EXPECT_EQ(png.Images[0].Width, 32);
    EXPECT_EQ(png.Images[0].Height, 32);
    ASSERT_NE(ImageOfSide(bitmap, 32), nullptr);
    EXPECT_EQ(png.Images[0].Pixels, ImageOfSide(bitmap, 32)->Pixels);
}

// The formulas of make_test_icons.py.
std::uint32_t Argb(int x, int y, int v, bool alpha) {
    // The variant v differs between entries, so pixels taken from the wrong entry do not match.
    // For x = 1, y = 2, v = 0 with alpha: r = 7, g = 22, b = 3 * 5 = 15, a = 5 * 9 = 45, which
    // gives 0x2D07160F.
    const std::uint32_t r = (x * 7 + v * 31) & 255, g = (y * 11 + v * 17) & 255, b = ((x ^ y) * 5 + v) & 255;
    const std::uint32_t a = alpha ? ((x + 2 * y) * 9 + v) & 255 : 255;
    return a << 24 | r << 16 | g << 8 | b;
}

std::uint32_t PaletteArgb(int index) {
    // Alpha climbs by 2 up to index 127 and is opaque from 128 on. Index 64 has alpha 128, red 64,
    // green 191 and blue 192: 0x8040BFC0.
    const std::uint32_t alpha = index < 128 ? (index * 2) & 255 : 255;
    return alpha << 24 | static_cast<std::uint32_t>(index & 255) << 16 | static_cast<std::uint32_t>((255 - index) & 255) << 8 |
           static_cast<std::uint32_t>((index * 7) & 255);
}

// A plain function pointer is enough, because the lambdas in the table capture nothing.
struct ExpectedImage {
    const char* what;
    int side;
    std::uint32_t (*pixel)(int x, int y);
};

TEST(Icon, EveryKindOfEntryDecodesAndTheBestOfEachSizeIsKept) {
    // The rows are compared with the decoded images by position, so the order by size is part of
    // what is tested. A pixel masked out in the 20 image must be 0 as a whole, colour included: at
    // (1, 2) the sum is 3, a multiple of 3.
    const ExpectedImage expected[] = {
        {"16: the PNG with a palette and its transparency (stored blocks, three IDAT chunks), over a 4-bit bitmap", 16,
         [](int x, int y) { return PaletteArgb((x * 3 + y + 1) & 255); }},
        {"20: a 32-bit bitmap without alpha takes its transparency from the mask", 20,
         [](int x, int y) { return (x + y) % 3 == 0 ? 0u : Argb(x, y, 7, false); }},
        {"24: the RGB PNG (fixed Huffman codes, every filter type)", 24, [](int x, int y) { return Argb(x, y, 2, false); }},
        {"32: the 32-bit bitmap with alpha, over an 8-bit one", 32, [](int x, int y) { return Argb(x, y, 4, true); }},
        {"48: the RGBA PNG (dynamic Huffman codes, every filter type), over a 24-bit bitmap", 48,
         [](int x, int y) { return Argb(x, y, 5, true); }},
    };
    const forms::TIcon icon = forms::DecodeIcon(TestIcon("sizes.ico"));
    ASSERT_EQ(icon.Images.size(), std::size(expected)) << "the interlaced and the 16-bit PNG are passed over";
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedImage& e = expected[i];
        SCOPED_TRACE(e.what);
        const forms::TIconImage& image = icon.Images[i];
        ASSERT_EQ(image.Width, e.side);
        ASSERT_EQ(image.Height, e.side);
        ASSERT_EQ(image.Pixels.size(), static_cast<std::size_t>(e.side * e.side));
        int wrong = 0;
        for (int y = 0; y < e.side; ++y) {
            for (int x = 0; x < e.side; ++x) {
                // The counter rises only on a mismatch, and only the first three are printed; the
                // check after the loops gives the total.
                if (image.Pixels[static_cast<std::size_t>(y * e.side + x)] != e.pixel(x, y) && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << image.Pixels[static_cast<std::size_t>(y * e.side + x)]
                                  << ", not " << e.pixel(x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Icon, AnIconWithNoEntryItCanDecodeIsRefusedWithTheReason) {
    // The first row shows that a reason is reported when no entry is left to show. In the last one
    // the directory promises two entries, 32 bytes, but only 16 follow.
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {TestIcon("interlaced.ico"), "Invalid icon: PNG image: interlaced images are not decoded"},
        {std::string("\0\0\1\0\0\0", 6), "Invalid icon: no images"},
        {std::string("\0\0\2\0\1\0", 6), "Invalid icon: not an icon file"},
        {std::string("\0\0\1\0\2\0", 6) + std::string(16, '\0'), "Invalid icon: a damaged directory"},
    };
    for (const auto& c : cases) {
        try {
            forms::DecodeIcon(c.file);
            ADD_FAILURE() << c.message << ": decoded";
        } catch (const rtl::Exception& error) {
            EXPECT_EQ(error.Message().Bytes(), c.message);
        }
    }
}

// Decodes or refuses with the layer's exception; anything else fails the test (and the
// sanitizer build sees any read outside the data).
template <typename Decode>
void DecodesOrRefuses(Decode decode) {
    // Other exception types, such as std::bad_alloc or std::length_error, are not caught here, so
    // GoogleTest reports them as failures.
    try {
        decode();
    } catch (const rtl::Exception&) {
    }
}

// The application icon's entry at index alone, as a file of one entry.
std::string OnlyEntry(const std::string& file, std::size_t index) {
    // A directory entry has its size at byte 8 and its offset at byte 12, both with the lowest
    // byte first, so word reads from the top byte down.
    const std::string entry = file.substr(6 + 16 * index, 16);
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(entry[at + static_cast<std::size_t>(i)]);
        return v;
    };
    std::string one("\0\0\1\0\1\0", 6);
    // Everything up to and including the size is kept; only the offset changes, because the data
    // moves to a new place.
    one += entry.substr(0, 12);
    one += std::string("\x16\0\0\0", 4); // the body right after this one entry, at 22
    // The old offset and size still come from the original entry and cut the data out of the
    // original file.
    return one + file.substr(word(12), word(8));
}

TEST(Icon, DamagedFilesFailCleanly) {
    // The 32x32 picture in 16 colours alone: a file whose every truncation leaves nothing whole.
    const std::string file = OnlyEntry(ReadFile(PLOT_ICON_PATH), 4);
    ASSERT_EQ(static_cast<unsigned char>(file[8]), 16u) << "the entry of 16 colours";
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_THROW(forms::DecodeIcon(std::string_view(file).substr(0, length)), rtl::Exception) << length;
    }
    std::string wrongDepth = file;
    wrongDepth[22 + 14] = 16; // 16 bits per pixel
    EXPECT_THROW(forms::DecodeIcon(wrongDepth), rtl::Exception);
    std::string hugeOffset = file;
    hugeOffset[18 + 3] = '\x7F';
    EXPECT_THROW(forms::DecodeIcon(hugeOffset), rtl::Exception);
}

TEST(Icon, EveryTruncationAndEveryDamagedByteOfTheEntriesIsDecodedOrRefused) {
    const std::string file = TestIcon("sizes.ico");
    // Every length through the directory and the first entries, then every 13th.
    for (std::size_t length = 0; length < file.size(); length += length < 2000 ? 1 : 13) {
        DecodesOrRefuses([&] { forms::DecodeIcon(std::string_view(file).substr(0, length)); });
    }
    for (std::size_t at = 0; at < file.size(); at += 3) {
        std::string damaged = file;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
        // A damaged icon may still decode, for instance when only a colour changed; then each
        // image must hold exactly width times height pixels, or a later reader would run past its
        // end.
        DecodesOrRefuses([&] {
            const forms::TIcon icon = forms::DecodeIcon(damaged);
            for (const forms::TIconImage& image : icon.Images)
                ASSERT_EQ(image.Pixels.size(), static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
        });
    }
}

// The zlib stream of a PNG file: its IDAT chunks joined.
std::string ZlibStreamOf(const std::string& png) {
    std::string stream;
    // A PNG starts with 8 signature bytes. Each chunk has 4 bytes of length, 4 of type, the data
    // and 4 of checksum, so the next one is 12 + length further on.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        std::uint32_t length = 0;
        // PNG numbers have the highest byte first, the reverse of the icon directory. The checksum
        // is passed over unchecked.
        for (int i = 0; i < 4; ++i) length = length << 8 | static_cast<unsigned char>(png[at + static_cast<std::size_t>(i)]);
        if (png.compare(at + 4, 4, "IDAT") == 0) stream += png.substr(at + 8, length);
        at += 12 + length;
    }
    return stream;
}

// The bytes of entry i of an icon file, by its directory.
std::string EntryOf(const std::string& icon, std::size_t i) {
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(icon[at + static_cast<std::size_t>(k)]);
        return v;
    };
    // For i = 1 the offset is read at 6 + 16 + 12 = 34 and the size at 30.
    return icon.substr(u32(6 + 16 * i + 12), u32(6 + 16 * i + 8));
}

TEST(Inflate, DecompressesTheStreamsOfEachBlockTypeAndRefusesEveryDamage) {
    // Each row of pixels is preceded by one filter byte: the 32-pixel RGB image has 32 * (1 + 96)
    // = 3104 bytes, the palette image 16 * 17 = 272. The indexes 1, 2 and 5 are places in the
    // directory of sizes.ico, so reordering that file changes which block type is tested.
    const struct {
        const char* what;
        std::string stream;
        std::size_t size;
    } streams[] = {
        {"the program's PNG", ZlibStreamOf(ReadFile(PLOT_PNG_PATH)), 32 * (1 + 32 * 3)},
        {"stored blocks", ZlibStreamOf(EntryOf(TestIcon("sizes.ico"), 1)), 16 * (1 + 16)},
        {"fixed codes", ZlibStreamOf(EntryOf(TestIcon("sizes.ico"), 2)), 24 * (1 + 24 * 3)},
        {"dynamic codes", ZlibStreamOf(EntryOf(TestIcon("sizes.ico"), 5)), 48 * (1 + 48 * 4)},
    };
    for (const auto& s : streams) {
        SCOPED_TRACE(s.what);
        // The size is an exact demand, not a limit: the two lines after this show that one byte
        // either way is refused.
        ASSERT_EQ(forms::ZlibDecompress(s.stream, s.size).size(), s.size);
        EXPECT_THROW(forms::ZlibDecompress(s.stream, s.size - 1), rtl::Exception) << "more data than expected";
        EXPECT_THROW(forms::ZlibDecompress(s.stream, s.size + 1), rtl::Exception) << "less data than expected";
        for (std::size_t at = 0; at < s.stream.size(); at += s.stream.size() < 1000 ? 1 : 3) {
            // One low bit, one higher bit and the whole byte inverted, to reach different fields
            // of the bit stream. Damage that goes unnoticed must still yield the full size.
            for (const unsigned char flip : {0x01, 0x10, 0xFF}) {
                std::string damaged = s.stream;
                damaged[at] = static_cast<char>(damaged[at] ^ flip);
                DecodesOrRefuses([&] { EXPECT_EQ(forms::ZlibDecompress(damaged, s.size).size(), s.size); });
            }
            // The stream ends with its checksum, so a prefix lacks at least part of it and must be
            // refused.
            EXPECT_THROW(forms::ZlibDecompress(std::string_view(s.stream).substr(0, at), s.size), rtl::Exception);
        }
    }
}

TEST(Inflate, RefusesWhatNoEncoderWrites) {
    // The block header's lowest bit marks the last block and the next two give the type: 0x07 is a
    // last block of type 3. In 0x78 0x20 the dictionary flag is set while the pair stays a
    // multiple of 31, so the header check alone would pass it.
    const struct {
        const char* what;
        std::string stream;
        std::size_t size;
    } cases[] = {
        {"a block of type 3", std::string("\x78\x01\x07\0\0\0\0", 7), 0},
        {"a distance before the start (fixed codes: length 3, distance 1)", std::string("\x78\x01\x03\x02\0\0\0\0\0", 9), 3},
        {"a stored block whose length's complement is wrong", std::string("\x78\x01\x01\x01\0\0\0\x41\0\x42\0\x42", 12), 1},
        {"a preset dictionary", std::string("\x78\x20\x01\0\0\xFF\xFF\0\0\0\1", 11), 0},
        {"a method other than deflate", std::string("\x79\x01\x01\0\0\xFF\xFF\0\0\0\1", 11), 0},
        {"a wrong checksum", std::string("\x78\x01\x01\0\0\xFF\xFF\0\0\0\2", 11), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(forms::ZlibDecompress(c.stream, c.size), rtl::Exception);
    }
    // The Adler-32 checksum of no data is 1, hence the final byte. This shows that the stream with
    // checksum 2 fails for its checksum alone.
    EXPECT_TRUE(forms::ZlibDecompress(std::string("\x78\x01\x01\0\0\xFF\xFF\0\0\0\1", 11), 0).empty())
        << "an empty stored block with the checksum of nothing is the one valid stream above";
}

} // namespace
