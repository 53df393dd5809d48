// The application icon's file as the build embeds it, read from its own bytes (whatever toolkit
// decodes it in the program): its entries are what their directory says, one for each size
// Windows shows.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "IconEntries.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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


} // namespace
