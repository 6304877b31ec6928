// The entry screen in the main window, over the demo database, used as a user uses it: a
// double-click on a sample, typing, the unit buttons, the step buttons, New and Quit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "RenderCheck.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "Screenshot.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "platform/ui/FlexGrid.h"
#include "records/EntryScreen.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/ui/EntryScreenHost.h"
#include "records/ui/RecordListBox.h"
#include "records/ui/frmInputScreen.h"
#include "records/ui/frmRecList.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

// Drives the entry screen through Qt events, menu commands and toolbar clicks, then checks both
// what the widgets show and what the global tables hold. Each test gets its own demo database in a
// temporary folder, a main window with the record list, and a link through which the list and
// menus open the entry screen. The scripted interface supplies the answers to questions and keeps
// the messages, so a test must queue an answer before the action that asks. The screen itself is
// found through frmInputScreen::Loaded, which is null while none is open.
class EntryScreenWindow : public ::testing::Test {
protected:
    // The tables are reset again after the demo database is built, so opening the file does not
    // start from what the build left in them. The messages are cleared last, so a test sees only
    // those it caused itself.
    void SetUp() override {
        testing::ResetProgramTables();
        ResetListBox();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
        main = std::make_unique<frmMainMDI>();
        list = frmRecList::Create(*main->mdiArea());
        entry.emplace(MakeEntryScreenLink(*main->mdiArea()));
        main->resize(1400, 900);
        main->show();
        testing::ShowOpenDatabase();
        QApplication::processEvents();
        ui->messages.clear();
    }
    // The entry link was made from the main window's MDI area, so it goes before the window does.
    void TearDown() override {
        entry.reset();
        main.reset();
        ResetListBox();
        testing::ResetProgramTables();
    }

    // A double-click on line p of the record list.
    void DoubleClick(int p) {
        RecordListBox& box = *list->Reclist();
        const QPoint at = box.visualRect(box.model()->index(p - 1, 0)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
            // The buttons argument is the state after the event: on a release the left button is
            // no longer held.
            QMouseEvent event(type, at, box.viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box.viewport(), &event);
        }
        QApplication::processEvents();
    }
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack.
    static void Key(QWidget& target, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&target, &release);
    }
    // Valid only while the screen is open, since Loaded is dereferenced unchecked; tests assert
    // that it is not null first.
    static frmInputScreen& Screen() { return *frmInputScreen::Loaded(); }
    static int Code(const char* name) { return WellKnownCode(name); }
    // Types text into the value cell of a parameter as a user does: the first key opens the
    // editor, Enter writes the cell.
    static void TypeInto(int code, const QString& text) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        int g = 0, r = 0;
        ASSERT_TRUE(EntryCellOf(code, g, r));
        FlexGrid& grid = *Screen().Grid(g);
        // Grids 0 to 5 lie on the first tab and the later ones on the second; the tab must be in
        // front before its grid can take the focus.
        Screen().SSTab1()->setCurrentIndex(g <= 5 ? 0 : 1);
        grid.setFocus();
        grid.SetRow(r);
        grid.SetCol(1);
        // The grid gets only the first character, enough to open the editor. setText then replaces
        // the whole content, so "5000" does not become "55000".
        Key(grid, Qt::Key_unknown, text.left(1));
        ASSERT_TRUE(Screen().Text1()->isVisible());
        Screen().Text1()->setText(text);
        Key(*Screen().Text1(), Qt::Key_Return);
        QApplication::processEvents();
    }
    static std::string Shown(int code) {
        int g = 0, r = 0;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. If the code has no cell, g and r stay 0 and a heading is returned.
        EXPECT_TRUE(EntryCellOf(code, g, r));
        return Screen().Grid(g)->TextMatrix(r, 1);
    }

    // Declared first and so destroyed last: the folder outlives the windows that work on its
    // files.
    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    std::unique_ptr<frmMainMDI> main;
    // Not owned here: it sits in the main window's MDI area and must not be used once main is
    // reset.
    frmRecList* list = nullptr;
    // Optional because the link needs the MDI area, which exists only from SetUp on.
    std::optional<EntryScreenSlot::Scope<>> entry;
};

TEST_F(EntryScreenWindow, ANewUserEditsASampleInMeqPerLitreAndTheListFollows) {
    const int line = 2;
    // Line and record numbers are different things; the record number is kept to find the same
    // sample again after moving away.
    const int n = RecordOfLine(line);
    DoubleClick(line);
    ASSERT_NE(frmInputScreen::Loaded(), nullptr);
    EXPECT_EQ(Database().CurrentRecord, n);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), &Screen());
    EXPECT_EQ(GraphMode(), "EDIT");
    EXPECT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::EntryScreen));
    EXPECT_TRUE(Screen().windowTitle().startsWith("Sample "));
    EXPECT_EQ(Screen().Grid(2)->TextMatrix(0, 1), "mg/l");

    main->tlbMain_ButtonClick("meqpl");
    EXPECT_TRUE(Screen().UnitItem(3)->isChecked());
    EXPECT_EQ(Screen().Grid(3)->TextMatrix(0, 1), "meq/l");
    EXPECT_EQ(FindToolbarButton("meqpl")->Value, 1);
    EXPECT_EQ(FindToolbarButton("mgpl")->Value, 0);

    // 5000 meq/l of calcium outweighs every other cation of the sample.
    TypeInto(Code("Ca"), "5000");
    EXPECT_EQ(Shown(Code("Ca")), "5000.");
    Screen().cmd(2)->click();  // ">" saves the changed record and moves on
    EXPECT_NE(Database().CurrentRecord, n);
    Screen().cmd(1)->click();  // "<"
    ASSERT_EQ(Database().CurrentRecord, n);
    EXPECT_EQ(Shown(Code("Ca")), "5000.");
    // The table holds mg/l whatever unit the screen shows: 5000 meq/l at charge 2 is 2500 mmol/l,
    // times 40.078 gives 100195 mg/l.
    EXPECT_FLOAT_EQ(Element(n, Code("Ca")), 5000 * 40.078f / 2);
    const std::string& line2 = Records().RecordTable[n].ListText();
    EXPECT_NE(line2.find("Ca-"), std::string::npos) << line2;
    testing::SaveScreenshot(*main, tmp, "entry-screen.png");

    // New sets the changed flag, so Quit asks.
    Screen().ChildCommands().Run("Record", 1);
    ui->answers = {vbNo};
    Screen().cmd(5)->click();
    QApplication::processEvents();
    // Exactly one message in the whole test, so saving with ">" asked nothing.
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Save changes to record ?"});
    EXPECT_EQ(frmInputScreen::Loaded(), nullptr);
    EXPECT_EQ(GraphMode(), "");
}

// The contrast of the darkest and the lightest colour in a cell (1 to 21): the text of a cell
// can be read from about 4.5 on.
double CellContrast(const QImage& image, const QRect& cell) {
    // The relative luminance of WCAG: each sRGB channel is made linear, then weighted, green most.
    // A channel of 0.5 becomes about 0.21.
    auto luminance = [](QColor c) {
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // Each starts at the opposite end, so the first pixel sets both.
    double darkest = 1, lightest = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const double l = luminance(image.pixelColor(x, y));
            darkest = std::min(darkest, l);
            lightest = std::max(lightest, l);
        }
    // Black and white give 1.05 / 0.05 = 21, a single flat colour gives 1.
    return (lightest + 0.05) / (darkest + 0.05);
}

// In a text cell the background normally covers more pixels than the letters, so this finds the
// background colour. The cell must hold at least one pixel, or there is no element to return.
QRgb MostCommonColour(const QImage& image, const QRect& cell) {
    std::map<QRgb, int> counts;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ++counts[image.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The current cell of a grid, where the screen opens, is drawn in the selection colours with the
// selection's text colour: the site of the sample can be read, with the grid and without the focus.
TEST_F(EntryScreenWindow, TheCurrentCellOfAGridCanBeRead) {
    DoubleClick(1);
    ASSERT_NE(frmInputScreen::Loaded(), nullptr);
    FlexGrid& grid = *Screen().Grid(0);
    ASSERT_EQ(grid.Row(), 1);
    ASSERT_EQ(grid.Col(), 1);
    // An empty cell would have no text to measure.
    ASSERT_FALSE(grid.Text().empty());
    // Three pixels are cut from every side so that lines at the cell's edge do not count as text
    // or background.
    const QRect cell = grid.CellRect().adjusted(3, 3, -3, -3);
    // The pass without setFocus comes first, because nothing in the loop takes the focus away
    // again.
    for (bool focused : {false, true}) {
        if (focused) grid.setFocus();
        QApplication::processEvents();
        const QImage image = grid.grab().toImage();
        EXPECT_GT(CellContrast(image, cell), 4.5) << (focused ? "with the focus" : "without the focus");
        EXPECT_EQ(MostCommonColour(image, cell), grid.palette().color(QPalette::Highlight).rgb());
    }
    // Only the strip from the top of the grid to 40 pixels below the current cell is compared with
    // the reference picture.
    const QImage top = grid.grab(QRect(0, 0, grid.width(), grid.CellRect().bottom() + 40)).toImage();
    EXPECT_TRUE(testing::LooksLike(top, "entry-screen-current-cell", tmp, testing::RenderTolerance, 0.03));
}

TEST_F(EntryScreenWindow, ShowsTheNineGridsTheCalculatedGridAndItsMenus) {
    ASSERT_TRUE(mnu_Records_Click(2));  // Records > Edit on the focus line
    ASSERT_NE(frmInputScreen::Loaded(), nullptr);
    EXPECT_EQ(Screen().objectName(), "frmInputScreen");
    EXPECT_EQ(Screen().DocType(), 6);
    const char* titles[] = {"Header", "Physical Parameters", "Cations", "Anions", "Uncharged Compounds",
                            "Varia", "General Parameters", "Sat. Indices", "Activities"};
    for (int g = 0; g < 9; ++g) {
        EXPECT_EQ(Screen().Grid(g)->TextMatrix(0, 0), titles[g]);
        EXPECT_GE(Screen().Grid(g)->Rows(), 100);
        EXPECT_EQ(Screen().Grid(g)->Cols(), 2);
    }
    EXPECT_EQ(Screen().Grid(7)->TextMatrix(0, 1), "log(IAP/KT)");
    EXPECT_EQ(Screen().Grid(8)->TextMatrix(0, 1), "-log(M)");
    // Row 0 is the heading, so the first parameter of a group stands in row 1; grid 2 shows
    // parameter group 2.
    EXPECT_EQ(Screen().Grid(2)->TextMatrix(1, 0), Database().Parameters[Database().ParameterGroups[2].First].Label);
    EXPECT_EQ(Screen().grd_calc()->Rows(), 40);
    EXPECT_EQ(Screen().grd_calc()->Cols(), 8);
    const QStringList tabs = {Screen().SSTab1()->tabText(0), Screen().SSTab1()->tabText(1), Screen().SSTab1()->tabText(2)};
    EXPECT_EQ(tabs, (QStringList{"Measured values", "Modeled values", "Calculated values"}));

    QStringList bar;
    for (QMenu* menu : Screen().ChildMenus()) bar << menu->title();
    EXPECT_EQ(bar, (QStringList{"&Record", "&Edit", "&Unit", "&Calculate", "&Window", "&Help"}));
    EXPECT_EQ(Screen().ChildMenus()[0]->actions()[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    // mol/l leaves the three unit buttons as they were.
    main->tlbMain_ButtonClick("mmolpl");
    Screen().UnitItem(4)->trigger();
    EXPECT_TRUE(Screen().UnitItem(4)->isChecked());
    EXPECT_EQ(FindToolbarButton("mmolpl")->Value, 1);
}

TEST_F(EntryScreenWindow, TheDeleteKeyAndTheBoxesMarkTheRecordChangedAndClosingSelectsItsLine) {
    DoubleClick(3);
    const int n = Database().CurrentRecord;
    // Opening a record must leave the flag clear, or the check after the Delete key would prove
    // nothing.
    EXPECT_FALSE(EntryScreenData().Changed);
    int g = 0, r = 0;
    ASSERT_TRUE(EntryCellOf(Code("Na"), g, r));
    FlexGrid& grid = *Screen().Grid(g);
    grid.setFocus();
    grid.SetRow(r);
    grid.SetCol(1);
    Key(grid, Qt::Key_Delete);
    EXPECT_EQ(grid.TextMatrix(r, 1), "");
    EXPECT_TRUE(EntryScreenData().Changed);

    // Looking at the record list and coming back keeps the change.
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Screen().parentWidget()));
    EXPECT_TRUE(EntryScreenData().Changed);

    EditRecord(n);
    Screen().CB_OnePerSite()->click();
    EXPECT_TRUE(EntryScreenData().Changed);
    ui->answers = {vbNo};
    Screen().ChildCommands().Run("Record", 11);
    QApplication::processEvents();
    EXPECT_EQ(frmInputScreen::Loaded(), nullptr);
    // The line is selected even though the answer was No: closing selects it whether or not the
    // change is saved.
    EXPECT_TRUE(LineSelected(LineOfRecord(n)));
}

TEST_F(EntryScreenWindow, RecordsNewOpensTheScreenOnAFreshUnlistedRecord) {
    // Counted before the command, since the new record is added at the end and must get the next
    // number.
    const int records = RecordCount();
    ASSERT_TRUE(mnu_Records_Click(1));
    ASSERT_NE(frmInputScreen::Loaded(), nullptr);
    const int n = Database().CurrentRecord;
    EXPECT_EQ(n, records + 1);
    // Lines count from 1, so 0 means that the record has no line in the list.
    EXPECT_EQ(LineOfRecord(n), 0);
    EXPECT_TRUE(EntryScreenData().Changed);
    EXPECT_EQ(Screen().windowTitle(), "Sample " + QString::number(n));
    EXPECT_EQ(Screen().Grid(0)->TextMatrix(1, 1), "");

    // Saved from the toolbar, it is listed.
    main->tlbMain_ButtonClick("save");
    // Saving gives the record its line and clears the changed flag.
    EXPECT_GT(LineOfRecord(n), 0);
    EXPECT_FALSE(EntryScreenData().Changed);
}

}  // namespace
}  // namespace tembrel
