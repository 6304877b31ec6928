// The geothermometer and histogram options windows in the running program on the demo database,
// and the time-series options window on a database of dated well analyses: each opened from the
// gallery and applied into a graph window; the geothermometer's plot types switching frames and
// Enter doing nothing; the histogram's percent preset, colour and class count; a time series the
// redraw refuses leaving the dialog open for the next Apply.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "OptionWindowTest.h"
#include "SampleDatabases.h"
#include "base/DateText.h"
#include "dialogs/ui/frmHistoParams.h"
#include "dialogs/ui/frmThermometerParams.h"
#include "dialogs/ui/frmTimeSerieParams.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "platform/ui/QtText.h"
#include "shell/ui/MainMenuBar.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {
namespace {

// Drives three options windows inside the running program: a dialog is opened from the gallery or
// by Edit > Axes, its boxes are filled, a button applies it, and the outcome is read from the
// dialog's boxes and from the global graph tables. The link between the two is the graph id in the
// dialog's frame, which is above 0 once a graph is made and indexes the curve, axis and state
// tables alike. Events must be processed after an Apply or OK before the windows are looked up,
// since opening and closing finish there. The reopening tests compare a second dialog, filled from
// the stored graph, with what was entered in the first.
constexpr int GalleryThermometer = 2, GalleryHistogram = 3, GalleryTime = 13;

// Base of both fixtures here: TimeSeriesWindow inherits the registrations and helpers and replaces
// nothing but the database.
class OptionWindowsInTheProgram : public testing::OptionWindowTest {
protected:
    void SetUp() override {
        // The base fixture must be set up first, because window, shown below, comes from it. The
        // three registrations come before any gallery choice, which needs them to find its dialog.
        OptionWindowTest::SetUp();
        RegisterThermometerDialog();
        RegisterTimeSerieDialog();
        RegisterHistoDialog();
        window->show();
        ProcessEvents();
    }
    // Help opens the dialog's own page at its context.
    static void ExpectHelp(QPushButton* help, const char* page, const char* context) {
        // The help folder is set before the click so that the page is looked for in the source
        // tree. File name and fragment are compared apart, which keeps the check independent of
        // where that tree lies. The browser belongs to one shared help window, so the test reads
        // it right after its own click.
        SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
        help->click();
        EXPECT_EQ(HelpWindow::Instance().Browser().source().fileName(), page);
        EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), context);
    }
    // Returns the live table entry and not a copy, so a call after a second Apply sees the new
    // state.
    static GraphState& State(int id) { return graphTables().GraphStates[static_cast<std::size_t>(id)]; }
    static int LinesOf(int id) { return GetNumberOfCurves(graphTables().Curves[static_cast<std::size_t>(id)]); }
};

TEST_F(OptionWindowsInTheProgram, GeothermometerLogPlotAndTriangle) {
    Gallery(GalleryThermometer);
    frmThermometerParams* dialog = Open<frmThermometerParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Geothermometers");
    ASSERT_EQ(dialog->lstThermometers->count(), 15);
    // This button needs a graph to work on: it is disabled here, enabled after the first Apply
    // below, and enabled at once when Edit > Axes reopens the dialog.
    EXPECT_FALSE(dialog->BT_Symbol[1]->isEnabled());
    // Row -1 clears the selection in a QListWidget. The buttons of this array are, by index, 0
    // Apply, 1 OK, 2 Cancel and 3 Help; the histogram and time-series dialogs keep the same order.
    dialog->lstThermometers->setCurrentRow(-1);
    EXPECT_FALSE(dialog->cmd_ExitThermometer[0]->isEnabled()) << "no thermometer: nothing to apply";
    dialog->lstThermometers->setCurrentRow(4);  // SiO2 Qz
    ASSERT_TRUE(dialog->cmd_ExitThermometer[0]->isEnabled());

    // Enter neither moves the focus nor applies.
    dialog->activateWindow();
    // Qt reports a focus widget only in an active window, hence the activation before this line
    // and the event round after it. Without them the focus check below would fail whatever Enter
    // does.
    dialog->XAxis->Title->setFocus();
    QApplication::processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog->XAxis->Title, &enter);
    EXPECT_EQ(QApplication::focusWidget(), dialog->XAxis->Title);
    // No slot taken means that Enter has not made a graph behind the dialog.
    EXPECT_EQ(graphTables().SlotsInUse(), 0);

    dialog->cmd_ExitThermometer[0]->click();
    ProcessEvents();
    const int id = dialog->Frame().GraphStateID;
    ASSERT_GT(id, 0);
    ASSERT_NE(Window(id), nullptr);
    EXPECT_EQ(State(id).DiagramType, "THERMOMETER1");
    EXPECT_EQ(LinesOf(id), 6);
    // The chosen thermometer is told from its family by line width: row 4 of the list is curve 5
    // here. With the ratio thermometer in row 12 it is curve 2, so a list row can't serve as a
    // curve number.
    EXPECT_EQ(graphTables().Curves[static_cast<std::size_t>(id)][5].Width, 2);
    EXPECT_EQ(dialog->YAxis->Title->text(), "LOG (SiO2)");
    EXPECT_TRUE(dialog->BT_Symbol[1]->isEnabled());
    Tabs(*dialog, "thermometer-log");
    Export(id, "thermometer-log-window");

    // A ratio thermometer: its own family, the chosen one wider.
    dialog->lstThermometers->setCurrentRow(12);  // Na/K TR76
    // The change of row alone drops the old title "LOG (SiO2)". The box stays empty until the next
    // Apply brings the title of the new family.
    EXPECT_EQ(dialog->YAxis->Title->text(), "");
    dialog->cmd_ExitThermometer[0]->click();
    ProcessEvents();
    EXPECT_EQ(LinesOf(id), 6);
    EXPECT_EQ(graphTables().Curves[static_cast<std::size_t>(id)][2].Width, 2);
    EXPECT_EQ(dialog->YAxis->Title->text(), "LOG (NA/K)");
    Export(id, "thermometer-ratio-window");

    // The plot type switches frames at the click, before any Apply. isVisibleTo asks about the
    // frame relative to the dialog, so the answer doesn't depend on the dialog itself being on
    // screen.
    dialog->OB_Type[1]->click();
    EXPECT_TRUE(dialog->Fr_Geotherm[1]->isVisibleTo(dialog));
    EXPECT_FALSE(dialog->Fr_Geotherm[0]->isVisibleTo(dialog));
    EXPECT_EQ(dialog->XAxis->Start->text(), "Auto");
    dialog->cmd_ExitThermometer[0]->click();
    ProcessEvents();
    // The triangle replaces the log plot under the same id: Apply on a dialog that already has a
    // graph redraws that graph.
    EXPECT_EQ(State(id).DiagramType, "THERMOMETER2");
    EXPECT_EQ(graphTables().Curves[static_cast<std::size_t>(id)][1].Kind, 11);
    EXPECT_EQ(dialog->Ion_act[0]->text(), "100");
    EXPECT_EQ(dialog->Ion_act[1]->text(), "1000");
    Tabs(*dialog, "thermometer-triangle");
    Export(id, "thermometer-triangle-window");
    ExpectHelp(dialog->cmd_ExitThermometer[3], "geothermometer-options.html", "ctx-61");
    // OK applies as button 0 does and also closes the dialog, so the lookup below finds none.
    dialog->cmd_ExitThermometer[1]->click();  // OK
    ProcessEvents();
    EXPECT_EQ(Open<frmThermometerParams>(), nullptr);
}

TEST_F(OptionWindowsInTheProgram, HistogramPercentColourAndClasses) {
    Gallery(GalleryHistogram);
    frmHistoParams* dialog = Open<frmHistoParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Histogram Parameters...");
    EXPECT_EQ(dialog->Classes->text(), "10");
    // Applied with nothing typed, so the 10 classes in the box are the ones that reach the tables.
    dialog->cmd_ExitHisto[0]->click();
    ProcessEvents();
    const int id = dialog->Frame().GraphStateID;
    ASSERT_GT(id, 0);
    ASSERT_NE(Window(id), nullptr);
    EXPECT_EQ(State(id).DiagramType, "HISTOGRAM");
    EXPECT_EQ(graphTables().HistogramClassCount(), 10);

    // Choosing percent fills four boxes at once: 0 to 100 in steps of 20, and the title. Button
    // index 1 is stored as ValueMode 2 by the Apply further down.
    dialog->Frequency[1]->click();
    EXPECT_EQ(dialog->YAxis->Start->text(), "0");
    EXPECT_EQ(dialog->YAxis->End->text(), "100");
    EXPECT_EQ(dialog->YAxis->LTicks->text(), "20");
    EXPECT_EQ(dialog->YAxis->Title->text(), "Frequency (%)");
    // The answer has to be queued before the click, because the scripted colour dialog takes it
    // while the click is being handled.
    ui->colors.push_back(0x0000FF);
    dialog->cmdColor->click();
    Type(dialog->Classes, "12");
    Leave(dialog->Grid);
    dialog->cmd_ExitHisto[0]->click();
    ProcessEvents();
    EXPECT_EQ(graphTables().YAxes[static_cast<std::size_t>(id)].ValueMode, 2);
    EXPECT_EQ(State(id).GlyphFillColor, 0x0000FF);
    EXPECT_EQ(graphTables().HistogramClassCount(), 12);
    // A class count of 0 is refused when the box is left: the last accepted text, 12, comes back
    // and the foot line gives the reason.
    Type(dialog->Classes, "0");
    Leave(dialog->Grid);
    EXPECT_EQ(dialog->Classes->text(), "12");
    EXPECT_FALSE(dialog->FootLine().isEmpty());
    Tabs(*dialog, "histogram");
    ExpectHelp(dialog->cmd_ExitHisto[3], "histogram-options.html", "ctx-63");
    Export(id, "histogram-window");
}

// Edit > Axes reopens the geothermometer window on its graph: the ratio thermometer chosen again
// by name, then the triangle with its divisor; the histogram window with percent and its classes.
TEST_F(OptionWindowsInTheProgram, EditAxesReopensTheGeothermometerAndHistogram) {
    Gallery(GalleryThermometer);
    frmThermometerParams* thermometer = Open<frmThermometerParams>();
    ASSERT_NE(thermometer, nullptr);
    thermometer->lstThermometers->setCurrentRow(12);  // Na/K TR76
    thermometer->cmd_ExitThermometer[1]->click();     // OK
    // The id is read before the events are processed: OK closes the dialog, and the pointer must
    // not be used after that. The same order is kept after the other OK clicks whose id is needed.
    const int id = thermometer->Frame().GraphStateID;
    ProcessEvents();
    ASSERT_GT(id, 0);
    EditAxes(id);
    thermometer = Open<frmThermometerParams>();
    ASSERT_NE(thermometer, nullptr);
    // An existing graph with the same id makes the next OK change this graph instead of adding
    // one.
    EXPECT_FALSE(thermometer->Frame().IsNewGraph);
    EXPECT_EQ(thermometer->Frame().GraphStateID, id);
    EXPECT_EQ(thermometer->lstThermometers->currentRow(), 12);
    EXPECT_TRUE(thermometer->OB_Type[0]->isChecked());
    EXPECT_EQ(thermometer->YAxis->Title->text(), "LOG (NA/K)");
    // The limit worked out by the redraw is shown, not the "Auto" it was made from.
    EXPECT_NE(thermometer->XAxis->End->text(), "Auto");
    EXPECT_TRUE(thermometer->BT_Symbol[1]->isEnabled());
    thermometer->OB_Type[1]->click();
    Type(thermometer->Ion_act[0], "50");
    // Leaving the box lets its rule accept the 50 before OK. The second divisor isn't touched and
    // must come back as 1000.
    Leave(thermometer->Ion_act[1]);
    thermometer->cmd_ExitThermometer[1]->click();
    ProcessEvents();
    EditAxes(id);
    thermometer = Open<frmThermometerParams>();
    ASSERT_NE(thermometer, nullptr);
    EXPECT_TRUE(thermometer->OB_Type[1]->isChecked());
    EXPECT_TRUE(thermometer->Fr_Geotherm[1]->isVisibleTo(thermometer));
    EXPECT_EQ(thermometer->Ion_act[0]->text(), "50");
    EXPECT_EQ(thermometer->Ion_act[1]->text(), "1000");
    thermometer->cmd_ExitThermometer[2]->click();  // Cancel
    ProcessEvents();

    Gallery(GalleryHistogram);
    frmHistoParams* histogram = Open<frmHistoParams>();
    ASSERT_NE(histogram, nullptr);
    histogram->Frequency[1]->click();
    Type(histogram->Classes, "12");
    Leave(histogram->Grid);
    histogram->cmd_ExitHisto[1]->click();
    const int bars = histogram->Frame().GraphStateID;
    ProcessEvents();
    EditAxes(bars);
    histogram = Open<frmHistoParams>();
    ASSERT_NE(histogram, nullptr);
    EXPECT_EQ(histogram->Frame().GraphStateID, bars);
    // The percent choice has to survive the reopening together with the limits and title it
    // brought, and with the 12 classes.
    EXPECT_TRUE(histogram->Frequency[1]->isChecked());
    EXPECT_EQ(histogram->Classes->text(), "12");
    EXPECT_EQ(histogram->YAxis->End->text(), "100");
    EXPECT_EQ(histogram->YAxis->Title->text(), "Frequency (%)");
    histogram->cmd_ExitHisto[2]->click();
    ProcessEvents();
}

// Dated well analyses: a time series of calcium.
class TimeSeriesWindow : public OptionWindowsInTheProgram {
protected:
    // Hands the base fixture dated analyses, built under its temporary folder, in place of the
    // demo database.
    std::string DatabaseToOpen() override {
        return testing::BuildSampleDatabase(tmp, "Liu", testing::LiuDataset(), 378);
    }
};

TEST_F(TimeSeriesWindow, AppliedRefusedAndAppliedAgain) {
    Gallery(GalleryTime);
    frmTimeSerieParams* dialog = Open<frmTimeSerieParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Time series...");
    EXPECT_EQ(dialog->Format_cmb->count(), 8);
    Type(dialog->YAxis->Par, "Ca");
    Leave(dialog->YAxis->Start);
    EXPECT_EQ(dialog->YAxis->Title->text(), "Ca (mg/l)");
    // The expected text is made by the program's own date function, so the test holds under any
    // date order the system uses.
    const std::string start = DateText(DayNumber(std::chrono::year{2000} / 1 / 1));
    Type(dialog->X_Start, "2000 1 1");  // year first reads as no date in any order but Y-M-D
    Leave(dialog->X_End);
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // test. Where the system writes the year first, "2000 1 1" is a good date and the refusal
    // isn't checked.
    const bool yearFirst = start.rfind("2000", 0) == 0;
    if (!yearFirst) {
        EXPECT_EQ(dialog->X_Start->text(), "Auto");
        EXPECT_FALSE(dialog->FootLine().isEmpty());
    }
    dialog->X_LTicksType->setCurrentIndex(2);  // YEAR
    dialog->Format_cmb->setCurrentIndex(3);    // YYYY
    dialog->cmd_ExitTime[0]->click();
    ProcessEvents();
    const int id = dialog->Frame().GraphStateID;
    ASSERT_GT(id, 0);
    ASSERT_NE(Window(id), nullptr);
    EXPECT_EQ(State(id).DiagramType, "TIME");
    EXPECT_EQ(graphTables().YAxes[static_cast<std::size_t>(id)].Parameter, "Ca");
    // The YEAR unit is stored as 365 days. The label form is stored one above its list row: row 3
    // gives 4.
    EXPECT_EQ(graphTables().XAxes[static_cast<std::size_t>(id)].TickUnit, 365);
    EXPECT_EQ(graphTables().XAxes[static_cast<std::size_t>(id)].DateFormat, 4);
    Tabs(*dialog, "time-series");
    ExpectHelp(dialog->cmd_ExitTime[3], "time-series-options.html", "ctx-70");
    Export(id, "time-series-window");

    // One day for start and end: the redraw refuses the graph and closes its window; the dialog
    // stays, with the entries, for a new graph.
    dialog->X_Start->setText(ToQt(start));
    // The texts are set without leaving the boxes, so the pair is judged at Apply. An end equal to
    // its start is already refused.
    dialog->X_End->setText(ToQt(start));
    dialog->cmd_ExitTime[0]->click();
    ProcessEvents();
    EXPECT_EQ(Open<frmTimeSerieParams>(), dialog);
    // The id falls back to 0 and the slot is freed, so the next Apply starts a new graph. Button 4
    // is disabled again for want of a graph.
    EXPECT_EQ(dialog->Frame().GraphStateID, 0);
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
    EXPECT_EQ(dialog->X_End->text(), ToQt(start));
    EXPECT_FALSE(dialog->cmd_ExitTime[4]->isEnabled());
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("Axes end < axes start"), std::string::npos);

    // Auto for the end alone is enough to make the pair acceptable; the start keeps its typed
    // date.
    dialog->X_End->setText("Auto");
    dialog->cmd_ExitTime[1]->click();  // OK
    ProcessEvents();
    EXPECT_EQ(Open<frmTimeSerieParams>(), nullptr);
    EXPECT_EQ(graphTables().SlotsInUse(), 1);
}

// A start typed with another separator is shown in the system's form; Edit > Axes reopens the
// window on the series with its dates, step unit, label form and parameter.
TEST_F(TimeSeriesWindow, EditAxesReopensItWithTheDates) {
    Gallery(GalleryTime);
    frmTimeSerieParams* dialog = Open<frmTimeSerieParams>();
    ASSERT_NE(dialog, nullptr);
    Type(dialog->YAxis->Par, "Ca");
    Leave(dialog->YAxis->Start);
    const std::string start = DateText(DayNumber(std::chrono::year{2000} / 1 / 1));
    std::string typed = start;
    // Separators such as '.', '-' and '/' lie below '0' in ASCII and become blanks, while digits
    // stay: "1/1/2000" turns into "1 1 2000". The order of the parts is kept, so the text still
    // reads as the same day.
    for (char& c : typed)
        if (c < '0') c = ' ';
    Type(dialog->X_Start, ToQt(typed));
    Leave(dialog->X_End);
    EXPECT_EQ(dialog->X_Start->text(), ToQt(start));
    dialog->X_LTicksType->setCurrentIndex(1);  // MONTH
    dialog->Format_cmb->setCurrentIndex(6);    // MMM
    dialog->cmd_ExitTime[1]->click();          // OK
    const int id = dialog->Frame().GraphStateID;
    ProcessEvents();
    ASSERT_GT(id, 0);
    EditAxes(id);
    dialog = Open<frmTimeSerieParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->Frame().IsNewGraph);
    EXPECT_EQ(dialog->Frame().GraphStateID, id);
    EXPECT_EQ(dialog->YAxis->Par->text(), "Ca");
    EXPECT_EQ(dialog->X_Start->text(), ToQt(start));
    EXPECT_NE(dialog->X_End->text(), "Auto") << "the redraw's end";
    // Step unit and label form must find their way back from the stored numbers to the list rows
    // they were chosen in.
    EXPECT_EQ(dialog->X_LTicksType->currentIndex(), 1);
    EXPECT_EQ(dialog->Format_cmb->currentIndex(), 6);
    dialog->cmd_ExitTime[2]->click();
    ProcessEvents();
}

}  // namespace
}  // namespace tembrel
