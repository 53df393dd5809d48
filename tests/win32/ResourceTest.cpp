// The executable's own Windows resources, through the same lookup the Linux build's embedded
// table serves.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "IconEntries.h"
#include "reader/EReadError.h"
#include "application/TIconImage.h"
#include "os/windows/WindowsApi.h"
#include "reader/TResourceTable.h"

namespace {

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// RT_ICON and RT_GROUP_ICON, by number (the test is not built for the wide names).
const LPCWSTR IconType = MAKEINTRESOURCEW(3);
const LPCWSTR IconGroupType = MAKEINTRESOURCEW(14);

// A resource of the module as the system finds it, or an empty view.
std::string_view ResourceOf(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    return {static_cast<const char*>(data), SizeofResource(module, found)};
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

TEST(Win32Resources, TheIconDecodesToEverySizeWindowsShows) {
    const forms::TIcon decoded = forms::DecodeIcon(forms::LoadResource(forms::EmbeddedResources(), "MAINICON"));
    std::vector<int> sides;
    for (const forms::TIconImage& icon : decoded.Images) {
        EXPECT_EQ(icon.Width, icon.Height);
        EXPECT_EQ(icon.Pixels.size(), static_cast<std::size_t>(icon.Width) * static_cast<std::size_t>(icon.Height));
        sides.push_back(icon.Width);
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

// The icon group as windres compiled it, read through the system's own resource functions:
// each entry of the group describes its image (size, bits a pixel, bytes), and for each side
// Windows shows the icon at (100 % to 200 % scaling, the large icons, the 256 of Explorer) the
// system's own choice of entry is one of exactly that side.
TEST(Win32Resources, TheIconGroupsEntriesAreWhatTheirImagesSayAndWindowsFindsEachSide) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const std::string_view group = ResourceOf(module, L"MAINICON", IconGroupType);
    ASSERT_GE(group.size(), 6u);
    const std::size_t count = icontest::LittleEndian(group, 4, 2);
    ASSERT_EQ(group.size(), 6 + 14 * count) << "GRPICONDIR and its entries of 14 bytes";
    std::vector<int> sides;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 14 * i;
        const int side = static_cast<unsigned char>(group[at]) == 0 ? 256 : static_cast<unsigned char>(group[at]);
        const int bits = static_cast<int>(icontest::LittleEndian(group, at + 6, 2));
        const std::uint32_t bytes = icontest::LittleEndian(group, at + 8, 4);
        const WORD id = static_cast<WORD>(icontest::LittleEndian(group, at + 12, 2));
        SCOPED_TRACE(testing::Message() << side << " pixels, " << bits << " bits");
        sides.push_back(side);
        const std::string_view image = ResourceOf(module, MAKEINTRESOURCEW(id), IconType);
        EXPECT_EQ(image.size(), bytes);
        const std::optional<icontest::TImageHeader> header = icontest::ImageHeaderOf(image);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->Width, side);
        EXPECT_EQ(header->Height, side);
        EXPECT_EQ(header->BitsPerPixel, bits) << "the image has the bits its entry says";
    }
    EXPECT_EQ(sides, icontest::ProgramIconSides());
    for (int side : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(side);
        const int id = LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<char*>(group.data())), TRUE, side,
                                                   side, LR_DEFAULTCOLOR);
        ASSERT_NE(id, 0);
        const std::optional<icontest::TImageHeader> chosen =
            icontest::ImageHeaderOf(ResourceOf(module, MAKEINTRESOURCEW(id), IconType));
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Width, side) << "an image of its own, not one scaled from another size";
        EXPECT_EQ(chosen->BitsPerPixel, 32);
    }
}

TEST(Win32Resources, AResourceTheProgramDoesNotHaveRaises) {
    EXPECT_EQ(forms::EmbeddedResources().Find("TFORM2"), nullptr);
    EXPECT_THROW(forms::LoadResource(forms::EmbeddedResources(), "TFORM2"), forms::EResNotFound);
}

} // namespace
