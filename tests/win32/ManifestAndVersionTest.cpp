// The application manifest and the version resource, as Windows reads them.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "Win32Probe.h"

namespace {

constexpr std::uint16_t ManifestType = 24, VersionType = 16;

TEST(Win32Manifest, NamesCommonControls6TheDpiSettingAndWindows7To11) {
    const std::string manifest(win32::NumberedResource(ManifestType, 1));
    ASSERT_FALSE(manifest.empty());
    const char* required[] = {
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        ">true/pm</dpiAware>",
        ">PerMonitorV2, PerMonitor</dpiAwareness>",
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // Windows 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // Windows 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", // Windows 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // Windows 10 and 11
    };
    for (const char* text : required) EXPECT_NE(manifest.find(text), std::string::npos) << text;
}

TEST(Win32Manifest, TakesEffectDpiAwareWithCommonControls6) {
    EXPECT_TRUE(win32::ProcessIsDpiAware());
    std::string file = win32::CommonControlsFile();
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(file.find("\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << file;
}

// The string values of a VS_VERSIONINFO block: each node is wLength, wValueLength, wType, a
// zero-terminated UTF-16 key, padding to 4 bytes, the value, padding, then its children.
class TVersionReader {
public:
    explicit TVersionReader(std::string_view data) : data_(data) {}
    std::map<std::string, std::string> Strings() {
        Node(0, data_.size(), 0);
        return strings_;
    }
    std::uint32_t FixedDword(std::size_t index) const {
        // VS_FIXEDFILEINFO follows the root key "VS_VERSION_INFO" (6 + 32 bytes, padded to 40).
        std::uint32_t value = 0;
        if (40 + 4 * (index + 1) <= data_.size()) std::memcpy(&value, data_.data() + 40 + 4 * index, 4);
        return value;
    }

private:
    std::uint16_t Word(std::size_t at) const {
        std::uint16_t value = 0;
        if (at + 2 <= data_.size()) std::memcpy(&value, data_.data() + at, 2);
        return value;
    }
    static std::size_t Align(std::size_t at) { return (at + 3) & ~std::size_t(3); }
    // The ASCII text of the UTF-16 string at `at`, and where it ends.
    std::string Text(std::size_t at, std::size_t end, std::size_t& after) const {
        std::string text;
        while (at + 2 <= end && Word(at) != 0) {
            text.push_back(static_cast<char>(Word(at)));
            at += 2;
        }
        after = at + 2;
        return text;
    }
    void Node(std::size_t at, std::size_t end, int depth) {
        while (at + 6 <= end) {
            const std::size_t length = Word(at), valueLength = Word(at + 2), type = Word(at + 4);
            if (length < 6 || at + length > end) return;
            std::size_t after = 0;
            const std::string key = Text(at + 6, at + length, after);
            std::size_t value = Align(after);
            // A string's value length counts UTF-16 units, a binary value's counts bytes.
            const std::size_t valueBytes = type == 1 ? valueLength * 2 : valueLength;
            if (depth == 3 && type == 1) {
                std::size_t ignored = 0;
                strings_[key] = Text(value, value + valueBytes, ignored);
            }
            if (depth < 3) Node(Align(value + valueBytes), at + length, depth + 1);
            at = Align(at + length);
        }
    }

    std::string_view data_;
    std::map<std::string, std::string> strings_;
};

TEST(Win32Version, ProductPlotAtTheProjectsVersion) {
    const std::string_view data = win32::NumberedResource(VersionType, 1);
    ASSERT_FALSE(data.empty());
    TVersionReader reader(data);
    EXPECT_EQ(reader.FixedDword(0), 0xFEEF04BDu) << "VS_FIXEDFILEINFO signature";
    EXPECT_EQ(reader.FixedDword(2), (unsigned(PLOT_VERSION_MAJOR) << 16) | unsigned(PLOT_VERSION_MINOR));
    const std::map<std::string, std::string> strings = reader.Strings();
    const std::pair<const char*, std::string> expected[] = {
        {"ProductName", "plot"},
        {"FileVersion", PLOT_VERSION_TEXT},
        {"ProductVersion", PLOT_VERSION_TEXT},
        {"OriginalFilename", "plot.exe"},
        {"CompanyName", PLOT_AUTHORS},
        {"LegalCopyright", PLOT_COPYRIGHT ", licensed under " PLOT_LICENSE},
    };
    for (const auto& [key, value] : expected) {
        const auto found = strings.find(key);
        ASSERT_NE(found, strings.end()) << key;
        EXPECT_EQ(found->second, value) << key;
    }
    EXPECT_FALSE(strings.at("FileDescription").empty());
}

} // namespace
