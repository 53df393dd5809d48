#include "TResourceTable.h"

#include <string>

#include "EReadError.h"
#include "forms/Names.h"

namespace reader {

const TResource* TResourceTable::Find(std::string_view name) const {
    for (const TResource& r : entries_) {
        if (forms::SameName(r.Name, name)) return &r;
    }
    return nullptr;
}

std::string_view LoadResource(const TResourceTable& table, std::string_view name) {
    const TResource* resource = table.Find(name);
    if (resource == nullptr) throw EResNotFound(rtl::AnsiString("Resource " + std::string(name) + " not found"));
    return {reinterpret_cast<const char*>(resource->Data), resource->Size};
}

} // namespace reader
