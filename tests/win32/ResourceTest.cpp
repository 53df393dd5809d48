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
#include "os/windows/WindowsApi.h"
#include "reader/EReadError.h"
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
    {"tform1", PLOT_RESOURCES_DIR "/G1.dfm"}, // names compare without ASCII case
};

TEST(Win32Resources, EachDataResourceHasExactlyTheBytesOfItsFile) {
    for (const ResourceFile& r : Resources) {
        SCOPED_TRACE(r.name);
        const std::string expected = FileBytes(r.path);
        ASSERT_FALSE(expected.empty()) << "cannot read " << r.path;
        EXPECT_EQ(std::string(reader::LoadResource(reader::EmbeddedResources(), r.name)), expected);
    }
}

// MAINICON is served as the system stores an icon group: the icon file's directory, each entry
// naming the icon resource that holds its image in place of the image's place in the file.
TEST(Win32Resources, TheIconGroupListsEveryImageOfTheIconFile) {
    const std::string file = FileBytes(PLOT_RESOURCES_DIR "/plot.ico");
    const std::string group(reader::LoadResource(reader::EmbeddedResources(), "MAINICON"));
    ASSERT_GE(file.size(), 6u);
    ASSERT_EQ(group.substr(0, 6), file.substr(0, 6)) << "reserved, type 1, the count of images";
    const std::size_t count = static_cast<unsigned char>(file[4]);
    ASSERT_EQ(group.size(), 6 + 14 * count);
    for (std::size_t i = 0; i < count; ++i) {
        // Width, height, colours, reserved, planes, bits per pixel and the image's size.
        EXPECT_EQ(group.substr(6 + 14 * i, 12), file.substr(6 + 16 * i, 12)) << "entry " << i;
    }
}

// The images the system picks from the group at each size it may show, decoded by the system.
TEST(Win32Resources, TheSystemDecodesAnImageOfTheIconAtEverySize) {
    const std::string group(reader::LoadResource(reader::EmbeddedResources(), "MAINICON"));
    for (const int side : {16, 20, 24, 32, 40, 48, 64, 256}) {
        SCOPED_TRACE(side);
        const int id = LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(const_cast<char*>(group.data())), TRUE, side,
                                                   side, LR_DEFAULTCOLOR);
        ASSERT_NE(id, 0);
        HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        ASSERT_NE(found, nullptr);
        void* image = LockResource(LoadResource(nullptr, found));
        ASSERT_NE(image, nullptr);
        const HICON icon = CreateIconFromResourceEx(static_cast<PBYTE>(image), SizeofResource(nullptr, found), TRUE,
                                                    0x00030000, side, side, LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask = {};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, side);
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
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
    EXPECT_EQ(reader::EmbeddedResources().Find("TFORM2"), nullptr);
    EXPECT_THROW(reader::LoadResource(reader::EmbeddedResources(), "TFORM2"), reader::EResNotFound);
}

} // namespace
