/*
 * Builds and opens a demo database for each report test, then reads back what the reports produce
 * as text, grid cells or single values. SetUp opens the database before it fills the record list,
 * and the helpers work on that open database through record numbers such as those RecordOf finds.
 * LinesOf, LineStarting and NumberAt take a returned report text apart.
 */
#include "ReportTestSupport.h"

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "SampleDatabases.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/UnitFactor.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "reports/GeneralOutput.h"

namespace tembrel::testing {

void DemoReportTest::SetUp() {
    ResetProgramTables();
    ResetListBox();
    ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
    // The second reset drops what building the demo database may have left in the tables, so that
    // opening starts from fresh ones.
    ResetProgramTables();
    OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
    FillRecListArr();
    BuildRecList();
    // Messages raised during the set-up are dropped, because tests count and compare the ones
    // their own calls cause.
    ui->messages.clear();
}

void DemoReportTest::TearDown() {
    ResetListBox();
    ResetProgramTables();
}

int DemoReportTest::RecordOf(std::string_view id) {
    for (int n = 1; n <= RecordCount(); ++n) {
        SampleHeader h;
        if (GetHeader(n, h) && TrimBlanks(h.SAMPLEID.view()) == id) return n;
    }
    ADD_FAILURE() << "no demo sample " << id;
    // The search counts from 1, so 0 is never a found record; the failure is recorded without
    // stopping the test.
    return 0;
}

int DemoReportTest::Code(const char* name) { return Parindex(std::string_view(name)); }

std::string DemoReportTest::Report(int n, int mode) {
    const int w = NewTextScreen();
    EXPECT_NE(w, 0);
    General_Output(n, mode, ScratchPath());
    return TextWindow(w) ? TextWindow(w)->Text() : std::string();
}

GeneralQuantities DemoReportTest::Quantities(int n) {
    GeneralQuantities q;
    EXPECT_TRUE(ReadGeneralQuantities(n, q));
    return q;
}

CellTable DemoReportTest::Grid(int n) {
    CellTable grid;
    grid.Resize(40, 8);
    FillCalculatedValues(n, grid);
    return grid;
}

double DemoReportTest::CodeValue(int n, int code) {
    float v = 0;
    return Fillvalue(n, code, unit::MgPerL, v) ? v : -999.0;
}

void DemoReportTest::Store(int n, const char* name, float mgPerL) {
    ValueSlot slot{0, mgPerL};
    ASSERT_TRUE(SaveElement(n, Code(name), unit::MgPerL, slot)) << name;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        // A line feed ends a line: "a\n\nb\n" gives "a", "" and "b", with no empty line after the
        // last.
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

std::string LineStarting(const std::string& text, std::string_view label) {
    for (const std::string& line : LinesOf(text))
        if (line.rfind(label, 0) == 0) return line;
    return {};
}

double NumberAt(const std::string& line, int column) {
    // A column outside the line gives a number far from any expected value, so a comparison fails
    // instead of substr throwing.
    if (column < 1 || static_cast<std::size_t>(column) > line.size()) return -1e30;
    return Val(line.substr(static_cast<std::size_t>(column - 1)));
}

}  // namespace tembrel::testing
