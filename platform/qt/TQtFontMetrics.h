#pragma once

#include "forms/TScreen.h"

namespace qt {

// Text heights and widths of fonts as Qt draws them, through MapFont.
class TQtFontMetrics final : public forms::TFontMetrics {
public:
    int TextHeight(const forms::TFont& font) const override;
    int TextWidth(const forms::TFont& font, const rtl::AnsiString& text) const override;
};

} // namespace qt
