// Scaling on creation: Form1 built on screens of 96, 120, 144 and 192 pixels per inch, with a
// font face whose text heights the test fixes.

#include "G1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "forms/CreateForm.h"
#include "forms/MulDiv.h"

using namespace forms;

namespace {

class TFixedScreen final : public TScreen {
public:
    explicit TFixedScreen(int ppi) : ppi_(ppi) {}
    int PixelsPerInch() const override { return ppi_; }

private:
    int ppi_;
};

// A face with the given text height for each character height; counts how often it is asked.
class TTableMetrics final : public TFontMetrics {
public:
    explicit TTableMetrics(std::map<int, int> heights) : heights_(std::move(heights)) {}
    int TextHeight(const TFont& font) const override {
        ++calls;
        auto it = heights_.find(font.Height);
        if (it == heights_.end()) {
            ADD_FAILURE() << "unexpected font height " << font.Height;
            return 0;
        }
        return it->second;
    }
    mutable int calls = 0;

private:
    std::map<int, int> heights_;
};

struct Screen {
    int ppi;
    int fontHeight; // the form's font height after scaling
    int textHeight; // what the face gives at that height
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.ppi << " ppi"; }

class Scaling : public testing::TestWithParam<Screen> {};

// Design values, scaled independently of the layer's own arithmetic.
int Scaled(int v, int m) { return static_cast<int>(std::lround(v * static_cast<double>(m) / 16.0)); }

TEST_P(Scaling, FontByResolutionThenComponentsByTextHeight) {
    const Screen& s = GetParam();
    TFixedScreen screen(s.ppi);
    TTableMetrics metrics(std::map<int, int>{{-11, 13}, {-14, 16}, {-17, 20}, {-22, 26}});
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));

    EXPECT_EQ(form->Font.Height, s.fontHeight);
    EXPECT_EQ(form->PixelsPerInch(), s.ppi);
    EXPECT_EQ(form->TextHeight(), s.textHeight);
    EXPECT_EQ(form->Left(), 201) << "the window keeps its place on the screen";
    EXPECT_EQ(form->Top(), 224);
    EXPECT_EQ(form->Width(), Scaled(544, s.textHeight)) << "the window grows with its components";
    EXPECT_EQ(form->Height(), Scaled(375, s.textHeight));
    struct Design {
        TControl* control;
        int left, top, width, height;
    };
    const Design design[] = {{form->Chart1, 72, 8, 400, 250},    {form->Button1, 72, 304, 75, 25},
                             {form->Button2, 400, 304, 75, 25},  {form->Edit1, 72, 264, 121, 24},
                             {form->Edit2, 352, 264, 121, 24},   {form->StaticText1, 200, 272, 149, 20},
                             {form->Button3, 232, 304, 75, 25}};
    for (const Design& d : design) {
        SCOPED_TRACE(d.control->Name().Bytes());
        EXPECT_EQ(d.control->Left(), Scaled(d.left, s.textHeight));
        EXPECT_EQ(d.control->Top(), Scaled(d.top, s.textHeight));
        EXPECT_EQ(d.control->Width(), Scaled(d.width, s.textHeight));
        EXPECT_EQ(d.control->Height(), Scaled(d.height, s.textHeight));
    }
    if (s.ppi == 120) {
        EXPECT_EQ(metrics.calls, 0) << "on the design resolution nothing is measured or changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Scaling,
                         testing::Values(Screen{96, -11, 13}, Screen{120, -14, 16}, Screen{144, -17, 20},
                                         Screen{192, -22, 26}));

TEST(Scaling, AFaceThatKeepsTheTextHeightMovesNothing) {
    TFixedScreen screen(96);
    TTableMetrics metrics(std::map<int, int>{{-11, 16}});
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateForm<TForm1>(nullptr));
    EXPECT_EQ(form->Font.Height, -11);
    EXPECT_EQ(form->Button2->Left(), 400);
    EXPECT_EQ(form->Width(), 544);
}

// A metrics whose text height follows the character height: 8/7 of it.
class TProportionalMetrics final : public TFontMetrics {
public:
    int TextHeight(const TFont& font) const override { return MulDiv(std::abs(font.Height), 8, 7); }
};

TEST(Scaling, KeepsTheFontAndEveryPlaceWithinTheRangesTheReaderAccepts) {
    // The lowest resolution and text height the reader accepts, with the largest places: on a
    // screen of 960 ppi the font grows fortyfold and the components by its text height.
    std::string text = std::string(LoadResource(EmbeddedResources(), "TFORM1"));
    for (auto [from, to] : {std::pair{"PixelsPerInch = 120", "PixelsPerInch = 24"}, std::pair{"TextHeight = 16", "TextHeight = 1"},
                            std::pair{"Font.Height = -14", "Font.Height = -100"}, std::pair{"Width = 544", "Width = 32767"},
                            std::pair{"Left = 72", "Left = -32768"}, std::pair{"Top = 8", "Top = 32767"}}) {
        text.replace(text.find(from), std::string(from).size(), to);
    }
    TFixedScreen screen(960);
    TProportionalMetrics metrics;
    TBackendScope backend({nullptr, &screen, &metrics});
    std::unique_ptr<TForm1> form(CreateFormFrom<TForm1>(nullptr, text));
    EXPECT_EQ(form->Font.Height, -1000) << "-100 * 960 / 24 is beyond the fonts the reader accepts";
    EXPECT_EQ(form->Width(), 32767);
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
    EXPECT_EQ(MulDiv(-7, 1, 2), -4);
}

} // namespace
