// What a screen reader calls an edit field and adds as its description, from the caption on its
// row: the caption's first part names a field left of it, its last part one right of it, and the
// words between are both fields' description.

#include "forms/FieldName.h"

#include <gtest/gtest.h>

#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/TStaticText.h"

using namespace forms;

namespace {

TEST(FieldName, CaptionPartsNameTheFieldsBesideItAndTheMiddleDescribesThem) {
    const struct {
        const char* caption;
        int captionTop; // the fields stand at 264..288
        int captionWidth; // from x = 200; the fields stand at 72..193 and 352..473
        const char* leftName;
        const char* rightName;
        const char* description;
    } cases[] = {
        {"X --    \xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2\xE0    -- Y", 272, 149, "X", "Y", "\xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2\xE0"},
        {"From -- the start of the range -- To", 270, 149, "From", "To", "the start of the range"},
        {"&Left \x97 middle \x97 more \x97 R&ight:", 264, 149, "Left", "Right", "middle more"},
        {"Value:", 270, 149, "Value", "Value", ""},
        {"X -- Y", 270, 149, "X", "Y", ""},
        {"X -- middle -- Y", 300, 149, "", "", ""}, // below the fields' row: no caption
        // Regression: a caption grown for a wider face (Wine's stand-in for Microsoft Sans Serif)
        // reached under the Y field, which then had no name.
        {"X -- middle -- Y", 270, 190, "X", "Y", "middle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TForm form;
        TEdit left(nullptr);
        TEdit right(nullptr);
        TStaticText caption(nullptr);
        for (TControl* control : {static_cast<TControl*>(&left), static_cast<TControl*>(&right), static_cast<TControl*>(&caption)}) {
            control->SetParent(&form);
        }
        left.SetBounds(72, 264, 121, 24);
        right.SetBounds(352, 264, 121, 24);
        caption.SetBounds(200, c.captionTop, c.captionWidth, 20);
        caption.SetCaption(c.caption);
        EXPECT_EQ(FieldName(left).Bytes(), c.leftName);
        EXPECT_EQ(FieldName(right).Bytes(), c.rightName);
        EXPECT_EQ(FieldDescription(left).Bytes(), c.description);
        EXPECT_EQ(FieldDescription(right).Bytes(), c.description);
    }
}

} // namespace
