// The entry screen without its window: loading a record in every unit, what a typed cell keeps
// and what Save writes of it, the record commands with their questions, and the calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "ScopedParameterCodes.h"
#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/PathHelpers.h"
#include "chemistry/WaterType.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"
#include "records/EntryCells.h"
#include "records/EntryScreen.h"
#include "records/EntryScreenCommands.h"
#include "records/EntryScreenReports.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "SampleDatabases.h"

namespace tembrel {
namespace {

using namespace record_command;

class NotingView final : public EntryScreenView {
public:
    void Refresh() override { ++refreshes; }
    void CellChanged(int, int) override {}
    void UnitChanged() override { ++unitChanges; }
    void CloseScreen() override { closed = true; }
    int refreshes = 0;
    int unitChanges = 0;
    bool closed = false;
};

// The demo database opened with its list built, as the program opens it, and an entry screen
// that exists; a fresh record 'fresh' of the test's own values is added at the end.
class EntryScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        ResetListBox();
        ResetEntryScreen();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
        FillRecListArr();
        BuildRecList();
        ui->messages.clear();
    }
    void TearDown() override {
        ResetEntryScreen();
        ResetListBox();
        testing::ResetProgramTables();
    }

    static int Code(const char* name) { return WellKnownCode(name); }
    static std::string Cell(int code) {
        int g = 0, r = 0;
        EXPECT_TRUE(EntryCellOf(code, g, r)) << code;
        return EntryScreenData().Cells[static_cast<std::size_t>(g)][static_cast<std::size_t>(r - 1)];
    }
    // Typing text into the parameter's cell and leaving it.
    static void Type(int code, std::string_view text) {
        int g = 0, r = 0;
        ASSERT_TRUE(EntryCellOf(code, g, r));
        SetEntryCell(g, r, FormatCellEntry(g, r, text));
    }
    static ValueSlot Stored(int n, int code) {
        ValueSlot slot;
        getPar(n, code, slot);
        return slot;
    }
    static SampleHeader Header(int n) {
        SampleHeader h;
        EXPECT_TRUE(GetHeader(n, h));
        return h;
    }
    // The record's bytes as the file holds them.
    std::string RecordBytes(int n) const {
        const std::string file = tmp.read(std::string(demo::DemoBaseName) + ".QX3");
        const auto length = static_cast<std::size_t>(Database().RecordLength());
        return file.substr(static_cast<std::size_t>(n - 1) * length, length);
    }
    // A new record with these mg/l values, listed, and shown on the screen.
    int Fresh(const std::vector<std::pair<const char*, float>>& values, std::string_view sampleId = "FRESH") {
        SampleHeader h;
        int n = 0;
        EXPECT_TRUE(NewRecord(h, n));
        h.SAMPLEID = sampleId;
        h.DBINDEX = static_cast<std::int16_t>(n);
        EXPECT_TRUE(SaveHeader(n, h));
        for (const auto& [name, value] : values) {
            ValueSlot slot{0, value};
            EXPECT_TRUE(SaveElement(n, Code(name), unit::MgPerL, slot));
        }
        Records().RecordTable[n].ListState = list_state::Listed;
        FillRecListArr();
        DataChangedProc();
        Database().CurrentRecord = n;
        EditRecord(n);
        return n;
    }
    static void ShowUnit(int unit) {
        EntryScreenData().Unit = unit;
        EditRecord(Database().CurrentRecord);
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    ScopedLocale locale{LocaleSettings{}};
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    ListMenuSlot::Scope<testing::NotingMenus> menus{std::make_unique<testing::NotingMenus>()};
    EntryScreenViewSlot::Scope<NotingView> view{std::make_unique<NotingView>()};
};

TEST_F(EntryScreenTest, ARecordShowsInEveryUnitWithItsCaptionCommentAndBox) {
    // Ca (40.078 g/mol) 40.078 mg/l is 1 mmol/l, 2 meq/l, 0.001 mol/l; at density 1.25,
    // 32.062 ppm. The format "0.###" keeps the point of a whole number.
    const int n = Fresh({{"Ca", 40.078f}, {"DENSITY", 1.25f}});
    const struct {
        int unit;
        const char* ca;
    } rows[] = {{1, "40.078"}, {2, "1."}, {3, "2."}, {4, "0.001"}, {5, "32.062"}};
    for (const auto& row : rows) {
        ShowUnit(row.unit);
        EXPECT_EQ(Cell(Code("Ca")), row.ca) << "unit " << row.unit;
        EXPECT_EQ(Cell(Code("DENSITY")), "1.25") << "the general group is never converted";
    }
    EXPECT_EQ(EntryScreenData().Caption, "Sample FRESH               ");

    // Without a sample ID the caption names the record number, with its leading blank; the
    // comment comes untrimmed; the box is ticked exactly for a status of -1 or 1.
    const struct {
        std::int16_t status;
        bool ticked;
    } statuses[] = {{1, true}, {2, false}, {-1, true}, {0, false}};
    for (const auto& s : statuses) {
        SampleHeader h = Header(n);
        h.SAMPLEID = "";
        h.COMMENT = "spring";
        h.Status = s.status;
        ASSERT_TRUE(SaveHeader(n, h));
        EditRecord(n);
        EXPECT_EQ(EntryScreenData().Representative, s.ticked) << "status " << s.status;
        EXPECT_EQ(EntryScreenData().Caption, "Sample " + std::to_string(n));
        EXPECT_EQ(EntryScreenData().Comment, "spring" + std::string(44, ' '));
    }
}

// A typed cell: the text it keeps, the message it gives, and the slot (or header field) that
// Save writes, converted from the display unit.
TEST_F(EntryScreenTest, ATypedCellKeepsItsTextAndSaveStoresItsValue) {
    const int n = Fresh({{"Ca", 50}, {"Na", 10}});
    Database().Parameters[static_cast<std::size_t>(Code("K"))].Format = "Auto";
    const LocaleSettings comma{',', DateOrder::DMY, '.'};
    struct Row {
        const char* name;
        const char* typed;
        int unit;
        const char* kept;
        std::optional<ValueSlot> stored;  // nullopt: a header field
        std::string message = {};
        bool beep = false;
        const LocaleSettings* locale = nullptr;
    };
    const Row rows[] = {
        {"Ca", "<0.5", 1, "<0.5", ValueSlot{1, 0.5f}},
        {"Ca", "< 0.5", 3, "<0.5", ValueSlot{1, 10.0195f}},
        {"Ca", ">", 1, ">", ValueSlot{2, 0.0f}},
        {"Ca", "", 1, "", ValueSlot{0, -999.0f}},
        {"Ca", "2", 3, "2.", ValueSlot{0, 40.078f}},
        {"Ca", "1.23456", 1, "1.235", ValueSlot{0, 1.235f}},
        {"PH", "7.123", 3, "7.12", ValueSlot{0, 7.12f}},
        {"K", "12.345", 1, " 12.345", ValueSlot{0, 12.345f}},
        {"Na", "12,35", 1, "12,35", ValueSlot{0, 12.35f}, {}, false, &comma},
        {"Na", "12.35", 1, "12,35", ValueSlot{0, 12.35f}, {}, false, &comma},
        {"Na", "12,5", 1, "", ValueSlot{0, -999.0f}, {}, true},
        {"Na", "n.d.", 1, "", ValueSlot{0, -999.0f}, {}, true},
        {"DATE", "3.7.2001", 1, "03/07/2001", std::nullopt},
        {"DATE", "31.2.2001", 1, "", std::nullopt, "31.2.2001 is not a valid date\nPlease enter a valid date"},
        {"TIME", "9:30", 1, "09:30:00", std::nullopt},
        {"TIME", "noon", 1, "", std::nullopt, "noon is not a valid time format\nPlease enter a valid time (hh:mm:ss)"},
        {"SITE", "A site name that is longer than thirty characters", 1,
         "A site name that is longer than thirty characters", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + row.typed);
        std::optional<ScopedLocale> rowLocale;
        if (row.locale) rowLocale.emplace(*row.locale);
        ShowUnit(row.unit);
        ui->messages.clear();
        ui->beeps = 0;
        Type(Code(row.name), row.typed);
        EXPECT_EQ(Cell(Code(row.name)), row.kept);
        EXPECT_EQ(ui->texts(), row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
        if (!row.message.empty()) {
            EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
        }
        EXPECT_EQ(ui->beeps, row.beep ? 1 : 0);
        ASSERT_TRUE(SaveEntryScreen());
        if (row.stored) {
            const ValueSlot slot = Stored(n, Code(row.name));
            EXPECT_EQ(slot.Qualifier, row.stored->Qualifier);
            EXPECT_FLOAT_EQ(slot.Value, row.stored->Value);
        }
    }
    const SampleHeader h = Header(n);
    EXPECT_EQ(h.SITE.str(), "A site name that is longer tha");
    EXPECT_EQ(h.TIME, MissingDate);
    EXPECT_EQ(h.DATE, MissingDate) << "the refused date left the cell empty";
    Type(Code("DATE"), "3.7.2001");
    Type(Code("TIME"), "9:30");
    ASSERT_TRUE(SaveEntryScreen());
    EXPECT_EQ(Header(n).DATE, DayNumber(std::chrono::year{2001} / 7 / 3));
    EXPECT_DOUBLE_EQ(Header(n).TIME, 9.5 / 24);
}

TEST_F(EntryScreenTest, UntouchedValuesStayByteIdenticalThroughSavesStepsAndUnits) {
    // Under "0.0" Na 12.345 shows as 12.3, and Ca 12.345 mg/l shows in mmol/l as 0.308: saving
    // either text back would change the stored value.
    Database().Parameters[static_cast<std::size_t>(Code("Na"))].Format = "0.0";
    const int n = Fresh({{"Na", 12.345f}, {"Ca", 12.345f}, {"Mg", 3.21f}, {"Cl", 20.5f}, {"HCO3", 61.0f}});
    ASSERT_TRUE(SaveEntryScreen());
    const std::string saved = RecordBytes(n);
    for (int unit : {2, 3, 4, 5, 1}) {
        mnu_unit_Click(unit);
        mnu_Record_Click(Save);
        mnu_Record_Click(Previous);
        mnu_Record_Click(Next);
        SetEntryRepresentative(false);  // changed, so the step saves
        mnu_Record_Click(Previous);
        mnu_Record_Click(Next);
    }
    ASSERT_EQ(Database().CurrentRecord, n);
    EXPECT_EQ(RecordBytes(n), saved);
    EXPECT_FLOAT_EQ(Stored(n, Code("Na")).Value, 12.345f);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

TEST_F(EntryScreenTest, SaveWritesTheHeaderFieldsStatusAndWaterTypeAndListsTheRecord) {
    const int n = Fresh({{"Na", 230}, {"Cl", 355}});
    Type(Code("SITE"), "Well 7");
    Type(Code("SAMPLEID"), "W7-2001");
    SetEntryComment("turbid");
    SetEntryRepresentative(true);
    mnu_Record_Click(Save);
    const std::string bytes = RecordBytes(n);
    EXPECT_EQ(bytes.substr(header_offset::SITE, 30), "Well 7" + std::string(24, ' '));
    EXPECT_EQ(bytes.substr(header_offset::SAMPLEID, 20), "W7-2001" + std::string(13, ' '));
    EXPECT_EQ(bytes.substr(header_offset::COMMENT, 6), "turbid");
    const SampleHeader h = Header(n);
    EXPECT_EQ(h.Status, 1);
    EXPECT_EQ(h.DBINDEX, n);
    EXPECT_EQ(TrimBlanks(h.WTYPE.view()), "Na-Cl");
    EXPECT_EQ(TrimBlanks(h.WTYPE.view()), WaterType(n));
    EXPECT_EQ(Records().RecordTable[n].ListState, list_state::Listed);
    EXPECT_NE(Records().RecordTable[n].ListText().find("W7-2001"), std::string::npos);
    EXPECT_GT(LineOfRecord(n), 0);
    EXPECT_FALSE(EntryScreenData().Changed);
}

TEST_F(EntryScreenTest, NewThenQuitAsksAndEachAnswerDoesWhatItSays) {
    const struct {
        int answer;
        bool listed;
        bool closed;
        bool changed;
    } rows[] = {{vbYes, true, true, false}, {vbNo, false, true, true}, {vbCancel, false, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        view->closed = false;
        mnu_Record_Click(New);
        const int n = Database().CurrentRecord;
        EXPECT_TRUE(EntryScreenData().Changed);
        EXPECT_EQ(Records().RecordTable[n].ListState, list_state::NotListed);
        ui->messages.clear();
        ui->answers = {row.answer};
        mnu_Record_Click(Quit);
        ASSERT_EQ(ui->texts(), std::vector<std::string>{"Save changes to record ?"});
        EXPECT_EQ(ui->messages[0].style, mb::YesNoCancel | mb::Information);
        EXPECT_EQ(view->closed, row.closed);
        EXPECT_EQ(LineOfRecord(n) > 0, row.listed);
        EXPECT_EQ(EntryScreenData().Changed, row.changed);
        EXPECT_EQ(Header(n).DBINDEX, n) << "the new record stays in the file";
        EditRecord(n);  // the next round starts from a screen without changes
    }
}

TEST_F(EntryScreenTest, DuplicateCopiesTheHeaderAndNegativeCoordinates) {
    const int from = Fresh({{"X", -70.5f}, {"Y", -33.25f}, {"Na", 5}}, "SRC");
    const int lines = LineCount();
    mnu_Record_Click(Duplicate);
    const int n = Database().CurrentRecord;
    ASSERT_NE(n, from);
    EXPECT_FLOAT_EQ(Stored(n, Code("X")).Value, -70.5f);
    EXPECT_FLOAT_EQ(Stored(n, Code("Y")).Value, -33.25f);
    EXPECT_EQ(Stored(n, Code("Na")).Value, MissingValue);
    EXPECT_EQ(Header(n).Status, DeletedStatus) << "unsaved, it stays deleted";
    EXPECT_EQ(Header(n).SAMPLEID.str(), Header(from).SAMPLEID.str());
    EXPECT_EQ(Cell(Code("SAMPLEID")), Header(from).SAMPLEID.str());
    EXPECT_EQ(LineCount(), lines);

    // With a change on the screen, the screen goes into the copy, untouched values included.
    EditRecord(from);
    Type(Code("Ca"), "8");
    mnu_Record_Click(Duplicate);
    const int copy = Database().CurrentRecord;
    EXPECT_FLOAT_EQ(Stored(copy, Code("Ca")).Value, 8);
    EXPECT_EQ(Stored(copy, Code("Na")), Stored(from, Code("Na")));
    EXPECT_EQ(Stored(from, Code("Ca")).Value, MissingValue) << "the original is not changed";
    EXPECT_EQ(Header(copy).Status, 0);
    EXPECT_GT(LineOfRecord(copy), 0);
}

TEST_F(EntryScreenTest, DeleteShowsTheNextLineAndEmptiesTheScreenAfterTheLastRecord) {
    const int n = Fresh({{"Na", 5}});
    const int position = LineOfRecord(n);
    const int lines = LineCount();
    ui->answers = {vbNo};
    mnu_Record_Click(Delete);
    EXPECT_EQ(LineCount(), lines);
    EXPECT_EQ(ui->messages[0].text, "Permanently Delete Record from Database ?");
    EXPECT_EQ(ui->messages[0].style, mb::YesNo | mb::Exclamation | mb::DefaultButton2);

    ui->answers = {vbYes};
    mnu_Record_Click(Delete);
    EXPECT_EQ(Header(n).Status, DeletedStatus);
    EXPECT_EQ(Records().RecordTable[n].ListState, list_state::Deleted);
    ASSERT_EQ(LineCount(), lines - 1);
    EXPECT_EQ(Database().CurrentRecord, RecordOfLine(std::min(position, lines - 1)));

    // Only one line left: deleting it empties the screen.
    for (int p = 1; p <= LineCount(); ++p)
        if (RecordOfLine(p) != Database().CurrentRecord) Records().RecordTable[RecordOfLine(p)].ListState = 0;
    DataChangedProc();
    ASSERT_EQ(LineCount(), 1);
    ui->answers = {vbYes};
    mnu_Record_Click(Delete);
    EXPECT_EQ(LineCount(), 0);
    EXPECT_EQ(Database().CurrentRecord, 0);
    for (const auto& cells : EntryScreenData().Cells)
        for (const std::string& text : cells) EXPECT_EQ(text, "");
}

TEST_F(EntryScreenTest, StepsAtTheEndsRefreshNothingButSaveAChangedRecord) {
    const int last = RecordOfLine(LineCount());
    Database().CurrentRecord = last;
    EditRecord(last);
    const int before = view->refreshes;
    Type(Code("Mg"), "4.5");
    mnu_Record_Click(Next);
    EXPECT_EQ(view->refreshes, before);
    EXPECT_EQ(Database().CurrentRecord, last);
    EXPECT_FLOAT_EQ(Stored(last, Code("Mg")).Value, 4.5f);
    EXPECT_FALSE(EntryScreenData().Changed);

    const int first = RecordOfLine(1);
    Database().CurrentRecord = first;
    EditRecord(first);
    Type(Code("Mg"), "1.5");
    const int refreshed = view->refreshes;
    mnu_Record_Click(Previous);
    EXPECT_EQ(view->refreshes, refreshed);
    EXPECT_FLOAT_EQ(Stored(first, Code("Mg")).Value, 1.5f);
}

TEST_F(EntryScreenTest, TheUnitQuestionSavesDiscardsOrStays) {
    const struct {
        int answer;
        int unitAfter;
        float stored;
    } rows[] = {{vbCancel, 1, MissingValue}, {vbNo, 3, MissingValue}, {vbYes, 3, 24.305f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        const int n = Fresh({});
        EntryScreenData().Unit = 1;
        EditRecord(n);
        Type(Code("Mg"), "24.305");
        ui->messages.clear();
        ui->answers = {row.answer};
        mnu_unit_Click(3);
        EXPECT_EQ(ui->texts(), std::vector<std::string>{"Save changes to record ?"});
        EXPECT_EQ(EntryScreenData().Unit, row.unitAfter);
        EXPECT_FLOAT_EQ(Stored(n, Code("Mg")).Value, row.stored);
        if (row.answer == vbYes) {
            EXPECT_EQ(Cell(Code("Mg")), "2.") << "24.305 mg/l is 2 meq/l";
        }
    }
}

TEST_F(EntryScreenTest, TheChangedFlagSurvivesActivationAndTheDeleteKeySetsIt) {
    const int n = Fresh({{"Na", 5}, {"Cl", 7}});
    const int next = RecordOfLine(LineOfRecord(n) + 1);
    Type(Code("Na"), "6");
    EntryScreenDeactivated();
    EntryScreenActivated();
    EXPECT_TRUE(EntryScreenData().Changed);

    EditRecord(n);
    // The Delete key empties the cell as an edit.
    int g = 0, r = 0;
    ASSERT_TRUE(EntryCellOf(Code("Cl"), g, r));
    SetEntryCell(g, r, "");
    EXPECT_TRUE(EntryScreenData().Changed);
    mnu_Record_Click(Next);
    EXPECT_EQ(Stored(n, Code("Cl")).Value, MissingValue);
    if (next > 0) {
        EXPECT_EQ(Database().CurrentRecord, next);
    }
}

TEST_F(EntryScreenTest, FindMissingAndTdsShowTheirValuesAndStoreNothingUntilSave) {
    EXPECT_TRUE(FindMissingAvailable());
    EXPECT_TRUE(TdsAvailable());
    // 1 meq/l each of Ca, Mg, Cl, SO4, HCO3: Na balances 3 - 2 = 1 meq/l, 22.99 mg/l.
    const int n = Fresh({{"Ca", 20.04f}, {"Mg", 12.1525f}, {"Cl", 35.453f}, {"SO4", 48.03f}, {"HCO3", 61.017f}});
    mnu_missing_Click(1);
    EXPECT_NEAR(std::stof(Cell(Code("Na"))), 22.99f, 0.01f);
    EXPECT_EQ(Stored(n, Code("Na")).Value, MissingValue);
    EXPECT_FALSE(EntryScreenData().Changed);
    mnu_Record_Click(Save);
    EXPECT_NEAR(Stored(n, Code("Na")).Value, 22.99f, 0.01f);

    // Cl missing with more anions than cations: negative, so a warning and 0.
    ValueSlot none;
    ASSERT_TRUE(SaveElement(n, Code("Cl"), unit::MgPerL, none));
    ValueSlot lots{0, 600};
    ASSERT_TRUE(SaveElement(n, Code("SO4"), unit::MgPerL, lots));
    EditRecord(n);
    ui->messages.clear();
    mnu_missing_Click(4);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Negative value calculated for missing Cl"});
    EXPECT_EQ(Cell(Code("Cl")), "0");
    EXPECT_EQ(ui->beeps, 1);

    CalculateTDS();
    EXPECT_FALSE(Cell(Code("TDS")).empty());
    EXPECT_EQ(Stored(n, Code("TDS")).Value, MissingValue);
}

TEST_F(EntryScreenTest, AnUnreadableRecordGivesOneMessageAndAFailedWriteKeepsTheChange) {
    const int n = Fresh({{"Na", 5}});
    EditRecord(RecordCount() + 3);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(Database().CurrentRecord, 0);
    EXPECT_FALSE(SaveEntryScreen());

    Database().CurrentRecord = n;
    EditRecord(n);
    const std::string before = RecordBytes(n);
    Type(Code("Na"), "9");
    Database().TemplateComplete = false;  // records cannot be written
    ui->messages.clear();
    mnu_Record_Click(Next);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(EntryScreenData().Changed);
    EXPECT_EQ(Database().CurrentRecord, n) << "a failed save does not move on";
    EXPECT_EQ(RecordBytes(n), before);
}

// The reports' stand-in: notes what it is asked and writes one line of calculated values.
class NotingReports final : public EntryScreenReportLink {
public:
    void FillCalculatedValues(int record, CellTable& grid) override {
        calls.push_back("Fill " + std::to_string(record) + " " + std::to_string(grid.Rows()) + "x" +
                        std::to_string(grid.Cols()));
        grid.Set(0, 0, "Sum of cations");
    }
    bool CanPrintRecord() const override { return true; }
    void PrintRecord(int record) override { calls.push_back("Print " + std::to_string(record)); }
    std::vector<std::string> calls;
};

TEST_F(EntryScreenTest, TheReportsFillTheCalculatedValuesOnLoadAndSaveAndPrintTheRecord) {
    EXPECT_FALSE(PrintAvailable()) << "without the reports Print cannot run";
    EntryScreenReportSlot::Scope<NotingReports> reports{std::make_unique<NotingReports>()};
    const int n = Fresh({{"Na", 5}});
    const std::string m = std::to_string(n);
    EXPECT_EQ(reports->calls, std::vector<std::string>{"Fill " + m + " 40x8"});
    EXPECT_EQ(EntryScreenData().Calculated.Get(0, 0), "Sum of cations");
    Type(Code("Na"), "6");
    mnu_Record_Click(Save);
    mnu_Record_Click(Print);
    EXPECT_EQ(reports->calls, (std::vector<std::string>{"Fill " + m + " 40x8", "Fill " + m + " 40x8", "Print " + m}));
    Type(Code("Na"), "7");
    mnu_Record_Click(Print);
    EXPECT_TRUE(EntryScreenData().Changed) << "Print leaves the changed flag";
}

}  // namespace
}  // namespace tembrel
