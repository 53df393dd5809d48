// The run-time type information of the main window: the members the description's components
// and handlers bind to.

#include "G1.h"

TForm1* Form1 = nullptr;

template <>
const reader::TFormBindings& reader::BindingsOf<TForm1>() {
    static const reader::TFormBindings tables = reader::TFormBindingsBuilder<TForm1>("TForm1")
        .Field("Chart1", &TForm1::Chart1)
        .Field("Series1", &TForm1::Series1)
        .Field("Series2", &TForm1::Series2)
        .Field("Button1", &TForm1::Button1)
        .Field("Button2", &TForm1::Button2)
        .Field("Edit1", &TForm1::Edit1)
        .Field("Edit2", &TForm1::Edit2)
        .Field("StaticText1", &TForm1::StaticText1)
        .Field("Button3", &TForm1::Button3)
        .Method("Button1Click", &TForm1::Button1Click)
        .Method("Button2Click", &TForm1::Button2Click)
        .Method("Button3Click", &TForm1::Button3Click);
    return tables;
}
