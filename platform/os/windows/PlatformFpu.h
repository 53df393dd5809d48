#pragma once

#include <cstdint>

namespace os {

// The x87 control word of the calling thread.
std::uint16_t FpuControlWord();

// Loads the word into the calling thread's x87 control register.
void SetFpuControlWord(std::uint16_t word);

// Gives the calling thread's x87 unit the platform's precision and rounding: 64-bit mantissa,
// round to nearest. Every exception stays masked. Runs at start-up of every program of the
// Windows build (FpuStartup.cpp), before any static constructor of ours, whatever word the
// system and the C run-time's start-up code left.
void SetPlatformFpuControlWord();

} // namespace os
