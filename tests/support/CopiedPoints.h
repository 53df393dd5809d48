#pragma once

// Points chosen for what their copied text must show (equal X in both series and within one,
// negative zero, the largest and smallest magnitudes, a sum that no short decimal reads back as,
// a label beyond ASCII), and the lines the copy must give under either decimal separator. The
// chart's own tests and both backends' clipboard tests read this one table.

#include <string>
#include <vector>

#include "chart/model/TChart.h"
#include "chart/model/TChartSeries.h"
#include "rtl/OwnTexts.h"

namespace copied {

// Adds the points to the chart's first two series, in this order (not the X order).
inline void Fill(chart::TChart& chart) {
    chart::TChartSeries& series1 = *chart.SeriesList().at(0);
    chart::TChartSeries& series2 = *chart.SeriesList().at(1);
    series1.AddXY(2, 0.1 + 0.2, "Button 1", chart::clRed);
    series1.AddXY(-0.0, 1e308, "Button 1", chart::clRed);
    series1.AddXY(2, -0.0, "Button 1", chart::clRed); // after the first X = 2: plotted later
    series1.AddXY(5e-324, 1000000, "Button 1", chart::clRed);
    series2.AddXY(2, 3, "Button 2", chart::clBlue);
    series2.AddXY(-1e15, 1.5, "Button 2", chart::clBlue);
    series2.AddXY(2, 0.0001, rtl::AnsiString("\xD2\xEE\xF7\xEA\xE0"), chart::clBlue); // Точка
}

struct TCopiedCase {
    char Separator;
    rtl::TLanguage Language; // of the heading's words
    std::vector<std::string> Lines; // UTF-8, without their line ends
};

inline const std::vector<TCopiedCase>& Cases() {
    static const std::vector<TCopiedCase> cases = {
        {'.', rtl::TLanguage::English,
         {"Series\tLabel\tX\tY", "Series1\tButton 1\t-0\t1E308", "Series1\tButton 1\t5E-324\t1000000",
          "Series1\tButton 1\t2\t0.30000000000000004", "Series1\tButton 1\t2\t-0", "Series2\tButton 2\t-1E15\t1.5",
          "Series2\tButton 2\t2\t3", "Series2\t\xD0\xA2\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0\t2\t0.0001"}},
        {',', rtl::TLanguage::Russian,
         {"\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB8\xD1\x8F\t\xD0\x9F\xD0\xBE\xD0\xB4\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C\tX\tY", // Серия, Подпись
          "Series1\tButton 1\t-0\t1E308", "Series1\tButton 1\t5E-324\t1000000",
          "Series1\tButton 1\t2\t0,30000000000000004", "Series1\tButton 1\t2\t-0", "Series2\tButton 2\t-1E15\t1,5",
          "Series2\tButton 2\t2\t3", "Series2\t\xD0\xA2\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0\t2\t0,0001"}},
    };
    return cases;
}

// The text split at lineEnd; false in ok when some line does not end with it (the last too).
inline std::vector<std::string> SplitLines(const std::string& text, const std::string& lineEnd, bool& ok) {
    std::vector<std::string> lines;
    ok = true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(lineEnd, start);
        if (end == std::string::npos) {
            ok = false;
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + lineEnd.size();
    }
    return lines;
}

} // namespace copied
