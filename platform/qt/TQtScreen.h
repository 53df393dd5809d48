#pragma once

#include "forms/TScreen.h"

namespace qt {

// The primary screen's logical resolution (96 when there is no screen).
class TQtScreen final : public forms::TScreen {
public:
    int PixelsPerInch() const override;
    // The primary screen's available geometry, in logical pixels as the windows are placed.
    forms::TScreenArea WorkArea() const override;
};

} // namespace qt
