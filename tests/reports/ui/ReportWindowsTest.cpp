// The chemistry reports on the demo database as a user meets them: a report window for the sample
// the list stands on, stepping through the samples, saving and printing a report, the listing of
// the selected samples, and the entry screen's "Calculated values" tab and Record > Print.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <functional>
#include <optional>

#include <QGroupBox>
#include <QLineEdit>
#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "SampleDatabases.h"
#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "Screenshot.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "database/SettingsRecords.h"
#include "platform/TextPrinter.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ProgramPrinter.h"
#include "records/EntryScreenCommands.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"
#include "records/ui/EntryScreenHost.h"
#include "records/ui/RecordListBox.h"
#include "records/ui/TextScreens.h"
#include "records/ui/frmInputScreen.h"
#include "records/ui/frmRecList.h"
#include "records/ui/frmTextScrType.h"
#include "reports/ui/ChemistryReports.h"
#include "reports/ui/frmCompareSamples.h"
#include "reports/ui/frmMix.h"
#include "reports/ui/frmStatInput.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

// Works the report commands from menu click to finished window: a command opens either a report or
// a form, the form is filled in through its widgets, and its button produces the report that
// ActiveReport then finds. The forms and the reports share the record list and its selection,
// which the tests set beforehand and check afterwards. Saving an average or a mixture adds records
// and list lines, so counts and lines taken before such a run are not valid after it. Answers for
// file and printer questions are queued in the scripted UI before the click that needs them.
class ReportWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Printing goes through the scratch file of the program folder.
        std::filesystem::create_directories(tmp.path() / "Tembrel");
        testing::ResetProgramTables();
        ResetListBox();
        ASSERT_TRUE(demo::MakeDemoDatabase(PathText(tmp.path())));
        // Building the demo database uses this process too, so the tables are reset again before
        // the file is opened. Opening then does not depend on what the build left behind.
        testing::ResetProgramTables();
        testing::OpenBuiltDatabase(tmp.file(std::string(demo::DemoBaseName) + ".QX3"));
        Shell().Program.ReportPath = tmp.file("UNTITLED.TXT");
        main = std::make_unique<frmMainMDI>();
        frmRecList::Create(*main->mdiArea());
        // The entry screen link takes the main window's MDI area, so the window has to exist
        // first. That is why this scope is an optional filled here and not a plain member like the
        // slots above it.
        entry.emplace(MakeEntryScreenLink(*main->mdiArea()));
        reports.emplace();
        main->resize(1200, 860);
        main->show();
        testing::ShowOpenDatabase();
        QApplication::processEvents();
        ui->messages.clear();
    }
    void TearDown() override {
        // Taking down runs against the order of SetUp: text windows, reports and entry screen link
        // go while the main window and its MDI area are still there, and only then is the window
        // destroyed.
        EmptyTextWindows();
        reports.reset();
        entry.reset();
        main.reset();
        ResetListBox();
        testing::ResetProgramTables();
    }
    // Gives null both when no subwindow is active and when the active one holds something other
    // than a report, such as the record list or a form. A non-null result therefore also shows
    // that the command brought a report to the front.
    frmTextScrType* ActiveReport() const {
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        return sub ? qobject_cast<frmTextScrType*>(sub->widget()) : nullptr;
    }
    static std::string Text(frmTextScrType& w) { return w.TB_Screen->toPlainText().toStdString(); }
    // Lines count from 1, which leaves 0 free to mean that the sample is not listed. Combo boxes
    // count from 0, so the tests below subtract 1 from this result to choose a sample.
    static int LineOf(std::string_view id) {
        for (int p = 1; p <= LineCount(); ++p)
            if (TrimBlanks(GetSampleCaption(RecordOfLine(p))) == id) return p;
        return 0;
    }

    testing::TempFolder tmp;
    // The variable points into the temporary folder and is set before SetUp runs, because members
    // are constructed first. The folder itself is declared above it, so its path is ready here and
    // it is removed last.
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

TEST_F(ReportWindows, EachSampleGetsItsWindowAndTheWindowStepsThroughTheList) {
    for (int p = 1; p <= LineCount(); ++p) {
        SetFocusLine(p);
        ASSERT_TRUE(mnu_Report_Click(6));
        frmTextScrType* window = ActiveReport();
        ASSERT_NE(window, nullptr) << p;
        const int n = RecordOfLine(p);
        EXPECT_EQ(window->windowTitle().toStdString(), "General Information:" + GetSampleID(n));
        EXPECT_EQ(window->Document().DocType(), doc_type::OneSample);
        EXPECT_EQ(window->Document().Filename(), tmp.file("UNTITLED.TXT"));
        EXPECT_EQ(Text(*window).rfind("\n   SampleID                 : " + GetSampleCaption(n), 0), 0u) << p;
        EXPECT_FALSE(window->cmd[2]->isHidden());
    }
    // Opening a report for another sample must not reuse the window of the one before: with 10
    // lines there have to be 10 report windows and the list, 11 in all.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), LineCount() + 1);  // and the record list
    EXPECT_TRUE(ui->messages.empty());

    SetFocusLine(1);
    ASSERT_TRUE(mnu_Report_Click(6));
    frmTextScrType* window = ActiveReport();
    window->cmd[2]->click();  // ">"
    const int second = RecordOfLine(2);
    // After a step the title is composed differently from the one at opening: a blank follows the
    // colon and the sample caption replaces the sample ID.
    EXPECT_EQ(window->windowTitle().toStdString(), "General Information: " + GetSampleCaption(second));
    EXPECT_EQ(Text(*window).rfind("\n   SampleID                 : " + GetSampleCaption(second), 0), 0u);
    window->cmd[1]->click();  // "<"
    EXPECT_EQ(Text(*window).rfind("\n   SampleID                 : " + GetSampleCaption(RecordOfLine(1)), 0), 0u);
    window->cmd[3]->click();  // ">>"
    EXPECT_EQ(Database().CurrentRecord, RecordOfLine(LineCount()));
    EXPECT_EQ(testing::ReadFileBytes(tmp.file("UNTITLED.TXT")).rfind("\r\n   SampleID", 0), 0u);
}

TEST_F(ReportWindows, TheSeawaterReportIsSavedAndPrinted) {
    SetFocusLine(LineOf("SW-REF-S35"));
    ASSERT_TRUE(mnu_Report_Click(6));
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "General Information:SW-REF-S35          ");
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "general_report_seawater.png");

    // The name is queued before the click because the save question takes its answer from this
    // list. The copy must then match the scratch file byte for byte, line ends included.
    ui->files = {tmp.file("seawater.txt")};
    window->cmd[5]->click();  // "&Save" asks for a name: the program chose the scratch file
    EXPECT_EQ(testing::ReadFileBytes(tmp.file("seawater.txt")), testing::ReadFileBytes(tmp.file("UNTITLED.TXT")));

    QPrinter& qprinter = ProgramPrinter();
    qprinter.setOutputFormat(QPrinter::PdfFormat);
    qprinter.setOutputFileName(QString::fromStdString(tmp.file("seawater.pdf")));
    ui->printers = {true};
    window->cmd[6]->click();
    // The printer object is shared by the whole program, so the file name and format set for this
    // test are undone before the result is read. Otherwise a later print would still be directed
    // to the PDF.
    qprinter.setOutputFileName({});
    qprinter.setOutputFormat(QPrinter::NativeFormat);
    const std::string pdf = testing::ReadFileBytes(tmp.file("seawater.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportWindows, TheEntryScreenShowsTheCalculatedValues) {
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
    EXPECT_EQ(grid.TextMatrix(1, 1), "1.43");
    EXPECT_EQ(grid.TextMatrix(3, 1), "0.6%");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportWindows, TheReportsOfOneSampleOpenWithTheirCaptionsAndStep) {
    Chemistry().Thermometers.Init();  // what a new settings file holds
    BuildRecList();                   // which offers Reports > Geothermometers
    // The lambdas capture nothing and so convert to plain function pointers. A null opening marks
    // the report that begins with the record's own list text, which differs from sample to sample
    // and cannot be written as a constant.
    struct Item {
        int index;
        std::string (*caption)(int n);
        const char* opening;  // how the report begins
    };
    const Item items[] = {
        {8, [](int n) { return "Water Quality Regulations:" + GetSampleID(n); }, "\n   SampleID"},
        {3, [](int n) { return "Chemical Thermometers: sample " + std::to_string(n); }, nullptr},
        {7, [](int n) { return "Isotopes:" + GetSampleID(n); }, "\n   SampleID"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.index);
        SetFocusLine(1);
        ASSERT_TRUE(mnu_Report_Click(item.index));
        frmTextScrType* window = ActiveReport();
        ASSERT_NE(window, nullptr);
        const int first = RecordOfLine(1), second = RecordOfLine(2);
        EXPECT_EQ(window->windowTitle().toStdString(), item.caption(first));
        EXPECT_EQ(window->Document().DocType(), doc_type::OneSample);
        const std::string opening = item.opening ? item.opening : TrimBlanks(Records().RecordTable[first].ListText());
        EXPECT_EQ(Text(*window).rfind(opening, 0), 0u) << Text(*window);
        window->cmd[2]->click();  // ">"
        EXPECT_EQ(Database().CurrentRecord, second);
        // The stepping captions the record with its sample caption.
        EXPECT_NE(window->windowTitle().toStdString().find(GetSampleCaption(second)), std::string::npos);
        // The report with a null opening has to begin with the list text of the second record,
        // which proves that the text was rebuilt and not only the title. The other two begin alike
        // for any sample, so there the second sample's caption is looked for inside the text.
        if (!item.opening) EXPECT_EQ(Text(*window).rfind(TrimBlanks(Records().RecordTable[second].ListText()), 0), 0u);
        else EXPECT_NE(Text(*window).find(GetSampleCaption(second)), std::string::npos);
        window->cmd[1]->click();  // "<"
        EXPECT_EQ(Database().CurrentRecord, first);
    }
    EXPECT_TRUE(ui->messages.empty());

    SetFocusLine(LineOf("SPRING-PERENNIAL"));
    ASSERT_TRUE(mnu_Report_Click(3));
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "geothermometer_report_spring.png");
    EXPECT_NE(Text(*ActiveReport()).find("Quartz                       71"), std::string::npos);
}

TEST_F(ReportWindows, DataListsTheSelectedSamplesInAPrintRecordsWindow) {
    // Each call covers a range of one line. Both samples are expected in the listing, so the
    // second call has to leave the line selected by the first one as it is.
    for (int line : {LineOf("SW-REF-S35"), LineOf("RIVER-WORLD-MEAN")}) SelectLines(line, line, true);
    ASSERT_TRUE(mnu_Report_Click(11));
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Print Records...");
    EXPECT_EQ(window->Document().DocType(), doc_type::Listing);
    const std::string text = Text(*window);
    EXPECT_EQ(text.rfind("Database: ", 0), 0u);
    EXPECT_NE(text.find("   Sample ID                      SW-REF-S35"), std::string::npos);
    EXPECT_NE(text.find("   Sample ID                      RIVER-WORLD-MEAN"), std::string::npos);
    EXPECT_EQ(text.find("BLACK-SEA"), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportWindows, RecordPrintShowsTheListingWithTheCalculatedValuesBelow) {
    SetFocusLine(LineOf("RIVER-WORLD-MEAN"));
    ASSERT_TRUE(mnu_Records_Click(2));  // Records > Edit
    QApplication::processEvents();
    ASSERT_TRUE(PrintAvailable());
    mnu_Record_Click(9);  // Record > Print
    QApplication::processEvents();
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Print Records...");
    const std::string text = Text(*window);
    const std::size_t calculated = text.find("   Calculated values:");
    ASSERT_NE(calculated, std::string::npos);
    // If the sample line were missing, find would return npos, the largest value of its type, and
    // this comparison would fail as well. It therefore checks both presence and order.
    EXPECT_LT(text.find("   Sample ID                      RIVER-WORLD-MEAN"), calculated);
    EXPECT_NE(text.find("   Sum of", calculated), std::string::npos);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportWindows, StatisticsWithAnAverageRecordAndACorrelationMatrixFromTheMenu) {
    ASSERT_TRUE(mnu_Report_Click(5));
    frmStatInput* dialog = frmStatInput::Loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Statistics...");
    EXPECT_FALSE(dialog->CB_AppendRecord->isHidden());
    dialog->TB_ParString->setPlainText("Na, K, Ca, Mg, Cl, SO4, HCO3, PH");
    dialog->CB_AppendRecord->setChecked(true);
    const int records = static_cast<int>(RecordCount());
    dialog->Exitstat[0]->click();
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Statistics...");
    EXPECT_EQ(window->Document().DocType(), doc_type::Listing);
    // The heading counts the samples that went into the statistics, but LineCount is read after
    // the average was added as a line of its own. With 12 samples the list now has 13 lines and
    // the heading says 12.
    EXPECT_EQ(Text(*window).rfind(std::to_string(LineCount() - 1) + " samples, concentrations in mg/l", 0), 0u);
    // The average record is listed and selected.
    ASSERT_EQ(RecordCount(), records + 1);
    const int line = LineOfRecord(records + 1);
    ASSERT_NE(line, 0);
    EXPECT_TRUE(LineSelected(line));
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "statistics_report.png");

    // The correlation of the selected samples in meq/l.
    ASSERT_TRUE(mnu_Report_Click(2));
    // Statistics and correlation share one form object. The second command changes its title and
    // hides the box for the average record, so the pointer obtained earlier stays in use.
    ASSERT_EQ(frmStatInput::Loaded(), dialog);
    EXPECT_EQ(dialog->windowTitle(), "Parameter Correlation...");
    EXPECT_TRUE(dialog->CB_AppendRecord->isHidden());
    dialog->TB_ParString->setPlainText("Na, Ca, Mg, Cl, SO4, HCO3");
    dialog->Unit_Combo->setCurrentIndex(2);
    dialog->OPT_Option[1]->setChecked(true);
    for (int p = 1; p <= LineCount(); ++p) ListBox().Selected[static_cast<std::size_t>(p)] = p <= 4;
    dialog->Exitstat[0]->click();
    window = ActiveReport();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Correlation...");
    EXPECT_EQ(Text(*window).rfind("Concentrations in meq/l\n\nCorrelation coefficient:\n", 0), 0u);
    EXPECT_NE(Text(*window).find("\nNa     1.0     "), std::string::npos);
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "correlation_matrix.png");
    // The streamed part is evaluated only when the check fails, that is when there is at least one
    // message, so front is not called on an empty list.
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

TEST_F(ReportWindows, TheTypedListSurvivesAVisitToTheRecordListAndSetDefaultIsKept) {
    ASSERT_TRUE(mnu_Report_Click(5));
    frmStatInput* dialog = frmStatInput::Loaded();
    ASSERT_NE(dialog, nullptr);
    dialog->TB_ParString->setPlainText("Ca, Mg");
    QMdiSubWindow* list = nullptr;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (qobject_cast<frmRecList*>(sub->widget())) list = sub;
    ASSERT_NE(list, nullptr);
    // Activating the record list takes the focus away from the form, and the same menu command
    // then brings it back. The text typed before must not be replaced by the default list on that
    // return.
    main->mdiArea()->setActiveSubWindow(list);
    SelectLines(1, 2, true);
    ASSERT_TRUE(mnu_Report_Click(5));
    EXPECT_EQ(dialog->TB_ParString->toPlainText(), "Ca, Mg");

    dialog->Exitstat[3]->click();  // "Set Default"
    EXPECT_EQ(StoredText(Settings().CurrentDefaultLists.StatisticsList), "Ca, Mg");
    dialog->Exitstat[1]->click();
    ASSERT_TRUE(mnu_Report_Click(2));
    // Changing to correlation replaces the typed text with that mode's own list. Without this
    // detour the last check would prove nothing, since "Ca, Mg" could simply have stayed in the
    // box; now it has to come back from the stored default.
    EXPECT_NE(dialog->TB_ParString->toPlainText(), "Ca, Mg");
    ASSERT_TRUE(mnu_Report_Click(5));
    EXPECT_EQ(dialog->TB_ParString->toPlainText(), "Ca, Mg");
}

// Statistics, Mix samples and Compare Sample open at their own size centred over the main window,
// also while another child window is maximised, which stays so; the sample lists show the record
// list's lines in its fixed-pitch font, so that their columns line up.
TEST_F(ReportWindows, ReportFormsOpenCentredOverTheMainWindowAlsoBesideAMaximisedWindow) {
    main->resize(760, 560);
    QApplication::processEvents();
    frmRecList* list = main->findChild<frmRecList*>();
    ASSERT_NE(list, nullptr);
    auto* listFrame = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_NE(listFrame, nullptr);
    struct Form {
        const char* name;
        int reportItem;
        // The three Loaded functions return pointers to different form classes. The function type
        // converts each to QWidget, so one loop can treat all the forms alike.
        std::function<QWidget*()> loaded;
    };
    const Form forms[] = {
        {"Compare Sample", 1, [] { return frmCompareSamples::Loaded(); }},
        {"Mix samples", 4, [] { return frmMix::Loaded(); }},
        {"Statistics", 5, [] { return frmStatInput::Loaded(); }},
    };
    for (bool maximised : {false, true}) {
        if (maximised) listFrame->showMaximized();
        QApplication::processEvents();
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(form.name) + (maximised ? " beside the maximised record list" : ""));
            ASSERT_TRUE(mnu_Report_Click(form.reportItem));
            QApplication::processEvents();
            QWidget* dialog = form.loaded();
            ASSERT_NE(dialog, nullptr);
            auto* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
            ASSERT_NE(frame, nullptr);
            EXPECT_FALSE(frame->isMaximized());
            EXPECT_EQ(frame->size(), frame->minimumSize()) << "its own size";
            // The middle of the frame is first found in its own coordinates and then mapped to the
            // screen, because frameGeometry of the main window is in screen coordinates. Comparing
            // them unmapped would be wrong by the position of the frame.
            const QPoint centre = frame->mapToGlobal(QPoint(frame->width() / 2, frame->height() / 2));
            const QPoint mainCentre = main->frameGeometry().center();
            // The Manhattan length adds the horizontal and vertical distances, so an offset of 1
            // and 2 pixels passes and one of 2 and 2 does not. The small margin takes up the
            // halves lost in integer division, such as 401 / 2 = 200.
            EXPECT_LE((centre - mainCentre).manhattanLength(), 3)
                << centre.x() << "," << centre.y() << " for " << mainCentre.x() << "," << mainCentre.y();
            EXPECT_EQ(listFrame->isMaximized(), maximised);
            // Closing the form makes the second pass open it anew beside the maximised list,
            // instead of finding it already placed by the first pass.
            frame->close();
            QApplication::processEvents();
        }
    }
    ASSERT_TRUE(mnu_Report_Click(1));
    frmCompareSamples* compare = frmCompareSamples::Loaded();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->Sample_Combo->font(), list->Reclist()->font());
    // The drop-down list is a widget of its own with its own font, so the check on the combo box
    // does not cover it.
    EXPECT_EQ(compare->Sample_Combo->view()->font(), list->Reclist()->font());
}

TEST_F(ReportWindows, CompareTheReferenceSeawaterAndSelectFromTheLimit) {
    ASSERT_TRUE(mnu_Report_Click(1));
    frmCompareSamples* dialog = frmCompareSamples::Loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Sample_Combo->count(), LineCount());
    dialog->Sample_Combo->setCurrentIndex(LineOf("SW-REF-S35") - 1);
    EXPECT_EQ(dialog->TB_ParString->toPlainText(), "Na, Ca, Mg, Cl, SO4, HCO3 ");
    EXPECT_FALSE(dialog->TB_Select->isEnabled());
    dialog->CB_Select->setChecked(true);
    EXPECT_TRUE(dialog->TB_Select->isEnabled());
    dialog->ExitCompare[0]->click();
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr);
    const int ref = RecordOfLine(LineOf("SW-REF-S35"));
    EXPECT_EQ(window->windowTitle().toStdString(), "Compare sample " + std::to_string(ref) + " to activ records...");
    const std::string text = Text(*window);
    // Both seawater analyses first, and selected.
    const auto lines = QString::fromStdString(text).split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[4], "Atlantic surface water");  // wider than its column: a line of its own
    // The record number stands in the four characters from position 19, counted from 0. The name
    // above has 22 characters and would run into them. Text that is no number converts to 0, which
    // is no record, so a shifted column fails here.
    EXPECT_EQ(lines[5].mid(19, 4).trimmed().toInt(), ref);
    EXPECT_EQ(lines[6].mid(19, 4).trimmed().toInt(), RecordOfLine(LineOf("SW-NORDSTROM-1979")));
    EXPECT_TRUE(LineSelected(LineOf("SW-REF-S35")));
    EXPECT_TRUE(LineSelected(LineOf("SW-NORDSTROM-1979")));
    // The two seawater analyses lie within the limit and the rain sample does not. This line shows
    // that the command selects by the limit and does not just select everything.
    EXPECT_FALSE(LineSelected(LineOf("RAIN-C-OKLAHOMA")));
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "compare_samples.png");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ReportWindows, MixBlackSeaWaterWithRiverWaterAndFindTheFractionBack) {
    ASSERT_TRUE(mnu_Report_Click(4));
    frmMix* dialog = frmMix::Loaded();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Solution1->count(), LineCount());
    dialog->Solution1->setCurrentIndex(LineOf("BLACK-SEA") - 1);
    dialog->Solution2->setCurrentIndex(LineOf("RIVER-WORLD-MEAN") - 1);
    dialog->TB_ParString->setPlainText("Na, K, Ca, Mg, Cl, SO4, HCO3");
    dialog->CB_Save->setChecked(true);
    const int records = static_cast<int>(RecordCount());
    dialog->ok_button->click();
    frmTextScrType* window = ActiveReport();
    ASSERT_NE(window, nullptr) << ::testing::PrintToString(ui->texts()) << RecordCount();
    EXPECT_EQ(window->windowTitle(), "Mixing...");
    main->mdiArea()->activeSubWindow()->showMaximized();
    QApplication::processEvents();
    testing::SaveScreenshot(*main, tmp, "mixing_report.png");
    ASSERT_EQ(RecordCount(), records + 5);
    // The lines are looked up again by name, since the five new records have changed the list.
    // What the records store is the record number, not the line.
    const int black = RecordOfLine(LineOf("BLACK-SEA")), river = RecordOfLine(LineOf("RIVER-WORLD-MEAN"));
    for (int n = records + 1; n <= records + 5; ++n) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        EXPECT_EQ(TrimBlanks(h.Location.view()), "Mixed");
        // The reference names both end members by record number, with a blank after the slash:
        // records 4 and 9 would give "4/ 9".
        EXPECT_EQ(TrimBlanks(h.REFERENCE.view()), std::to_string(black) + "/ " + std::to_string(river));
        EXPECT_TRUE(LineSelected(LineOfRecord(n)));
    }

    // The 30 % mixture as the observed sample.
    ASSERT_TRUE(mnu_Report_Click(4));
    // The same form is used again, and its sample lists must have been refilled to include the
    // five mixtures. Both solutions are then chosen anew, because their entries may have moved.
    EXPECT_EQ(dialog->Solution1->count(), LineCount());
    dialog->Solution1->setCurrentIndex(LineOf("BLACK-SEA") - 1);
    dialog->Solution2->setCurrentIndex(LineOf("RIVER-WORLD-MEAN") - 1);
    dialog->OB_Optimize[1]->setChecked(true);
    // The box was ticked for the first run and has to be clear now. The unchanged record count at
    // the end confirms that looking for the fraction stores nothing.
    EXPECT_FALSE(dialog->CB_Save->isChecked());
    EXPECT_TRUE(dialog->Fr_Opt[0]->isHidden());
    dialog->Opt_Solution->setCurrentIndex(LineOfRecord(records + 3) - 1);
    dialog->ok_button->click();
    window = ActiveReport();
    ASSERT_NE(window, nullptr);
    // This closes the circle: the stored concentrations of the mixture, taken as an observed
    // sample, must lead back to the share of the first solution from which they were calculated.
    EXPECT_NE(Text(*window).find("Contribution of sample 1 : 30 %"), std::string::npos);
    EXPECT_EQ(RecordCount(), records + 5);
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
