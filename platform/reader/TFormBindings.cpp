#include "TFormBindings.h"

#include "forms/Names.h"

namespace reader {

std::string TFormBindings::ResourceName() const { return forms::UpperName(className_); }

} // namespace reader
