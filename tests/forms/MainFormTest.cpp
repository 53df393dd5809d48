// Form1 built from the program's own TFORM1, checked against the window's design: every
// component with its class, place, size, tab order and caption, the window's and the chart's
// settings, and the bindings of the fields and handlers.

#include "G1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "forms/CreateForm.h"
#include "forms/TComponentClassRegistry.h"
#include "rtl/Windows1251.h"

using namespace forms;

namespace {

// The Windows-1251 bytes of a UTF-8 literal, converted independently of the reader.
std::string Cp1251(const char* utf8) { return rtl::Windows1251::Encode(utf8).value().Bytes(); }

std::unique_ptr<TForm1> MakeForm1() { return std::unique_ptr<TForm1>(CreateForm<TForm1>(nullptr)); }

struct ComponentRow {
    const char* name;
    const char* className;
    int left, top, width, height, tabOrder;
    const char* caption; // UTF-8; the caption of a button or static text, the text of an edit
    const char* onClick;
};

const ComponentRow designRows[] = {
    {"Chart1", "TChart", 72, 8, 400, 250, 0, nullptr, nullptr},
    {"Button1", "TButton", 72, 304, 75, 25, 1, "График&1", "Button1Click"},
    {"Button2", "TButton", 400, 304, 75, 25, 2, "График&2", "Button2Click"},
    {"Edit1", "TEdit", 72, 264, 121, 24, 3, "", nullptr},
    {"Edit2", "TEdit", 352, 264, 121, 24, 4, "", nullptr},
    {"StaticText1", "TStaticText", 200, 272, 149, 20, 5, "X --    координата    -- Y", nullptr},
    {"Button3", "TButton", 232, 304, 75, 25, 6, "&Очистиь", "Button3Click"},
};

TEST(MainForm, WindowSettingsComeFromTheDescription) {
    auto form = MakeForm1();
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Left(), 201);
    EXPECT_EQ(form->Top(), 224);
    EXPECT_EQ(form->Width(), 544);
    EXPECT_EQ(form->Height(), 375);
    EXPECT_EQ(form->Caption(), "Form1");
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font.Charset, DEFAULT_CHARSET);
    EXPECT_EQ(form->Font.Color, clWindowText);
    EXPECT_EQ(form->Font.Height, -14);
    EXPECT_EQ(form->Font.Name, "MS Sans Serif");
    EXPECT_EQ(form->Font.Style, 0);
    EXPECT_FALSE(form->OldCreateOrder);
    EXPECT_EQ(form->PixelsPerInch(), 120);
    EXPECT_EQ(form->TextHeight(), 16);
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_FALSE(form->Visible()) << "no window before it is shown";
}

TEST(MainForm, EveryComponentInDescriptionOrderWithItsSettings) {
    auto form = MakeForm1();
    // The form owns all nine components: the seven controls and the two series.
    ASSERT_EQ(form->ComponentCount(), 9u);
    std::vector<TControl*> placed = form->Controls();
    ASSERT_EQ(placed.size(), std::size(designRows));
    for (std::size_t i = 0; i < std::size(designRows); ++i) {
        const ComponentRow& row = designRows[i];
        SCOPED_TRACE(row.name);
        TControl* c = placed[i];
        EXPECT_EQ(c->Name(), row.name) << "description order";
        EXPECT_EQ(form->FindComponent(row.name), c);
        const TComponentClass* type = ComponentClasses().Find(std::type_index(typeid(*c)));
        ASSERT_NE(type, nullptr) << "a class registered for exactly the component's type";
        EXPECT_EQ(type->Name, row.className);
        EXPECT_EQ(c->Left(), row.left);
        EXPECT_EQ(c->Top(), row.top);
        EXPECT_EQ(c->Width(), row.width);
        EXPECT_EQ(c->Height(), row.height);
        EXPECT_EQ(c->TabOrder(), row.tabOrder);
        EXPECT_EQ(c->Anchors(), akLeft | akTop);
        EXPECT_EQ(c->Parent(), form.get());
        if (auto* b = dynamic_cast<TButton*>(c)) {
            EXPECT_EQ(b->Caption().Bytes(), Cp1251(row.caption));
            ASSERT_TRUE(b->OnClick);
            EXPECT_EQ(b->OnClick.Object(), form.get());
        } else if (auto* e = dynamic_cast<TEdit*>(c)) {
            EXPECT_EQ(e->Text().Bytes(), row.caption);
        } else if (auto* s = dynamic_cast<TStaticText*>(c)) {
            EXPECT_EQ(s->Caption().Bytes(), Cp1251(row.caption));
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

TEST(MainForm, ChartAndSeriesSettings) {
    auto form = MakeForm1();
    chart::TChart& chart = *form->Chart1;
    EXPECT_EQ(chart.BackWall.Brush.Color, chart::clWhite);
    EXPECT_EQ(chart.BackWall.Brush.Style, chart::bsClear);
    ASSERT_EQ(chart.Title.Text.Count(), 1u);
    EXPECT_EQ(chart.Title.Text[0].Bytes(), Cp1251("Пример графика"));
    EXPECT_TRUE(chart.View3D) << "not set by the description: the chart's default";
    ASSERT_EQ(chart.SeriesList().size(), 2u);
    EXPECT_EQ(chart.SeriesList()[0], form->Series1);
    EXPECT_EQ(chart.SeriesList()[1], form->Series2);

    struct SeriesRow {
        chart::TPointSeries* series;
        const char* name;
        chart::TColor color;
    };
    for (const SeriesRow& row : {SeriesRow{form->Series1, "Series1", chart::clRed}, SeriesRow{form->Series2, "Series2", chart::clGreen}}) {
        SCOPED_TRACE(row.name);
        const chart::TPointSeries& s = *row.series;
        EXPECT_EQ(s.Name(), row.name);
        EXPECT_EQ(s.Owner(), form.get()) << "the form owns the series, the chart draws them";
        EXPECT_EQ(s.SeriesColor, row.color);
        EXPECT_FALSE(s.Marks.Visible);
        EXPECT_EQ(s.Marks.ArrowLength, 0);
        EXPECT_TRUE(s.Pointer.Visible);
        EXPECT_EQ(s.Pointer.Style, chart::psRectangle);
        EXPECT_TRUE(s.Pointer.InflateMargins);
        EXPECT_EQ(s.XValues.Name, "X");
        EXPECT_FALSE(s.XValues.DateTime);
        EXPECT_EQ(s.XValues.Multiplier, 1.0);
        EXPECT_EQ(s.XValues.Order, chart::loAscending);
        EXPECT_EQ(s.YValues.Name, "Y");
        EXPECT_FALSE(s.YValues.DateTime);
        EXPECT_EQ(s.YValues.Multiplier, 1.0);
        EXPECT_EQ(s.YValues.Order, chart::loNone);
        EXPECT_EQ(s.Count(), 0u);
    }
}

TEST(MainForm, EachTableEntryBindsTheMemberOfItsNameInDeclarationOrder) {
    auto form = MakeForm1();
    const TFormMembers& tables = FormMembersOf<TForm1>();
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
