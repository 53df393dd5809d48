// Scaling on creation: Form1 built on screens of 96, 120, 144 and 192 pixels per inch, with a
// font face whose text heights the test fixes.

#include "G1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Form1Design.h"
#include "reader/CreateForm.h"
#include "forms/TBackend.h"
#include "forms/FormScaling.h"
#include "forms/MulDiv.h"

using namespace forms;
using namespace reader;

namespace {

// Its work area is large enough that no size in these tests' table pushes the window off an edge,
// so a changed Left or Top can't come from moving the form into the work area. TSmallScreen below
// covers that case.
class TFixedScreen final : public TScreen {
public:
    explicit TFixedScreen(int ppi) : ppi_(ppi) {}
    int PixelsPerInch() const override { return ppi_; }
    TScreenArea WorkArea() const override { return {0, 0, 4000, 3000}; }

private:
    int ppi_;
};

// A face with the given text height for each character height; counts how often it is asked.
class TTableMetrics final : public TFontMetrics {
public:
    explicit TTableMetrics(std::map<int, int> heights) : heights_(std::move(heights)) {}
    // The table is also a check: a height it doesn't list means the form asked about a font the
    // test didn't expect. ADD_FAILURE marks the test failed but lets it run on, and 0 is returned
    // only so that the method has a result.
    int TextHeight(const TFont& font) const override {
        ++calls;
        auto it = heights_.find(font.Height);
        if (it == heights_.end()) {
            ADD_FAILURE() << "unexpected font height " << font.Height;
            return 0;
        }
        return it->second;
    }
    int TextWidth(const TFont&, const rtl::AnsiString&) const override { return 0; } // no caption grows
    // Mutable because TextHeight is const in the interface and still has to count. The count goes
    // up before the lookup, so failed lookups are included.
    mutable int calls = 0;

private:
    std::map<int, int> heights_;
};

// One row of the table. The design is the 120 ppi row (font height -14, text height 16); the other
// rows are measured against it.
struct Screen {
    int ppi;
    int fontHeight; // the form's font height after scaling
    int textHeight; // what the face gives at that height
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Screen.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.ppi << " ppi"; }

class Scaling : public testing::TestWithParam<Screen> {};

// Design values, scaled independently of the layer's own arithmetic.
int Scaled(int v, int m) { return static_cast<int>(std::lround(v * static_cast<double>(m) / 16.0)); }

// Scaling has two steps. The font follows the resolution: -14 * 96 / 120 = -11.2, so -11. The
// places then follow the ratio of text heights, 13 / 16 for that row, and not 96 / 120. A width of
// 544 becomes 442, where the resolutions alone would give 435.
TEST_P(Scaling, FontByResolutionThenComponentsByTextHeight) {
    const Screen& s = GetParam();
    TFixedScreen screen(s.ppi);
    TTableMetrics metrics(std::map<int, int>{{-11, 13}, {-14, 16}, {-17, 20}, {-22, 26}});
    // The backend is handed pointers to the two locals above, so they are declared first and
    // outlive it. The form is declared last and is therefore destroyed first, while the backend is
    // still in place.
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));

    EXPECT_EQ(form->Font.Height, s.fontHeight);
    EXPECT_EQ(form->PixelsPerInch(), s.ppi);
    EXPECT_EQ(form->TextHeight(), s.textHeight);
    EXPECT_EQ(form->Left(), form1::Window.Left) << "the window keeps its place on the screen";
    EXPECT_EQ(form->Top(), form1::Window.Top);
    EXPECT_EQ(form->Width(), Scaled(form1::Window.Width, s.textHeight)) << "the window grows with its components";
    EXPECT_EQ(form->Height(), Scaled(form1::Window.Height, s.textHeight));
    for (const form1::TDesignedControl& d : form1::Controls) {
        SCOPED_TRACE(d.Name);
        // The cast gives null both for a name the form lacks and for a component that isn't a
        // control. The ASSERT then ends the test before the pointer is used.
        const auto* control = dynamic_cast<const TControl*>(form->FindComponent(d.Name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left(), Scaled(d.Place.Left, s.textHeight));
        EXPECT_EQ(control->Top(), Scaled(d.Place.Top, s.textHeight));
        EXPECT_EQ(control->Width(), Scaled(d.Place.Width, s.textHeight));
        EXPECT_EQ(control->Height(), Scaled(d.Place.Height, s.textHeight));
    }
    if (s.ppi == 120) {
        EXPECT_EQ(metrics.calls, 0) << "on the design resolution nothing is measured or changed";
    }
}

// Moved to a monitor of another resolution, a shown form is first asked what size it would take
// there (the window system asks before it offers a rectangle), then scales as at creation and
// takes the rectangle offered, or keeps its place at its new size where none is offered.
TEST_P(Scaling, AMoveToAnotherResolutionIsForeseenThenPlacesTheFrameOnce) {
    const Screen& s = GetParam();
    // The form is always created at the design resolution, so it starts unscaled, and the whole
    // change comes from the move to s.ppi.
    TFixedScreen screen(120);
    TTableMetrics metrics(std::map<int, int>{{-11, 13}, {-14, 16}, {-17, 20}, {-22, 26}});
    TBackendScope backend({nullptr, &screen, &metrics});
    // Each pass builds a new form, because the move at the end of a pass leaves the form scaled.
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "a rectangle offered" : "none offered");
        std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
        const TForm::TScreenScale foreseen = form->ScaleForScreenOf(s.ppi, metrics);
        EXPECT_EQ(form->Width(), form1::Window.Width) << "asking changes nothing";
        EXPECT_EQ(form->PixelsPerInch(), 120);
        EXPECT_EQ(foreseen.Size.Width, Scaled(form1::Window.Width, s.textHeight));
        EXPECT_EQ(foreseen.Size.Height, Scaled(form1::Window.Height, s.textHeight));
        // Multiplied crosswise, this compares M / D with textHeight / 16 without caring whether
        // the fraction is reduced: 13 / 16 and 26 / 32 both pass.
        EXPECT_EQ(foreseen.M * 16, foreseen.D * s.textHeight);
        int right = 0, bottom = 0;
        for (const form1::TDesignedControl& d : form1::Controls) {
            // Position and size are rounded separately and then added, as the controls themselves
            // are. Rounding the sum can differ by a pixel: at 13/16 a Left of 8 and a Width of 8
            // give 7 + 7 = 14, while 16 scales to 13.
            right = std::max(right, Scaled(d.Place.Left, s.textHeight) + Scaled(d.Place.Width, s.textHeight));
            bottom = std::max(bottom, Scaled(d.Place.Top, s.textHeight) + Scaled(d.Place.Height, s.textHeight));
        }
        EXPECT_EQ(foreseen.Controls.Right, right);
        EXPECT_EQ(foreseen.Controls.Bottom, bottom);

        // The empty area stands for no offer. The offered one has a negative Left, as on a monitor
        // left of the primary, and a width of 800 that no row scales to (442, 544, 680, 884), so a
        // pass shows that the offer wins over the computed size.
        const TScreenArea proposed = offered ? TScreenArea{-700, 30, 800, 600} : TScreenArea{};
        ScaleToResolution(*form, s.ppi, proposed);
        EXPECT_EQ(form->ControlsExtent().Right, foreseen.Controls.Right) << "as foreseen";
        EXPECT_EQ(form->ControlsExtent().Bottom, foreseen.Controls.Bottom);
        // The form's own resolution is no move: nothing changes.
        const bool placed = offered && s.ppi != 120;
        EXPECT_EQ(form->Left(), placed ? proposed.Left : form1::Window.Left);
        EXPECT_EQ(form->Top(), placed ? proposed.Top : form1::Window.Top);
        EXPECT_EQ(form->Width(), placed ? proposed.Width : foreseen.Size.Width);
        EXPECT_EQ(form->Height(), placed ? proposed.Height : foreseen.Size.Height);
    }
}

// The expected font heights are -14 * ppi / 120, rounded: -11.2, -14, -16.8 and -22.4. The text
// heights are the entries of the tests' metrics table for those fonts, and have to be changed
// together with it.
INSTANTIATE_TEST_SUITE_P(Table, Scaling,
                         testing::Values(Screen{96, -11, 13}, Screen{120, -14, 16}, Screen{144, -17, 20},
                                         Screen{192, -22, 26}));

// The font still changes, from -14 to -11, but this face gives 16 there, the design's own text
// height. The ratio is 16 / 16, so places and sizes stay although the resolution differs.
TEST(Scaling, AFaceThatKeepsTheTextHeightMovesNothing) {
    TFixedScreen screen(96);
    TTableMetrics metrics(std::map<int, int>{{-11, 16}});
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    EXPECT_EQ(form->Font.Height, -11);
    EXPECT_EQ(form->Button2->Left(), form1::Control("Button2").Place.Left);
    EXPECT_EQ(form->Width(), form1::Window.Width);
}

// A metrics whose text height follows the character height: 8/7 of it.
class TProportionalMetrics final : public TFontMetrics {
public:
    // The sign is dropped because character heights are negative here. Height -14 gives 16, the
    // design's text height, and -1000 gives 1142.86, so 1143, the factor in the next test.
    int TextHeight(const TFont& font) const override { return MulDiv(std::abs(font.Height), 8, 7); }
    int TextWidth(const TFont&, const rtl::AnsiString&) const override { return 0; }
};

TEST(Scaling, KeepsTheFontAndEveryPlaceWithinTheRangesTheReaderAccepts) {
    // The lowest resolution and text height the reader accepts, with the largest places: on a
    // screen of 960 ppi the font grows fortyfold and the components by its text height.
    std::string text = std::string(LoadResource(EmbeddedResources(), "TFORM1"));
    // Each pair replaces only the first match in the text, so the order of components in the
    // resource decides which one is changed. If a string is no longer there, find gives npos and
    // replace throws std::out_of_range, which fails the test.
    for (auto [from, to] : {std::pair{"PixelsPerInch = 120", "PixelsPerInch = 24"}, std::pair{"TextHeight = 16", "TextHeight = 1"},
                            std::pair{"Font.Height = -14", "Font.Height = -100"}, std::pair{"Width = 544", "Width = 32767"},
                            std::pair{"Left = 72", "Left = -32768"}, std::pair{"Top = 8", "Top = 32767"}}) {
        text.replace(text.find(from), std::string(from).size(), to);
    }
    TFixedScreen screen(960);
    TProportionalMetrics metrics;
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateFormFrom<TForm1>(nullptr, text));
    // The product would be -4000. The text height is taken at the limited font, so the places
    // scale by 1143 / 1, not by the factor an unlimited font would give.
    EXPECT_EQ(form->Font.Height, -1000) << "-100 * 960 / 24 is beyond the fonts the reader accepts";
    EXPECT_EQ(form->Width(), 32767);
    // Places end at the limits of a signed 16-bit number, each side at its own: -32768 * 1143
    // stays at -32768, and 32767 * 1143 at 32767.
    EXPECT_EQ(form->Chart1->Left(), -32768);
    EXPECT_EQ(form->Chart1->Top(), 32767);
    EXPECT_EQ(form->Chart1->Width(), 32767) << "400 * 1143";
    EXPECT_EQ(form->Button1->Height(), 28575) << "25 * 1143: scaled like every other, where it fits";
}

TEST(Scaling, RoundsHalvesAwayFromZero) {
    // At 13/16: 8 * 13 / 16 = 6.5 and 72 * 13 / 16 = 58.5.
    EXPECT_EQ(MulDiv(8, 13, 16), 7);
    EXPECT_EQ(MulDiv(72, 13, 16), 59);
    EXPECT_EQ(MulDiv(-14, 96, 120), -11);
    EXPECT_EQ(MulDiv(-14, 144, 120), -17);
    // -3.5 goes to -4. Adding a half and rounding down would give -3, so negative values need the
    // half taken the other way.
    EXPECT_EQ(MulDiv(-7, 1, 2), -4);
}

} // namespace

// A face of the design's text height whose characters are all Advance pixels wide.
class TMonospaceMetrics final : public TFontMetrics {
public:
    explicit TMonospaceMetrics(int advance) : advance_(advance) {}
    // The same height for every font keeps the ratio at 16 / 16, so any change in the static
    // text's width comes from its caption alone.
    int TextHeight(const TFont&) const override { return 16; }
    int TextWidth(const TFont&, const rtl::AnsiString& text) const override {
        // Length has to count each Cyrillic letter once for the expected widths to hold: 26
        // characters at 8 pixels are 208.
        return static_cast<int>(text.Length()) * advance_;
    }

private:
    int advance_;
};

struct CaptionCase {
    const char* name;
    int advance;      // pixels a character of the face
    int shownWidth;   // StaticText1's width after creation
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class CaptionFit : public testing::TestWithParam<CaptionCase> {};

// "X --    координата    -- Y" is 26 characters in a box of 149 pixels.
TEST_P(CaptionFit, AStaticTextGrowsToTheRightToShowItsWholeCaptionAndNothingElseMoves) {
    const CaptionCase& c = GetParam();
    TFixedScreen screen(120);
    TMonospaceMetrics metrics(c.advance);
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    EXPECT_EQ(form->StaticText1->Width(), c.shownWidth);
    constexpr form1::TPlace caption = form1::Control("StaticText1").Place;
    EXPECT_EQ(form->StaticText1->Left(), caption.Left);
    EXPECT_EQ(form->StaticText1->Top(), caption.Top);
    EXPECT_EQ(form->StaticText1->Height(), caption.Height);
    EXPECT_EQ(form->Edit2->Left(), form1::Control("Edit2").Place.Left) << "the field it now overlaps stays where it is";
    EXPECT_EQ(form->Edit2->Width(), form1::Control("Edit2").Place.Width);
    EXPECT_EQ(form->Width(), form1::Window.Width);
}

// The caption needs 26 * advance pixels against a box of 149: 130 fits and the box stays, while
// 156 and 208 exceed it and become the new width.
INSTANTIATE_TEST_SUITE_P(Table, CaptionFit,
                         testing::Values(CaptionCase{"narrower_stays", 5, 149},
                                         CaptionCase{"wider_grows", 8, 208}, CaptionCase{"a_little_wider", 6, 156}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// At 10 pixels a character the first caption takes 260, "X -- Y" only 60, and thirty letters 300.
// The width follows the caption upwards only, and Left stays at 200, so all growth is to the
// right.
TEST(CaptionFit, ANewCaptionWiderThanTheBoxGrowsItAndANarrowerOneKeepsTheWidth) {
    TFixedScreen screen(120);
    TMonospaceMetrics metrics(10);
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    ASSERT_EQ(form->StaticText1->Width(), 260);
    form->StaticText1->SetCaption("X -- Y");
    EXPECT_EQ(form->StaticText1->Width(), 260) << "never narrowed";
    form->StaticText1->SetCaption(rtl::AnsiString(std::string(30, 'x')));
    EXPECT_EQ(form->StaticText1->Width(), 300);
    EXPECT_EQ(form->StaticText1->Left(), 200);
}

struct PlacementCase {
    const char* name;
    TScreenArea area;
    int left, top, width, height; // the form before
    int keptLeft, keptTop;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

// The form is built directly, without a backend or a resource, so KeepInside is the only thing
// that can move it.
TEST_P(Placement, TheFrameMovesJustEnoughToBeWholeInsideTheWorkArea) {
    const PlacementCase& c = GetParam();
    TForm form(nullptr);
    form.SetBounds(c.left, c.top, c.width, c.height);
    form.KeepInside(c.area);
    EXPECT_EQ(form.Left(), c.keptLeft);
    EXPECT_EQ(form.Top(), c.keptTop);
    EXPECT_EQ(form.Width(), c.width) << "the size stays";
    EXPECT_EQ(form.Height(), c.height);
}

// A frame past the far edge ends flush with it: 1280 - 880 = 400 and 1024 - 584 = 440. Touching is
// still inside: 201 + 544 = 745. When the frame is larger than the area, the top-left corner wins
// over the far edge. An area without size moves nothing. The last row uses coordinates near the
// limits of int, where the arithmetic has little room before it overflows: 1280 - 544 = 736.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(PlacementCase{"fits_nothing_moves", {0, 0, 1280, 1024}, 201, 224, 544, 375, 201, 224},
                    PlacementCase{"touches_the_edges_nothing_moves", {0, 0, 745, 599}, 201, 224, 544, 375, 201, 224},
                    PlacementCase{"off_the_right_and_bottom", {0, 0, 1280, 1024}, 404, 468, 880, 584, 400, 440},
                    PlacementCase{"off_the_left_and_top", {0, 0, 1280, 1024}, -50, -20, 544, 375, 0, 0},
                    PlacementCase{"above_a_top_panel", {0, 30, 1280, 994}, 201, 10, 544, 375, 201, 30},
                    PlacementCase{"above_a_bottom_panel", {0, 0, 800, 560}, 201, 224, 544, 375, 201, 185},
                    PlacementCase{"larger_than_the_area_keeps_its_corner_inside", {10, 20, 640, 480}, 201, 224, 880, 584, 10, 20},
                    PlacementCase{"unknown_area_nothing_moves", {0, 0, 0, 0}, 5000, 5000, 544, 375, 5000, 5000},
                    PlacementCase{"far_ends_of_int", {0, 0, 1280, 1024}, 2147483000, -2147483000, 544, 375, 736, 0}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// A work area of 640x480 (a small screen): Form1, made at 96 ppi, moves in from its designed place.
class TSmallScreen final : public TScreen {
public:
    int PixelsPerInch() const override { return 96; }
    TScreenArea WorkArea() const override { return {0, 0, 640, 480}; }
};

// The order matters: the window is scaled first and moved in afterwards. 544 * 13 / 16 = 442, so
// Left is 640 - 442 = 198. Moved in at its design width it would land at 640 - 544 = 96 instead.
TEST(Placement, Form1IsCreatedWholeInsideTheWorkAreaAtItsScaledSize) {
    TSmallScreen screen;
    TTableMetrics metrics(std::map<int, int>{{-11, 13}});
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    ASSERT_EQ(form->Width(), Scaled(544, 13));
    EXPECT_EQ(form->Left(), 640 - form->Width());
    EXPECT_EQ(form->Top(), 480 - form->Height());
}
