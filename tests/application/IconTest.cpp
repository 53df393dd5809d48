#include "forms/TIconImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "rtl/Exception.h"

namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Icon, TheApplicationIconIsOne32x32PictureWithItsColours) {
    const std::string file = ReadFile(PLOT_ICON_PATH);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(static_cast<unsigned char>(file[4]), 1u) << "one image";
    EXPECT_EQ(static_cast<unsigned char>(file[8]), 16u) << "16 colours";
    const forms::TIconImage icon = forms::DecodeIcon(file);
    ASSERT_EQ(icon.Width, 32);
    ASSERT_EQ(icon.Height, 32);
    auto at = [&](int x, int y) { return icon.Pixels[static_cast<std::size_t>(y * 32 + x)]; };
    EXPECT_EQ(at(0, 0), 0xFFC0C0C0u);   // silver face
    EXPECT_EQ(at(3, 3), 0xFFFFFFFFu);   // white plot area
    EXPECT_EQ(at(5, 10), 0xFF000000u);  // left axis
    EXPECT_EQ(at(8, 22), 0xFFFF0000u);  // a red square (top rows are the picture's top)
    EXPECT_EQ(at(15, 18), 0xFF0000FFu); // a blue square
}

TEST(Icon, DamagedFilesFailCleanly) {
    const std::string file = ReadFile(PLOT_ICON_PATH);
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_THROW(forms::DecodeIcon(std::string_view(file).substr(0, length)), rtl::Exception) << length;
    }
    std::string wrongDepth = file;
    wrongDepth[22 + 14] = 24; // 24 bits per pixel
    EXPECT_THROW(forms::DecodeIcon(wrongDepth), rtl::Exception);
    std::string hugeOffset = file;
    hugeOffset[18 + 3] = '\x7F';
    EXPECT_THROW(forms::DecodeIcon(hugeOffset), rtl::Exception);
}

} // namespace
