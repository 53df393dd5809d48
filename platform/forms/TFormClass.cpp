#include "TFormClass.h"

namespace forms {

std::string TFormClass::ResourceName() const {
    std::string name = className_;
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name;
}

} // namespace forms
