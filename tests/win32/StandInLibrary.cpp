// A DLL that stands in for a system DLL of the same name placed beside a program, as a planted one
// would be: it does nothing, and says what it is through its one export.

#include "os/windows/WindowsApi.h"

extern "C" __declspec(dllexport) int PlotStandInLibrary() { return 1; }

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
