#include "chart/layout/TPixelBuffer.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <ostream>
#include <vector>

using namespace chart;

namespace {

constexpr std::uint32_t Guard = 0xDEADBEEF;
constexpr std::uint32_t Background = 0x12345678;

// A width x height buffer inside a guard border of `border` pixels on every side, all in one
// allocation, so that a write outside the buffer lands in the border (or in memory the sanitizer
// watches).
class TGuardedImage {
public:
    TGuardedImage(std::int32_t width, std::int32_t height, std::int32_t border)
        : width_(width), height_(height), border_(border), outerWidth_(width + 2 * border),
          words_(static_cast<std::size_t>(outerWidth_) * static_cast<std::size_t>(height + 2 * border), Guard) {
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) Word(x, y) = Background;
        }
    }

    // The buffer as top-down rows, or as a bottom-up bitmap: the same pixels, rows kept in the
    // opposite order in memory.
    TPixelBuffer Buffer(TPixelFormat format, bool bottomUp = false) {
        const auto stride = static_cast<std::ptrdiff_t>(outerWidth_ * sizeof(std::uint32_t));
        TPixelBuffer buffer;
        buffer.Pixels = reinterpret_cast<std::uint8_t*>(&Stored(0, bottomUp ? height_ - 1 : 0));
        buffer.Stride = bottomUp ? -stride : stride;
        buffer.Width = width_;
        buffer.Height = height_;
        buffer.Format = format;
        return buffer;
    }

    // The pixel at (x, y) of the buffer, x and y from -border; for a bottom-up buffer y counts
    // from the top of the picture.
    std::uint32_t& Word(std::int32_t x, std::int32_t y, bool bottomUp = false) {
        return Stored(x, bottomUp ? height_ - 1 - y : y);
    }

    bool GuardIntact() const {
        for (std::int32_t y = -border_; y < height_ + border_; ++y) {
            for (std::int32_t x = -border_; x < width_ + border_; ++x) {
                const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
                if (!inside && words_[Index(x, y)] != Guard) return false;
            }
        }
        return true;
    }

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y + border_) * static_cast<std::size_t>(outerWidth_) +
               static_cast<std::size_t>(x + border_);
    }
    std::uint32_t& Stored(std::int32_t x, std::int32_t y) { return words_[Index(x, y)]; }

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t border_;
    std::int32_t outerWidth_;
    std::vector<std::uint32_t> words_;
};

// The colour a pixel should have, found by asking every square whether it covers the pixel, the
// last one that does winning.
std::uint32_t ExpectedPixel(std::int64_t x, std::int64_t y, const std::vector<TDeviceSquare>& squares, int width,
                            int height, const TDeviceRect& clip, TDevicePoint origin) {
    const std::int64_t chartX = x - origin.X;
    const std::int64_t chartY = y - origin.Y;
    if (chartX < clip.Left || chartX >= clip.Right || chartY < clip.Top || chartY >= clip.Bottom) return Background;
    std::uint32_t pixel = Background;
    for (const TDeviceSquare& square : squares) {
        if (chartX >= square.X && chartX < std::int64_t{square.X} + width && chartY >= square.Y &&
            chartY < std::int64_t{square.Y} + height) {
            pixel = 0xFF000000u | (square.Color & 0xFF) << 16 | (square.Color & 0xFF00) | (square.Color >> 16 & 0xFF);
        }
    }
    return pixel;
}

struct TClipCase {
    const char* Name;
    std::vector<TDeviceSquare> Squares;
    int Width;
    int Height;
    TDeviceRect Clip;
    TDevicePoint Origin;
};

void PrintTo(const TClipCase& c, std::ostream* out) { *out << c.Name; }

constexpr TDeviceRect Everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

const TClipCase ClipCases[] = {
    {"InsideAndOverlapping", {{2, 2, Red}, {4, 3, Blue}}, 5, 4, Everything, {}},
    {"AtEachEdge", {{-2, 3, Red}, {13, 3, Green}, {5, -3, Blue}, {5, 8, Red}}, 4, 4, Everything, {}},
    {"AtEachCorner", {{-3, -3, Red}, {14, -3, Green}, {-3, 9, Blue}, {14, 9, Red}}, 5, 5, Everything, {}},
    {"JustOutsideEachEdge", {{-4, 3, Red}, {16, 3, Green}, {5, -4, Blue}, {5, 10, Red}}, 4, 4, Everything, {}},
    {"FarOutside", {{INT32_MIN, INT32_MIN, Red}, {INT32_MAX, INT32_MAX, Green}, {INT32_MAX, 0, Blue}}, 9, 9,
     Everything, {}},
    {"LargerThanTheBuffer", {{-100, -100, Red}}, 1000, 1000, Everything, {}},
    {"SizeThatOverflowsAnInt", {{INT32_MAX - 1, -5, Red}, {-1, -1, Green}, {2, 3, Blue}}, INT32_MAX, INT32_MAX,
     Everything, {}},
    {"EmptyAndNegativeSizes", {{2, 2, Red}}, 0, 3, Everything, {}},
    {"NegativeWidth", {{2, 2, Red}}, -3, 3, Everything, {}},
    {"ClipInsideTheBuffer", {{0, 0, Red}, {6, 4, Blue}}, 9, 9, {3, 2, 11, 7}, {}},
    {"ClipPastTheBuffer", {{-5, -5, Red}, {12, 6, Green}}, 8, 8, {-50, -50, 50, 50}, {}},
    {"ClipOutsideTheBuffer", {{2, 2, Red}}, 4, 4, {20, 20, 30, 30}, {}},
    {"ClipTurnedInsideOut", {{2, 2, Red}}, 4, 4, {10, 8, 3, 2}, {}},
    {"OriginShiftsSquaresAndClip", {{0, 0, Red}, {10, 5, Blue}}, 4, 4, {0, 0, 12, 7}, {3, 2}},
    {"OriginFarAway", {{0, 0, Red}}, 4, 4, Everything, {INT32_MIN, INT32_MAX}},
    {"OriginPullsSquaresInFromOutside", {{-20, -20, Green}}, 6, 6, {-30, -30, 0, 0}, {22, 21}},
};

class FillSquaresClip : public testing::TestWithParam<TClipCase> {};

TEST_P(FillSquaresClip, WritesExactlyTheVisiblePixelsAndNothingOutside) {
    const TClipCase& c = GetParam();
    for (const bool bottomUp : {false, true}) {
        TGuardedImage image(16, 10, 4);
        ASSERT_TRUE(FillSquares(image.Buffer(TPixelFormat::Argb32, bottomUp), c.Origin, c.Squares, c.Width, c.Height,
                                c.Clip));
        EXPECT_TRUE(image.GuardIntact()) << (bottomUp ? "bottom-up" : "top-down");
        int wrong = 0;
        for (std::int32_t y = 0; y < image.Height(); ++y) {
            for (std::int32_t x = 0; x < image.Width(); ++x) {
                wrong += image.Word(x, y, bottomUp) !=
                         ExpectedPixel(x, y, c.Squares, c.Width, c.Height, c.Clip, c.Origin);
            }
        }
        EXPECT_EQ(wrong, 0) << (bottomUp ? "bottom-up" : "top-down");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FillSquaresClip, testing::ValuesIn(ClipCases),
                         [](const testing::TestParamInfo<TClipCase>& info) { return info.param.Name; });

// The same colour stored in each format's byte order.
TEST(FillSquares, EachFormatStoresItsOwnByteOrder) {
    struct TFormatCase {
        TPixelFormat Format;
        std::array<std::uint8_t, 4> Bytes;
    };
    // Red 0x11, green 0x22, blue 0x33: as the word 0xFF112233, and as blue, green, red, alpha.
    std::array<std::uint8_t, 4> word;
    const std::uint32_t argb = 0xFF112233u;
    std::memcpy(word.data(), &argb, 4);
    const TFormatCase cases[] = {
        {TPixelFormat::Argb32, word},
        {TPixelFormat::Bgra32, {0x33, 0x22, 0x11, 0xFF}},
    };
    for (const TFormatCase& c : cases) {
        TGuardedImage image(3, 3, 2);
        const std::vector<TDeviceSquare> squares{{1, 1, 0x332211}};
        ASSERT_TRUE(FillSquares(image.Buffer(c.Format), {}, squares, 1, 1, Everything));
        std::array<std::uint8_t, 4> bytes;
        std::memcpy(bytes.data(), &image.Word(1, 1), 4);
        EXPECT_EQ(bytes, c.Bytes) << static_cast<int>(c.Format);
        EXPECT_EQ(image.Word(0, 1), Background);
        EXPECT_TRUE(image.GuardIntact());
    }
}

// A buffer whose rows could not hold its width, or that is not laid out in whole 32-bit words,
// is refused before anything is written.
TEST(FillSquares, BrokenBuffersAreRefusedUntouched) {
    struct TBrokenCase {
        const char* Name;
        void (*Break)(TPixelBuffer&);
    };
    const TBrokenCase cases[] = {
        {"no pixels", [](TPixelBuffer& b) { b.Pixels = nullptr; }},
        {"rows shorter than the width", [](TPixelBuffer& b) { b.Stride = 4 * (b.Width - 1); }},
        {"bottom-up rows shorter than the width", [](TPixelBuffer& b) { b.Stride = -4 * (b.Width - 1); }},
        {"stride not whole pixels", [](TPixelBuffer& b) { b.Stride += 2; }},
        {"pixels not word-aligned", [](TPixelBuffer& b) { b.Pixels += 1; }},
        {"negative width", [](TPixelBuffer& b) { b.Width = -1; }},
        {"negative height", [](TPixelBuffer& b) { b.Height = -1; }},
        {"unknown format", [](TPixelBuffer& b) { b.Format = static_cast<TPixelFormat>(7); }},
    };
    for (const TBrokenCase& c : cases) {
        TGuardedImage image(8, 6, 4);
        TPixelBuffer buffer = image.Buffer(TPixelFormat::Argb32);
        c.Break(buffer);
        const std::vector<TDeviceSquare> squares{{0, 0, Red}};
        EXPECT_FALSE(FillSquares(buffer, {}, squares, 8, 6, Everything)) << c.Name;
        EXPECT_EQ(image.Word(0, 0), Background) << c.Name;
        EXPECT_TRUE(image.GuardIntact()) << c.Name;
    }
}

} // namespace
