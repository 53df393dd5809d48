#pragma once

// The one place in this folder that includes <windows.h> (through platform/os's settings: no
// min/max macros, none of the rarely used headers).
// The core's font charsets carry the system's names (ANSI_CHARSET, DEFAULT_CHARSET ...), which
// <wingdi.h> makes macros of the same values: the core's declarations come first, before the
// macros exist.
#include "forms/TFont.h"

#include "os/windows/WindowsApi.h"

// This folder calls the wide-character functions by their own names (CreateWindowExW,
// DrawTextW); the generic names, macros of <windows.h>, would rename the core's methods of the
// same names (TForm::CreateWindow, TChartCanvas::DrawText) in every file that includes both.
#undef CreateWindow
#undef DrawText
