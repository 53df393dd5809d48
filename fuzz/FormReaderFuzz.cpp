// Feeds arbitrary descriptions to the form reader, and whatever it accepts on through what the
// program does next with a form: its window is made on the Qt backend (the offscreen platform),
// which maps its fonts and places its controls, and its chart, with a few points in each series,
// is laid out and painted. A description is either read into a whole TForm1 or refused with the
// layer's exception; anything else (a crash, undefined behaviour, a leak, another exception) is
// a fault. What an accepted description guarantees is that every field of the form's class holds
// the form's component of the field's name; events may be left unset.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "G1.h"
#include "reader/CreateForm.h"
#include "qt/TQtBackendScope.h"
#include "qt/TQtChartPeer.h"
#include "rtl/Exception.h"

namespace {

// The painted image is at most this many pixels each way: the layout still sees the chart's
// own size up to here, and a description's largest chart would cost seconds an input otherwise.
constexpr int MaxPaintedSide = 2048;

// The platform the inputs run on, made once and kept to the end of the process: libFuzzer ends
// it with exit(), after which Qt's own statics are gone and a QApplication cannot be destroyed.
struct TPlatform {
    int argc = 1;
    char name[12] = "plot_fuzz";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    qt::TQtBackendScope backend;
};

// The chart painted by its window's own peer, as the window paints it, into an image.
void PaintChart(chart::TChart& chart) {
    auto* peer = dynamic_cast<qt::TQtChartPeer*>(chart.Peer());
    if (peer == nullptr) __builtin_trap(); // the window made every control's peer
    const int width = std::clamp(chart.Width(), 1, MaxPaintedSide);
    const int height = std::clamp(chart.Height(), 1, MaxPaintedSide);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    peer->Render(painter, QSizeF(width, height), 1.0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static TPlatform* const platform = new TPlatform;
    (void)platform;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view description(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<TForm1> form;
    try {
        form.reset(reader::CreateFormFrom<TForm1>(nullptr, description));
    } catch (const rtl::Exception&) {
        return 0;
    }
    for (const auto& field : reader::BindingsOf<TForm1>().Fields()) {
        const forms::TComponent* component = field.Component(*form);
        if (component == nullptr || component != form->FindComponent(field.Name)) __builtin_trap();
    }
    // The window, hidden: every peer, its font and its place.
    form->HandleNeeded();
    form->Series1->AddXY(-1.5, 2.25, "Button 1", forms::clRed);
    form->Series1->AddXY(1e6, -3, "Button 1", forms::clRed);
    form->Series2->AddXY(0.5, 0.5, "Button 2", forms::clBlue);
    PaintChart(*form->Chart1);
    return 0;
}
