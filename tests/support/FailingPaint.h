#pragma once

// One test of a chart paint that fails inside a backend's real chart window, run through the
// native windows of both backends: the window shows the chart's plain panel, the application's
// error display shows the failure once, the paints after it show the panel without another box,
// and the chart is painted again once it changes.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "G1.h"
#include "chart/layout/TChartLayout.h"
#include "chart/screen/TChartSurface.h"
#include "rtl/Exception.h"

namespace failingpaint {

// The chart's window as it shows on the screen, in the layer's colours (0x00BBGGRR), row by row.
struct TChartImage {
    int Width = 0;
    int Height = 0;
    std::vector<chart::TColor> Pixels;

    chart::TColor At(int x, int y) const { return Pixels.at(static_cast<std::size_t>(y) * Width + x); }
    // How many pixels differ from colour.
    std::size_t Unlike(chart::TColor colour) const {
        std::size_t count = 0;
        for (const chart::TColor pixel : Pixels) count += pixel != colour;
        return count;
    }
};

// What a backend does to Form1's chart window: the program runs as start-up makes it, and its
// application object shows errors in its own box, which the driver answers with OK.
class TPaintDriver {
public:
    // The chart's window painted by the window system now (every message waiting handled
    // first), and read back from the screen.
    virtual TChartImage Repaint() = 0;
    // The texts of the error boxes shown since the last call, as UTF-8.
    virtual std::vector<std::string> TakeErrors() = 0;
    // The layout of what the chart's window shows.
    virtual const chart::TChartLayout& Layout() = 0;

protected:
    ~TPaintDriver() = default;
};

inline int faultsThrown = 0;

// A paint fault that fails every paint it is asked into.
inline void FailEveryPaint() {
    ++faultsThrown;
    throw rtl::Exception("Injected paint fault");
}

// Installs FailEveryPaint for as long as it lives.
class TFailingPaints {
public:
    TFailingPaints() {
        faultsThrown = 0;
        chart::SetPaintFault(&FailEveryPaint);
    }
    ~TFailingPaints() { Stop(); }
    TFailingPaints(const TFailingPaints&) = delete;
    TFailingPaints& operator=(const TFailingPaints&) = delete;
    void Stop() { chart::SetPaintFault(nullptr); }
};

// The centre pixel of the square of Series1's point (x, y) as the window shows it.
inline chart::TColor SquareCentre(TPaintDriver& driver, const TChartImage& image, double x, double y) {
    const chart::TDeviceRect square = driver.Layout().PointSquare(0, x, y);
    return image.At((square.Left + square.Right) / 2, (square.Top + square.Bottom) / 2);
}

inline void Run(TPaintDriver& driver) {
    using Texts = std::vector<std::string>;
    Form1->Series1->AddXY(1, 1, "Button 1", chart::clRed);
    const TChartImage painted = driver.Repaint();
    ASSERT_GT(painted.Width, 0);
    const chart::TColor panel = painted.At(1, 1);
    ASSERT_GT(painted.Unlike(panel), 0u) << "the chart shows more than its panel";
    ASSERT_EQ(SquareCentre(driver, painted, 1, 1), chart::clRed);
    ASSERT_EQ(driver.TakeErrors(), Texts{});

    TFailingPaints failing;
    Form1->Series1->AddXY(2, 3, "Button 1", chart::clRed); // the chart changed: painted anew
    EXPECT_EQ(driver.Repaint().Unlike(panel), 0u) << "the plain panel";
    EXPECT_EQ(driver.TakeErrors(), Texts{"Injected paint fault."});
    EXPECT_EQ(faultsThrown, 1);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(driver.Repaint().Unlike(panel), 0u) << "repaint " << i;
    EXPECT_EQ(driver.TakeErrors(), Texts{}) << "reported once";
    EXPECT_EQ(faultsThrown, 1) << "not tried again while nothing changed";

    Form1->Series1->AddXY(3, 2, "Button 1", chart::clRed);
    EXPECT_EQ(driver.Repaint().Unlike(panel), 0u);
    EXPECT_EQ(driver.TakeErrors(), Texts{"Injected paint fault."}) << "tried again once the chart changed";

    // Painting would work now, but nothing has changed since it failed.
    failing.Stop();
    EXPECT_EQ(driver.Repaint().Unlike(panel), 0u);

    Form1->Series1->AddXY(4, 1, "Button 1", chart::clRed);
    const TChartImage again = driver.Repaint();
    EXPECT_EQ(driver.TakeErrors(), Texts{});
    EXPECT_GT(again.Unlike(panel), 0u) << "the chart is painted again";
    EXPECT_EQ(SquareCentre(driver, again, 4, 1), chart::clRed);
    EXPECT_EQ(SquareCentre(driver, again, 2, 3), chart::clRed);
}

} // namespace failingpaint
