// The spreadsheet and its settings dialog in the main window over the demo database, used as a
// new user uses them: columns chosen in meq/l, a block pasted from another program, the unit
// switched, a record added, two deleted and the sheet exported; then the settings files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "Screenshot.h"
#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/PathHelpers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "platform/ui/FlexGrid.h"
#include "records/GridFile.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/SheetSettingsFile.h"
#include "records/Spreadsheet.h"
#include "records/ui/FlexGridSheet.h"
#include "records/ui/frmRecList.h"
#include "records/ui/frmTable.h"
#include "records/ui/frmTableSettings.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

// Milligrams of calcium in one milliequivalent: the atomic weight 40.078 divided by the charge 2.
// It turns meq/l typed into the sheet into the mg/l that the database stores.
constexpr float CaPerMeq = 20.039f;

// Builds a demo database in a temporary folder for each test and opens it in the main window, so
// tests may change records and settings files freely. The list, the sheet and the program tables
// outlive a window, which is why they are reset here as well.
class SpreadsheetWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellState();
        testing::ResetProgramTables();
        ResetListBox();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        // Building the demo database uses the same program tables. They are emptied again so that
        // the opening fills them from the files and does not lean on what the building left
        // behind.
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
        // Points the settings into the temporary folder. No file of that name has been written
        // there by this fixture, which gives the first test its first-time start.
        Database().SheetSettingsPath = tmp.file("DEFAULT.RPT");
        main = std::make_unique<frmMainMDI>();
        frmRecList::Create(*main->mdiArea());
        main->resize(1400, 900);
        main->show();
        EnableMainMenus(true);
        SetDatabaseOpen(true);
        BuildRecListTitle();
        // The array is filled before the list is built from it.
        FillRecListArr();
        BuildRecList();
        QApplication::processEvents();
        // Drops whatever the opening reported, so the tests count their own messages from zero.
        ui->messages.clear();
    }
    void TearDown() override {
        // The sheet window works on the list and sheet state, so it is destroyed before that state
        // is reset.
        main.reset();
        ResetListBox();
        ResetSheet();
        testing::ResetProgramTables();
        ResetShellState();
    }

    static int Code(const char* name) { return WellKnownCode(name); }
    // Sends a press and a release to the same widget. The target has to survive the press, even
    // when the key closes an editor.
    static void Key(QWidget& target, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &release);
    }
    // Needs the dialog to be open: Loaded() gives null otherwise, and these helpers do not check
    // for it.
    static frmTableSettings& Dialog() { return *frmTableSettings::Loaded(); }
    static frmTable& Table() { return *frmTable::Loaded(); }
    static FlexGrid& Grid() { return *Table().Grid(); }
    // The dialog's column list holding these names.
    static void Columns(const std::vector<const char*>& names) {
        FlexGrid& list = *Dialog().grd_SelPar;
        // One row more than there are names, for the heading in row 0. An empty name leaves an
        // empty row, which a test can then fill by typing.
        list.SetRows(static_cast<int>(names.size()) + 1);
        for (std::size_t k = 0; k < names.size(); ++k) list.SetTextMatrix(static_cast<int>(k) + 1, 1, names[k]);
    }
    // Types text into cell (row, col) of the sheet: the first key opens the editor, Enter writes.
    static void TypeInto(int row, int col, const QString& text) {
        Grid().setFocus();
        Grid().SetRow(row);
        Grid().SetCol(col);
        // The key code is unknown, so the sheet can go by the text alone.
        Key(Grid(), Qt::Key_unknown, text.left(1));
        ASSERT_TRUE(Table().Text1()->isVisible());
        // Replaces what the first key put into the editor, so the first letter is not doubled.
        Table().Text1()->setText(text);
        Key(*Table().Text1(), Qt::Key_Return);
        QApplication::processEvents();
    }
    static SampleHeader Header(int n) {
        SampleHeader h;
        EXPECT_TRUE(GetHeader(n, h));
        return h;
    }

    // Declared first and so destroyed last: the folder must outlast the members that may still use
    // files in it.
    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    std::unique_ptr<frmMainMDI> main;
};

TEST_F(SpreadsheetWindow, ANewUserPastesSwitchesTheUnitAddsDeletesAndExports) {
    ASSERT_TRUE(mnu_Records_Click(3));
    ASSERT_NE(frmTableSettings::Loaded(), nullptr);
    EXPECT_EQ(Dialog().windowTitle(), "Spreadsheet Settings");
    // The first time, every template parameter in mg/l, and DEFAULT.RPT written with them.
    EXPECT_EQ(static_cast<int>(Dialog().ColumnNames().size()), Database().ParameterCount);
    EXPECT_EQ(Dialog().CB_Unit->currentText(), "mg/l");
    // The file has eight fixed bytes and four for each column, so a sheet of two columns would
    // take 16.
    EXPECT_EQ(tmp.read("DEFAULT.RPT").size(), 8u + 4u * static_cast<unsigned>(Database().ParameterCount));

    Columns({"SAMPLEID", "Ca", "", "Mg"});
    // A name typed over the combo editor stays only when it names a parameter.
    FlexGrid& list = *Dialog().grd_SelPar;
    list.setFocus();
    list.SetRow(3);
    list.SetCol(1);
    // The unknown name comes first and the good one second, so the cell ends up with Cl. The row
    // is set again after Enter, ready for the next round.
    for (const char* typed : {"NOSUCH", "Cl"}) {
        Key(list, Qt::Key_unknown, QString(typed).left(1));
        ASSERT_TRUE(Dialog().CB1->isVisible());
        Dialog().CB1->setEditText(typed);
        Key(*Dialog().CB1, Qt::Key_Return);
        list.SetRow(3);
    }
    EXPECT_EQ(list.TextMatrix(3, 1), "Cl");
    // Index 2 of the unit box is meq/l. The menu of the sheet counts its units from 1, so the same
    // unit is item 3 there.
    Dialog().CB_Unit->setCurrentIndex(2);
    Dialog().cmdOK->click();
    QApplication::processEvents();

    ASSERT_NE(frmTable::Loaded(), nullptr);
    EXPECT_TRUE(Shell().Menus.SpreadsheetOpen);
    EXPECT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::Spreadsheet));
    EXPECT_EQ(FindToolbarButton("meqpl")->Value, 1);
    EXPECT_TRUE(Table().UnitItem(3)->isChecked());
    const int listed = LineCount();
    ASSERT_EQ(Grid().Rows(), listed + 1);
    // DBINDEX takes column 0, so the chosen parameters start at column 1: SAMPLEID 1, Ca 2, Cl 3,
    // Mg 4.
    EXPECT_EQ(Grid().TextMatrix(0, 0), "DBINDEX");
    EXPECT_EQ(Grid().TextMatrix(0, 2), "Ca");
    EXPECT_EQ(Grid().TextMatrix(0, 4), "Mg");

    // A block copied from another program, with line feeds.
    const int a = Sheet().RowRecords[1], b = Sheet().RowRecords[2];
    QApplication::clipboard()->setText("WELL-A\t1\t<0.5\nWELL-B\t2\t3\n");
    Grid().SetRow(1);
    Grid().SetCol(1);
    Table().ChildCommands().Run("Edit", 3);
    // The sheet is in meq/l, so the pasted 1 is stored as 20.039 mg/l and the 2 below it as
    // 40.078.
    EXPECT_NEAR(Element(a, Code("Ca")), CaPerMeq, 1e-3);
    EXPECT_NEAR(Element(b, Code("Ca")), 2 * CaPerMeq, 1e-3);
    EXPECT_EQ(Grid().TextMatrix(2, 1), "WELL-B");
    // The paste also has to reach the record list, whose line shows the sample name.
    EXPECT_NE(Records().RecordTable[a].ListText().find("WELL-A"), std::string::npos);

    main->tlbMain_ButtonClick("mgpl");
    EXPECT_TRUE(Table().UnitItem(1)->isChecked());
    EXPECT_EQ(FindToolbarButton("mgpl")->Value, 1);
    // Switching the unit changes what the cells show: the pasted 1 meq/l now reads 20.039.
    EXPECT_EQ(Grid().TextMatrix(1, 2), FormatSingle(CaPerMeq, "0.###"));
    EXPECT_EQ(Grid().TextMatrix(1, 3), ValueCellString(a, Code("Cl"), 1));
    // The "<" pasted with 0.5 has to survive the conversion.
    EXPECT_EQ(Grid().TextMatrix(1, 3)[0], '<');

    Table().ChildCommands().Run("Record", 1);
    // The new record stands in the last row. Its number is kept to find it in the database later.
    const int added = Sheet().RowRecords.back();
    // One heading, the records listed before and the new one.
    ASSERT_EQ(Grid().Rows(), listed + 2);
    EXPECT_EQ(Grid().Row(), listed + 1);
    TypeInto(listed + 1, 1, "NEW-WELL");
    TypeInto(listed + 1, 2, "12.5");
    EXPECT_EQ(TrimBlanks(Header(added).SAMPLEID.str()), "NEW-WELL");
    // The sheet is in mg/l by now, so the typed number is stored without conversion.
    EXPECT_FLOAT_EQ(Element(added, Code("Ca")), 12.5f);
    EXPECT_EQ(LineCount(), listed + 1);

    // Rows 3 and 4, selected whole.
    const int gone1 = Sheet().RowRecords[3], gone2 = Sheet().RowRecords[4];
    // The record numbers were taken before this point because the rows below move up once these
    // two are gone.
    Grid().SetRow(3);
    Grid().SetCol(1);
    Grid().SetRowSel(4);
    Grid().SetColSel(Grid().Cols() - 1);
    // The selection is set in code, so the signal is sent by hand to have the sheet update its
    // commands.
    emit Grid().SelChange();
    EXPECT_TRUE(Table().DeleteItem()->isEnabled());
    ui->answers = {vbYes};
    Table().ChildCommands().Run("Record", 2);
    // Deleting marks the record, so its header can still be read afterwards.
    EXPECT_EQ(Header(gone1).Status, DeletedStatus);
    EXPECT_EQ(Header(gone2).Status, DeletedStatus);
    // There were listed + 2 rows with the heading and the added record; two fewer leaves listed.
    // The record list has no heading and ends at listed - 1.
    EXPECT_EQ(Grid().Rows(), listed);
    EXPECT_EQ(LineCount(), listed - 1);
    // 0 means that the record is on no line, as lines count from 1.
    EXPECT_EQ(LineOfRecord(gone1), 0);

    ui->files.push_back(tmp.file("sheet.txt"));
    Table().ChildCommands().Run("File", 1);
    const std::string exported = tmp.read("sheet.txt");
    EXPECT_EQ(exported, GridFileText(FlexGridSheet(Grid())));
    // A tab follows the last heading too.
    EXPECT_EQ(exported.substr(0, exported.find("\r\n")), "DBINDEX\tSAMPLEID\tCa\tCl\tMg\t");
    EXPECT_NE(exported.find("NEW-WELL\t12.5\t"), std::string::npos);
    // A row starts with its DBINDEX, so the search ties the number to a line start and a tab. A
    // bare number could match some value.
    EXPECT_EQ(exported.find("\r\n" + std::to_string(gone1) + "\t"), std::string::npos);
    qobject_cast<QMdiSubWindow*>(Table().parentWidget())->setGeometry(450, 10, 900, 380);
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "spreadsheet.png");

    qobject_cast<QMdiSubWindow*>(Table().parentWidget())->close();
    QApplication::processEvents();
    EXPECT_EQ(frmTable::Loaded(), nullptr);
    EXPECT_EQ(frmTableSettings::Loaded(), nullptr);
    EXPECT_FALSE(Shell().Menus.SpreadsheetOpen);
}

// Spreadsheet Settings over a maximised spreadsheet opens at its own size, centred over the main
// window, and the spreadsheet stays maximised under it.
TEST_F(SpreadsheetWindow, SettingsOpenCentredOverAMaximisedSpreadsheet) {
    main->resize(760, 560);
    QApplication::processEvents();
    ASSERT_TRUE(mnu_Records_Click(3));
    Dialog().cmdOK->click();
    QApplication::processEvents();
    ASSERT_NE(frmTable::Loaded(), nullptr);
    auto* sheet = qobject_cast<QMdiSubWindow*>(Table().parentWidget());
    ASSERT_NE(sheet, nullptr);
    sheet->showMaximized();
    QApplication::processEvents();

    Table().ChildCommands().Run("File", 2);
    QApplication::processEvents();
    auto* frame = qobject_cast<QMdiSubWindow*>(Dialog().parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), frame);
    // By default an MDI area hands the maximised state of one window on to the next one activated.
    // Hence both checks: the dialog must not take it over, and the sheet must not lose it.
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->size(), frame->minimumSize()) << "its own size";
    EXPECT_TRUE(sheet->isMaximized());
    const QPoint centre = frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() / 2));
    // A few pixels are allowed because the centre of an odd width or height is rounded.
    EXPECT_LE((centre - main->frameGeometry().center()).manhattanLength(), 3);
}

TEST_F(SpreadsheetWindow, SaveWritesTheSettingsAndLoadNeverChangesTheFileItReads) {
    ASSERT_TRUE(mnu_Records_Click(3));
    Columns({"Ca", "Cl"});
    Dialog().TB[0]->setText("2");
    Dialog().CB_Unit->setCurrentIndex(2);
    // The name has no extension; the dialog adds ".rpt" in lower case.
    ui->files.push_back(tmp.file("mine"));
    Dialog().cmdSave->click();
    EXPECT_EQ(ui->fileRequests.back().title, "Save Settings...");
    EXPECT_EQ(ui->fileRequests.back().filterIndex, 2);
    // Saving also makes the new file the current settings file.
    EXPECT_EQ(Database().SheetSettingsPath, tmp.file("mine.rpt"));
    // The 2 is the text of the first box and the 3 is meq/l, whose index 2 in the box is stored
    // counting from 1.
    EXPECT_EQ(tmp.read("mine.rpt"), SheetSettingsBytes({2, 1, 3, {Code("Ca"), Code("Cl")}}));

    // The template picked by mistake: a message, the defaults, and the file as it was.
    const std::string mask = tmp.file(std::string(demo::DemoBaseName) + ".MSK");
    const std::string before = tmp.read(std::string(demo::DemoBaseName) + ".MSK");
    ui->files.push_back(mask);
    Dialog().cmdLoad->click();
    EXPECT_EQ(ui->fileRequests.back().title, "Load Settings...");
    ASSERT_EQ(ui->texts().size(), 1u);
    EXPECT_EQ(ui->texts()[0].rfind("Error occurred in config file: ", 0), 0u);
    EXPECT_EQ(tmp.read(std::string(demo::DemoBaseName) + ".MSK"), before);
    // After the failed load the list is back to the full set of parameters, not the two columns
    // chosen before.
    EXPECT_EQ(static_cast<int>(Dialog().ColumnNames().size()), Database().ParameterCount);
    EXPECT_EQ(Dialog().TB[0]->text(), "1");

    ui->files.push_back(tmp.file("mine.rpt"));
    Dialog().cmdLoad->click();
    // The defaults were in the dialog just before, so these columns, the unit and the 2 can only
    // have come from the file.
    EXPECT_EQ(Dialog().ColumnNames(), (std::vector<std::string>{"Ca", "Cl"}));
    EXPECT_EQ(Dialog().CB_Unit->currentText(), "meq/l");
    EXPECT_EQ(Dialog().TB[0]->text(), "2");
}

TEST_F(SpreadsheetWindow, TheColumnListTakesDropsAndMovesAndRemovesRows) {
    ASSERT_TRUE(mnu_Records_Click(3));
    Columns({"Ca", "Cl"});
    FlexGrid& list = *Dialog().grd_SelPar;
    // Makes the list tall enough to leave free space below its names, where the second drop has to
    // land.
    list.resize(list.width(), 300);
    auto drop = [&list](const QPoint& at) {
        // Two names per drop tell replacing from appending.
        std::unique_ptr<QMimeData> data(ParameterMimeData({"Mg", "Na"}));
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    };
    // Onto a name: the last dropped name stays there. Beside the names: each is appended.
    drop(list.visualRect(list.Model().CellIndex(2, 1)).center());
    drop({list.viewport()->width() - 2, list.viewport()->height() - 2});
    // On Cl, Mg is written first and Na over it, giving Ca, Na. The drop in the free space then
    // adds Mg and Na.
    EXPECT_EQ(Dialog().ColumnNames(), (std::vector<std::string>{"Ca", "Na", "Mg", "Na"}));
    // Column 0 numbers the rows, and an appended row gets its number too.
    EXPECT_EQ(list.TextMatrix(4, 0), "4");

    list.SetRow(1);
    // Moves the first row down one place, giving Na, Ca, Mg, Na. The current row follows the moved
    // name.
    Dialog().cmdOrder[0]->click();
    EXPECT_EQ(list.Row(), 2);
    list.SetRow(2);
    list.SetCol(1);
    list.SetRowSel(4);
    Dialog().cmdRemove->click();
    // Rows 2 to 4 are removed in one go. The Na that remains is the one the move had brought to
    // the top; without the move Ca would be left.
    EXPECT_EQ(Dialog().ColumnNames(), (std::vector<std::string>{"Na"}));
    EXPECT_EQ(list.Col(), 2);
    Dialog().cmdRemove->click();  // parked in the hidden column: nothing
    // Back on the name column, so that the next click does reach the rule about the last row.
    list.SetCol(1);
    Dialog().cmdRemove->click();  // the last row stays
    EXPECT_EQ(Dialog().ColumnNames(), (std::vector<std::string>{"Na"}));
}

}  // namespace
}  // namespace tembrel
