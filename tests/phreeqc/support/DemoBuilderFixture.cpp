#include "DemoBuilderFixture.h"

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "SampleDatabases.h"
#include "base/PathHelpers.h"
#include "database/RecordTable.h"
#include "phreeqc/PhreeqcTables.h"
#include "records/ListBox.h"
#include "records/RecordList.h"

namespace tembrel::testing {

std::string PublishedThermoDatabase(const std::string& name) {
    return std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/databases/" + name;
}

void DemoBuilderFixture::SetUp() {
    ResetProgramTables();
    ResetListBox();
    ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
    ResetProgramTables();
    OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
    FillRecListArr();
    BuildRecList();
    ui->messages.clear();
}

void DemoBuilderFixture::TearDown() {
    ResetPhreeqcTables();
    ResetListBox();
    ResetProgramTables();
}

std::vector<RecordLine> DemoBuilderFixture::ListedLines() {
    std::vector<RecordLine> lines;
    for (int p = 1; p <= LineCount(); ++p)
        lines.push_back({RecordOfLine(p), Records().RecordTable[RecordOfLine(p)].ListText()});
    return lines;
}

}  // namespace tembrel::testing
