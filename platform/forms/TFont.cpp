#include "TFont.h"

#include "TIntRange.h"
#include "TPropertyTable.h"
#include "rtl/Exception.h"

namespace forms {
namespace {

void Publish(TPropertyTable& properties) {
    TPropertiesOf<TFont>(properties)
        // All text is Windows-1251, the code page of both accepted character sets; the backend
        // may pass the set on to the native font.
        .Only("Charset",
              [](const TValue& v) {
                  if (v.Kind == TValue::TKind::Identifier)
                      return LookUpName<int>({{"ANSI_CHARSET", ANSI_CHARSET},
                                              {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                              {"RUSSIAN_CHARSET", RUSSIAN_CHARSET}},
                                             v.Text.Bytes());
                  const int charset = ValueToInt(v);
                  if (charset < 0 || charset > 255) throw rtl::Exception("Invalid property value: charset out of range");
                  return charset;
              },
              [](int charset) { return charset == DEFAULT_CHARSET || charset == RUSSIAN_CHARSET; },
              "the texts are in Windows-1251, only DEFAULT_CHARSET and RUSSIAN_CHARSET hold it",
              [](TFont& f, int charset) { f.Charset = charset; })
        .Color("Color", &TFont::Color)
        .Int("Height", &TFont::Height, FontHeightRange)
        .String("Name", &TFont::Name)
        .Set<TFontStyles>("Style", [](TFont& f, TFontStyles s) { f.Style = s; },
                          {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}});
}

} // namespace

const TPropertyTable& FontProperties() {
    static TPropertyTable table;
    static const bool published = (Publish(table), true);
    (void)published;
    return table;
}

} // namespace forms
