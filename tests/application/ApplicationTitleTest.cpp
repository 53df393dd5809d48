/*
 * Checks how the path of a program becomes its title: the directory goes, then all from the file
 * name's first dot on, and what is left is lower-cased after its first character.
 */
#include "application/ApplicationTitle.h"

#include <gtest/gtest.h>

using application::TitleFromExeName;

TEST(ApplicationTitle, FileNameWithoutDirectoryAndExtensionsAndLowerCasedAfterTheFirst) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/local/bin/plot", "plot"},
        {"PLOT", "Plot"},
        {"PLOT.EXE", "Plot"},
        {"/opt/x.y/plot.demo.exe", "plot"},
        {"plot.demo", "plot"},
        {"/tmp/MyPlot", "Myplot"},
        {"\xD0\x93\xD0\xA0\xD0\x90\xD0\xA4", "\xC3\xF0\xE0\xF4"}, // ГРАФ in UTF-8 gives Граф
        {"/tmp/\xE4\xB8\xAD" "AB", "?ab"},                        // not in the code page
        {"/tmp/.hidden", ""},
    };
    // Bytes are compared in the single-byte code page, so each Cyrillic letter, two bytes in the
    // path, is one here.
    for (const auto& c : cases) EXPECT_EQ(TitleFromExeName(c.path).Bytes(), c.title) << c.path;
}
