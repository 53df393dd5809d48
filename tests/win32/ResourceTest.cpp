// The executable's own Windows resources, through the same lookup the Linux build's embedded
// table serves.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fstream>
#include <iterator>
#include <string>

#include "reader/EReadError.h"
#include "application/TIconImage.h"
#include "reader/TResourceTable.h"

namespace {

// Compares the embedded form and icon byte for byte with the files they come from, then decodes
// the icon and looks up a name that is absent. FileBytes reads in binary mode so that no line
// ending is translated, and gives an empty string for a file it cannot open, which the comparing
// test rejects before it compares.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct ResourceFile {
    const char* name;
    const char* path;
};

const ResourceFile Resources[] = {
    {"TFORM1", PLOT_RESOURCES_DIR "/G1.dfm"},
    {"MAINICON", PLOT_RESOURCES_DIR "/plot.ico"},
    {"mainicon", PLOT_RESOURCES_DIR "/plot.ico"}, // names compare without ASCII case
};

TEST(Win32Resources, EachResourceHasExactlyTheBytesOfItsFile) {
    for (const ResourceFile& r : Resources) {
        SCOPED_TRACE(r.name);
        const std::string expected = FileBytes(r.path);
        ASSERT_FALSE(expected.empty()) << "cannot read " << r.path;
        EXPECT_EQ(std::string(forms::LoadResource(forms::EmbeddedResources(), r.name)), expected);
    }
}

// The sides are sorted before comparing, so the order of the images is free, but a missing, extra
// or repeated size fails. Each image must be square with one pixel entry per point, 256 entries
// for side 16.
TEST(Win32Resources, TheIconDecodesToEverySizeWindowsShows) {
    const forms::TIcon decoded = forms::DecodeIcon(forms::LoadResource(forms::EmbeddedResources(), "MAINICON"));
    std::vector<int> sides;
    for (const forms::TIconImage& icon : decoded.Images) {
        EXPECT_EQ(icon.Width, icon.Height);
        EXPECT_EQ(icon.Pixels.size(), static_cast<std::size_t>(icon.Width) * static_cast<std::size_t>(icon.Height));
        sides.push_back(icon.Width);
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 24, 32, 48, 256}));
}

// The two lookups differ on an absent name: Find answers null, LoadResource throws.
TEST(Win32Resources, AResourceTheProgramDoesNotHaveRaises) {
    EXPECT_EQ(forms::EmbeddedResources().Find("TFORM2"), nullptr);
    EXPECT_THROW(forms::LoadResource(forms::EmbeddedResources(), "TFORM2"), forms::EResNotFound);
}

} // namespace
