// Reports > General on the demo database as a user meets it: a report window for the sample the
// list stands on, stepping through the samples, saving and printing the report, and the entry
// screen's "Calculated values" tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <optional>

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "SampleDatabases.h"
#include "ScopedParameterCodes.h"
#include "ScopedEnvironment.h"
#include "Screenshot.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "platform/TextPrinter.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ProgramPrinter.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"
#include "records/ui/EntryScreenHost.h"
#include "records/ui/TextScreens.h"
#include "records/ui/frmInputScreen.h"
#include "records/ui/frmRecList.h"
#include "records/ui/frmTextScrType.h"
#include "reports/ui/ChemistryReports.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

// Builds the demo database in a temporary folder, puts the program's main window on it, and then
// acts through the menu handlers and button clicks. Results are read from window titles, report
// text, grid cells and files. The list, the database and the shell settings are program-wide, so
// the fixture resets tables and list box before and after a test. File and printer questions are
// answered from lists in the scripted UI, which have to be filled before the click that asks.
// ActiveReport looks at the subwindow active at that moment, so it is called after the command
// that opens the report.
class GeneralReportWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Printing goes through the scratch file of the program folder.
        std::filesystem::create_directories(tmp.path() / "Tembrel");
        testing::ResetProgramTables();
        ResetListBox();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        // The tables are reset a second time because building the demo database runs in this same
        // process. The finished file is then opened from a fresh state, whatever the build left in
        // the program-wide tables.
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
        Shell().Program.ReportPath = tmp.file("UNTITLED.TXT");
        main = std::make_unique<frmMainMDI>();
        frmRecList::Create(*main->mdiArea());
        entry.emplace(MakeEntryScreenLink(*main->mdiArea()));
        reports.emplace();
        main->resize(1200, 860);
        main->show();
        testing::ShowOpenDatabase();
        QApplication::processEvents();
        // Messages raised while the database was opened and shown are dropped here, so that a test
        // expecting an empty message list judges only its own actions.
        ui->messages.clear();
    }
    void TearDown() override {
        EmptyTextWindows();
        // The reverse of the order in SetUp. The entry screen link was made with the main window's
        // MDI area, so it is released while that window still exists; the text windows are emptied
        // before either goes.
        reports.reset();
        entry.reset();
        main.reset();
        ResetListBox();
        testing::ResetProgramTables();
    }
    frmTextScrType* ActiveReport() const {
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        return sub ? qobject_cast<frmTextScrType*>(sub->widget()) : nullptr;
    }
    static std::string Text(frmTextScrType& w) { return w.TB_Screen->toPlainText().toStdString(); }
    // Searches the list by sample name and gives its line, counted from 1, or 0 if no line has it.
    // The captions are trimmed before comparing, so a test passes the name without its padding.
    static int LineOf(std::string_view id) {
        for (int p = 1; p <= LineCount(); ++p)
            if (TrimBlanks(GetSampleCaption(RecordOfLine(p))) == id) return p;
        return 0;
    }

    // Members are constructed from top to bottom and destroyed in reverse. The folder comes first
    // because the next member takes its path, and it outlives everything below that may still use
    // files in it.
    testing::TempFolder tmp;
    testing::ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", PathText(tmp.path())};
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    ListGraphSlot::Scope<testing::NotingGraphs> graphs{std::make_unique<testing::NotingGraphs>()};
    TextScreenSlot::Scope<> screens{MakeTextScreens()};
    TextPrinterSlot::Scope<> printer{std::make_unique<QtTextPrinter>()};
    std::unique_ptr<frmMainMDI> main;
    std::optional<EntryScreenSlot::Scope<>> entry;
    std::optional<ChemistryReports> reports;
};

TEST_F(GeneralReportWindow, EachSampleGetsItsWindowAndTheWindowStepsThroughTheList) {
    for (int p = 1; p <= LineCount(); ++p) {
        SetFocusLine(p);
        ASSERT_TRUE(mnu_Report_Click(6));
        frmTextScrType* window = ActiveReport();
        ASSERT_NE(window, nullptr) << p;
        const int n = RecordOfLine(p);
        EXPECT_EQ(window->windowTitle().toStdString(), "General Information:" + GetSampleID(n));
        EXPECT_EQ(window->Document().DocType(), doc_type::OneSample);
        EXPECT_EQ(window->Document().Filename(), tmp.file("UNTITLED.TXT"));
        // Searching backwards from position 0 can match only at position 0, so a result of 0 means
        // that the text begins with this string. Any other result means that it does not.
        EXPECT_EQ(Text(*window).rfind("\n   SampleID                 : " + GetSampleCaption(n), 0), 0u) << p;
        EXPECT_FALSE(window->cmd[2]->isHidden());
    }
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), LineCount() + 1);  // and the record list
    EXPECT_TRUE(ui->messages.empty());

    SetFocusLine(1);
    ASSERT_TRUE(mnu_Report_Click(6));
    frmTextScrType* window = ActiveReport();
    window->cmd[2]->click();  // ">"
    const int second = RecordOfLine(2);
    EXPECT_EQ(window->windowTitle().toStdString(), "General Information: " + GetSampleCaption(second));
    EXPECT_EQ(Text(*window).rfind("\n   SampleID                 : " + GetSampleCaption(second), 0), 0u);
    window->cmd[1]->click();  // "<"
    EXPECT_EQ(Text(*window).rfind("\n   SampleID                 : " + GetSampleCaption(RecordOfLine(1)), 0), 0u);
    window->cmd[3]->click();  // ">>"
    EXPECT_EQ(Database().CurrentRecord, RecordOfLine(LineCount()));
    // The scratch file ends its lines with CR LF, while the text taken from the window has a bare
    // LF, hence the different opening from the checks above.
    EXPECT_EQ(testing::ReadFileBytes(tmp.file("UNTITLED.TXT")).rfind("\r\n   SampleID", 0), 0u);
}

TEST_F(GeneralReportWindow, TheSeawaterReportIsSavedAndPrinted) {
    SetFocusLine(LineOf("SW-REF-S35"));
    ASSERT_TRUE(mnu_Report_Click(6));
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "General Information:SW-REF-S35          ");
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "general_report_seawater.png");

    ui->files = {tmp.file("seawater.txt")};
    window->cmd[5]->click();  // "&Save" asks for a name: the program chose the scratch file
    EXPECT_EQ(testing::ReadFileBytes(tmp.file("seawater.txt")), testing::ReadFileBytes(tmp.file("UNTITLED.TXT")));

    QPrinter& qprinter = ProgramPrinter();
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(QString::fromStdString(tmp.file("seawater.pdf")));
    ui->printers = {true};
    window->cmd[6]->click();
    // ProgramPrinter hands out a reference to a printer that outlasts this test. Its file name and
    // format are put back so that later printing does not go into this PDF.
    qprinter.setOutputFileName({});
    qprinter.setOutputFormat(QPrinter::NativeFormat);
    const std::string pdf = testing::ReadFileBytes(tmp.file("seawater.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GeneralReportWindow, TheEntryScreenShowsTheCalculatedValues) {
    const int n = RecordOfLine(LineOf("RIVER-WORLD-MEAN"));
    SetFocusLine(LineOf("RIVER-WORLD-MEAN"));
    ASSERT_TRUE(mnu_Records_Click(2));  // Records > Edit
    QApplication::processEvents();
    frmInputScreen* screen = frmInputScreen::Loaded();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Database().CurrentRecord, n);
    FlexGrid& grid = *screen->grd_calc();
    EXPECT_EQ(grid.TextMatrix(0, 0), "Watertype");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Ca-Mg-HCO3");
    EXPECT_EQ(grid.TextMatrix(1, 0), "Sum of Anions (meq/l)");
    // Column 0 holds the labels and column 1 the values, both as formatted text, so the comparison
    // also fixes the number of decimals.
    EXPECT_EQ(grid.TextMatrix(1, 1), "1.43");
    EXPECT_EQ(grid.TextMatrix(3, 1), "0.6%");
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
