#include "database/DatabaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DatabaseTestSupport.h"
#include "FileSizeLimit.h"
#include "base/FileFaults.h"
#include "base/ByteCodec.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;
namespace wells = testing::wells;

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

size_t SlotAt(int record, int code) {
    return static_cast<size_t>((record - 1) * wells::RecordLength + HeaderLength +
                               (code - wells::FirstValueParameter) * SlotLength);
}

std::string FreshRecordBytes(int number) {
    std::string header(30 + 30, ' ');
    std::string record = header;
    ByteWriter w;
    w.Double(-99999);
    w.Double(-99999);
    record += w.bytes() + std::string(20 + 20 + 40 + 20 + 20 + 20 + 50, ' ');
    ByteWriter tail;
    tail.Integer(0);
    tail.Integer(static_cast<std::int16_t>(number));
    record += tail.bytes();
    for (int i = 0; i < 10; ++i) record += std::string("\x00\x00\xC0\x79\xC4", 5);
    return record;
}

class DatabaseFile : public DatabaseFixture {};

TEST_F(DatabaseFile, ANewRecordIsAFreshHeaderAndFreshSlotsAtItsOffset) {
    OpenWells();
    SampleHeader header;
    header.SITE = "left over";
    int n = 0;
    ASSERT_TRUE(NewRecord(header, n));
    ASSERT_TRUE(NewRecord(header, n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(Database().CurrentRecord, 2);
    std::string bytes = DatabaseBytes();
    ASSERT_EQ(bytes.size(), 2u * wells::RecordLength);
    EXPECT_EQ(bytes.substr(wells::RecordLength), FreshRecordBytes(2));
    EXPECT_EQ(Hex(bytes.substr(SlotAt(2, wells::Ca), 5)), "00 00 C0 79 C4");
    EXPECT_EQ(Hex(bytes.substr(wells::RecordLength + 60, 8)), "00 00 00 00 F0 69 F8 C0");  // -99999
    EXPECT_EQ(header.SITE.str(), std::string(30, ' '));
    EXPECT_EQ(header.DBINDEX, 2);
    EXPECT_EQ(Records().RecordTable.Count(), 2);
    EXPECT_EQ(Records().RecordTable[2].ListState, list_state::NotListed);
}

TEST_F(DatabaseFile, HeaderFieldsLandAtTheirOffsets) {
    OpenWells();
    AddRecords(1);
    SampleHeader h;
    ASSERT_TRUE(GetHeader(1, h));
    h.SITE = std::string(60, 'S');  // cut to its 30 characters
    h.Location = "Borehole 7";
    h.DATE = 36526;
    h.TIME = 0.5;
    h.GEOLOGY = "Karst";
    h.LITHOLOGY = "Limestone";
    h.REFERENCE = "Survey 2001";
    h.PROJECT = "Alpine";
    h.SAMPLEID = "W-17";
    h.WTYPE = "Ca-HCO3";
    h.COMMENT = "first";
    h.Status = DeletedStatus;
    h.DBINDEX = 1;
    ASSERT_TRUE(SaveHeader(1, h));
    std::string b = DatabaseBytes();
    EXPECT_EQ(b.substr(0, 31), std::string(30, 'S') + "B");
    EXPECT_EQ(b.substr(30, 12), "Borehole 7  ");
    EXPECT_EQ(GetDouble(b, 60), 36526.0);
    EXPECT_EQ(GetDouble(b, 68), 0.5);
    EXPECT_EQ(b.substr(76, 6), "Karst ");
    EXPECT_EQ(b.substr(96, 9), "Limestone");
    EXPECT_EQ(b.substr(116, 11), "Survey 2001");
    EXPECT_EQ(b.substr(156, 6), "Alpine");
    EXPECT_EQ(b.substr(176, 5), "W-17 ");
    EXPECT_EQ(b.substr(196, 7), "Ca-HCO3");
    EXPECT_EQ(b.substr(216, 6), "first ");
    EXPECT_EQ(Hex(b.substr(266, 4)), "19 FC 01 00");  // status -999, DBINDEX 1
    SampleHeader back;
    ASSERT_TRUE(GetHeader(1, back));
    EXPECT_EQ(back, h);
}

TEST_F(DatabaseFile, SaveHeaderAppendsOnlyDirectlyAfterTheLastRecord) {
    OpenWells();
    AddRecords(2);
    SampleHeader h;
    h.SITE = "appended";
    h.DBINDEX = 3;
    EXPECT_FALSE(SaveHeader(4, h));
    EXPECT_EQ(DatabaseBytes().size(), 2u * wells::RecordLength);
    ASSERT_TRUE(SaveHeader(3, h));
    // The appended record arrives whole, so the file stays a whole number of records.
    ASSERT_EQ(DatabaseBytes().size(), 3u * wells::RecordLength);
    EXPECT_EQ(Element(3, wells::SIO2), MissingValue);
    EXPECT_FALSE(SaveHeader(0, h));
    EXPECT_FALSE(SaveHeader(-1, h));
}

TEST_F(DatabaseFile, StoredValuesAreConvertedToMgPerLitreAndWrittenAtTheSlotOffset) {
    OpenWells();
    AddRecords(2);
    ValueSlot slot{1, 2.0f};
    ASSERT_TRUE(SaveElement(2, wells::Ca, unit::MeqPerL, slot));
    EXPECT_FLOAT_EQ(slot.Value, 2.0f * 20.04f);  // the caller's slot holds the stored value
    std::string b = DatabaseBytes();
    EXPECT_EQ(b[SlotAt(2, wells::Ca)], '\x01');
    EXPECT_FLOAT_EQ(GetSingle(b, SlotAt(2, wells::Ca) + 1), 40.08f);

    ValueSlot missing{0, -999};
    ASSERT_TRUE(SaveElement(2, wells::Na, unit::MmolPerL, missing));
    EXPECT_EQ(missing.Value, -999);
    EXPECT_EQ(Hex(DatabaseBytes().substr(SlotAt(2, wells::Na), 5)), "00 00 C0 79 C4");

    ValueSlot ph{0, 7.2f};
    ASSERT_TRUE(SaveElement(1, wells::PH, unit::MmolPerL, ph));  // general group: never converted
    EXPECT_FLOAT_EQ(Element(1, wells::PH), 7.2f);

    ValueSlot any{0, 1};
    EXPECT_FALSE(SaveElement(0, wells::Ca, 1, any));
    EXPECT_FALSE(SaveElement(1, 0, 1, any));
    EXPECT_FALSE(SaveElement(3, wells::Ca, 1, any));        // no such record
    EXPECT_FALSE(SaveElement(1, wells::SAMPLEID, 1, any));  // a header field has no slot
    EXPECT_FALSE(SaveElement(1, wells::ParameterCount + 1, 1, any));
    EXPECT_EQ(DatabaseBytes().size(), 2u * wells::RecordLength);
}

TEST_F(DatabaseFile, AValueThatCannotBeConvertedIsNotStored) {
    OpenWells();
    AddRecords(1);
    std::string before = DatabaseBytes();
    ValueSlot slot{0, 3};
    EXPECT_FALSE(SaveElement(1, wells::XION, unit::MmolPerL, slot));  // no formula weight
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in function SaveElement: no value stored for XION", 0), 0u);
    EXPECT_EQ(DatabaseBytes(), before);
    ValueSlot plain{0, 3};
    EXPECT_TRUE(SaveElement(1, wells::XION, unit::MgPerL, plain));
    EXPECT_EQ(Element(1, wells::XION), 3.0f);
}

TEST_F(DatabaseFile, ElementReadsQualifiedValuesByTheApproximateSwitch) {
    OpenWells();
    AddRecords(2);
    ValueSlot below{1, 0.5f};
    ASSERT_TRUE(SaveElement(1, wells::Cl, unit::MgPerL, below));
    ValueSlot aboveMissing{2, -999};
    ASSERT_TRUE(SaveElement(1, wells::SO4, unit::MgPerL, aboveMissing));
    Database().UseApproximate = false;
    EXPECT_EQ(Element(1, wells::Cl), MissingValue);
    Database().UseApproximate = true;
    EXPECT_EQ(Element(1, wells::Cl), 0.5f);
    EXPECT_EQ(Element(1, wells::SO4), MissingValue);

    ValueSlot raw;
    getPar(1, wells::Cl, raw);
    EXPECT_EQ(raw, (ValueSlot{1, 0.5f}));

    struct Outside {
        int n, code;
    } outside[] = {
        {0, wells::Cl}, {1, 0}, {-1, wells::Cl}, {3, wells::Cl}, {1, wells::SAMPLEID}, {1, wells::ParameterCount + 1}};
    for (Outside o : outside) {
        EXPECT_EQ(Element(o.n, o.code), OutsideValue) << o.n << "/" << o.code;
        ValueSlot untouched{7, 7};
        getPar(o.n, o.code, untouched);
        EXPECT_EQ(untouched, (ValueSlot{7, 7}));
    }
}

TEST_F(DatabaseFile, RecordCountRoundsPartRecordsToTheNearestWhole) {
    struct Case {
        int bytes, records;
    } cases[] = {{0, 0},
                 {wells::RecordLength * 5 / 2, 2},
                 {wells::RecordLength * 3 / 2, 2},
                 {wells::RecordLength - 1, 1},
                 {wells::RecordLength * 2 + 100, 2},
                 {wells::RecordLength * 4, 4}};
    for (Case c : cases) {
        ResetDatabaseState();
        OpenWells(std::string(static_cast<size_t>(c.bytes), '\0'));
        EXPECT_EQ(RecordCount(), c.records) << c.bytes;
        EXPECT_EQ(Records().RecordTable.Count(), c.records) << c.bytes;
    }
}

TEST_F(DatabaseFile, NewRecordReusesTheFirstDeletedSlotAndStartsItAfresh) {
    OpenWells();
    AddRecords(8);
    RecordTable& table = Records().RecordTable;
    for (int n : {3, 7}) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        h.Status = DeletedStatus;
        h.SITE = "gone";
        ASSERT_TRUE(SaveHeader(n, h));
        ValueSlot v{0, 12};
        ASSERT_TRUE(SaveElement(n, wells::Na, 1, v));
        table[n].ListState = list_state::Deleted;
        table[n].GroupNumber = 4;
        table.ListTextToChange(n) = "gone 0003 (04) ";
    }
    SampleHeader header;
    int n = 0;
    ASSERT_TRUE(NewRecord(header, n));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(DatabaseBytes().substr(SlotAt(3, wells::FirstValueParameter) - HeaderLength, wells::RecordLength),
              FreshRecordBytes(3));
    EXPECT_EQ(table.Count(), 8);
    EXPECT_EQ(table[3].ListState, list_state::NotListed);
    EXPECT_EQ(table[3].GroupNumber, 0);  // a new sample starts in the default group
    EXPECT_EQ(table[3].ListText(), "");
    EXPECT_EQ(table[7].GroupNumber, 4);
    EXPECT_EQ(SearchDeletedRecord(), 7);
}

TEST_F(DatabaseFile, InitIndArrListsLiveRecordsAndKeepsSymbolGroupsOfAnOpenDatabase) {
    OpenWells();
    AddRecords(3);
    SampleHeader h;
    ASSERT_TRUE(GetHeader(2, h));
    h.Status = DeletedStatus;
    ASSERT_TRUE(SaveHeader(2, h));
    RecordTable& table = Records().RecordTable;
    table[1].GroupNumber = 5;
    table[3].GroupNumber = 2;
    AddRecords(1);  // as an import would append
    InitIndArr();
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table[1].ListState, list_state::Listed);
    EXPECT_EQ(table[2].ListState, list_state::Deleted);
    EXPECT_EQ(table[4].ListState, list_state::Listed);
    EXPECT_EQ(table[1].GroupNumber, 5);
    EXPECT_EQ(table[3].GroupNumber, 2);
    EXPECT_EQ(table[4].GroupNumber, 0);
    EXPECT_EQ(Database().CurrentHeader.DBINDEX, 4);  // the last header read
}

TEST_F(DatabaseFile, AFileCutInsideARecordIsReadAsFarAsItGoesAndNeverWritten) {
    OpenWells();
    AddRecords(2);
    ValueSlot v{0, 5};
    ASSERT_TRUE(SaveElement(2, wells::Na, 1, v));
    std::string whole = DatabaseBytes();
    // Record 3 holds its header and one slot, or only 200 bytes of its header.
    struct Case {
        size_t tail;
        bool headerRead;
    } cases[] = {{HeaderLength + SlotLength, true}, {200, false}};
    for (Case c : cases) {
        SCOPED_TRACE(c.tail);
        std::string cut = whole + whole.substr(0, c.tail);
        ResetDatabaseState();
        ResetRecordsState();
        ui->messages.clear();
        OpenWells(cut);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("not a whole number of records"), std::string::npos);
        EXPECT_EQ(RecordCount(), 3);  // 2.86 and 2.63 records
        SampleHeader h;
        EXPECT_TRUE(GetHeader(2, h));
        EXPECT_EQ(GetHeader(3, h), c.headerRead);
        EXPECT_EQ(Records().RecordTable[3].ListState, c.headerRead ? list_state::Listed : list_state::Deleted);
        EXPECT_EQ(GetHeader(4, h), false);
        EXPECT_EQ(Element(2, wells::Na), 5.0f);
        EXPECT_EQ(Element(3, wells::FirstValueParameter), c.headerRead ? MissingValue : OutsideValue);
        EXPECT_EQ(Element(3, wells::FirstValueParameter + 1), OutsideValue);  // its 5 bytes pass the end

        InitIndArr();  // warned once per opened file
        EXPECT_EQ(ui->messages.size(), 1u);
        EXPECT_FALSE(DatabaseWritable());
        EXPECT_FALSE(SaveHeader(1, h));
        ValueSlot w{0, 1};
        EXPECT_FALSE(SaveElement(1, wells::Na, 1, w));
        int n = 0;
        EXPECT_FALSE(NewRecord(h, n));
        EXPECT_EQ(n, 0);
        EXPECT_EQ(DatabaseBytes(), cut);
        ASSERT_EQ(ui->messages.size(), 2u);  // the refusal, said once
        EXPECT_NE(ui->messages[1].text.find("Nothing was written to the database"), std::string::npos);
    }
}

// Another program shortens the open database: by truncating it, or by copying a shorter file over
// it. The first access after that, a read or a write, finds out.
TEST_F(DatabaseFile, AFileCutShortWhileOpenReadsAsOutsideAndIsNeverWrittenAgain) {
    struct Case {
        const char* name;
        bool copyOver;
        bool readFirst;
    } cases[] = {{"truncated, then read", false, true}, {"copied over, then written", true, false}};
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        ResetDatabaseState();
        ResetRecordsState();
        ui->messages.clear();
        OpenWells();
        AddRecords(5);
        ValueSlot v{0, 9};
        ASSERT_TRUE(SaveElement(4, wells::Na, 1, v));
        const std::string kept = DatabaseBytes().substr(0, 2 * wells::RecordLength);
        if (c.copyOver) {
            std::ofstream(DatabasePath(), std::ios::binary | std::ios::trunc) << kept;
        } else {
            std::filesystem::resize_file(DatabasePath(), kept.size());
        }
        SampleHeader h;
        if (c.readFirst) {
            EXPECT_FALSE(GetHeader(4, h));
            EXPECT_EQ(Element(4, wells::Na), OutsideValue);
        }
        int n = 0;
        EXPECT_FALSE(NewRecord(h, n));
        EXPECT_EQ(n, 0);
        ASSERT_TRUE(GetHeader(2, h));
        EXPECT_FALSE(SaveHeader(2, h));
        EXPECT_FALSE(SaveElement(1, wells::Na, 1, v));
        EXPECT_FALSE(GetHeader(5, h));
        EXPECT_EQ(Element(5, wells::Na), OutsideValue);
        EXPECT_EQ(DatabaseBytes(), kept);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("was cut short by another program while it was open: it now holds 640 bytes"),
                  std::string::npos);
        EXPECT_FALSE(DatabaseWritable());
    }
}

TEST_F(DatabaseFile, NothingIsWrittenWhileTheTemplateIsNotReadCompletely) {
    OpenWells();
    AddRecords(1);
    std::string before = DatabaseBytes();
    Database().TemplateComplete = false;
    SampleHeader h;
    int n = 0;
    EXPECT_FALSE(NewRecord(h, n));
    EXPECT_FALSE(SaveHeader(1, h));
    ValueSlot v{0, 1};
    EXPECT_FALSE(SaveElement(1, wells::Na, 1, v));
    EXPECT_EQ(DatabaseBytes(), before);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("was not read completely"), std::string::npos);
}

TEST_F(DatabaseFile, NewRecordRefusesToPassTheRecordLimit) {
    OpenWells();
    RecordTable& table = Records().RecordTable;
    table.Resize(MaxRecordCount);
    for (int i = 1; i <= MaxRecordCount; ++i) table[i].ListState = list_state::Listed;
    SampleHeader h;
    int n = -1;
    EXPECT_FALSE(NewRecord(h, n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(DatabaseBytes(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("at most 32767 records"), std::string::npos);
    EXPECT_TRUE(RoomForRecords(32760, 7));
    EXPECT_FALSE(RoomForRecords(32760, 8));
}

TEST_F(DatabaseFile, AFileOfMoreRecordsThanADatabaseHoldsIsShownToTheLimitAndNeverWritten) {
    std::string big(static_cast<size_t>(MaxRecordCount + 1) * wells::RecordLength, '\0');
    OpenWells(big);
    EXPECT_EQ(Records().RecordTable.Count(), MaxRecordCount);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("holds 32768 records of 320 bytes, more than the 32767 a database can hold"),
              std::string::npos);
    SampleHeader h;
    EXPECT_TRUE(GetHeader(MaxRecordCount + 1, h));  // still read, never written
    EXPECT_FALSE(SaveHeader(1, h));
    EXPECT_EQ(DatabaseBytes().size(), big.size());
}

TEST_F(DatabaseFile, AnAppendCutShortByAFullDiskIsTakenBackAndLaterWritesGoOn) {
    OpenWells();
    AddRecords(2);
    const std::string before = DatabaseBytes();
    SampleHeader h;
    int n = 0;
    {
        // Room for half of the third record: the write comes up short, then fails.
        const testing::FileSizeLimit limit(2 * wells::RecordLength + wells::RecordLength / 2);
        EXPECT_FALSE(NewRecord(h, n));
    }
    EXPECT_EQ(n, 0);
    EXPECT_EQ(DatabaseBytes(), before);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("Error in sub NewRecord: "), std::string::npos);
    EXPECT_NE(ui->messages[0].text.find("cut back to its last whole record"), std::string::npos);
    EXPECT_EQ(Records().RecordTable.Count(), 2);
    // The file is still whole records, so writing goes on once there is room again.
    EXPECT_TRUE(DatabaseWritable());
    ASSERT_TRUE(NewRecord(h, n));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(DatabaseBytes().size(), 3u * wells::RecordLength);
}

// Counts the flushes of the database file and fails those the test asks to.
struct FlushWatch {
    int flushes = 0;
    bool fail = false;
    FileFaultHook previous = SetFileFaultHook([this](FileStep step, const std::string&) -> std::optional<std::string> {
        if (step != FileStep::Sync) return std::nullopt;
        ++flushes;
        if (fail) return std::string("I/O error");
        return std::nullopt;
    });
    ~FlushWatch() { SetFileFaultHook(previous); }
};

TEST_F(DatabaseFile, RecordWritesAreFlushedBeforeTheyReportSuccessAndAFailedFlushIsReported) {
    OpenWells();
    AddRecords(2);
    FlushWatch watch;
    SampleHeader h;
    ASSERT_TRUE(GetHeader(1, h));
    h.SITE = "flushed";
    EXPECT_TRUE(SaveHeader(1, h));
    ValueSlot v{0, 4};
    EXPECT_TRUE(SaveElement(1, wells::Na, 1, v));
    EXPECT_EQ(watch.flushes, 2);
    {
        RecordWriteBatch batch;  // many writes, one flush at the end
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(SaveElement(2, wells::Na, 1, v));
        EXPECT_EQ(watch.flushes, 2);
        EXPECT_TRUE(batch.Finish("Sub", "many"));
    }
    EXPECT_EQ(watch.flushes, 3);

    watch.fail = true;
    const std::string before = DatabaseBytes();
    int n = 0;
    EXPECT_FALSE(NewRecord(h, n));  // an append whose flush fails is taken back
    EXPECT_EQ(DatabaseBytes(), before);
    EXPECT_FALSE(SaveHeader(2, h));
    {
        RecordWriteBatch batch;
        EXPECT_TRUE(SaveElement(2, wells::Na, 1, v));
        EXPECT_FALSE(batch.Finish("Sub", "many"));
    }
    {
        RecordWriteBatch batch;
        EXPECT_TRUE(SaveElement(1, wells::Cl, 1, v));
        EXPECT_FALSE(CloseDatabaseFile());  // closing flushes what a batch has not
    }
    ASSERT_EQ(ui->messages.size(), 4u);
    const char* procedures[] = {"sub NewRecord", "function SaveHeader", "Sub many", "sub CloseDatabaseFile"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ui->messages[i].text.rfind(std::string("Error in ") + procedures[i] + ": ", 0), 0u) << i;
        EXPECT_NE(ui->messages[i].text.find("could not be flushed to the disk (I/O error)"), std::string::npos) << i;
    }
    EXPECT_NE(ui->messages[0].text.find("cut back to its last whole record"), std::string::npos);
}

TEST_F(DatabaseFile, AWriteIsVisibleToTheNextReadAcrossManyAppends) {
    // Appends enough records to outgrow the first memory map of the file.
    OpenWells();
    SampleHeader h;
    int n = 0;
    RecordWriteBatch batch;  // flushed once, at the end
    for (int i = 1; i <= 5000; ++i) {
        ASSERT_TRUE(NewRecord(h, n));
        ValueSlot v{0, static_cast<float>(i)};
        ASSERT_TRUE(SaveElement(n, wells::Calcite, 1, v));
        ASSERT_EQ(Element(n, wells::Calcite), static_cast<float>(i));
    }
    EXPECT_EQ(DatabaseBytes().size(), 5000u * wells::RecordLength);
    EXPECT_EQ(GetSingle(DatabaseBytes(), SlotAt(4321, wells::Calcite) + 1), 4321.0f);
}

}  // namespace
}  // namespace tembrel
