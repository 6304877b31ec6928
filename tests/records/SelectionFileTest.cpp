#include "records/SelectionFile.h"

#include <gtest/gtest.h>

#include "RecordListTestSupport.h"
#include "base/FileFaults.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/SelectionCommands.h"

namespace tembrel {
namespace {

using testing::RecordListFixture;
using Ints = std::vector<int>;

std::string Integers(const std::vector<int>& values) {
    std::string bytes;
    for (int v : values) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    return bytes;
}

// Records 1 "Delta", 2 "alpha", 3 "Charlie", 4 "bravo" (deleted), 5 "Echo"; lines alpha,
// Charlie, Delta, Echo.
class SelectionFile : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        OpenRecords({Site("Delta"), Site("alpha"), Site("Charlie"), Site("bravo", DeletedStatus), Site("Echo")});
        Database().WorkPath = tmp.path().string();
    }
};

TEST_F(SelectionFile, SavingWritesTwoBytesPerSelectedLineInListOrderAndReplacesTheOldFileWhole) {
    tmp.write("S.SEL", std::string(20, 'x'));
    Select({1, 3, 4});
    SaveSelectionProc(tmp.file("S.SEL"));
    EXPECT_EQ(tmp.read("S.SEL"), Integers({2, 1, 5}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SelectionFile, AFailedSaveKeepsTheOldFileAndSaysSoOnce) {
    tmp.write("S.SEL", Integers({3}));
    SetFileFaultHook([](FileStep step, const std::string&) -> std::optional<std::string> {
        if (step == FileStep::Rename) return "no room";
        return std::nullopt;
    });
    Select({1});
    SaveSelectionProc(tmp.file("S.SEL"));
    SetFileFaultHook({});
    EXPECT_EQ(tmp.read("S.SEL"), Integers({3}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub SaveSelectionProc: ", 0), 0u);
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
}

// What a file selects, besides the line the user has selected (Charlie, line 2) in a list
// without Delta.
TEST_F(SelectionFile, OpeningSelectsTheNamedRecordsAndSkipsWhatNamesNoLiveRecord) {
    struct FileCase {
        const char* what;
        std::string bytes;
        Ints lines;     // by record
        Ints selected;  // by record
    } cases[] = {
        {"empty: only the selection is remembered", "", {2, 3, 5}, {3}},
        {"records not listed appear", Integers({1}), {2, 3, 1, 5}, {3, 1}},
        {"a last odd byte is ignored", Integers({5}) + "\x01", {2, 3, 5}, {3, 5}},
        {"out of range and deleted are skipped", Integers({0, -1, 6, 32767, 4}), {2, 3, 5}, {3}},
        {"a repeat selects once", Integers({2, 2, 2}), {2, 3, 5}, {2, 3}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShowAllRecords();
        Select({3});  // Delta
        OmitSelected();
        Select({2});  // Charlie, not yet remembered
        tmp.write("S.SEL", c.bytes);
        OpenSelectionProc(tmp.file("S.SEL"));
        EXPECT_EQ(ListedRecords(), c.lines);
        Ints selected;
        for (int p : SelectedLines()) selected.push_back(RecordOfLine(p));
        std::sort(selected.begin(), selected.end(), [](int a, int b) { return LineOfRecord(a) < LineOfRecord(b); });
        Ints expected = c.selected;
        std::sort(expected.begin(), expected.end(), [](int a, int b) { return LineOfRecord(a) < LineOfRecord(b); });
        EXPECT_EQ(selected, expected);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SelectionFile, AFileThatCannotBeReadLeavesTheListAsItWas) {
    Select({1});
    OpenSelectionProc(tmp.file("MISSING.SEL"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub OpenSelectionProc: ", 0), 0u);
    EXPECT_EQ(SelectedLines(), Ints{1});  // not rebuilt
    EXPECT_EQ(Records().RecordTable[2].ListState, list_state::Selected);
}

TEST_F(SelectionFile, TheMenuCommandsAskForTheFileInTheWorkingFolder) {
    SaveSelection();  // nothing selected
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"No records selected"});
    EXPECT_TRUE(ui->fileRequests.empty());

    Select({2});
    ui->files = {tmp.file("MINE.SEL")};
    SaveSelection();
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    const FileDialogRequest& save = ui->fileRequests[0];
    EXPECT_EQ(save.title, "Save Selection");
    EXPECT_EQ(save.fileName, tmp.file("UNTITLED.SEL"));
    EXPECT_EQ(save.filter, "All Files (*.*)|*.*|Selection File (*.SEL)|*.SEL|");
    EXPECT_EQ(save.filterIndex, 2);
    EXPECT_EQ(save.flags, fd::OverwritePrompt);
    EXPECT_EQ(tmp.read("MINE.SEL"), Integers({3}));

    OmitAllRecords();
    graphs->calls.clear();
    ui->files = {tmp.file("MINE.SEL")};
    OpenSelection();
    const FileDialogRequest& open = ui->fileRequests[1];
    EXPECT_EQ(open.title, "Open Selection");
    EXPECT_EQ(open.fileName, tmp.file("*.SEL"));
    EXPECT_EQ(open.flags, fd::FileMustExist);
    EXPECT_EQ(ListedRecords(), Ints{3});
    EXPECT_EQ(SelectedLines(), Ints{1});
    EXPECT_EQ(graphs->calls, std::vector<std::string>{"ResizePointTables 1"});  // DataChangedProc ran

    ui->files = {std::nullopt};
    OpenSelection();  // cancelled
    EXPECT_EQ(ListedRecords(), Ints{3});
}

}  // namespace
}  // namespace tembrel
