#pragma once

#include <string>

#include "Win32Api.h"

#include <ole2.h> // after <windows.h>, which Win32Api.h includes

namespace win32 {

// COM for the accessibility objects, its DLLs (ole32, oleaut32) loaded from the system folder at
// the first use: the program imports nothing more than it did for the screen readers that never
// ask.

// Puts the calling thread, the window thread, into a single-threaded apartment, once (later calls
// return what the first one did): the accessible objects it hands to clients and the system's
// objects it makes live there, so a call from another thread or process reaches them through
// this thread's message loop. Without it the thread's apartment is whatever an input method made
// of it, if anything. False if COM could not be set up (not there, or the thread already
// multithreaded).
bool UseComOnThisThread();

// An in-process object of the system (CoCreateInstance), COM first set up on the thread;
// E_NOTIMPL where COM is missing.
HRESULT CreateSystemObject(REFCLSID kind, REFIID wanted, void** object);

// A BSTR of text (nullptr where it cannot be made), and its release.
BSTR AllocString(const std::wstring& text);
void FreeString(BSTR text);

} // namespace win32
