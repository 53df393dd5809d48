#include "chart/model/TPointSeries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace chart;

namespace {

struct Expected {
    double x;
    double y;
};

std::vector<Expected> Contents(const TChartSeries& series) {
    std::vector<Expected> out;
    for (std::size_t i = 0; i < series.Count(); ++i) out.push_back({series.XValues[i], series.YValues[i]});
    return out;
}

bool operator==(const Expected& a, const Expected& b) { return a.x == b.x && a.y == b.y; }

class TCountingListener final : public TSeriesChangeListener {
public:
    void SeriesChanged(TChartSeries&) override { ++changes; }
    void SeriesDestroyed(TChartSeries&) override {}
    int changes = 0;
};

TEST(PointSeries, AscendingOrderPutsANewPointAfterEveryPointWithEqualOrSmallerX) {
    TPointSeries series;
    series.XValues.Order = loAscending;
    EXPECT_EQ(series.AddXY(3, 30, "c", clRed), 0u);
    EXPECT_EQ(series.AddXY(1, 10, "a", clBlue), 0u);
    EXPECT_EQ(series.AddXY(2, 20, "b", clGreen), 1u);
    EXPECT_EQ(series.AddXY(2, 21, "b2", clWhite), 2u); // after the other 2
    EXPECT_EQ(series.AddXY(-0.0, 0), 0u);
    EXPECT_EQ(series.AddXY(0.0, 1), 1u); // -0 and 0 are equal X: stable

    const std::vector<Expected> expected = {{-0.0, 0}, {0, 1}, {1, 10}, {2, 20}, {2, 21}, {3, 30}};
    EXPECT_EQ(Contents(series), expected);
    // Label and colour moved with their point.
    EXPECT_EQ(series.XLabel(2), "a");
    EXPECT_EQ(series.ValueColor(2), clBlue);
    EXPECT_EQ(series.XLabel(4), "b2");
    EXPECT_EQ(series.ValueColor(4), clWhite);
    EXPECT_EQ(series.XLabel(5), "c");
    EXPECT_EQ(series.ValueColor(5), clRed);
    EXPECT_EQ(series.XLabel(0), "");
    EXPECT_EQ(series.ValueColor(0), series.SeriesColor) << "clTeeColor draws in the series' colour";
}

TEST(PointSeries, OtherOrders) {
    TPointSeries none;
    for (double x : {3.0, 1.0, 2.0}) none.AddXY(x, 0);
    EXPECT_EQ(Contents(none), (std::vector<Expected>{{3, 0}, {1, 0}, {2, 0}}));

    TPointSeries descending;
    descending.XValues.Order = loDescending;
    EXPECT_EQ(descending.AddXY(1, 0), 0u);
    EXPECT_EQ(descending.AddXY(3, 0), 0u);
    EXPECT_EQ(descending.AddXY(1, 1), 2u);
    EXPECT_EQ(descending.AddXY(2, 0), 1u);
    EXPECT_EQ(Contents(descending), (std::vector<Expected>{{3, 0}, {2, 0}, {1, 0}, {1, 1}}));
}

// Many points in random order, with many equal X, against a stable sort of the same points:
// exercises chunk splits and index bookkeeping across chunks.
TEST(PointSeries, ManyRandomPointsMatchAStableSort) {
    for (TChartListOrder order : {loAscending, loDescending}) {
        TPointSeries series;
        series.XValues.Order = order;
        std::mt19937 random(7);
        std::vector<Expected> reference;
        for (int i = 0; i < 20000; ++i) {
            const double x = static_cast<double>(random() % 1500);
            const std::size_t index = series.AddXY(x, i, i % 2 ? "odd" : "even", static_cast<TColor>(i));
            ASSERT_EQ(series.XValues[index], x);
            ASSERT_EQ(series.YValues[index], i);
            reference.push_back({x, static_cast<double>(i)});
        }
        std::stable_sort(reference.begin(), reference.end(), [&](const Expected& a, const Expected& b) {
            return order == loAscending ? a.x < b.x : a.x > b.x;
        });
        ASSERT_EQ(Contents(series), reference);
        for (std::size_t i = 0; i < series.Count(); ++i) {
            const int added = static_cast<int>(reference[i].y);
            ASSERT_EQ(series.ValueColor(i), static_cast<TColor>(added));
            ASSERT_EQ(series.XLabel(i), added % 2 ? "odd" : "even");
        }
        std::size_t visited = 0;
        series.Points().ForEach([&](const TStoredPoint& p) { ASSERT_EQ(p.Y, reference[visited++].y); });
        EXPECT_EQ(visited, reference.size());
    }
}

// Each point in front of all others: new chunks open in front of full ones.
TEST(PointSeries, DescendingXIntoAnAscendingSeries) {
    TPointSeries series;
    series.XValues.Order = loAscending;
    const int count = 3 * static_cast<int>(TPointStore::ChunkCapacity) + 7;
    for (int i = count; i > 0; --i) ASSERT_EQ(series.AddXY(i, -i), 0u);
    series.AddXY(count / 2 + 0.5, 0); // and one into the middle of a full chunk
    ASSERT_EQ(series.Count(), static_cast<std::size_t>(count) + 1);
    for (std::size_t i = 1; i < series.Count(); ++i) ASSERT_LT(series.XValues[i - 1], series.XValues[i]);
    EXPECT_EQ(series.XValues[static_cast<std::size_t>(count / 2)], count / 2 + 0.5);
}

TEST(PointSeries, RangesFollowAddAndClear) {
    TPointSeries series;
    series.XValues.Order = loAscending;
    series.AddXY(2, -5);
    series.AddXY(-1, 7);
    series.AddXY(4, 0);
    EXPECT_EQ(series.XValues.MinValue(), -1);
    EXPECT_EQ(series.XValues.MaxValue(), 4);
    EXPECT_EQ(series.YValues.MinValue(), -5);
    EXPECT_EQ(series.YValues.MaxValue(), 7);
    series.Clear();
    EXPECT_GT(series.XValues.MinValue(), series.XValues.MaxValue()) << "an empty list has no range";
    series.AddXY(9, 9);
    EXPECT_EQ(series.XValues.MinValue(), 9);
    EXPECT_EQ(series.YValues.MaxValue(), 9);
}

TEST(PointSeries, ClearRemovesPointsLabelsAndColoursAndTellsTheListener) {
    TCountingListener listener; // outlives the series, which tells it of its destruction
    TPointSeries series;
    series.SetChangeListener(&listener);
    series.Clear();
    EXPECT_EQ(series.Count(), 0u);
    series.AddXY(1, 2, "Button 1", clRed);
    EXPECT_TRUE(series.HasLabels());
    series.Clear();
    EXPECT_EQ(series.Count(), 0u);
    EXPECT_FALSE(series.HasLabels());
    EXPECT_EQ(series.LabelTable().size(), 1u);
    EXPECT_EQ(listener.changes, 3);
}

// The labels and looks of a series cleared after many are found anew: none of the old ones is
// taken for a new one of another index.
TEST(PointSeries, LabelsAndColoursAfterAClearAreTheNewOnes) {
    TPointSeries series;
    for (int i = 0; i < 100; ++i) series.AddXY(i, i, ("Point " + std::to_string(i)).c_str(), static_cast<TColor>(i));
    series.Clear();
    const struct {
        const char* Label;
        TColor Color;
    } added[] = {{"Button 2", clBlue}, {"Point 7", clRed}, {"Button 2", clBlue}, {"", clRed}, {"Point 7", clGreen}};
    for (const auto& point : added) series.AddXY(series.Count(), 0, point.Label, point.Color);
    EXPECT_EQ(series.LabelTable().size(), 3u) << "the empty label and two others";
    for (std::size_t i = 0; i < std::size(added); ++i) {
        EXPECT_EQ(series.XLabel(i), added[i].Label) << i;
        EXPECT_EQ(series.ValueColor(i), added[i].Color) << i;
    }
}

TEST(PointSeries, RepeatedLabelIsStoredOnce) {
    TPointSeries series;
    series.XValues.Order = loAscending;
    for (int i = 0; i < 5000; ++i) series.AddXY(i % 97, i, i % 3 ? "Button 1" : "Button 2", clRed);
    EXPECT_EQ(series.LabelTable().size(), 3u);
    static_assert(sizeof(TStoredPoint) <= 32, "a stored point must stay within 32 bytes");
}

// Insertion patterns that stress where a chunked store can go wrong: runs in either direction
// (chunks opened in front and split in the middle), ties (stable order of equal X), points at
// both ends in turn, and many points; with labels that differ only after their first eight
// bytes, changing every few points or after long runs (chunks whose points share one look, then
// take in others and split). Each returned index must be the point's, and the points, labels and
// colours must be those of a stable sort.
TEST(PointSeries, InsertionPatternsMatchAStableSort) {
    struct TPattern {
        const char* Name;
        int Count;
        double (*X)(int i, std::mt19937& random);
        int LookRun; // points added with one label and colour before the next
    };
    auto random50000 = [](int, std::mt19937& random) { return static_cast<double>(random() % 50000); };
    auto ascendingThenInside = [](int i, std::mt19937&) { return i < 2000 ? i : (i - 2000) * 2 + 0.5; };
    const TPattern patterns[] = {
        {"RunsBothWays", 6000, [](int i, std::mt19937&) { return (i / 700) % 2 ? 10000.0 - i % 700 : i % 700 * 1.0; },
         3},
        {"FewDistinctX", 5000, [](int, std::mt19937& random) { return static_cast<double>(random() % 3); }, 3},
        {"EndsInTurn", 5000, [](int i, std::mt19937&) { return i % 2 ? 1e6 + i : -1.0 * i; }, 3},
        {"ManyRandom", 200000, random50000, 3},
        {"AscendingThenInside", 3000, ascendingThenInside, 3},
        {"ManyRandomInLongLookRuns", 200000, random50000, 60000},
        {"AscendingThenInsideWithAnotherLook", 6000, ascendingThenInside, 2000},
        // A full chunk of one look, a few points of another after it, then points into the full
        // chunk: it shares points with its neighbour of the other look.
        {"FullChunkBesideAnotherLook", static_cast<int>(TPointStore::ChunkCapacity) + 300,
         [](int i, std::mt19937&) {
             const int full = static_cast<int>(TPointStore::ChunkCapacity);
             return i < full ? i : i < full + 100 ? 2.0 * full + i : i - full - 100 + 0.5;
         },
         static_cast<int>(TPointStore::ChunkCapacity)},
    };
    const rtl::AnsiString labels[] = {rtl::AnsiString(), rtl::AnsiString("Button 1 of two"),
                                      rtl::AnsiString("Button 2 of two"), rtl::AnsiString("B")};
    for (const TPattern& pattern : patterns) {
        for (TChartListOrder order : {loAscending, loDescending}) {
            SCOPED_TRACE(pattern.Name);
            SCOPED_TRACE(order == loAscending ? "ascending" : "descending");
            TPointSeries series;
            series.XValues.Order = order;
            std::mt19937 random(3);
            std::vector<Expected> reference;
            for (int i = 0; i < pattern.Count; ++i) {
                const double x = pattern.X(i, random);
                const int look = i / pattern.LookRun;
                const std::size_t index = series.AddXY(x, i, labels[look % 4], static_cast<TColor>(look % 5));
                ASSERT_EQ(series.XValues[index], x);
                ASSERT_EQ(series.YValues[index], i);
                reference.push_back({x, static_cast<double>(i)});
            }
            std::stable_sort(reference.begin(), reference.end(), [&](const Expected& a, const Expected& b) {
                return order == loAscending ? a.x < b.x : a.x > b.x;
            });
            ASSERT_EQ(Contents(series), reference);
            for (std::size_t i = 0; i < series.Count(); ++i) {
                const int look = static_cast<int>(reference[i].y) / pattern.LookRun;
                ASSERT_EQ(series.XLabel(i), labels[look % 4]);
                ASSERT_EQ(series.ValueColor(i), static_cast<TColor>(look % 5));
            }
            EXPECT_EQ(series.Points().IsAscendingX(),
                      order == loAscending || series.XValues.MinValue() == series.XValues.MaxValue());
        }
    }
}

// What the layout reads points in X order by: whether they are, a binary search by X, and runs
// read backwards across chunks.
TEST(PointStore, SearchesAndWalksPointsInXOrder) {
    TPointStore store;
    EXPECT_TRUE(store.IsAscendingX());
    const int count = 3 * static_cast<int>(TPointStore::ChunkCapacity) + 11;
    for (int i = 0; i < count; ++i) store.Insert({i / 2.0, -i * 1.0, clRed, 0}, TInsertOrder::Append);
    ASSERT_TRUE(store.IsAscendingX());
    for (double x : {-1.0, 0.0, 0.25, 100.0, count / 2.0 - 0.5, 1e9}) {
        const std::size_t expected =
            x < 0 ? 0 : std::min<std::size_t>(count, static_cast<std::size_t>(std::ceil(x * 2)));
        EXPECT_EQ(store.PartitionPointX([&](double stored) { return stored < x; }), expected) << x;
    }
    // Ranges within a chunk and across one and two chunk boundaries.
    constexpr std::size_t chunk = TPointStore::ChunkCapacity;
    for (auto [first, last] : {std::pair<std::size_t, std::size_t>{0, 0}, {5, 6}, {0, chunk + 1},
                               {chunk - 5, 2 * chunk + 5},
                               {static_cast<std::size_t>(count) - 3, static_cast<std::size_t>(count)}}) {
        std::vector<double> ys;
        store.ForEachBackward(first, last, [&](double x, double y, std::uint32_t) {
            ASSERT_EQ(x, -y / 2);
            ys.push_back(y);
        });
        ASSERT_EQ(ys.size(), last - first);
        for (std::size_t i = 0; i < ys.size(); ++i) ASSERT_EQ(ys[i], -static_cast<double>(last - 1 - i));
        // The same points as runs read in bulk, the last run first, each read from its end.
        std::vector<double> runYs;
        store.ForEachRunBackward(first, last, [&](const TPointRunView& run) {
            EXPECT_GT(run.Count, 0u);
            for (std::size_t i = run.Count; i-- > 0;) {
                EXPECT_EQ(run.Xs[i], -run.Ys[i] / 2);
                runYs.push_back(run.Ys[i]);
            }
            return true;
        });
        EXPECT_EQ(runYs, ys);
    }

    struct TOrderCase {
        const char* Name;
        std::vector<double> Xs;
        TInsertOrder Order;
        bool Ascending;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const TOrderCase cases[] = {
        {"EqualXAppended", {1, 1, 1}, TInsertOrder::Append, true},
        {"SmallerXAppended", {1, 2, 1.5}, TInsertOrder::Append, false},
        {"AnyXSorted", {3, 1, 2, -5, 2}, TInsertOrder::AscendingX, true},
        {"SortedDescending", {1, 3, 2}, TInsertOrder::DescendingX, false},
        {"NaN", {1, NaN, 2}, TInsertOrder::AscendingX, false},
        {"Infinities", {1, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
         TInsertOrder::AscendingX, true},
    };
    for (const TOrderCase& c : cases) {
        TPointStore points;
        for (double x : c.Xs) points.Insert({x, 0, clRed, 0}, c.Order);
        EXPECT_EQ(points.IsAscendingX(), c.Ascending) << c.Name;
        points.Clear();
        EXPECT_TRUE(points.IsAscendingX()) << c.Name << ": an empty store is in order";
    }
}

} // namespace
