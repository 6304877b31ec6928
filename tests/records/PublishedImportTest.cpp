// The published analyses of ../shared/data/samples, saved as a spreadsheet saves text (commas
// become tabs, CR LF), imported as a new user would import them.
#include <gtest/gtest.h>

#include <fstream>

#include "CsvTable.h"
#include "RecordListTestSupport.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/AsciiImport.h"
#include "records/ImportAssignment.h"
#include "records/ImportFile.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

// The carriage return is removed before a new line end is added, so a row ends in one CR LF
// whichever way the source file ends its lines. Quotes are not interpreted, so the source must
// have no comma inside a field. A file that cannot be opened gives an empty text, which the counts
// in the tests would show.
std::string AsSpreadsheetText(const std::string& csvFile) {
    std::ifstream in(std::string(TEMBREL_SHARED_DATA_DIR) + "/samples/" + csvFile, std::ios::binary);
    std::string text, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (char& c : line)
            if (c == ',') c = '\t';
        text += line + "\r\n";
    }
    return text;
}

// Counts occurrences that do not overlap: "aa" is found once in "aaa". The text looked for must
// not be empty, or the search would never move on.
int CountOf(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class PublishedImport : public ::testing::Test {
protected:
    // An empty database whose template holds the data set's parameters, open, its list built.
    void OpenEmpty(const testing::SampleDataset& dataset, const std::string& name = "PUBLISHED") {
        testing::OpenBuiltDatabase(testing::BuildSampleDatabase(tmp, name, dataset, 0));
        FillRecListArr();
        BuildRecList();
    }
    // Goes through the steps of an import: the parameters proposed for the file's headings, the
    // corrections in assign, the plan, the run. A heading that assign does not name keeps its
    // proposal. If the plan cannot run, nothing is imported and only Refused is set in the result.
    ImportSummary Import(const std::string& text, bool overwrite, const std::map<std::string, std::string>& assign) {
        const ImportFile file = ImportFile::FromBytes(text);
        std::vector<ImportRow> rows = FillImportParameters(file);
        for (ImportRow& row : rows)
            if (auto at = assign.find(row.name); at != assign.end()) row.parameter = at->second;
        PlannedImport planned = PlanImport(rows, overwrite);
        if (planned.outcome != PlanOutcome::Run) return ImportSummary{.Refused = true};
        ImportHooks hooks;
        // The line is copied, since a view may not outlive the call. Lines of several imports in
        // one test add up.
        hooks.WriteLog = [this](std::string_view line) { log.emplace_back(line); };
        DateReplacementList replacements;
        return ImportProc(file, planned.plan, replacements, hooks);
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    std::vector<std::string> log;
};

TEST_F(PublishedImport, YangWellsBecomeSamplesWithWaterTypesAndNotDetectedIsMissingNotZero) {
    const std::string text = AsSpreadsheetText("data_Yang_et_al_2020.csv");
    // Counted in the text itself, then compared with the summary, the number of log lines and the
    // message to the user.
    const int notDetected = CountOf(text, "n.d.");
    ASSERT_EQ(notDetected, 392);
    OpenEmpty(testing::YangDataset());
    const ImportSummary summary = Import(text, false, {{"Well", "SITE"}});
    EXPECT_EQ(summary.Imported, 1184);
    EXPECT_EQ(summary.MissingFields, notDetected);
    EXPECT_EQ(static_cast<int>(log.size()), notDetected);
    // Position 0 of the list order belongs to no line, hence the 1 taken off.
    EXPECT_EQ(static_cast<int>(Records().ListOrder.size()) - 1, 1184);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "1184 samples were imported.\r392 fields held no number and were stored as missing values.\rThe details "
              "are in the log file.");

    // The first analysis: J1, NH4 "n.d.", Ca 62.7 mg/l; its water type from its ions.
    SampleHeader first;
    ASSERT_TRUE(GetHeader(1, first));
    EXPECT_EQ(TrimBlanks(first.SITE.str()), "J1");
    // 62.7 mg/l of calcium at about 20.04 mg per meq are the 3.13 meq/l, some 32 % of 9.7; the
    // magnesium is 11 %.
    EXPECT_EQ(TrimBlanks(first.WTYPE.str()), "Ca-Mg-HCO3");  // 3.13 and 1.07 of 9.7 meq/l
    EXPECT_EQ(Element(1, Parindex(std::string_view("NH4"))), MissingValue);
    EXPECT_FLOAT_EQ(Element(1, Parindex(std::string_view("Ca"))), 62.7f);
    int typed = 0;
    for (int n = 1; n <= 1184; ++n) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        typed += !TrimBlanks(h.WTYPE.str()).empty();
    }
    EXPECT_EQ(typed, 1184);
}

TEST_F(PublishedImport, TheOtherPublishedFilesImportAsWell) {
    struct Case {
        const char* csv;
        const testing::SampleDataset& dataset;
        std::map<std::string, std::string> assign;
        int rows;
    };
    const Case cases[] = {
        {"data_Liu_et_al_2021.csv", testing::LiuDataset(), {{"ShortID", "SITE"}, {"ID", "Location"}}, 378},
        {"data_Moreno_Merino_et_al_2021.csv", testing::YangDataset(), {{"Sample", "SAMPLEID"}}, 2124},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        ui->messages.clear();
        // The database is named after characters 5 to 8 of the file name, "Liu_" and "More", so
        // the two do not meet in the one temporary folder.
        OpenEmpty(c.dataset, std::string(c.csv).substr(5, 4));
        const ImportSummary summary = Import(AsSpreadsheetText(c.csv), false, c.assign);
        EXPECT_EQ(summary.Imported, c.rows);
        EXPECT_FALSE(summary.Stopped);
        EXPECT_EQ(RecordCount(), c.rows);
        CloseDatabaseFile();
    }
}

// Liu's well IDs are 10-digit numbers: as DBINDEX none may be taken for a record (nor overflow).
TEST_F(PublishedImport, TenDigitWellIdsAsDbIndexNameNoRecord) {
    OpenEmpty(testing::LiuDataset());
    // Two records exist before the second import, so overwriting has something it could hit by
    // mistake.
    Import("SITE\r\nW1\r\nW2\r\n", false, {});
    ui->messages.clear();
    // The first message is answered with yes and the one about row 1 with cancel. That stops the
    // import before a record is appended, and the count stays at 2.
    ui->answers = {vbYes, vbCancel};
    const ImportSummary summary = Import(AsSpreadsheetText("data_Liu_et_al_2021.csv"), true, {{"ID", "DBINDEX"}});
    EXPECT_TRUE(summary.Stopped);
    EXPECT_EQ(summary.Imported, 0);
    EXPECT_EQ(RecordCount(), 2);
    ASSERT_GE(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text, "DBIndex of row 1 out of range. Record will be appended");
}

}  // namespace
}  // namespace tembrel
