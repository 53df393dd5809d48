#pragma once

#include "TQtFontMetrics.h"
#include "TQtPeerFactory.h"
#include "TQtScreen.h"
#include "forms/TBackend.h"

namespace qt {

// Installs the Qt backend of the component layer (the Qt peer factory, screen and font metrics)
// for its lifetime, restoring what was installed before. Create it after the
// TQtNativeApplication (whose QApplication the peers need) and before the first form is shown.
// This header includes no Qt.
class TQtBackendScope {
public:
    TQtBackendScope() : scope_({&peers_, &screen_, &fonts_}) {}

private:
    TQtPeerFactory peers_;
    TQtScreen screen_;
    TQtFontMetrics fonts_;
    forms::TBackendScope scope_;
};

} // namespace qt
