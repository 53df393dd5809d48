#pragma once

// Icons a toolkit decodes to nothing, made from the program's own MAINICON as a backend's
// resources hold it (an icon file, or on Windows the icon group's directory): both start with the
// same six-byte header (reserved, type 1, the count of images). The windows of both backends
// start with each of them, without an icon and with one line on standard error.

#include <ostream>
#include <string>
#include <vector>

struct TBrokenIcon {
    const char* what;
    std::string bytes;
};

inline void PrintTo(const TBrokenIcon& icon, std::ostream* out) { *out << icon.what; }

inline std::vector<TBrokenIcon> BrokenIcons(const std::string& mainIcon) {
    std::string noImages = mainIcon.substr(0, 6);
    if (noImages.size() == 6) noImages[4] = noImages[5] = '\0';
    std::string damaged = mainIcon;
    for (std::size_t at = 6; at < damaged.size(); ++at) damaged[at] = '\xFF';
    return {
        {"empty", {}},
        {"the header alone, naming no image", noImages},
        {"cut inside the directory of its images", mainIcon.substr(0, 6 + 10)},
        {"every byte after the header damaged", damaged},
    };
}
