// A sampling date and time as every writer of header fields puts them into text: the data
// listing, the general report, the ASCII export's cells, the spreadsheet and the diagrams' sample
// labels. A missing date or time (-99999) is an empty field everywhere, never a day of 1626.
#include <gtest/gtest.h>

#include "ReportTestSupport.h"
#include "TableSheetGrid.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "graph/GraphTables.h"
#include "graph/SampleLabel.h"
#include "records/SheetCells.h"
#include "records/SheetSettingsFile.h"
#include "records/Spreadsheet.h"
#include "reports/DataListing.h"
#include "reports/ReportWriter.h"

namespace tembrel {
namespace {

class HeaderDateText : public testing::DemoReportTest {
protected:
    void TearDown() override {
        ResetSheet();
        ResetGraphTables();
        DemoReportTest::TearDown();
    }
    // Every text one writer gives for the DATE and the TIME of record n, "|" between them.
    struct Writer {
        const char* name;
        std::string (*texts)(int n);
    };
    static std::string pair(const std::string& date, const std::string& time) { return date + "|" + time; }
    ScopedLocale locale{LocaleSettings{}};
};

int dateCode() { return Parindex(std::string_view("DATE")); }
int timeCode() { return Parindex(std::string_view("TIME")); }

std::string headerParams(int n) {
    SampleHeader h;
    EXPECT_TRUE(GetHeader(n, h));
    std::string d, t;
    GetHeaderParam(dateCode(), h, d);
    GetHeaderParam(timeCode(), h, t);
    return d + "|" + t;
}

std::string exportCells(int n) {
    SampleHeader h;
    EXPECT_TRUE(GetHeader(n, h));
    return GetCellString(h, n, dateCode(), 1) + "|" + GetCellString(h, n, timeCode(), 1);
}

std::string sheetCells(int n) {
    const SheetCells fileCells;
    testing::TableSheetGrid grid;
    grid.source = &fileCells;
    Init(grid, SheetSettings{1, 1, 1, {dateCode(), timeCode()}});
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.Text(row, 0) == std::to_string(n)) return grid.Text(row, 1) + "|" + grid.Text(row, 2);
    return "no row";
}

std::string sampleLabels(int n) {
    graphTables().GraphStates.resize(2);
    std::string d, t;
    graphTables().GraphStates[1].LabelField = static_cast<std::int16_t>(dateCode());
    getLabel(n, d, 1);
    graphTables().GraphStates[1].LabelField = static_cast<std::int16_t>(timeCode());
    getLabel(n, t, 1);
    return d + "|" + t;
}

// The text after a label's column in the record's block, or "" when the block has no such line.
std::string listedAfter(const std::string& block, const std::string& label) {
    const std::string line = testing::LineStarting(block, "   " + label);
    return line.size() > 34 ? line.substr(34) : "";
}

std::string listingLines(int n) {
    ReportWriter w;
    EXPECT_TRUE(PrintRecord(w, n));
    const auto& p = Database().Parameters;
    return listedAfter(w.WindowText(), p[static_cast<std::size_t>(dateCode())].Label) + "|" +
           listedAfter(w.WindowText(), p[static_cast<std::size_t>(timeCode())].Label);
}

TEST_F(HeaderDateText, AMissingDateAndTimeAreEmptyInEveryWriterAndAStoredOneIsWritten) {
    const double day =
        DayNumber(std::chrono::year_month_day{std::chrono::year{1992}, std::chrono::month{3}, std::chrono::day{15}});
    const double noon = 0.5;
    const Writer writers[] = {{"GetHeaderParam", headerParams},
                              {"ASCII export cells", exportCells},
                              {"spreadsheet", sheetCells},
                              {"sample labels", sampleLabels},
                              {"data listing", listingLines}};
    struct Case {
        const char* what;
        double date, time;
        std::string texts;
    };
    const Case cases[] = {{"missing", MissingDate, MissingDate, "|"},
                          {"stored", day, noon, pair(GeneralDateText(day), GeneralDateText(noon))}};
    const int n = 1;
    for (const Case& c : cases) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        h.DATE = c.date;
        h.TIME = c.time;
        ASSERT_TRUE(SaveHeader(n, h));
        for (const Writer& writer : writers) EXPECT_EQ(writer.texts(n), c.texts) << c.what << " in " << writer.name;
        const std::string report = Report(n);
        EXPECT_EQ(report.find("1626"), std::string::npos) << c.what << " in the general report:\n" << report;
    }
}

}  // namespace
}  // namespace tembrel
