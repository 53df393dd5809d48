// The published properties of the component layer's classes, as a form description names them.

#include "FormsClasses.h"

#include "TButton.h"
#include "TComponentClassRegistry.h"
#include "TEdit.h"
#include "TForm.h"
#include "TStaticText.h"

namespace forms {

void RegisterFormsClasses(TComponentClassRegistry& registry) {
    registry.Register<TComponent>("TComponent");

    TComponentClass& control = registry.Register<TControl>("TControl");
    control.PlaceIn = [](TComponent& self, TComponent& container) {
        auto* parent = dynamic_cast<TControl*>(&container);
        if (parent == nullptr) throw rtl::Exception("Control " + self.Name() + " cannot be placed inside " + container.Name());
        static_cast<TControl&>(self).SetParent(parent);
    };
    TPropertiesOf<TControl, TComponent>(control.Properties)
        .Int("Left", &TControl::SetLeft, PositionRange)
        .Int("Top", &TControl::SetTop, PositionRange)
        .Int("Width", &TControl::SetWidth, SizeRange)
        .Int("Height", &TControl::SetHeight, SizeRange)
        .Int("TabOrder", &TControl::SetTabOrder, TabOrderRange)
        .Bool("TabStop", &TControl::SetTabStop)
        .Only("Anchors", [](const TValue& v) {
                  return SetValue<TAnchors>(v, {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}});
              },
              [](TAnchors a) { return a == (akLeft | akTop); },
              "controls keep their place on resizing, only [akLeft, akTop] is implemented",
              [](TControl& c, TAnchors a) { c.SetAnchors(a); });

    TPropertiesOf<TButton, TComponent>(registry.Register<TButton, TControl>("TButton").Properties)
        .String("Caption", &TButton::SetCaption)
        .Event("OnClick", &TButton::OnClick);

    TPropertiesOf<TEdit, TComponent>(registry.Register<TEdit, TControl>("TEdit").Properties)
        .Converted("Text", ValueToString, [](TEdit& e, rtl::AnsiString text) { e.SetText(std::move(text)); });

    TPropertiesOf<TStaticText, TComponent>(registry.Register<TStaticText, TControl>("TStaticText").Properties)
        .String("Caption", &TStaticText::SetCaption);

    static TPropertyTable fontTable;
    TPropertiesOf<TFont>(fontTable)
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

    TComponentClass& form = registry.Register<TForm, TControl>("TForm");
    form.Create = nullptr; // a form is created through its own class (CreateForm), never by name
    TPropertiesOf<TForm, TComponent>(form.Properties)
        .String("Caption", &TForm::SetCaption)
        .Color("Color", &TForm::SetColor)
        .Sub("Font", &TForm::Font, fontTable)
        .Bool("OldCreateOrder", &TForm::OldCreateOrder)
        .Int("PixelsPerInch", &TForm::SetPixelsPerInch, PixelsPerInchRange)
        .Int("TextHeight", &TForm::SetTextHeight, TextHeightRange)
        .Enum<TWindowState>("WindowState", &TForm::SetWindowState,
                            {{"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}});
}

} // namespace forms

