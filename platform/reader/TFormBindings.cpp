#include "TFormBindings.h"

#include "forms/Names.h"

namespace forms {

std::string TFormBindings::ResourceName() const { return UpperName(className_); }

} // namespace forms
