// Linked into every program of the Windows build (as object code, so the linker cannot drop it):
// before any code of ours runs, DLLs loaded by name come from the system folder alone, never from
// the folder the program was started from or unpacked in (see SystemLibrary.h).

#include "SystemLibrary.h"

namespace {

// Priority 101, with the x87 word's: before the constructors of every other static object.
// Where the system cannot restrict the search (Windows 7 without KB2533623), each late load of
// the program still names the system folder itself (os::LoadSystemLibrary).
__attribute__((constructor(101))) void SearchSystemFolderAtStartup() { os::SearchSystemFolderOnly(); }

} // namespace
