#pragma once

#include "TQtPeerFactory.h"
#include "TQtScreen.h"
#include "forms/TBackend.h"

namespace qtui {

// The Qt backend of the component layer: installs the Qt peer factory, screen and font metrics
// with forms::SetBackend for its lifetime (restoring what was installed before). Create it after
// the QApplication and before the first form.
class TQtBackend {
public:
    TQtBackend() : scope_({&peers_, &screen_, &fonts_}) {}

private:
    TQtPeerFactory peers_;
    TQtScreen screen_;
    TQtFontMetrics fonts_;
    forms::TBackendScope scope_;
};

} // namespace qtui
