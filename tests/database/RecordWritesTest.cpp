#include <gtest/gtest.h>

#include <functional>

#include "DatabaseTestSupport.h"
#include "base/FileFaults.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;
namespace wells = testing::wells;

constexpr int Slots = wells::ParameterCount - wells::FirstValueParameter + 1;

// A record whose site, number and first slots tell it apart.
std::string RecordBytes(int n, SampleHeader& header, std::vector<ValueSlot>& slots) {
    header = SampleHeader{};
    header.SITE = "Well " + std::to_string(n);
    header.DBINDEX = static_cast<std::int16_t>(n);
    header.DATE = 36526 + n;
    slots.assign(Slots, ValueSlot{});
    slots[0] = {0, 1.0f + static_cast<float>(n)};
    slots[1] = {1, 0.5f};
    std::string bytes;
    AppendRecord(bytes, header, slots);
    return bytes;
}

std::string RecordBytes(int n) {
    SampleHeader h;
    std::vector<ValueSlot> s;
    return RecordBytes(n, h, s);
}

class RecordWrites : public DatabaseFixture {
protected:
    void FailStep(FileStep failing) {
        SetFileFaultHook([failing](FileStep step, const std::string&) -> std::optional<std::string> {
            if (step == failing) return "No space left on device";
            return std::nullopt;
        });
    }
    void TearDown() override {
        SetFileFaultHook({});
        SetFailedWrite(FailedWrite::BeforeFirstByte);
        DatabaseFixture::TearDown();
    }
};

TEST_F(RecordWrites, ARunOfRecordsArrivesWholeAndOneRecordIsRewrittenInPlace) {
    OpenWells(RecordBytes(1));
    Records().RecordTable[1].ListState = list_state::Selected;
    const std::string run = RecordBytes(2) + RecordBytes(3) + RecordBytes(4);
    ASSERT_TRUE(SaveRecords(2, run));
    EXPECT_EQ(DatabaseBytes(), RecordBytes(1) + run);
    EXPECT_EQ(RecordCount(), 4);
    ASSERT_EQ(Records().RecordTable.Count(), 4);
    EXPECT_EQ(Records().RecordTable[1].ListState, list_state::Selected);
    EXPECT_EQ(Records().RecordTable[4].ListState, list_state::NotListed);

    SampleHeader header;
    std::vector<ValueSlot> slots;
    RecordBytes(9, header, slots);
    ASSERT_TRUE(SaveRecord(3, header, slots));
    EXPECT_EQ(DatabaseBytes(), RecordBytes(1) + RecordBytes(2) + RecordBytes(9) + RecordBytes(4));
    SampleHeader read;
    ASSERT_TRUE(GetHeader(3, read));
    EXPECT_EQ(read, header);
    EXPECT_EQ(Element(3, wells::FirstValueParameter), 10.0f);
}

TEST_F(RecordWrites, WhatCannotBeWrittenWholeIsNotWrittenAtAll) {
    OpenWells(RecordBytes(1) + RecordBytes(2));
    const std::string before = DatabaseBytes();
    SampleHeader header;
    std::vector<ValueSlot> slots;
    RecordBytes(3, header, slots);
    EXPECT_FALSE(SaveRecords(0, RecordBytes(3)));
    EXPECT_FALSE(SaveRecords(4, RecordBytes(3)));                 // a gap after record 2
    EXPECT_FALSE(SaveRecords(3, RecordBytes(3).substr(0, 300)));  // not a whole record
    slots.pop_back();
    EXPECT_FALSE(SaveRecord(3, header, slots));  // a slot short
    EXPECT_EQ(DatabaseBytes(), before);
    EXPECT_TRUE(ui->messages.empty());

    for (FileStep step : {FileStep::Write, FileStep::Sync}) {
        SCOPED_TRACE(static_cast<int>(step));
        FailStep(step);
        EXPECT_FALSE(SaveRecords(2, RecordBytes(7) + RecordBytes(8)));
        SetFileFaultHook({});
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_NE(ui->messages.back().text.find("No space left on device"), std::string::npos);
        // A flush that failed leaves what was overwritten, and takes back what was appended.
        std::string expected = RecordBytes(1) + (step == FileStep::Sync ? RecordBytes(7) : RecordBytes(2));
        EXPECT_EQ(DatabaseBytes(), expected);
        EXPECT_EQ(Records().RecordTable.Count(), 2);
        ASSERT_TRUE(SaveRecords(2, RecordBytes(2)));
    }
}

// A disk that fills up in the middle of a record: the write comes up short, and the bytes it went
// over are written back, so that no record is left half old and half new. Only when writing them
// back fails too is the record said to be damaged.
TEST_F(RecordWrites, AShortWriteLeavesEveryRecordAsItWas) {
    OpenWells(RecordBytes(1) + RecordBytes(2) + RecordBytes(3));
    const std::string before = DatabaseBytes();
    SetFailedWrite(FailedWrite::Short);
    SampleHeader header;
    std::vector<ValueSlot> slots;
    RecordBytes(9, header, slots);
    ValueSlot value{0, 4.5f};
    struct Case {
        const char* write;
        std::function<bool()> run;
        const char* kept;  // what the message says was kept
    };
    const std::vector<Case> cases = {
        {"a header", [&] { return SaveHeader(2, header); }, "record 2 holds what it held before"},
        {"a value", [&] { return SaveElement(3, wells::FirstValueParameter, 1, value); },
         "record 3 holds what it held before"},
        {"records in place", [&] { return SaveRecords(1, RecordBytes(7) + RecordBytes(8)); },
         "records 1 to 2 hold what they held before"},
        {"records in place and appended", [&] { return SaveRecords(3, RecordBytes(7) + RecordBytes(8)); },
         "record 3 holds what it held before; the database file was cut back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        ui->messages.clear();
        int writes = 0;
        SetFileFaultHook([&writes](FileStep step, const std::string&) -> std::optional<std::string> {
            if (step == FileStep::Write && ++writes == 1) return "No space left on device";
            return std::nullopt;
        });
        EXPECT_FALSE(c.run());
        EXPECT_EQ(DatabaseBytes(), before);
        EXPECT_EQ(Records().RecordTable.Count(), 3);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("No space left on device; nothing was saved: " + std::string(c.kept)),
                  std::string::npos)
            << ui->messages[0].text;
    }

    // Every write fails: what the record held cannot be put back either.
    ui->messages.clear();
    FailStep(FileStep::Write);
    EXPECT_FALSE(SaveHeader(2, header));
    SetFileFaultHook({});
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("record 2 may be damaged: what it held could not be written back"),
              std::string::npos)
        << ui->messages[0].text;
}

// A flush that fails is reported by the write that asked for it, and not once more when the file
// is closed.
TEST_F(RecordWrites, AFailedFlushIsReportedOnce) {
    OpenWells(RecordBytes(1));
    FailStep(FileStep::Sync);
    SampleHeader header;
    int n = 0;
    EXPECT_FALSE(NewRecord(header, n));
    EXPECT_FALSE(SaveHeader(1, header));
    CloseDatabaseFile();
    SetFileFaultHook({});
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub NewRecord: ", 0), 0u);
    EXPECT_EQ(ui->messages[1].text.rfind("Error in function SaveHeader: ", 0), 0u);
}

TEST_F(RecordWrites, AFullDatabaseTakesNoMoreRecords) {
    std::string full;
    full.reserve(static_cast<std::size_t>(MaxRecordCount) * wells::RecordLength);
    const std::string one = RecordBytes(1);
    for (int n = 0; n < MaxRecordCount; ++n) full += one;
    OpenWells(full);
    EXPECT_FALSE(SaveRecords(MaxRecordCount, one + one));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("at most 32767 records"), std::string::npos);
    EXPECT_TRUE(SaveRecords(MaxRecordCount, RecordBytes(5)));  // the last one may still be rewritten
    EXPECT_EQ(RecordCount(), MaxRecordCount);
}

}  // namespace
}  // namespace tembrel
