// Feeds arbitrary bytes to the icon decoder, as a replaced plot.ico would reach it. An input is
// either decoded into images whose pixels fill their size, or refused with the layer's
// exception; anything else (a crash, a read outside the input, another exception) is a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "application/TIconImage.h"
#include "rtl/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    try {
        const forms::TIcon icon = forms::DecodeIcon(file);
        if (icon.Images.empty()) __builtin_trap();
        for (const forms::TIconImage& image : icon.Images) {
            if (image.Width <= 0 || image.Height <= 0 || image.Width > 256 || image.Height > 256 ||
                image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
                __builtin_trap();
        }
    } catch (const rtl::Exception&) {
    }
    return 0;
}
