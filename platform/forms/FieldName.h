#pragma once

#include "rtl/AnsiString.h"

namespace forms {

class TEdit;

// The name a screen reader speaks for an edit field, taken from the caption beside it, the way
// Windows names an edit after the label next to it (a field has no caption of its own).
//
// The caption is the static text on the field's row (the two overlap vertically) that is nearest
// to the field on its left or right. A caption that stands between two fields names both: its
// words are divided into parts at words made only of dashes, and a field to the caption's left
// takes the first part, a field to its right the last ("X --  coordinate  -- Y" names the field
// before it "X" and the one after it "Y"). A caption without such a dash names a field beside it
// with its whole text. The "&" of an access key and a closing ":" are not spoken. A field with no
// caption on its row has no name (empty).
rtl::AnsiString FieldName(const TEdit& edit);

// What a screen reader adds to a field's name as its description: the words of its caption
// between the first and the last part ("coordinate" of "X --  coordinate  -- Y"), as spoken;
// empty when the caption has no such middle or the field no caption.
rtl::AnsiString FieldDescription(const TEdit& edit);

} // namespace forms
