// The Windows side of the program's resources: reader::EmbeddedResources() over the resources
// that the linker put into the executable (resources/plot.rc), each served as it is stored: an
// RCDATA resource as its bytes, an icon group as its directory of images, from which the system
// itself loads the icon (TWin32NativeApplication::SetIcon).

#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Win32Api.h"
#include "os/windows/WideText.h"
#include "reader/TResourceTable.h"

namespace {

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

struct TModuleResources {
    std::deque<std::string> Names; // a deque keeps the names' addresses while it grows
    std::vector<reader::TResource> Entries;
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
    for (const LPCWSTR type : {MAKEINTRESOURCEW(10) /* RT_RCDATA */, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */}) {
        for (const std::wstring& name : NamesOf(module, type)) {
            const std::string_view bytes = ResourceBytes(module, name.c_str(), type);
            resources.Names.push_back(os::Utf8FromWide(name));
            resources.Entries.push_back({resources.Names.back().c_str(),
                                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        }
    }
    return resources;
}

} // namespace

const reader::TResourceTable& reader::EmbeddedResources() {
    static const TModuleResources resources = LoadModuleResources();
    static const TResourceTable table(resources.Entries);
    return table;
}
