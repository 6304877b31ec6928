// The Schoeller diagram of the demo and a time series of published well analyses in the running
// program: each shows in its graph window and exports to PNG, SVG and PDF. With
// TEMBREL_SCREENSHOTS set the PNGs are kept there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DemoGraphs.h"
#include "GraphScreenProgramTest.h"
#include "SampleDatabases.h"
#include "base/DateText.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

// The texts of a dump, in drawing order.
std::vector<std::string> Texts(const std::string& dump) {
    std::vector<std::string> texts;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("text ", 0) == 0) {
            const std::size_t open = line.find('"'), close = line.rfind('"');
            texts.push_back(line.substr(open + 1, close - open - 1));
        }
    return texts;
}

int Count(const std::string& dump, std::string_view what) {
    int n = 0;
    for (std::size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
    return n;
}

using SchoellerOfTheDemo = testing::GraphScreenProgramTest;

// The Schoeller of the demo's default list in meq/l on a logarithmic axis, as Demo.GRF holds it:
// the six columns labelled with the demo's own parameter labels, the decades of its ions, and
// the three selected samples drawn again in red over their group lines.
TEST_F(SchoellerOfTheDemo, ShowsItsLabelledColumnsAndExports) {
    for (int i = 1; i <= 3; ++i) ListBox().Selected[static_cast<std::size_t>(i)] = 1;
    graphWindows().IdentifyMode = identify_mode::Linked;
    const int g = demo::OpenDefaultGraph(diagram_default::Schoeller);
    ASSERT_GT(g, 0);
    graphTables().GraphStates[static_cast<std::size_t>(g)].RedrawEnabled = -1;
    Show(g);
    const std::string dump = Dump(g);
    const std::vector<std::string> texts = Texts(dump);
    // The column labels come first, in the list's order.
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
              (std::vector<std::string>{"Mg", "Ca", "Na+K", "Cl", "SO4", "HCO3"}));
    const GraphAxis& y = graphTables().YAxes[static_cast<std::size_t>(g)];
    EXPECT_EQ(y.IsLog, -1);
    EXPECT_LE(y.Start, 0) << "below 1 meq/l: the bicarbonate of seawater";
    // The decade above the largest value: seawater's chloride (546 meq/l) or a stronger brine.
    float largest = -1000;
    for (const PlotPoint& p : graphTables().GlyphPoints[static_cast<std::size_t>(g)])
        if (p.Valid != 0) largest = std::max(largest, p.DataY);
    EXPECT_GE(largest, std::log10(546.0f) - 0.01f);
    EXPECT_EQ(y.End, std::floor(largest) + 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Concentration (meq/l)"), texts.end());
    // Each selected sample's segments between neighbouring valid columns in red, width 2 (30 twips
    // at 15 twips a pixel); a missing value breaks its line.
    const auto& row = graphTables().GlyphPoints[static_cast<std::size_t>(g)];
    const auto m = static_cast<std::size_t>(Settings().CurrentSettings.SchoellerParamCount);
    int segments = 0;
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t k = 1; k < 6; ++k)
            segments += row[(i - 1) * m + k].Valid != 0 && row[(i - 1) * m + k + 1].Valid != 0;
    EXPECT_GE(segments, 10);
    EXPECT_EQ(Count(dump, "pen=255/30/0"), segments);
    Export(g, "schoeller-demo");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// A database of the 378 published analyses of Liu et al. (2021): each sampled in a year and
// month, dated on the first of that month.
class TimeSeriesOfWells : public testing::GraphScreenProgramTest {
protected:
    std::string DatabaseToOpen() override {
        return testing::BuildSampleDatabase(tmp, "Liu", testing::LiuDataset(), 378);
    }
};

// Three wells as symbol groups in three colours, the others hidden in the default group: a time
// series of their nitrate over the years, each well's samples joined in date order. The value
// axis is typed in (0 to 600 mg/l); the date axis is Auto, by years labelled "yyyy".
TEST_F(TimeSeriesOfWells, ShowsEachWellsLineInDateOrderAndExports) {
    const std::array<std::string, 3> wells{"W2", "W5", "W9"};
    const std::array<std::int32_t, 3> colours{0x0000FF, 0x008000, 0xFF0000};
    std::vector<SymbolGroup>& groups = graphTables().SymbolGroups;
    ASSERT_GT(groups.size(), 3u);
    groups[0].Visible = 0;
    for (std::size_t k = 0; k < wells.size(); ++k) {
        SymbolGroup& group = groups[k + 1];
        group = {.Legend = wells[k],
                 .Symbol = static_cast<std::int16_t>(k + 1),
                 .SymbolColor = colours[k],
                 .Fill = 0,
                 .Size = 0.12f,
                 .LineStyle = 0,
                 .LineColor = colours[k],
                 .LineWidth = 1,
                 .Visible = 1};
        group.Legend.resize(SymbolLegendWidth, ' ');
    }
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n) {
        SampleHeader header;
        ASSERT_TRUE(GetHeader(n, header));
        const auto well = std::find(wells.begin(), wells.end(), TrimBlanks(header.SITE.view()));
        table[n].GroupNumber = well == wells.end() ? 0 : static_cast<std::int16_t>(well - wells.begin() + 1);
    }

    const int g = demo::OpenDefaultGraph(diagram_default::TimeSeries);
    ASSERT_GT(g, 0);
    GraphTables& t = graphTables();
    const auto at = static_cast<std::size_t>(g);
    t.GraphStates[at].RedrawEnabled = -1;
    t.GraphStates[at].ShowLegend = -1;
    t.GraphStates[at].Title.Text = "Nitrate of three wells";
    // What the time-series dialog writes.
    GraphAxis& x = t.XAxes[at];
    GraphAxis& y = t.YAxes[at];
    x.Start = x.End = x.MajorStep = -999;
    x.TickUnit = 365;
    x.DateFormat = 4;
    y.Parameter = "NO3";
    y.Start = 0;
    y.End = 600;
    y.MajorStep = 100;
    y.Format = "0";
    y.Title = "NO3 (mg/l)";
    Diagrams().FillXYData(g);
    Show(g);
    ASSERT_EQ(t.GraphStates[at].DiagramType, "TIME");
    const std::string dump = Dump(g);

    // The X axis spans the sampling days from June 2001 to October 2017, a label every 3 years.
    const auto day = [](int year, unsigned month) {
        return DayNumber(
            std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(1)});
    };
    EXPECT_LE(x.Start, day(2001, 6));
    EXPECT_GE(x.End, day(2017, 10));
    const std::vector<std::string> texts = Texts(dump);
    for (const char* year : {"2003", "2015"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), year), texts.end()) << year;
    // Each well's line joins its samples with a value in date order: one segment fewer than the
    // samples, in its colour, each going right (wells sampled twice a year in later years).
    std::map<int, int> valid;
    for (const PlotPoint& p : t.PlotPoints[at])
        if (p.Valid != 0 && p.Record > 0 && p.DataY <= 600) ++valid[table[p.Record].GroupNumber];
    for (std::size_t k = 0; k < wells.size(); ++k) {
        std::istringstream in(dump);
        const std::string pen = "pen=" + std::to_string(colours[k]) + "/15/0";
        int segments = 0;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("line ", 0) == 0 && line.find(pen) != std::string::npos) {
                std::istringstream fields(line.substr(5));
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                fields >> x1 >> y1 >> x2 >> y2;
                EXPECT_LT(x1, x2) << wells[k] << ": " << line;
                ++segments;
            }
        EXPECT_GE(valid[static_cast<int>(k + 1)], 20) << wells[k];
        EXPECT_EQ(segments, valid[static_cast<int>(k + 1)] - 1) << wells[k];
    }
    for (const std::string& well : wells) EXPECT_NE(dump.find('"' + well), std::string::npos) << "legend " << well;
    Export(g, "timeseries-wells");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace tembrel
