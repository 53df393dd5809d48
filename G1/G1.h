#pragma once

#include "chart/TPointSeries.h"
#include "forms/TEdit.h"
#include "rtl/TObject.h"

// The main window: a chart with two point series, the X and Y fields and the three command
// buttons.
class TForm1 : public rtl::TObject {
public:
    chart::TPointSeries* Series1 = nullptr;
    chart::TPointSeries* Series2 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    forms::TEdit* Edit2 = nullptr;

    // "График&1": adds the point (Edit1, Edit2) to Series1, labelled "Button 1", in red.
    void Button1Click(rtl::TObject* Sender);
    // "График&2": adds the point (Edit1, Edit2) to Series2, labelled "Button 2", in blue.
    void Button2Click(rtl::TObject* Sender);
    // "&Очистиь": removes every point from Series1, then from Series2.
    void Button3Click(rtl::TObject* Sender);
};
