// The spreadsheet's core on the demo database: the sheet Init builds, what a typed, pasted or cut
// cell writes (and that nothing else is written), rows added and deleted, and the unit change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "TableSheetGrid.h"
#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/SheetCells.h"
#include "records/SheetSettingsFile.h"
#include "records/Spreadsheet.h"

namespace tembrel {
namespace {

// Ca: 40.078 g/mol, charge 2, so 1 meq/l is 20.039 mg/l.
constexpr float CaPerMeq = 20.039f;

// Every test gets a freshly built demo database with all its records listed, an in-memory grid and
// a scripted user interface. The program tables, list box and sheet are global, so they are reset
// before and after each test. TearDown runs before the members are destroyed, so its resets still
// find the scoped user interface, graphs and menus in place.
class SpreadsheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        ResetListBox();
        ResetSheet();
        // The grid keeps the address of fileCells, which is declared before grid and therefore
        // outlives it.
        grid.source = &fileCells;
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        // Reset again so that nothing left in the tables by building the database reaches the one
        // opened next.
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(DatabasePath());
        RecordTable& table = Records().RecordTable;
        // Record numbers start at 1. The states are set before the list is built from them, so
        // each record gets a line and later a sheet row.
        for (int n = 1; n <= table.Count(); ++n) table[n].ListState = list_state::Listed;
        FillRecListArr();
        BuildRecList();
        // Drops anything said during the setup, because tests count the messages.
        ui->messages.clear();
    }
    void TearDown() override {
        ResetSheet();
        ResetListBox();
        testing::ResetProgramTables();
    }

    std::string DatabasePath() const { return tmp.file(std::string(demo::DemoBaseName) + ".QX3"); }
    std::string FileBytes() const { return tmp.read(std::string(demo::DemoBaseName) + ".QX3"); }
    static int Code(const char* name) { return WellKnownCode(name); }
    // Element 0 of ListOrder is not a record: the first listed one is at index 1, hence the minus
    // one.
    static int Listed() { return static_cast<int>(Records().ListOrder.size()) - 1; }

    // The sheet of these columns in unit, every listed record a row.
    void Build(std::vector<std::int32_t> codes, int unit = 1, int fixedRows = 1, int fixedColumns = 1) {
        // Build takes fixed rows before fixed columns, the reverse of the member order in
        // SheetSettings, so the members are set by name.
        SheetSettings settings;
        settings.fixedRows = fixedRows;
        settings.fixedColumns = fixedColumns;
        settings.unit = unit;
        settings.codes = std::move(codes);
        Init(grid, settings);
    }
    // Reads the database and not the grid. Concentrations come back in mg/l even when the sheet
    // shows another unit.
    static ValueSlot Stored(int n, int code) {
        ValueSlot slot;
        getPar(n, code, slot);
        return slot;
    }
    // Uses EXPECT_TRUE because the fatal ASSERT macros need a function returning void. After a
    // failed read the test goes on with the header as it stands.
    static SampleHeader Header(int n) {
        SampleHeader h;
        EXPECT_TRUE(GetHeader(n, h));
        return h;
    }
    // Writes past the sheet, so the grid still shows the old text afterwards. A failed assertion
    // leaves this helper but not the test that called it.
    static void Store(int n, int code, ValueSlot slot) { ASSERT_TRUE(SaveElement(n, code, unit::MgPerL, slot)); }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    // Fixes the number and date forms, so that expected texts such as 31/12/1996 do not depend on
    // the machine.
    ScopedLocale locale{LocaleSettings{}};
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    ListMenuSlot::Scope<testing::NotingMenus> menus{std::make_unique<testing::NotingMenus>()};
    SheetCells fileCells;
    testing::TableSheetGrid grid;
};

TEST_F(SpreadsheetTest, InitShowsHeadingsWidthsRecordNumbersAndCellTexts) {
    const int first = Records().ListOrder[1];
    SampleHeader h = Header(first);
    h.COMMENT = "spring after rain";
    ASSERT_TRUE(SaveHeader(first, h));
    Build({Code("SAMPLEID"), 0, Code("Ca"), Code("COMMENT"), Code("DBINDEX"), Code("DATE")}, 3, 2, 0);

    ASSERT_EQ(grid.Rows(), Listed() + 1);
    EXPECT_EQ(grid.Lines()[0], "DBINDEX|SAMPLEID||Ca|COMMENT|DBINDEX|DATE");
    // Column 0 holds the record numbers, so the code at index i of the settings appears in column
    // i + 1. The column with code 0 keeps its place with a blank heading and the width 1000, while
    // the value column Ca is narrower.
    EXPECT_EQ(grid.widths, (std::vector<int>{400, 1000, 1000, 600, 1000, 1000, 1000}));
    EXPECT_EQ(grid.fixedRows, 2);
    EXPECT_EQ(grid.fixedCols, 0);
    EXPECT_EQ(Sheet().SheetUnit, 3);
    // Row 0 is the heading, so grid rows, RowRecords and ListOrder share the same index from 1 on.
    for (int i = 1; i <= Listed(); ++i) {
        const int n = Records().ListOrder[static_cast<std::size_t>(i)];
        const SampleHeader header = Header(n);
        EXPECT_EQ(Sheet().RowRecords[static_cast<std::size_t>(i)], n);
        EXPECT_EQ(grid.Text(i, 0), std::to_string(n));
        EXPECT_EQ(grid.Text(i, 1), TrimBlanks(GetCellString(header, n, Code("SAMPLEID"), 3)));
        EXPECT_EQ(grid.Text(i, 2), "");
        EXPECT_EQ(grid.Text(i, 3), GetCellString(header, n, Code("Ca"), 3));
        EXPECT_EQ(grid.Text(i, 5), GetCellString(header, n, Code("DBINDEX"), 3));
        EXPECT_EQ(grid.Text(i, 6), GetCellString(header, n, Code("DATE"), 3));
    }
    // The comment is shown, so that a saved row cannot erase it.
    EXPECT_EQ(grid.Text(1, 4), "spring after rain");
}

TEST_F(SpreadsheetTest, ATypedValueIsStoredByTheValueTextRuleInTheSheetsUnit) {
    Build({Code("Ca")}, 3);
    const int n = Sheet().RowRecords[1];
    // Qualifier 1 stands for < and 2 for >. A typed 1.5 meq/l must be stored as 1.5 * 20.039 =
    // 30.0585 mg/l. Text that is no number, including 12,5 with a decimal comma, stores no value
    // and empties the cell, while a lone < keeps its qualifier with the value 0.
    const struct {
        const char* typed;
        std::uint8_t qualifier;
        float meq;  // -999: no value
        const char* shown;
    } rows[] = {
        {"1.5", 0, 1.5f, "1.5"},         {"<0.5", 1, 0.5f, "<0.5"}, {">12", 2, 12, ">12"},
        {" < 0.5 ", 1, 0.5f, " < 0.5 "}, {"<", 1, 0, "<"},          {"", 0, -999, ""},
        {"n.d.", 0, -999, ""},           {"12,5", 0, -999, ""},     {"-999", 0, -999, "-999"},
    };
    for (const auto& row : rows) {
        Store(n, Code("Ca"), {0, 77});  // so that every row changes the cell
        // Store does not touch the grid, so the cell text is set by hand. A commit of the text a
        // cell already shows writes nothing, and the row would then test nothing.
        grid.SetText(1, 1, "77");
        CommitSheetCell(grid, 1, 1, row.typed);
        const ValueSlot slot = Stored(n, Code("Ca"));
        EXPECT_EQ(slot.Qualifier, row.qualifier) << row.typed;
        // The missing mark is compared exactly because it must not go through the unit factor;
        // -999 * 20.039 would look like a real value.
        if (row.meq == -999) EXPECT_EQ(slot.Value, -999) << row.typed;
        else EXPECT_NEAR(slot.Value, row.meq * CaPerMeq, 1e-3) << row.typed;
        EXPECT_EQ(grid.Text(1, 1), row.shown) << row.typed;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SpreadsheetTest, DateAndTimeCellsAreCheckedShownInTheSystemFormAndStored) {
    Build({Code("DATE"), Code("TIME")});
    const int n = Sheet().RowRecords[1];
    const double dec31 = *ReadDate("31/12/1996");
    // Times are fractions of a day, so 6:30 is 6.5 / 24, about 0.2708. Empty text clears the value
    // silently, while unreadable text clears both value and cell and shows a message.
    const struct {
        int col;
        const char* typed;
        double stored;
        const char* shown;
        const char* message;
    } rows[] = {
        {1, "31.12.1996", dec31, "31/12/1996", nullptr},
        {1, "", MissingDate, "", nullptr},
        {1, "the day after", MissingDate, "", "This is not a valid date literal"},
        {2, "6:30", 6.5 / 24, "06:30:00", nullptr},
        {2, "later", MissingDate, "", "This is not a valid time literal"},
    };
    for (const auto& row : rows) {
        ui->messages.clear();
        // Differs from each typed text, the empty one included, so that no commit is taken for an
        // unchanged cell.
        grid.SetText(1, row.col, "changed");
        CommitSheetCell(grid, 1, row.col, row.typed);
        const SampleHeader h = Header(n);
        EXPECT_NEAR(row.col == 1 ? h.DATE : h.TIME, row.stored, 1e-9) << row.typed;
        EXPECT_EQ(grid.Text(1, row.col), row.shown) << row.typed;
        if (row.message) {
            ASSERT_EQ(ui->texts().size(), 1u) << row.typed;
            EXPECT_EQ(ui->texts()[0], row.message);
            EXPECT_EQ(ui->messages[0].style & 0x70, mb::Exclamation);
        } else {
            EXPECT_TRUE(ui->messages.empty()) << row.typed;
        }
    }
}

TEST_F(SpreadsheetTest, OnlyTheCellsTheUserChangedAreWritten) {
    // Ca 12.3456 mg/l shows rounded in meq/l; writing the shown text back would change it.
    const int n = Records().ListOrder[1];
    const int m = Records().ListOrder[2];
    // 12.3456 mg/l is about 0.61608 meq/l. If that were shown as 0.616 and written back, the file
    // would hold 12.344. The values are stored before Build so that the grid shows them.
    Store(n, Code("Ca"), {0, 12.3456f});
    Store(m, Code("Ca"), {1, 0.04f});
    Build({Code("SAMPLEID"), Code("Ca"), Code("DBINDEX"), Code("COMMENT")}, 3);
    const std::string before = FileBytes();

    // Enter on the unchanged text, a paste of what the block shows, typing into DBINDEX.
    CommitSheetCell(grid, 1, 2, grid.Text(1, 2));
    // The block covers rows 1 and 2 and columns 1 to 4, so a text, a value, the record index and a
    // comment each pass through the paste unchanged.
    PasteIntoBlock(grid, NormalBlock(1, 1, 2, 4, grid.Rows() - 1),
                   BlockText(grid, NormalBlock(1, 1, 2, 4, grid.Rows() - 1)));
    CommitSheetCell(grid, 2, 3, "4711");
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(grid.Text(2, 3), "4711");  // the typed text stays until the sheet is rebuilt

    // A paste that changes one cell writes exactly that slot.
    std::string block = BlockText(grid, NormalBlock(1, 1, 2, 2, grid.Rows() - 1));
    // The last tab stands before the Ca cell of row 2, so only that cell becomes 2 and the other
    // three keep their shown text.
    block.replace(block.rfind('\t') + 1, std::string::npos, "2");
    // The corners are given from bottom right to top left; the paste still starts at row 1, column
    // 1.
    PasteIntoBlock(grid, NormalBlock(2, 2, 1, 1, grid.Rows() - 1), block);
    EXPECT_EQ(Stored(n, Code("Ca")), (ValueSlot{0, 12.3456f}));
    EXPECT_NEAR(Stored(m, Code("Ca")).Value, 2 * CaPerMeq, 1e-3);
    const std::string after = FileBytes();
    const auto length = static_cast<std::size_t>(Database().RecordLength());
    std::size_t differing = 0;
    // Each unequal byte adds 1. The loop runs over the old length and relies on the paste not
    // shortening the file.
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    EXPECT_GE(differing, 1u);
    // A slot is a one-byte qualifier and a four-byte float, so five bytes are the most that one
    // value can change. Fewer differ where an old and a new byte happen to be equal.
    EXPECT_LE(differing, 5u);
    const std::size_t firstDiff = std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin();
    // Records follow one another from the start of the file, so the offset divided by the record
    // length gives the record number less one.
    EXPECT_EQ(firstDiff / length, static_cast<std::size_t>(m - 1));
}

TEST_F(SpreadsheetTest, CutEmptiesAndWritesTheBlockAndTheCommentRoundTrips) {
    Build({Code("SAMPLEID"), Code("Ca"), Code("COMMENT")}, 1);
    const int n = Sheet().RowRecords[1];
    CommitSheetCell(grid, 1, 3, "dug well, rope pump");
    EXPECT_EQ(TrimBlanks(Header(n).COMMENT.str()), "dug well, rope pump");
    // Builds the sheet anew so that the comment comes from the file and is not just the typed text
    // still in the grid.
    Build({Code("SAMPLEID"), Code("Ca"), Code("COMMENT")}, 1);
    EXPECT_EQ(grid.Text(1, 3), "dug well, rope pump");

    const std::string id = grid.Text(1, 1), ca = grid.Text(1, 2), comment = grid.Text(1, 3);
    // Without a Ca value in this record, emptying it and pasting it back would prove nothing.
    ASSERT_NE(ca, "");
    // Selected from right to left, yet the text runs from left to right. A single row is copied
    // without a line end.
    const std::string cut = CutBlock(grid, NormalBlock(1, 3, 1, 1, grid.Rows() - 1));
    EXPECT_EQ(cut, id + "\t" + ca + "\t" + comment);
    // The record number in column 0 lies outside the block and stays, so the row still belongs to
    // its record.
    EXPECT_EQ(grid.Lines()[1], std::to_string(n) + "|||");
    EXPECT_EQ(TrimBlanks(Header(n).SAMPLEID.str()), "");
    EXPECT_EQ(TrimBlanks(Header(n).COMMENT.str()), "");
    EXPECT_EQ(Stored(n, Code("Ca")).Value, -999);

    // Pasted back with any line end, it stores what it held.
    for (const char* end : {"\n", "\r\n", "\r", ""}) {
        CutBlock(grid, NormalBlock(1, 1, 1, 3, grid.Rows() - 1));
        // The target is one cell, but the paste spreads over the three cells the text holds. The
        // text was taken once, before the loop, so each pass restores the same values.
        PasteIntoBlock(grid, NormalBlock(1, 1, 1, 1, grid.Rows() - 1), cut + end);
        EXPECT_EQ(TrimBlanks(Header(n).SAMPLEID.str()), TrimBlanks(id)) << int(end[0]);
        EXPECT_EQ(grid.Text(1, 2), ca);
        EXPECT_EQ(TrimBlanks(Header(n).COMMENT.str()), "dug well, rope pump");
    }
}

TEST_F(SpreadsheetTest, ABlockIsTheSameWhateverDirectionItWasSelectedIn) {
    const SheetBlock down = NormalBlock(2, 1, 4, 3, 10);
    for (const SheetBlock& b :
         {NormalBlock(4, 3, 2, 1, 10), NormalBlock(2, 3, 4, 1, 10), NormalBlock(4, 1, 2, 3, 10)}) {
        EXPECT_EQ(std::tie(b.top, b.bottom, b.left, b.right), std::tie(down.top, down.bottom, down.left, down.right));
    }
    // Rows past the last one are clipped: 8 to 20 becomes 8 to 10 in a sheet whose last row is 10.
    const SheetBlock cut = NormalBlock(8, 1, 20, 1, 10);
    EXPECT_EQ(cut.bottom, 10);

    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(SplitClipboardText("a\tb\r\nc\td\r\n"), (Rows{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(SplitClipboardText("a\tb\nc\td"), (Rows{{"a", "b"}, {"c", "d"}}));
    // A tab before a line end leaves an empty second cell, a lone CR ends a row, and an empty line
    // is a row with one empty cell. The final line end opens no further row.
    EXPECT_EQ(SplitClipboardText("a\t\rc\n\n"), (Rows{{"a", ""}, {"c"}, {""}}));
}

TEST_F(SpreadsheetTest, PastingABlockWithLineFeedsWritesEveryRowAndPatchesTheListLines) {
    Build({Code("SAMPLEID"), Code("Ca"), Code("Cl")}, 3);
    const int a = Sheet().RowRecords[2], b = Sheet().RowRecords[3];
    const int linesBefore = LineCount();
    // Starting from a single cell, the text fills rows 2 and 3 and columns 1 to 3. Its final line
    // feed must not touch row 4.
    PasteIntoBlock(grid, NormalBlock(2, 1, 2, 1, grid.Rows() - 1), "WELL-A\t1\t<0.2\nWELL-B\t2\t3\n");
    EXPECT_NEAR(Stored(a, Code("Ca")).Value, CaPerMeq, 1e-3);
    EXPECT_EQ(Stored(a, Code("Cl")).Qualifier, 1);
    EXPECT_NEAR(Stored(b, Code("Ca")).Value, 2 * CaPerMeq, 1e-3);
    // The list keeps its number of lines, and the new sample names appear in the lines of the same
    // records.
    EXPECT_EQ(LineCount(), linesBefore);
    EXPECT_NE(Records().RecordTable[a].ListText().find("WELL-A"), std::string::npos);
    EXPECT_NE(Records().RecordTable[b].ListText().find("WELL-B"), std::string::npos);
}

TEST_F(SpreadsheetTest, DeletingRowsDeletesExactlyTheirRecords) {
    // Adds records until ten are listed, which the 11 rows expected below rely on. DataChangedProc
    // must run in each pass: it brings the new record into ListOrder, and without that Listed()
    // would not grow and the loop would not end.
    while (Listed() < 10) {
        SampleHeader h;
        int n = 0;
        ASSERT_TRUE(NewRecord(h, n));
        Records().RecordTable[n].ListState = list_state::Listed;
        DataChangedProc();
    }
    Build({Code("SAMPLEID"), Code("Ca")});
    ASSERT_EQ(grid.Rows(), 11);
    // A copy, because the deletion below removes entries from RowRecords and the checks need the
    // old row numbers.
    const std::vector<int> records = Sheet().RowRecords;

    // The answer is queued before the call that asks. After No the sheet must be exactly as it
    // was.
    ui->answers.push_back(vbNo);
    EXPECT_FALSE(DeleteSheetRows(grid, 5, 3));
    EXPECT_EQ(Sheet().RowRecords, records);

    ui->answers.push_back(vbYes);
    EXPECT_TRUE(DeleteSheetRows(grid, 3, 5));
    EXPECT_EQ(ui->texts().back(), "Delete selected records permanently from database ?");
    EXPECT_EQ(ui->messages.back().style, mb::YesNo | mb::Question | mb::DefaultButton2);
    for (int r = 1; r < static_cast<int>(records.size()); ++r) {
        const int n = records[static_cast<std::size_t>(r)];
        const bool deleted = r >= 3 && r <= 5;
        // A deletion has to show in two places, the header in the file and the state in the record
        // table.
        EXPECT_EQ(Header(n).Status == DeletedStatus, deleted) << "row " << r;
        EXPECT_EQ(Records().RecordTable[n].ListState == list_state::Deleted, deleted) << "row " << r;
    }
    EXPECT_EQ(grid.Rows(), static_cast<int>(records.size()) - 3);
    // The rows below close the gap: with rows 3 to 5 gone, the old row 6 is now row 3.
    EXPECT_EQ(Sheet().RowRecords[3], records[6]);
    EXPECT_EQ(grid.Text(3, 0), std::to_string(records[6]));
    // records has 11 elements, one of them for the heading, so ten records less three leave 7
    // lines.
    EXPECT_EQ(LineCount(), static_cast<int>(records.size()) - 4);

    // Typing into the moved row must reach the record that now stands there and not the deleted
    // one. The sheet is in mg/l, so 3 is stored as 3.
    CommitSheetCell(grid, 3, 2, "3");
    EXPECT_NEAR(Stored(records[6], Code("Ca")).Value, 3, 1e-5);
}

TEST_F(SpreadsheetTest, ANewRecordReusesTheFirstDeletedSlotAndIsAppendedListedAndSelected) {
    Build({Code("SAMPLEID"), Code("Ca")});
    const int rows = grid.Rows();
    ui->answers.push_back(vbYes);
    DeleteSheetRows(grid, 2, 2);
    int firstDeleted = 0;
    // The slot expected to be reused is the deleted one with the lowest record number.
    for (int n = 1; n <= Records().RecordTable.Count() && !firstDeleted; ++n)
        if (Records().RecordTable[n].ListState == list_state::Deleted) firstDeleted = n;

    const int row = NewSheetRecord(grid);
    // The deletion took one row and the new record adds one, so the last row has its old index,
    // rows - 1.
    EXPECT_EQ(row, rows - 1);
    EXPECT_EQ(grid.Rows(), rows);
    EXPECT_EQ(Sheet().RowRecords.back(), firstDeleted);
    // The cells are blank: what the deleted record held must not come back with its slot.
    EXPECT_EQ(grid.Lines().back(), std::to_string(firstDeleted) + "||");
    EXPECT_EQ(Records().RecordTable[firstDeleted].ListState, list_state::Selected);
    EXPECT_EQ(Header(firstDeleted).Status, 0);
    EXPECT_TRUE(Sheet().CellChanged);
    EXPECT_TRUE(LineSelected(LineOfRecord(firstDeleted)));

    CommitSheetCell(grid, row, 1, "NEW-1");
    EXPECT_EQ(TrimBlanks(Header(firstDeleted).SAMPLEID.str()), "NEW-1");
}

// How many significant digits a number text shows ("0.0012" two, "1.5E-06" two, "100000" one).
int significantDigits(std::string text) {
    text = text.substr(0, text.find('E'));
    std::erase(text, '.');
    std::erase(text, '-');
    // If the text has only zeros, find_first_not_of gives npos and the whole text goes. In the
    // next line npos + 1 wraps to 0, and the count is 0.
    text.erase(0, text.find_first_not_of('0'));
    text.erase(text.find_last_not_of('0') + 1);
    return static_cast<int>(text.size());
}

TEST_F(SpreadsheetTest, AfterAUnitChangeEveryValueColumnShowsTheFileInTheNewUnit) {
    const std::vector<std::int32_t> columns = {Code("SAMPLEID"), Code("Ca"), Code("SO4"),
                                               Code("SIO2"),     Code("PH"), Code("DBINDEX")};
    Build(columns, 1);
    const int n = Sheet().RowRecords[1];
    CommitSheetCell(grid, 1, 2, "<0.5");
    // DBINDEX is not stored, so this text lives in the grid alone; the unit change must leave it
    // there.
    CommitSheetCell(grid, 1, 6, "typed");
    ChangeSheetUnit(grid, 3);

    // The concentrations as general number texts of the file's values in meq/l; qualified values
    // and the other columns as a sheet built in meq/l shows them.
    int numbers = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        const int record = Sheet().RowRecords[static_cast<std::size_t>(r)];
        const SampleHeader header = Header(record);
        EXPECT_EQ(grid.Text(r, 1), TrimBlanks(GetCellString(header, record, Code("SAMPLEID"), 3)));
        EXPECT_EQ(grid.Text(r, 5), GetCellString(header, record, Code("PH"), 3));
        // Columns 2 to 4 are the concentrations Ca, SO4 and SIO2; column c shows columns[c - 1].
        for (int c = 2; c <= 4; ++c) {
            const int code = columns[static_cast<std::size_t>(c - 1)];
            const ValueSlot stored = Stored(record, code);
            const std::string text = grid.Text(r, c);
            if (stored.Qualifier != 0) {
                EXPECT_EQ(text, GetCellString(header, record, code, 3));
                continue;
            }
            // The missing mark is -999; comparing with -998 avoids testing a float for equality.
            if (stored.Value <= -998) {
                EXPECT_EQ(text, "") << r << "," << c;
                continue;
            }
            float factor = 0;
            if (!getFactor(unit::MgPerL, unit::MeqPerL, code, factor, record)) {  // SIO2 has no charge
                EXPECT_EQ(text, "") << r << "," << c;
                continue;
            }
            const double expected = stored.Value * factor;
            // Rounding to seven significant digits is off by at most half a unit in the last one.
            // For 1.000000 that is 5e-7, the largest relative error possible.
            EXPECT_NEAR(Val(text), expected, 5e-7 * std::abs(expected)) << r << "," << c << " " << text;
            EXPECT_LE(significantDigits(text), 7) << text;
            ++numbers;
        }
    }
    // Makes sure that the loop compared real numbers and did not skip nearly every cell as missing
    // or qualified.
    EXPECT_GT(numbers, 10);
    // 0.5 / 20.039 is about 0.02495, so the cell reads <0.025: qualified values keep the
    // three-decimal form.
    EXPECT_EQ(grid.Text(1, 2), "<" + FormatSingle(0.5f / CaPerMeq, "0.###"));
    EXPECT_EQ(grid.Text(1, 6), "typed");

    // The same typing now means meq/l, so 1 is stored as 20.039 mg/l.
    CommitSheetCell(grid, 1, 2, "1");
    EXPECT_NEAR(Stored(n, Code("Ca")).Value, CaPerMeq, 1e-3);
}

// Small and large values in the display format would read "0." or lose digits: after a unit change
// each shows what the file holds, to seven significant digits.
TEST_F(SpreadsheetTest, AUnitChangeShowsSmallAndLargeValuesAsGeneralNumberTexts) {
    const struct {
        float mg;
        const char* shown;
    } values[] = {
        {1e-6f, "1E-06"},  {2.5e-5f, "2.5E-05"},      {0.0002f, "0.0002"},
        {0.002f, "0.002"}, {0.1234567f, "0.1234567"}, {1, "1"},
        {12.5f, "12.5"},   {1234.567f, "1234.567"},   {99999.5f, "99999.5"},
        {1e5f, "100000"},
    };
    // Two values a row, in the Fe and Mn columns; Ca beside them.
    Build({Code("Fe"), Code("Mn"), Code("Ca")}, 3);
    // Index 0 goes to row 1, column 1, index 1 to row 1, column 2, and index 9 to row 5, column 2.
    // The ten values therefore need five listed records.
    auto place = [](std::size_t i) { return std::pair(static_cast<int>(i / 2) + 1, static_cast<int>(i % 2) + 1); };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const auto [row, col] = place(i);
        const int record = Sheet().RowRecords[static_cast<std::size_t>(row)];
        Store(record, Code(col == 1 ? "Fe" : "Mn"), {0, values[i].mg});
        Store(record, Code("Ca"), {0, 40.078f});
    }
    // Store left the grid alone, so the texts checked below can only come from the unit change
    // reading the file again.
    ChangeSheetUnit(grid, 1);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const auto [row, col] = place(i);
        EXPECT_EQ(grid.Text(row, col), values[i].shown);
        EXPECT_EQ(grid.Text(row, 3), "40.078");
    }
    ChangeSheetUnit(grid, 3);
    // 40.078 mg/l divided by 20.039 is 2 meq/l, shown without decimals.
    EXPECT_EQ(grid.Text(1, 3), "2");
}

}  // namespace
}  // namespace tembrel
