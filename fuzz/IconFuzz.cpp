// Feeds arbitrary bytes, as a replaced plot.ico would bring them, to the Qt backend's taking of
// the application's icon: Qt's ico reader decodes them, and what it decodes goes to the window
// system. An input either becomes the application's icon, each of its sizes a whole image, or is
// refused with the layer's exception and leaves no icon; anything else (a crash, a read outside
// the input, another exception, an icon left from an earlier input) is a fault.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "qt/TQtNativeApplication.h"
#include "rtl/Exception.h"

namespace {

qt::TQtNativeApplication* Native = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Made once and kept to the end of the process: libFuzzer ends it with exit(), after which
    // Qt's own statics are gone and a QApplication cannot be destroyed.
    Native = new qt::TQtNativeApplication;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QApplication::setWindowIcon(QIcon());
    bool taken = true;
    try {
        Native->SetIcon(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const rtl::Exception&) {
        taken = false;
    }
    const QIcon icon = QApplication::windowIcon();
    if (icon.isNull() == taken) __builtin_trap();
    for (const QSize side : icon.availableSizes()) {
        const QPixmap image = icon.pixmap(side);
        if (image.isNull() || side.width() <= 0 || side.height() <= 0 || side.width() > 256 || side.height() > 256)
            __builtin_trap();
    }
    return 0;
}
