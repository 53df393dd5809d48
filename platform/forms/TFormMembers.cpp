#include "TFormMembers.h"

#include "Names.h"

namespace forms {

std::string TFormMembers::ResourceName() const { return UpperName(className_); }

} // namespace forms
