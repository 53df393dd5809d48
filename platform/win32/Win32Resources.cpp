// The Windows side of the program's resources: forms::EmbeddedResources() over the resources
// that the linker put into the executable (resources/plot.rc). RCDATA resources are served as
// they are stored; an icon group is served as the icon file it was compiled from, so the icon
// decoder reads the same bytes on both platforms.

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Win32Api.h"
#include "os/windows/WideText.h"
#include "reader/TResourceTable.h"

namespace {

struct TLoaded {
    std::string Name;
    std::string IconFile; // the rebuilt file of an icon group; empty for RCDATA
};

// The bytes of a resource of the executable, or an empty view when there is none.
std::string_view ResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return {};
    const void* data = LockResource(loaded);
    if (data == nullptr) return {};
    return {static_cast<const char*>(data), SizeofResource(module, found)};
}

std::uint16_t Word(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void PutWord(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutDword(std::string& out, std::uint32_t value) {
    PutWord(out, value & 0xFFFF);
    PutWord(out, value >> 16);
}

// The icon file of an icon group: the group's directory with each image's file offset in place
// of its resource id, then the images in order. Empty when the group is damaged or an image is
// missing.
std::string IconFileFromGroup(HMODULE module, std::string_view group) {
    constexpr std::size_t HeaderSize = 6, GroupEntrySize = 14, FileEntrySize = 16;
    if (group.size() < HeaderSize) return {};
    const std::size_t count = Word(group, 4);
    if (group.size() < HeaderSize + count * GroupEntrySize) return {};
    std::vector<std::string_view> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t id = Word(group, HeaderSize + i * GroupEntrySize + 12);
        const std::string_view image = ResourceBytes(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        if (image.empty()) return {};
        images.push_back(image);
    }
    std::string file(group.substr(0, HeaderSize));
    std::uint32_t offset = static_cast<std::uint32_t>(HeaderSize + count * FileEntrySize);
    for (std::size_t i = 0; i < count; ++i) {
        // Width, height, colours, reserved, planes, bits per pixel: as the group has them.
        file.append(group.substr(HeaderSize + i * GroupEntrySize, 8));
        PutDword(file, static_cast<std::uint32_t>(images[i].size()));
        PutDword(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string_view image : images) file.append(image);
    return file;
}

struct TModuleResources {
    std::deque<TLoaded> Loaded; // a deque keeps the names' addresses while it grows
    std::vector<forms::TResource> Entries;
};

struct TNameCollection {
    std::vector<std::wstring> Names;
    std::exception_ptr Error; // what failed inside the system's enumeration
};

// Called by the system for each name; an exception stops the enumeration and is carried past it,
// never through the system's code.
BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR context) noexcept {
    auto& collection = *reinterpret_cast<TNameCollection*>(context);
    try {
        // Resources named by number are none of ours: the program looks its resources up by name.
        if (!IS_INTRESOURCE(name)) collection.Names.emplace_back(name);
        return TRUE;
    } catch (...) {
        collection.Error = std::current_exception();
        return FALSE;
    }
}

std::vector<std::wstring> NamesOf(HMODULE module, LPCWSTR type) {
    TNameCollection collection;
    EnumResourceNamesW(module, type, CollectName, reinterpret_cast<LONG_PTR>(&collection));
    if (collection.Error) std::rethrow_exception(collection.Error);
    return std::move(collection.Names);
}

TModuleResources LoadModuleResources() {
    TModuleResources resources;
    HMODULE module = GetModuleHandleW(nullptr);
    for (const std::wstring& name : NamesOf(module, MAKEINTRESOURCEW(10) /* RT_RCDATA */)) {
        const std::string_view bytes = ResourceBytes(module, name.c_str(), MAKEINTRESOURCEW(10));
        resources.Loaded.push_back({os::Utf8FromWide(name), {}});
        resources.Entries.push_back({resources.Loaded.back().Name.c_str(),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    }
    for (const std::wstring& name : NamesOf(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */)) {
        std::string file = IconFileFromGroup(module, ResourceBytes(module, name.c_str(), MAKEINTRESOURCEW(14)));
        if (file.empty()) continue;
        resources.Loaded.push_back({os::Utf8FromWide(name), std::move(file)});
        const TLoaded& loaded = resources.Loaded.back();
        resources.Entries.push_back({loaded.Name.c_str(), reinterpret_cast<const unsigned char*>(loaded.IconFile.data()),
                                     loaded.IconFile.size()});
    }
    return resources;
}

} // namespace

const forms::TResourceTable& forms::EmbeddedResources() {
    static const TModuleResources resources = LoadModuleResources();
    static const TResourceTable table(resources.Entries);
    return table;
}
