// Form1 built from the program's own TFORM1, checked against the window's design: every
// component with its class, place, size, tab order and caption, the window's and the chart's
// settings, and the bindings of the fields and handlers.

#include "G1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Form1ChartSettings.h"
#include "Form1Design.h"
#include "reader/CreateForm.h"
#include "forms/TComponentClassRegistry.h"
#include "rtl/Windows1251.h"

using namespace forms;
using namespace reader;

namespace {

// The Windows-1251 bytes of a UTF-8 literal, converted independently of the reader.
std::string Cp1251(const char* utf8) { return rtl::Windows1251::Encode(utf8).value().Bytes(); }

std::unique_ptr<TForm1> MakeForm1() { return std::unique_ptr<TForm1>(CreateForm<TForm1>(nullptr)); }

TEST(MainForm, WindowAndEveryComponentInDescriptionOrderAreAsDesigned) {
    auto form = MakeForm1();
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Left(), form1::Window.Left);
    EXPECT_EQ(form->Top(), form1::Window.Top);
    EXPECT_EQ(form->Width(), form1::Window.Width);
    EXPECT_EQ(form->Height(), form1::Window.Height);
    EXPECT_EQ(form->Caption(), form1::Caption);
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font.Charset, DEFAULT_CHARSET);
    EXPECT_EQ(form->Font.Color, clWindowText);
    EXPECT_EQ(form->Font.Height, form1::FontHeight);
    EXPECT_EQ(form->Font.Name, form1::FontName);
    EXPECT_EQ(form->Font.Style, 0);
    EXPECT_FALSE(form->OldCreateOrder);
    EXPECT_EQ(form->PixelsPerInch(), form1::PixelsPerInch);
    EXPECT_EQ(form->TextHeight(), form1::TextHeight);
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_FALSE(form->Visible()) << "no window before it is shown";

    // The form owns all nine components: the seven controls and the two series.
    ASSERT_EQ(form->ComponentCount(), 9u);
    std::vector<TControl*> placed = form->Controls();
    ASSERT_EQ(placed.size(), std::size(form1::Controls));
    for (std::size_t i = 0; i < std::size(form1::Controls); ++i) {
        const form1::TDesignedControl& row = form1::Controls[i];
        SCOPED_TRACE(row.Name);
        TControl* c = placed[i];
        EXPECT_EQ(c->Name(), row.Name) << "description order";
        EXPECT_EQ(form->FindComponent(row.Name), c);
        const TComponentClass* type = ComponentClasses().Find(std::type_index(typeid(*c)));
        ASSERT_NE(type, nullptr) << "a class registered for exactly the component's type";
        EXPECT_EQ(type->Name, row.ClassName);
        EXPECT_EQ(c->Left(), row.Place.Left);
        EXPECT_EQ(c->Top(), row.Place.Top);
        EXPECT_EQ(c->Width(), row.Place.Width);
        EXPECT_EQ(c->Height(), row.Place.Height);
        EXPECT_EQ(c->TabOrder(), row.TabOrder);
        EXPECT_EQ(c->Anchors(), akLeft | akTop);
        EXPECT_EQ(c->Parent(), form.get());
        if (auto* b = dynamic_cast<TButton*>(c)) {
            EXPECT_EQ(b->Caption().Bytes(), Cp1251(row.Caption));
            ASSERT_TRUE(b->OnClick);
            EXPECT_EQ(b->OnClick.Object(), form.get());
            const auto& methods = BindingsOf<TForm1>().Methods();
            const auto method = std::find_if(methods.begin(), methods.end(), [&](const auto& m) { return m.Name == row.OnClick; });
            ASSERT_NE(method, methods.end());
            EXPECT_TRUE(method->Bind(*form) == b->OnClick) << "bound to " << row.OnClick;
        } else if (auto* e = dynamic_cast<TEdit*>(c)) {
            EXPECT_EQ(e->Text().Bytes(), row.Caption);
        } else if (auto* s = dynamic_cast<TStaticText*>(c)) {
            EXPECT_EQ(s->Caption().Bytes(), Cp1251(row.Caption));
        }
    }
}

TEST(MainForm, CaptionsAreTheExactCodePageBytes) {
    auto form = MakeForm1();
    EXPECT_EQ(form->Button1->Caption().Bytes(), "\xC3\xF0\xE0\xF4\xE8\xEA&1");
    EXPECT_EQ(form->Button3->Caption().Bytes(), "&\xCE\xF7\xE8\xF1\xF2\xE8\xFC");
    EXPECT_EQ(form->StaticText1->Caption().Bytes(), "X --    \xEA\xEE\xEE\xF0\xE4\xE8\xED\xE0\xF2\xE0    -- Y");
    EXPECT_EQ(AccessKeyOf(form->Button1->Caption()), '1');
    EXPECT_EQ(AccessKeyOf(form->Button2->Caption()), '2');
    EXPECT_EQ(static_cast<unsigned char>(AccessKeyOf(form->Button3->Caption())), 0xCE) << "Cyrillic О";
}

// The chart and series that the chart tests build in code (Form1ChartSettings.h) are the ones the
// description gives: every setting either sets, compared with the other.
TEST(MainForm, TheTestsChartInCodeIsTheDescriptionsChart) {
    auto form = MakeForm1();
    const chart::TChart& chart = *form->Chart1;
    chart::TChart inCode;
    chart::TPointSeries series1InCode, series2InCode;
    SetUpLikeForm1Chart(inCode, series1InCode, series2InCode);

    EXPECT_EQ(chart.BackWall.Brush.Color, inCode.BackWall.Brush.Color);
    EXPECT_EQ(chart.BackWall.Brush.Style, inCode.BackWall.Brush.Style);
    ASSERT_EQ(chart.Title.Text.Count(), inCode.Title.Text.Count());
    for (std::size_t i = 0; i < chart.Title.Text.Count(); ++i) EXPECT_EQ(chart.Title.Text[i], inCode.Title.Text[i]);
    EXPECT_EQ(chart.Title.Text[0].Bytes(), Cp1251("Пример графика")) << "read in the code page";
    EXPECT_EQ(chart.View3D, inCode.View3D) << "not set by the description: the chart's default";
    ASSERT_EQ(chart.SeriesList().size(), 2u);
    ASSERT_EQ(inCode.SeriesList().size(), 2u);
    EXPECT_EQ(chart.SeriesList()[0], form->Series1);
    EXPECT_EQ(chart.SeriesList()[1], form->Series2);

    const std::pair<const chart::TPointSeries*, const chart::TPointSeries*> pairs[] = {
        {form->Series1, &series1InCode}, {form->Series2, &series2InCode}};
    for (const auto& [read, built] : pairs) {
        SCOPED_TRACE(read->Name().Bytes());
        const chart::TPointSeries& s = *read;
        const chart::TPointSeries& c = *built;
        EXPECT_EQ(s.Owner(), form.get()) << "the form owns the series, the chart draws them";
        EXPECT_EQ(s.SeriesColor, c.SeriesColor);
        EXPECT_EQ(s.Marks.Visible, c.Marks.Visible);
        EXPECT_EQ(s.Marks.ArrowLength, c.Marks.ArrowLength);
        EXPECT_EQ(s.Pointer.Visible, c.Pointer.Visible);
        EXPECT_EQ(s.Pointer.Style, c.Pointer.Style);
        EXPECT_EQ(s.Pointer.InflateMargins, c.Pointer.InflateMargins);
        EXPECT_EQ(s.Pointer.HorizSize, c.Pointer.HorizSize);
        EXPECT_EQ(s.Pointer.VertSize, c.Pointer.VertSize);
        for (const auto& [values, valuesInCode] : {std::pair{&s.XValues, &c.XValues}, std::pair{&s.YValues, &c.YValues}}) {
            EXPECT_EQ(values->Name, valuesInCode->Name);
            EXPECT_EQ(values->DateTime, valuesInCode->DateTime);
            EXPECT_EQ(values->Multiplier, valuesInCode->Multiplier);
            EXPECT_EQ(values->Order, valuesInCode->Order);
        }
        EXPECT_EQ(s.Count(), 0u);
    }
    EXPECT_NE(form->Series1->SeriesColor, form->Series2->SeriesColor);
}

TEST(MainForm, EachTableEntryBindsTheMemberOfItsNameInDeclarationOrder) {
    auto form = MakeForm1();
    const TFormBindings& tables = BindingsOf<TForm1>();
    EXPECT_EQ(tables.ResourceName(), "TFORM1");
    // The members as declared, reached directly: an entry bound to the wrong member, or listed out
    // of order, leaves a member here without the component of its name.
    const std::pair<const char*, TComponent*> fields[] = {
        {"Chart1", form->Chart1}, {"Series1", form->Series1}, {"Series2", form->Series2},
        {"Button1", form->Button1}, {"Button2", form->Button2}, {"Edit1", form->Edit1},
        {"Edit2", form->Edit2}, {"StaticText1", form->StaticText1}, {"Button3", form->Button3}};
    ASSERT_EQ(tables.Fields().size(), std::size(fields));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto& [name, member] = fields[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(tables.Fields()[i].Name, name);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member, form->FindComponent(name));
        EXPECT_EQ(tables.Fields()[i].Component(*form), member);
    }
    const std::pair<const char*, void (TForm1::*)(rtl::TObject*)> handlers[] = {
        {"Button1Click", &TForm1::Button1Click}, {"Button2Click", &TForm1::Button2Click},
        {"Button3Click", &TForm1::Button3Click}};
    ASSERT_EQ(tables.Methods().size(), std::size(handlers));
    for (std::size_t i = 0; i < std::size(handlers); ++i) {
        const auto& [name, method] = handlers[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(tables.Methods()[i].Name, name);
        EXPECT_TRUE(tables.Methods()[i].Bind(*form) == TNotifyEvent(form.get(), method));
    }
}

TEST(MainForm, EachButtonRunsItsOwnCommand) {
    auto form = MakeForm1();
    form->Edit1->SetText("2");
    form->Edit2->SetText("3");
    form->Button1->Click();
    ASSERT_EQ(form->Series1->Count(), 1u);
    EXPECT_EQ(form->Series1->XLabel(0), "Button 1");
    EXPECT_EQ(form->Series2->Count(), 0u);
    form->Button2->Click();
    ASSERT_EQ(form->Series2->Count(), 1u);
    EXPECT_EQ(form->Series2->XLabel(0), "Button 2");
    form->Button3->Click();
    EXPECT_EQ(form->Series1->Count(), 0u);
    EXPECT_EQ(form->Series2->Count(), 0u);
}

// The points of both series stay in ascending X whatever order they are plotted in, equal X in
// the order plotted, and Y is not sorted: the description's orders, the reader's properties and
// the command's adding together.
TEST(MainForm, PlottedPointsStayInAscendingXAndInPlottingOrderForEqualX) {
    auto form = MakeForm1();
    const struct {
        TButton* button;
        chart::TPointSeries* series;
    } commands[] = {{form->Button1, form->Series1}, {form->Button2, form->Series2}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.series->Name().Bytes());
        const char* xs[] = {"3", "1", "2", "2", "-1"};
        const char* ys[] = {"30", "10", "20", "1", "5"};
        for (std::size_t i = 0; i < std::size(xs); ++i) {
            form->Edit1->SetText(xs[i]);
            form->Edit2->SetText(ys[i]);
            command.button->Click();
        }
        ASSERT_EQ(command.series->Count(), std::size(xs));
        const double expectedX[] = {-1, 1, 2, 2, 3};
        const double expectedY[] = {5, 10, 20, 1, 30};
        for (std::size_t i = 0; i < std::size(xs); ++i) {
            EXPECT_EQ(command.series->XValues[i], expectedX[i]) << i;
            EXPECT_EQ(command.series->YValues[i], expectedY[i]) << i;
        }
    }
}

TEST(MainForm, TabOrderRunsThroughTheFocusableControls) {
    auto form = MakeForm1();
    const std::vector<TControl*> expected = {form->Button1, form->Button2, form->Edit1, form->Edit2, form->Button3};
    EXPECT_EQ(form->TabSequence(), expected) << "the chart and the caption never take the focus";
}

TEST(MainForm, AnOwnerDestroysTheFormWithEverythingInIt) {
    TComponent owner;
    TForm1* form = CreateForm<TForm1>(&owner);
    EXPECT_EQ(form->Owner(), &owner);
    ASSERT_EQ(owner.ComponentCount(), 1u);
    EXPECT_EQ(owner.Components(0), form);
    // Leaving the scope destroys the form and its nine components; the sanitizer build checks
    // that nothing leaks or is freed twice.
}

} // namespace
