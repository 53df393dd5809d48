#pragma once

namespace forms {

class TComponentClassRegistry;

// Registers the component layer's classes and their published properties.
void RegisterFormsClasses(TComponentClassRegistry& registry);

} // namespace forms
