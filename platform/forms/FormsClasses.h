#pragma once

namespace forms {

class TClassRegistry;

// Registers the component layer's classes and their published properties.
void RegisterFormsClasses(TClassRegistry& registry);

} // namespace forms
