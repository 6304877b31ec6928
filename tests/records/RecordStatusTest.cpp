#include "records/RecordStatusCommands.h"

#include <gtest/gtest.h>

#include "RecordListTestSupport.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/ListLineText.h"
#include "records/ListSelection.h"

namespace tembrel {
namespace {

using testing::RecordListFixture;
using Ints = std::vector<int>;
namespace wells = testing::wells;

// The file's bytes with the status of each record replaced by the given value (0 keeps it).
std::string WithStatuses(std::string bytes, const std::vector<std::pair<int, std::int16_t>>& statuses) {
    for (const auto& [n, status] : statuses)
        PutInteger(bytes, static_cast<std::size_t>(n - 1) * wells::RecordLength + header_offset::Status, status);
    return bytes;
}

// Records: 1 "Delta", 2 "alpha", 3 "Charlie" (representative), 4 "bravo" (restored before),
// 5 "Echo"; lines alpha, bravo, Charlie, Delta, Echo.
class RecordStatus : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        OpenRecords({Site("Delta"), Site("alpha"), Site("Charlie", -1), Site("bravo", 2), Site("Echo")});
        before = DatabaseBytes();
    }
    std::string before;
};

TEST_F(RecordStatus, RepresentativeOnAndOffChangeOnlyTheStatusBytesAndTheMarks) {
    Select({2, 3});  // bravo (restored), Charlie
    mnu_Rep_Command(2);
    EXPECT_EQ(DatabaseBytes(), WithStatuses(before, {{4, 0}, {3, 0}}));
    Select({1, 2});  // alpha, bravo
    mnu_Rep_Command(1);
    EXPECT_EQ(DatabaseBytes(), WithStatuses(before, {{2, -1}, {4, -1}, {3, 0}}));
    EXPECT_EQ(Lines()[0].back(), RepresentativeMark);
    EXPECT_EQ(Lines()[1].back(), RepresentativeMark);
    EXPECT_EQ(Lines()[2].back(), NoMark);
    EXPECT_EQ(ListedRecords(), (Ints{2, 4, 3, 1, 5}));  // not rebuilt, nothing moved
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RecordStatus, DeleteAsksWithNoAsTheDefaultAndDeletesOnlyOnYes) {
    Select({2, 4});  // bravo, Delta
    DeleteRecordsCommand();  // no answer given: the default button
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Delete selected records permanently from database ?");
    EXPECT_EQ(ui->messages[0].style, mb::YesNo + mb::Exclamation + mb::DefaultButton2);
    EXPECT_EQ(DatabaseBytes(), before);
    EXPECT_EQ(LineCount(), 5);

    ui->answers = {vbYes};
    Select({2, 4});
    DeleteRecordsCommand();
    EXPECT_EQ(DatabaseBytes(), WithStatuses(before, {{4, DeletedStatus}, {1, DeletedStatus}}));
    EXPECT_EQ(ListedRecords(), (Ints{2, 3, 5}));
    EXPECT_EQ(Records().RecordTable[1].ListState, list_state::Deleted);

    Select({});
    DeleteRecordsCommand();  // nothing selected: no question
    EXPECT_EQ(ui->messages.size(), 2u);
}

TEST_F(RecordStatus, ADeleteThatCannotWriteStopsThereWithOneMessageAndTheListFollowsTheFile) {
    int writes = 0;
    SetFileFaultHook([&](FileStep step, const std::string&) -> std::optional<std::string> {
        if (step == FileStep::Write && ++writes == 2) return "disk full";
        return std::nullopt;
    });
    ui->answers = {vbYes};
    Select({1, 2, 3});
    DeleteSelectedRecords();
    SetFileFaultHook({});
    EXPECT_EQ(DatabaseBytes(), WithStatuses(before, {{2, DeletedStatus}}));
    EXPECT_EQ(ListedRecords(), (Ints{4, 3, 1, 5}));
    ASSERT_EQ(ui->messages.size(), 2u);  // the question, then the failure
    EXPECT_NE(ui->messages[1].text.find("disk full"), std::string::npos);
}

TEST_F(RecordStatus, UndeleteRestoresTheChosenRecordsSelectedAmongTheListedOnes) {
    EXPECT_TRUE(DeletedRecords().empty());  // none deleted yet
    ui->answers = {vbYes};
    Select({1, 4});  // alpha, Delta
    DeleteSelectedRecords();
    Select({1});
    int count = 0;
    CountSelected(count, 0);  // the list's selection remembered: it is dropped by the undelete

    std::vector<DeletedRecord> deleted = DeletedRecords();
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].record, 2);  // alpha before Delta
    EXPECT_EQ(deleted[0].text, Records().RecordTable[2].ListText());
    EXPECT_EQ(deleted[1].record, 1);

    UndeleteRecords({1});
    EXPECT_EQ(StoredStatus(1), 2);
    EXPECT_EQ(StoredStatus(2), DeletedStatus);
    EXPECT_EQ(ListedRecords(), (Ints{4, 3, 1, 5}));
    EXPECT_EQ(SelectedLines(), Ints{3});

    UndeleteRecords({});  // nothing chosen: the list only loses its selection
    EXPECT_TRUE(SelectedLines().empty());
    EXPECT_EQ(StoredStatus(2), DeletedStatus);
}

}  // namespace
}  // namespace tembrel
