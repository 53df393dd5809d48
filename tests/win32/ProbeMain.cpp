// A child program for the Windows tests: prints the application title that its own file name
// gives and exits with its start-up show command (255 when it was given none).

#include <cstdio>

#include "application/ApplicationTitle.h"
#include "os/Process.h"

int main() {
    const rtl::AnsiString title = application::TitleFromExeName(os::ExecutablePath());
    std::fwrite(title.View().data(), 1, title.View().size(), stdout);
    return os::StartupShowCommand().value_or(255);
}
