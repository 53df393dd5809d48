// Feeds arbitrary descriptions to the form reader. A description is either read into a whole
// TForm1 or refused with the layer's exception; anything else (a crash, a leak, another
// exception) is a fault. What an accepted description guarantees is that every field of the
// form's class holds the form's component of the field's name; events may be left unset.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "G1.h"
#include "forms/CreateForm.h"
#include "rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view description(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<TForm1> form;
    try {
        form.reset(forms::CreateFormFrom<TForm1>(nullptr, description));
    } catch (const rtl::Exception&) {
        return 0;
    }
    for (const auto& field : forms::FormMembersOf<TForm1>().Fields()) {
        const forms::TComponent* component = field.Component(*form);
        if (component == nullptr || component != form->FindComponent(field.Name)) __builtin_trap();
    }
    return 0;
}
