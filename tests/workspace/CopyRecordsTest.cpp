#include "workspace/CopyRecords.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "ProgramTables.h"
#include "SampleDatabases.h"
#include "ScriptedUserInterface.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

using namespace testing;

const std::string MissingSlot = std::string("\x00\x00\xC0\x79\xC4", 5);

// What a copied record must be, worked out from the two data sets' parameter lists alone: the
// source's header (DBINDEX replaced unless index is 0), then per target value parameter the
// source slot of the same short name (case aside), or a missing value.
std::string ExpectedCopy(std::string_view sourceRecord, const SampleDataset& source, const SampleDataset& target,
                         int index) {
    std::string out(sourceRecord.substr(0, HeaderLength));
    if (index > 0) PutInteger(out, 268, static_cast<std::int16_t>(index));
    for (const SampleColumn& t : target.values) {
        std::string slot = MissingSlot;
        for (std::size_t k = 0; k < source.values.size(); ++k) {
            std::size_t at = HeaderLength + k * SlotLength;
            if (EqualsNoCase(source.values[k].name, t.name) && at + SlotLength <= sourceRecord.size())
                slot = std::string(sourceRecord.substr(at, SlotLength));
        }
        out += slot;
    }
    return out;
}

class CopyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramTables(); }
    void TearDown() override {
        SetFileFaultHook({});
        ResetProgramTables();
    }

    // The open Yang database of n samples and a Liu database of m samples as the target.
    void Prepare(int n, int m) {
        source = BuildSampleDatabase(tmp, "YANG", YangDataset(), n);
        target = BuildSampleDatabase(tmp, "LIU", LiuDataset(), m);
        sourceBytes = ReadFileBytes(source);
        targetBytes = ReadFileBytes(target);
        OpenBuiltDatabase(source);
    }

    std::string_view SourceRecord(int n) const {
        const auto length = static_cast<std::size_t>(RecordLengthOf(YangDataset()));
        return std::string_view(sourceBytes).substr(static_cast<std::size_t>(n - 1) * length, length);
    }

    // The record list showing the records in this order, those marked selected.
    // Lists the records in this order (their list texts sort so) and selects some, as the user
    // does in the record list.
    void ListWithSelection(const std::vector<int>& order, const std::vector<int>& selected) {
        RecordTable& table = Records().RecordTable;
        for (int n = 1; n <= table.Count(); ++n) table[n].ListState = list_state::NotListed;
        for (std::size_t i = 0; i < order.size(); ++i) {
            table.ListTextToChange(order[i]) = std::string(1, static_cast<char>('a' + i));
            table[order[i]].ListState = list_state::Listed;
        }
        BuildRecList();
        for (int n : selected) SelectLines(LineOfRecord(n), LineOfRecord(n), true);
    }

    TempFolder tmp;
    ScopedScriptedUI ui;
    std::string source, target, sourceBytes, targetBytes;
};

TEST_F(CopyRecordsTest, SelectedRecordsFollowTheTargetsRecordsInListOrderWithParametersMatchedByShortName) {
    Prepare(20, 10);
    ListWithSelection({9, 7, 2, 5, 3}, {7, 2, 5});

    CopyResult copied = CopyRecordsProc(target, copy_mode::Selected);

    EXPECT_TRUE(copied.ok);
    EXPECT_EQ(copied.written, 3);
    std::string expected = targetBytes;
    expected += ExpectedCopy(SourceRecord(7), YangDataset(), LiuDataset(), 11);
    expected += ExpectedCopy(SourceRecord(2), YangDataset(), LiuDataset(), 12);
    expected += ExpectedCopy(SourceRecord(5), YangDataset(), LiuDataset(), 13);
    EXPECT_EQ(ReadFileBytes(target), expected);
    // The open database is untouched, a "<" value went across with its qualifier (NH4 "n.d."),
    // and the target's pH took the source's PH.
    EXPECT_EQ(ReadFileBytes(source), sourceBytes);
    std::size_t nh4 = 10u * RecordLengthOf(LiuDataset()) + HeaderLength + 6 * SlotLength;
    EXPECT_EQ(expected[nh4], '\x01');
    EXPECT_EQ(std::string_view(expected).substr(10u * RecordLengthOf(LiuDataset()) + HeaderLength, SlotLength),
              SourceRecord(7).substr(HeaderLength + 2 * SlotLength, SlotLength));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(ui->progressLog.front(), "stage:Copying records");
}

TEST_F(CopyRecordsTest, AllRecordsDeletedOnesIncludedKeepTheirHeaders) {
    Prepare(20, 0);
    Records().RecordTable[4].ListState = list_state::Deleted;

    CopyResult copied = CopyRecordsProc(target, copy_mode::All);

    EXPECT_TRUE(copied.ok);
    EXPECT_EQ(copied.written, 20);
    std::string expected;
    for (int n = 1; n <= 20; ++n) expected += ExpectedCopy(SourceRecord(n), YangDataset(), LiuDataset(), 0);
    EXPECT_EQ(ReadFileBytes(target), expected);
    EXPECT_EQ(ui->progressLog.front(), "stage:Rebuilding database file");
}

TEST_F(CopyRecordsTest, OnlyStoredValuesFillASlotAndASlotTheSourceCannotReadIsMissing) {
    // A target whose value parameters are named like a source header field, or like source
    // values that the source's cut last record does not hold.
    SampleDataset odd{"data_Liu_et_al_2021.csv",
                      {{"", "SITE", 1}, {"", "SAMPLEID", 1}, {"", "Cl", 3}, {"", "SO4", 3}, {"", "F", 3}},
                      [](const CsvTable&, const std::vector<std::string>&, SampleHeader&) {}};
    source = BuildSampleDatabase(tmp, "YANG", YangDataset(), 3);
    target = BuildSampleDatabase(tmp, "ODD", odd, 0);
    // The third record ends after its tenth value slot (Cl): SO4, HCO3 and F are not in the file.
    sourceBytes = ReadFileBytes(source);
    sourceBytes.resize(sourceBytes.size() - 3 * SlotLength);
    WriteFileBytes(source, sourceBytes);
    OpenBuiltDatabase(source);
    ASSERT_EQ(Records().RecordTable.Count(), 3);

    ASSERT_TRUE(CopyRecordsProc(target, copy_mode::All).ok);

    std::string copied = ReadFileBytes(target);
    const std::size_t length = HeaderLength + 5 * SlotLength;
    ASSERT_EQ(copied.size(), 3 * length);
    std::string_view third = std::string_view(copied).substr(2 * length);
    EXPECT_EQ(third.substr(HeaderLength, 2 * SlotLength), MissingSlot + MissingSlot);
    EXPECT_EQ(third.substr(HeaderLength + 2 * SlotLength, SlotLength),
              SourceRecord(3).substr(HeaderLength + 9 * SlotLength, SlotLength));
    EXPECT_EQ(third.substr(HeaderLength + 3 * SlotLength), MissingSlot + MissingSlot);
    EXPECT_EQ(std::string_view(copied).substr(0, length), ExpectedCopy(SourceRecord(1), YangDataset(), odd, 0));
}

TEST_F(CopyRecordsTest, ATargetThatCannotTakeTheRecordsIsRefusedAndLeftAsItWas) {
    Prepare(5, 4);
    ListWithSelection({1, 2, 3}, {1, 2, 3});
    const std::string liuMask = ReadFileBytes(tmp.file("LIU.MSK"));
    int otherProgram = -1;
    const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
        {"is the open database", [&] { return source; }},
        {"is the open database",
         [&] {
             std::filesystem::create_symlink(source, tmp.file("LINK.QX3"));
             std::filesystem::copy_file(tmp.file("YANG.MSK"), tmp.file("LINK.MSK"));
             return tmp.file("LINK.QX3");
         }},
        {"not a whole number of records of 330",
         [&] {
             WriteFileBytes(target, targetBytes + "tail");
             return target;
         }},
        {"of the old format",
         [&] {
             WriteFileBytes(target, targetBytes);
             std::string old = liuMask;
             old.replace(0, old.find('\r'), "VERSION 3.5");
             WriteFileBytes(tmp.file("LIU.MSK"), old);
             return target;
         }},
        {"cannot be read",
         [&] {
             WriteFileBytes(tmp.file("LIU.MSK"), "VERSION 3.7\r\nHEADER\r\n");
             return target;
         }},
        {"does not exist", [&] { return tmp.file("NONE.QX3"); }},
        // Another program has the target open: both would take the same record numbers.
        {"is in use by another program",
         [&] {
             WriteFileBytes(tmp.file("LIU.MSK"), liuMask);
             otherProgram = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
             EXPECT_EQ(::flock(otherProgram, LOCK_EX | LOCK_NB), 0);
             return target;
         }},
    };
    for (const auto& [says, arrange] : cases) {
        SCOPED_TRACE(says);
        ui->messages.clear();
        std::string path = arrange();
        std::string before = std::filesystem::exists(path) ? ReadFileBytes(path) : "";
        CopyResult copied = CopyRecordsProc(path, copy_mode::Selected);
        EXPECT_FALSE(copied.ok);
        EXPECT_EQ(copied.written, 0);
        if (std::filesystem::exists(path)) {
            EXPECT_EQ(ReadFileBytes(path), before);
        }
        EXPECT_EQ(ReadFileBytes(source), sourceBytes);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text.rfind("Error in sub CopyRecordsProc: ", 0), 0u);
        EXPECT_NE(ui->messages[0].text.find(says), std::string::npos) << ui->messages[0].text;
    }
    ::close(otherProgram);
}

TEST_F(CopyRecordsTest, AWriteOrFlushThatFailsHalfWayCutsTheTargetBackAndSaysSo) {
    Prepare(1184, 10);
    for (FileStep failing : {FileStep::Write, FileStep::Sync}) {
        ui->messages.clear();
        int calls = 0;
        SetFileFaultHook([&, failing](FileStep step, const std::string& path) -> std::optional<std::string> {
            // The second run of records fails, after the first reached the file.
            if (step == failing && path == target && ++calls == (failing == FileStep::Write ? 2 : 1))
                return "disk full";
            return std::nullopt;
        });
        CopyResult copied = CopyRecordsProc(target, copy_mode::All);
        SetFileFaultHook({});
        EXPECT_FALSE(copied.ok);
        EXPECT_EQ(ReadFileBytes(target), targetBytes);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "Error in sub CopyRecordsProc: " + target + ": disk full; nothing was copied");
    }
}

TEST_F(CopyRecordsTest, NoRoomForTheRecordsWritesNothing) {
    Prepare(3, 2);
    std::string big(static_cast<std::size_t>(32766) * RecordLengthOf(LiuDataset()), '\0');
    WriteFileBytes(target, big);
    EXPECT_FALSE(CopyRecordsProc(target, copy_mode::All).ok);
    EXPECT_EQ(std::filesystem::file_size(target), big.size());
    EXPECT_NE(ui->texts().back().find("at most 32767 records"), std::string::npos);
}

}  // namespace
}  // namespace tembrel
