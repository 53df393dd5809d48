#pragma once

#include "TPeer.h"
#include "TScreen.h"

namespace forms {

// What the component layer uses of the native side: the peer factory (for showing forms), the
// screen and the font metrics (for scaling forms as they are created). The program installs its
// backend once at start; with none installed forms can be built but not shown, and are treated
// as built on the screen they were designed on (no scaling).
struct TBackend {
    TPeerFactory* Peers = nullptr;
    const TScreen* Screen = nullptr;
    const TFontMetrics* Fonts = nullptr;
};

// Installs the backend (a default TBackend{} removes it). The objects must outlive their use.
void SetBackend(const TBackend& backend);
const TBackend& Backend();

// Installs a backend for its lifetime and restores the one before (the program's backend holds
// one; tests install their own).
class TBackendScope {
public:
    explicit TBackendScope(const TBackend& backend) : saved_(Backend()) { SetBackend(backend); }
    ~TBackendScope() { SetBackend(saved_); }
    TBackendScope(const TBackendScope&) = delete;
    TBackendScope& operator=(const TBackendScope&) = delete;

private:
    TBackend saved_;
};

} // namespace forms
