#include "FieldName.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "TEdit.h"
#include "TStaticText.h"

namespace forms {
namespace {

// The space-separated words of a text.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// A word of hyphens, en dashes or em dashes only (the latter two as Windows-1251 bytes).
bool IsDash(std::string_view word) {
    return word.find_first_not_of("-\x96\x97") == std::string_view::npos;
}

// The words as spoken: joined by single spaces, without access-key "&" ("&&" is a shown "&") and
// without a closing ":".
rtl::AnsiString Spoken(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += ' ';
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] == '&' && i + 1 < word.size()) ++i;
            text += word[i];
        }
    }
    if (!text.empty() && text.back() == ':') text.pop_back();
    return rtl::AnsiString(std::move(text));
}

// The words of a caption in the parts its dash words divide it into.
std::vector<std::vector<std::string_view>> CaptionParts(std::string_view caption) {
    std::vector<std::vector<std::string_view>> parts(1);
    for (std::string_view word : Words(caption)) {
        if (IsDash(word)) {
            parts.emplace_back();
        } else {
            parts.back().push_back(word);
        }
    }
    return parts;
}

// The static text nearest to the field on its row, left or right of it (by their middles), and
// whether the field is left of it; nullptr when there is none.
const TStaticText* NearestCaption(const TEdit& edit, bool& fieldIsLeft) {
    const TControl* parent = edit.Parent();
    if (parent == nullptr) return nullptr;
    const TStaticText* nearest = nullptr;
    fieldIsLeft = false;
    long long nearestGap = std::numeric_limits<long long>::max();
    for (const TControl* control : parent->Controls()) {
        const auto* caption = dynamic_cast<const TStaticText*>(control);
        if (caption == nullptr) continue;
        const long long top = std::max(edit.Top(), caption->Top());
        const long long bottom = std::min(static_cast<long long>(edit.Top()) + edit.Height(),
                                          static_cast<long long>(caption->Top()) + caption->Height());
        if (top >= bottom) continue; // not on the field's row
        const long long editRight = static_cast<long long>(edit.Left()) + edit.Width();
        const long long captionRight = static_cast<long long>(caption->Left()) + caption->Width();
        // The side is the middles': a caption grown for a wider font may reach under the field
        // beside it, which is still the field it stands beside (its gap then counts as none).
        const long long editMiddle = static_cast<long long>(edit.Left()) + editRight;
        const long long captionMiddle = static_cast<long long>(caption->Left()) + captionRight;
        if (editMiddle == captionMiddle) continue; // one over the other, neither beside
        const bool left = editMiddle < captionMiddle;
        const long long gap = std::max(0LL, left ? caption->Left() - editRight : edit.Left() - captionRight);
        if (gap < nearestGap) {
            nearest = caption;
            fieldIsLeft = left;
            nearestGap = gap;
        }
    }
    return nearest;
}

} // namespace

rtl::AnsiString FieldName(const TEdit& edit) {
    bool fieldIsLeft = false;
    const TStaticText* caption = NearestCaption(edit, fieldIsLeft);
    if (caption == nullptr) return {};
    const auto parts = CaptionParts(caption->Caption().View());
    return Spoken(fieldIsLeft ? parts.front() : parts.back());
}

rtl::AnsiString FieldDescription(const TEdit& edit) {
    bool fieldIsLeft = false;
    const TStaticText* caption = NearestCaption(edit, fieldIsLeft);
    if (caption == nullptr) return {};
    const auto parts = CaptionParts(caption->Caption().View());
    std::vector<std::string_view> between;
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) between.insert(between.end(), parts[i].begin(), parts[i].end());
    return Spoken(between);
}

} // namespace forms
