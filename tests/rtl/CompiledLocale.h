#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// A locale compiled from the system's locale sources into a folder of the test's own (to be
// named in LOCPATH), so that a test needs no locale installed on the machine.
class TCompiledLocale {
public:
    // The locale source (de_DE) with a character map (UTF-8), named source.charmap.
    TCompiledLocale(const std::string& source, const std::string& charmap)
        : folder_(testing::TempDir() + "plot-locales"), name_(source + "." + charmap) {
        const std::string command =
            "localedef -i " + source + " -f " + charmap + " '" + folder_ + "/" + name_ + "' >/dev/null 2>&1";
        available_ = std::system(("mkdir -p '" + folder_ + "'").c_str()) == 0 && std::system(command.c_str()) == 0;
    }

    // False when localedef or the sources are not installed.
    bool Available() const { return available_; }
    const std::string& Folder() const { return folder_; }
    const std::string& Name() const { return name_; }

private:
    std::string folder_;
    std::string name_;
    bool available_ = false;
};
