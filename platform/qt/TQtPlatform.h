#pragma once

#include <memory>

#include "TQtApplication.h"

namespace qtui {

// Everything the program needs of Qt, made in the right order: the application (and with it
// the QApplication), then the backend of the component layer (peers, screen, font metrics).
// This header includes no Qt, so start-up code stays free of it.
class TQtPlatform {
public:
    TQtPlatform();
    ~TQtPlatform();
    TQtApplication& Application() { return application_; }

private:
    struct TBackendHolder;
    TQtApplication application_;
    std::unique_ptr<TBackendHolder> backend_;
};

} // namespace qtui
