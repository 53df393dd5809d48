// Where a box opens and where a form is kept, on the monitor of its owner: a table of monitor
// layouts, the owner on a second monitor left of the primary (negative X), above it (negative
// Y), smaller than it, or of another resolution, each with a work area short of its panels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "forms/TForm.h"
#include "forms/TScreenPlacement.h"

namespace {

using forms::TScreenArea;

struct Monitor {
    TScreenArea bounds;
    TScreenArea work;
};

struct LayoutCase {
    const char* name;
    std::vector<Monitor> monitors; // the primary first
    std::size_t owners;            // the monitor the owner is on
    int width, height;             // the box
    TScreenArea expected;          // where the system's box opens there
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

bool Inside(const TScreenArea& box, const TScreenArea& area) {
    return box.Left >= area.Left && box.Top >= area.Top && box.Left + box.Width <= area.Left + area.Width &&
           box.Top + box.Height <= area.Top + area.Height;
}

bool Overlaps(const TScreenArea& a, const TScreenArea& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height && b.Top < a.Top + a.Height;
}

const Monitor primary = {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}; // a task bar of 40 at the bottom

class BoxPlacement : public testing::TestWithParam<LayoutCase> {};

// Centred on the owner's monitor's work area, whole on it, on no other monitor.
TEST_P(BoxPlacement, CentredOnTheWorkAreaOfTheOwnersMonitor) {
    const LayoutCase& c = GetParam();
    const Monitor& own = c.monitors[c.owners];
    const TScreenArea box = forms::CentredInside(own.work, c.width, c.height);
    EXPECT_EQ(box.Left, c.expected.Left);
    EXPECT_EQ(box.Top, c.expected.Top);
    EXPECT_EQ(box.Width, c.width);
    EXPECT_EQ(box.Height, c.height);
    if (c.width <= own.work.Width && c.height <= own.work.Height) {
        EXPECT_TRUE(Inside(box, own.work));
        EXPECT_LE(std::abs((box.Left - own.work.Left) - (own.work.Left + own.work.Width - box.Left - box.Width)), 1);
        EXPECT_LE(std::abs((box.Top - own.work.Top) - (own.work.Top + own.work.Height - box.Top - box.Height)), 1);
        for (std::size_t i = 0; i < c.monitors.size(); ++i) {
            if (i != c.owners) {
                EXPECT_FALSE(Overlaps(box, c.monitors[i].bounds)) << "reaches monitor " << i;
            }
        }
    }
}

// A form built half off its monitor's work area moves just enough to be whole in it; one larger
// than the area keeps its top-left corner in.
TEST_P(BoxPlacement, AFormIsKeptInsideTheWorkAreaOfItsMonitor) {
    const LayoutCase& c = GetParam();
    const TScreenArea& work = c.monitors[c.owners].work;
    forms::TForm form(nullptr);
    form.SetBounds(work.Left + work.Width - c.width / 2, work.Top + work.Height - c.height / 2, c.width, c.height);
    form.KeepInside(work);
    EXPECT_EQ(form.Left(), c.width <= work.Width ? work.Left + work.Width - c.width : work.Left);
    EXPECT_EQ(form.Top(), c.height <= work.Height ? work.Top + work.Height - c.height : work.Top);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BoxPlacement,
    testing::Values(
        LayoutCase{"OnThePrimary", {primary}, 0, 400, 200, {760, 420, 400, 200}},
        // 1280x1024 left of the primary, its task bar at its left edge: the halves round as the
        // system's box rounds them (towards zero).
        LayoutCase{"SecondLeftOfThePrimaryAtNegativeX",
                   {primary, {{-1280, 0, 1280, 1024}, {-1220, 0, 1220, 1024}}}, 1, 401, 201, {-810, 411, 401, 201}},
        LayoutCase{"SecondAboveThePrimary", {primary, {{0, -1080, 1920, 1080}, {0, -1080, 1920, 1040}}}, 1, 400, 200,
                   {760, -660, 400, 200}},
        LayoutCase{"SecondSmallerRightOfThePrimary", {primary, {{1920, 300, 800, 600}, {1920, 300, 800, 570}}}, 1, 400,
                   200, {2120, 485, 400, 200}},
        // 3840x2160 at 200 %, above and left: its own pixels.
        LayoutCase{"SecondOfAnotherResolutionAboveLeft",
                   {primary, {{-3840, -2160, 3840, 2160}, {-3840, -2160, 3840, 2100}}}, 1, 800, 400, {-2320, -1310, 800, 400}},
        LayoutCase{"LargerThanItsMonitorKeepsItsCornerIn", {primary, {{-800, 0, 800, 600}, {-800, 0, 800, 560}}}, 1, 900,
                   700, {-800, 0, 900, 700}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace
