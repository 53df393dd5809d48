#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace reader {

// One resource embedded in the program: a name and its bytes.
struct TResource {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

// A table of embedded resources, looked up by name (ASCII case ignored).
class TResourceTable {
public:
    constexpr explicit TResourceTable(std::span<const TResource> entries) : entries_(entries) {}
    const TResource* Find(std::string_view name) const;

private:
    std::span<const TResource> entries_;
};

// The bytes of the named resource as text; raises EResNotFound "Resource X not found".
std::string_view LoadResource(const TResourceTable& table, std::string_view name);

// The program's resources. The build defines this for each program from its resource list
// (plot_add_resources in cmake/PlotResources.cmake; on Windows the compiled resources, found
// through FindResource). A program that calls it links exactly one resource library: without
// one the program does not link, rather than start with no description of its window.
const TResourceTable& EmbeddedResources();

} // namespace reader
