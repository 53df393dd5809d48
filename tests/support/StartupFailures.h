#pragma once

// The ways a main window fails at start-up, one table for both backends' tests of what the
// program then does (the report on standard error and in the error box, Form1 left empty, a
// non-zero exit code).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RefusingWindowSystem.h"

struct TStartupFailure {
    const char* Name;
    // A window system that refuses the window (the backend's screen and fonts stay), or none at
    // all: then the window is made but Run cannot show it.
    bool RefusingWindowSystem;
    const char* Message; // the box and standard error show it with a full stop
};

inline const std::vector<TStartupFailure>& StartupFailures() {
    static const std::vector<TStartupFailure> failures = {
        {"CreateForm", true, RefusedWindowMessage},
        {"Run", false, "No window system to show Form1 on"},
    };
    return failures;
}

inline void PrintTo(const TStartupFailure& failure, std::ostream* out) { *out << failure.Name; }

inline std::string StartupFailureName(const testing::TestParamInfo<TStartupFailure>& info) { return info.param.Name; }
