#pragma once

#include "chart/model/TChart.h"
#include "chart/model/TPointSeries.h"
#include "forms/TButton.h"
#include "forms/TEdit.h"
#include "forms/TForm.h"
#include "forms/TStaticText.h"
#include "reader/TFormBindings.h"
#include "rtl/TObject.h"

// The main window: a chart with two point series, the X and Y fields and the three command
// buttons. It is built from its description TFORM1 (reader::CreateForm<TForm1>(owner)), which
// sets the component members and binds the buttons to the handlers.
class TForm1 : public forms::TForm {
public:
    using forms::TForm::TForm; // the form's own constructor: TForm1 declares none

    chart::TChart* Chart1 = nullptr;
    chart::TPointSeries* Series1 = nullptr;
    chart::TPointSeries* Series2 = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TEdit* Edit2 = nullptr;
    forms::TStaticText* StaticText1 = nullptr;
    forms::TButton* Button3 = nullptr;
    // "График&1": adds the point (Edit1, Edit2) to Series1, labelled "Button 1", in red.
    void Button1Click(rtl::TObject* Sender);
    // "График&2": adds the point (Edit1, Edit2) to Series2, labelled "Button 2", in blue.
    void Button2Click(rtl::TObject* Sender);
    // "&Очистиь": removes every point from Series1, then from Series2.
    void Button3Click(rtl::TObject* Sender);
};

// The one main window, created at start-up.
extern TForm1* Form1;

// The field and method tables of TForm1, in declaration order.
template <>
const reader::TFormBindings& reader::BindingsOf<TForm1>();
