// Feeds arbitrary descriptions to the form reader. A description is either read into a whole
// TForm1 or refused with the layer's exception; anything else (a crash, a leak, another
// exception) is a fault.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "G1.h"
#include "forms/CreateForm.h"
#include "rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view description(reinterpret_cast<const char*>(data), size);
    try {
        std::unique_ptr<TForm1> form(forms::CreateFormFrom<TForm1>(nullptr, description));
        // A form that was read has every member bound.
        if (form->Button1 == nullptr || form->Series2 == nullptr || !form->Button3->OnClick) __builtin_trap();
    } catch (const rtl::Exception&) {
    }
    return 0;
}
