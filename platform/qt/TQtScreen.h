#pragma once

#include "forms/TScreen.h"

namespace qt {

// The primary screen's logical resolution (96 when there is no screen).
class TQtScreen final : public forms::TScreen {
public:
    int PixelsPerInch() const override;
};

// Text heights of fonts as Qt draws them, through MapFont.
class TQtFontMetrics final : public forms::TFontMetrics {
public:
    int TextHeight(const forms::TFont& font) const override;
};

} // namespace qt
