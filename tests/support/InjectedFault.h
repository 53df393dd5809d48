#pragma once

// A fault for application::SetBarrierFault that throws as many times as asked, then no more: the
// barrier tests of both backends make one call of the native side fail with it.

#include "rtl/Exception.h"

inline int faultsLeft = 0;

inline void InjectedFault() {
    if (faultsLeft > 0) {
        --faultsLeft;
        throw rtl::Exception("Injected fault");
    }
}
