#include "EReadError.h"

namespace reader {

EReadError ReadError(const std::string& component, const std::string& property, int line, const std::string& message) {
    std::string where = component;
    if (!property.empty()) where += "." + property;
    return EReadError(rtl::AnsiString("Error reading " + where + " (line " + std::to_string(line) + "): " + message));
}

} // namespace reader
