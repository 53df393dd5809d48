// The window's three commands. They need only the two fields and the two series, and no display.
// They catch nothing: a text that is not a number, or a value too large for a double, ends the
// command before anything changes and goes on to the application's error display.

#include "G1.h"

#include "rtl/FormatSettings.h"
#include "rtl/RoundToDouble.h"
#include "rtl/TextToFloat.h"

namespace {

double FieldValue(const forms::TEdit& field, const rtl::TFormatSettings& settings) {
    return rtl::RoundToDouble(rtl::StrToFloat(field.Text(), settings));
}

// X is converted and rounded before the Y field is read, so a bad X is the one reported. The
// fields are read in the settings given, and nothing else outside the arguments is read.
void Plot(const forms::TEdit& xField, const forms::TEdit& yField, chart::TPointSeries& series,
          const rtl::AnsiString& label, chart::TColor color, const rtl::TFormatSettings& settings) {
    const double x = FieldValue(xField, settings);
    const double y = FieldValue(yField, settings);
    series.AddXY(x, y, label, color);
}

} // namespace

// The commands read the fields in the process's format settings, as the user's regional
// settings last gave them.
void TForm1::Button1Click(rtl::TObject* /*Sender*/) {
    Plot(*Edit1, *Edit2, *Series1, "Button 1", chart::clRed, rtl::FormatSettings());
}

void TForm1::Button2Click(rtl::TObject* /*Sender*/) {
    Plot(*Edit1, *Edit2, *Series2, "Button 2", chart::clBlue, rtl::FormatSettings());
}

void TForm1::Button3Click(rtl::TObject* /*Sender*/) {
    Series1->Clear();
    Series2->Clear();
}
