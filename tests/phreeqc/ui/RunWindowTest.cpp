// The Run tab and a run of PHREEQC from the builder, with the stand-in program of
// tests/phreeqc/stand-in in PHREEQC's place: a simulation completed and run as a new user would,
// every way a run can end, Stop, closing during a run, and paths that a shell would misread.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <filesystem>

#include "DemoBuilderFixture.h"
#include "InputChecker.h"
#include "ScopedEnvironment.h"
#include "Screenshot.h"
#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "database/PhreeqcDatabasePath.h"
#include "phreeqc/PhreeqcRun.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/AquiferTabPage.h"
#include "phreeqc/ui/PhreeqcRunner.h"
#include "phreeqc/ui/ReactantTabs.h"
#include "phreeqc/ui/RunTabPage.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "platform/SettingsStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "records/TextWindows.h"
#include "records/ui/TextScreens.h"
#include "records/ui/frmTextScrType.h"
#include "shell/FileCommands.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel::testing {
namespace {

const std::string StandIn = std::string(TEMBREL_SOURCE_DIR) + "/tests/phreeqc/stand-in/phreeqc";

// Signal 0 delivers nothing and only asks whether the process can be signalled. The test for a
// positive id matters: kill() takes 0 as the caller's own process group and -1 as every process it
// may signal, so both could pass for a living run. An ended child that nobody has waited for still
// counts as alive.
bool alive(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

class RunWindow : public DemoBuilderFixture {
protected:
    void SetUp() override {
        DemoBuilderFixture::SetUp();
        std::filesystem::copy_file(PublishedThermoDatabase("phreeqc.dat"), tmp.file("phreeqc.dat"));
        // The path has to be stored before the next line, which reads the thermodynamic data from
        // the path now in the settings.
        ASSERT_TRUE(StorePhreeqcDatabasePath(tmp.file("phreeqc.dat")));
        ASSERT_TRUE(ReadPhreeqcDatabase(PhreeqcDatabaseFile()));
        SavePhreeqcProgramSetting(StandIn);
        main = std::make_unique<frmMainMDI>();
        main->resize(1200, 860);
        main->show();
        window = frmPhrExport::Show(*main->mdiArea(), tmp.file(""));
        ASSERT_NE(window, nullptr);
        run = window->Run;
        // What was reported while the windows opened is dropped, so a test that counts messages
        // counts only its own.
        ui->messages.clear();
    }
    // The text windows are emptied while the main window still stands. A test may already have
    // destroyed the main window itself; resetting an empty pointer does nothing, so this order
    // holds for it too.
    void TearDown() override {
        EmptyTextWindows();
        main.reset();
        DemoBuilderFixture::TearDown();
    }
    // Lets the run go on until it ends (or a generous while for a slow machine has passed).
    bool waitForTheEnd() {
        // The end of the run is noticed through Qt's events, so the loop has to process them;
        // sleeping alone would leave Running() true. The short sleep keeps the wait from taking a
        // whole processor.
        QElapsedTimer clock;
        clock.start();
        while (window->Runner().Running() && clock.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // One more round handles what the end of the run has posted, before the caller looks at
        // windows and buttons.
        QApplication::processEvents();
        // False means that the 30 seconds passed with the run still going, so a hanging run fails
        // the caller's assertion and doesn't block the tests.
        return !window->Runner().Running();
    }
    // Text windows are numbered from 1, and a number can have no window, hence the test for null.
    // Windows of earlier runs count too, so a test with several runs has to compare the count
    // before and after.
    int outputWindows() const {
        int count = 0;
        for (int n = 1; n <= TextWindowCount(); ++n)
            if (TextDocument* w = TextWindow(n); w && w->DocType() == doc_type::PhreeqcOutput) ++count;
        return count;
    }
    // A small simulation in the attached input file.
    void simulation() {
        // The steps depend on each other: the block must be added before Complete Simulation,
        // which makes the input something that can be run. Messages are cleared last, so the tests
        // see only those of the run.
        window->tabPHREEQC->setCurrentIndex(0);
        window->OB_Solution[0]->click();
        window->Add();
        window->tabPHREEQC->setCurrentWidget(run);
        run->cmdCompleteSimulation->click();
        ui->messages.clear();
    }
    // Adds the name to what is already selected, so two calls on one list leave both selected. A
    // failed ASSERT in here leaves only this helper: the test is marked as failed but goes on.
    static void select(QListWidget* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        found.front()->setSelected(true);
    }

    // Members are made before SetUp() runs, so the variables, the settings store and the text
    // screens are in place before the first window opens. They are destroyed in reverse order, the
    // main window first.
    ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", PathText(tmp.path())};
    ScopedEnvironmentVariable pause{"STANDIN_PAUSE", "0"};
    // SavePhreeqcProgramSetting() writes into this store for as long as the fixture lives, and so
    // leaves the user's own settings alone.
    SettingsStoreSlot::Scope<> store{std::make_unique<MemorySettingsStore>()};
    TextScreenSlot::Scope<> screens{MakeTextScreens()};
    std::unique_ptr<frmMainMDI> main;
    // Neither this pointer nor the next owns anything: both point into windows under the main
    // window. Once the builder or the main window has been closed they must not be used; tests
    // then ask frmPhrExport::Loaded().
    frmPhrExport* window = nullptr;
    RunTabPage* run = nullptr;
};

TEST_F(RunWindow, ANewUserCompletesASimulationRunsItAndReadsTheOutput) {
    window->OB_Solution[2]->click();
    window->lst_solution->selectAll();
    window->Add();

    window->tabPHREEQC->setCurrentWidget(run);
    // The Run tab has no block to add, so the shared Add button goes away there, and the run
    // button stays hidden until a simulation is complete.
    EXPECT_FALSE(window->cmdSimulationAdd->isVisible());
    EXPECT_FALSE(run->BT_PHREEQE->isVisible());
    run->CB_output->click();
    EXPECT_TRUE(run->frm_output->isEnabled());
    select(run->SelectedOutputLists[selected_list::SaturationIndices], "Calcite");
    select(run->SelectedOutputLists[selected_list::SaturationIndices], "Gypsum");
    select(run->SelectedOutputLists[selected_list::Totals], "Ca");
    select(run->SelectedOutputLists[selected_list::Totals], "Mg");
    run->SaveBoxes[save_kind::Solution]->click();
    // Number 100 is followed through the whole completion: it is written as "SAVE solution  100",
    // the box then proposes 101, and solution 100 joins the list of solutions for the next
    // simulation.
    run->SaveNumbers[save_kind::Solution]->setText("100");
    EXPECT_TRUE(run->SaveBoxes[save_kind::Phases]->isEnabled());
    run->OB_Temperature[2]->click();
    EXPECT_TRUE(run->grdTempSteps->isEnabled());
    EXPECT_FALSE(run->TB_Temp1->isEnabled());
    // Row 1 is left blank on purpose. The file must hold 10 and 25.5 side by side, so blank rows
    // are skipped and don't end the list.
    run->grdTempSteps->SetTextMatrix(0, 0, "10");
    run->grdTempSteps->SetTextMatrix(2, 0, "25.5");
    EXPECT_EQ(run->CB_reset->checkState(), Qt::Checked);
    // One print option switched off while the others stay on puts the box for all of them in its
    // middle state. In the file only this option appears, as "-species false".
    run->CB_Print[6]->click();
    EXPECT_EQ(run->CB_reset->checkState(), Qt::PartiallyChecked);
    run->SSTab3->setCurrentIndex(0);
    SaveScreenshot(*window, tmp, "phreeqc-run-tab.png");

    run->cmdCompleteSimulation->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    EXPECT_TRUE(run->BT_PHREEQE->isVisible());
    // Completing a simulation resets the tab for the next one: selected output is unchecked and
    // can't be chosen again, and the save box is cleared.
    EXPECT_FALSE(run->CB_output->isEnabled());
    EXPECT_FALSE(run->CB_output->isChecked());
    EXPECT_EQ(run->SaveNumbers[save_kind::Solution]->text(), "101");
    EXPECT_FALSE(run->SaveBoxes[save_kind::Solution]->isChecked());
    EXPECT_EQ(window->CB_Solution->itemText(window->CB_Solution->count() - 1), "Solution 100 (saved)");
    const std::string written = tmp.read("UNTIT1.IN");
    EXPECT_NE(written.find(
                  "SELECTED_OUTPUT\n\t-file  UNTIT1.pun\n\t-totals  Ca  Mg\n\t-saturation_indices  Calcite  "
                  "Gypsum\nSAVE solution  100\nREACTION_TEMPERATURE\n\t 10 \t 25.5 \nPRINT\n\t-species\tfalse\nEND\n"),
              std::string::npos)
        << written;
    // The checker returns its complaints as a list, so an empty list means that it accepts the
    // whole file against the same thermodynamic data.
    EXPECT_EQ(InputChecker(tmp.file("phreeqc.dat")).Check(written), std::vector<std::string>{});

    // Replaces the fixture's pause of 0 until the test ends, so that the run lasts long enough to
    // be looked at. It has to be set before the click, because a child process gets its
    // environment when it starts.
    ScopedEnvironmentVariable slowly{"STANDIN_PAUSE", "0.4"};
    run->BT_PHREEQE->click();
    // No events have been processed since the click, so this also shows that the click returns
    // while the program is still running. The same button now stops the run.
    ASSERT_TRUE(window->Runner().Running());
    EXPECT_EQ(run->BT_PHREEQE->text(), "Stop PHREEQC");
    EXPECT_FALSE(run->cmdCompleteSimulation->isEnabled());
    EXPECT_FALSE(window->cmdClear->isEnabled());
    QApplication::processEvents();
    SaveScreenshot(*main, tmp, "phreeqc-run-in-progress.png");
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    EXPECT_EQ(run->BT_PHREEQE->text(), "Run PHREEQC");
    EXPECT_TRUE(run->cmdCompleteSimulation->isEnabled());
    ASSERT_EQ(outputWindows(), 1);
    EXPECT_NE(ActiveTextWindow()->Text().find("Initial solution 3."), std::string::npos);
    // The status bar followed the run and was cleared at its end.
    const auto& log = ui->progressLog;
    // How many progress lines appear, and how they end, depends on the speed of the machine, so
    // only the beginning of one of them is looked for.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& s) { return s.starts_with("stage:PHREEQC running, 1 s: "); }));
    EXPECT_EQ(log.back(), "done");
    // The selected-output file lies where the label says.
    const std::string table = PathFromQt(run->LB_Table->text());
    // The input file names the table without a folder, yet it must turn up beside the input file
    // and not in the folder the tests were started from.
    EXPECT_EQ(table, tmp.file("UNTIT1.pun"));
    std::string selected;
    ASSERT_TRUE(ReadWholeFile(table, selected));
    EXPECT_TRUE(selected.starts_with("         sim\t       state\t        soln\t"));
    EXPECT_NE(selected.find("          Ca\t          Mg\t  si_Calcite\t   si_Gypsum\t\n"), std::string::npos);
}

TEST_F(RunWindow, EveryEndOfARunGivesTheOutputWindowOrOneMessage) {
    simulation();
    std::filesystem::create_directories(tmp.file("a folder"));
    // The content would be a valid script; the file is refused only because it has no permission
    // to be executed.
    tmp.write("plain", "#!/bin/sh\nexit 0\n");
    // One way for a run to end. "olderOutput" puts an output file in place before the start,
    // "shown" tells whether an output window must open, and an empty "message" means that no
    // message may appear.
    struct Case {
        const char* name;
        std::string mode, program;
        bool olderOutput;
        bool shown;
        std::string message;  // its beginning
    };
    const std::string out = tmp.file("UNTIT1.out");
    // The older output stands in two cases with opposite results: a normal run replaces it and is
    // shown, while a run that writes nothing must not pass the old file off as its own.
    for (const Case& c : {
             Case{"normal", "normal", StandIn, true, true, ""},
             Case{"garbage selected output", "garbage", StandIn, false, true, ""},
             Case{"error", "error", StandIn, false, false,
                  "PHREEQC ended with exit code 1.\nERROR: Unknown input in SOLUTION keyword."},
             Case{"nothing written over an older output", "silent", StandIn, true, false,
                  "PHREEQC wrote no new output file " + out + "."},
             Case{"missing program", "normal", tmp.file("bin/phreeqc"), false, false,
                  "The PHREEQC program " + tmp.file("bin/phreeqc") +
                      " does not exist.\nSet the PHREEQC program in File > Preferences."},
             Case{"a folder", "normal", tmp.file("a folder"), false, false,
                  "The PHREEQC program " + tmp.file("a folder") + " is a folder, not a program."},
             Case{"not executable", "normal", tmp.file("plain"), false, false,
                  "The PHREEQC program " + tmp.file("plain") + " cannot be run: it is not an executable file."},
         }) {
        SCOPED_TRACE(c.name);
        // Clears what the case before has left, so that "olderOutput" alone decides whether a file
        // is there. Removing a file that doesn't exist is no error.
        std::filesystem::remove(out);
        if (c.olderOutput) tmp.write("UNTIT1.out", "an older run\n");
        // Lasts for one round of the loop and is set before the click, so each run starts with the
        // mode of its own case.
        ScopedEnvironmentVariable mode{"STANDIN_MODE", c.mode};
        SavePhreeqcProgramSetting(c.program);
        // Output windows stay open from case to case, so the difference is what counts: the second
        // case starts with 1 window and must end with 2.
        const int windowsBefore = outputWindows();
        ui->messages.clear();
        run->BT_PHREEQE->click();
        // Read before the wait, while the run may still be going. Where no program could be
        // started, an id of 0 is simply not alive.
        const qint64 pid = window->Runner().ProcessId();
        ASSERT_TRUE(waitForTheEnd());
        EXPECT_FALSE(alive(pid));
        EXPECT_EQ(outputWindows() - windowsBefore, c.shown ? 1 : 0);
        if (c.message.empty()) {
            EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            // Only the beginning is compared, as the message may go on after the part given in the
            // case.
            EXPECT_EQ(ui->messages.front().text.substr(0, c.message.size()), c.message);
        }
        EXPECT_EQ(run->BT_PHREEQE->text(), "Run PHREEQC");
        EXPECT_TRUE(run->cmdCompleteSimulation->isEnabled());
    }
}

TEST_F(RunWindow, StopAndClosingEndAHangingRunWithoutAnOutputWindow) {
    simulation();
    ScopedEnvironmentVariable mode{"STANDIN_MODE", "hang"};
    // A stopped run must not open this file as if it were its result; the count of output windows
    // below would then be 1.
    tmp.write("UNTIT1.out", "an older run\n");
    run->BT_PHREEQE->click();
    const qint64 pid = window->Runner().ProcessId();
    // Makes sure there is a process to stop. Without this, the later check that it is gone would
    // also pass for a run that never started.
    ASSERT_TRUE(alive(pid));
    QApplication::processEvents();
    run->BT_PHREEQE->click();  // "Stop PHREEQC"
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_FALSE(alive(pid));
    // Comparing the whole list proves that stopping gives this one message and no second one about
    // a failed run.
    EXPECT_EQ(ui->texts(), std::vector<std::string>{std::string(StoppedMessage)});
    EXPECT_EQ(outputWindows(), 0);
    EXPECT_EQ(run->BT_PHREEQE->text(), "Run PHREEQC");

    // Closing the window asks; No keeps it and the run, Yes stops the run.
    run->BT_PHREEQE->click();
    const qint64 second = window->Runner().ProcessId();
    ASSERT_TRUE(alive(second));
    QMdiSubWindow* sub = main->mdiArea()->subWindowList().front();
    ui->messages.clear();
    // The answer is put in place before each attempt to close, since close() asks its question
    // before it returns.
    ui->answers = {vbNo};
    EXPECT_FALSE(sub->close());
    EXPECT_TRUE(alive(second));
    ui->answers = {vbYes};
    EXPECT_TRUE(sub->close());
    QApplication::processEvents();
    EXPECT_FALSE(alive(second));
    // One question for each attempt to close. The stop that follows Yes adds no message of its
    // own, unlike the Stop button above.
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(frmPhrExport::Loaded(), nullptr);
    EXPECT_EQ(outputWindows(), 0);
}

TEST_F(RunWindow, ClosingTheDatabaseStopsAHangingRunAndSaysSo) {
    simulation();
    ScopedEnvironmentVariable mode{"STANDIN_MODE", "hang"};
    run->BT_PHREEQE->click();
    const qint64 pid = window->Runner().ProcessId();
    ASSERT_TRUE(alive(pid));
    // No answer is prepared, because this way of closing doesn't ask: it tells the user in one
    // message that the run ends.
    CloseDatabase();
    QApplication::processEvents();
    EXPECT_FALSE(alive(pid));
    EXPECT_EQ(frmPhrExport::Loaded(), nullptr);
    ASSERT_EQ(ui->messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with this text.
    EXPECT_EQ(ui->messages.front().text.rfind("PHREEQC is still running. Closing the database closes the input builder "
                                              "and stops PHREEQC",
                                              0),
              0u)
        << ui->messages.front().text;
    EXPECT_EQ(outputWindows(), 0);
}

TEST_F(RunWindow, ExitingDuringAHangingRunAsksAndStopsItWhenTheProgramEnds) {
    simulation();
    ScopedEnvironmentVariable mode{"STANDIN_MODE", "hang"};
    run->BT_PHREEQE->click();
    const qint64 pid = window->Runner().ProcessId();
    ASSERT_TRUE(alive(pid));
    ui->answers = {vbNo};
    // Refusing to exit must leave both the process and the builder's own state as they were, so
    // the two are checked separately.
    EXPECT_FALSE(main->close());
    QApplication::processEvents();
    EXPECT_TRUE(alive(pid));
    EXPECT_TRUE(window->Runner().Running());
    ui->answers = {vbYes};
    EXPECT_TRUE(main->close());
    // The run is checked only after the main window has been destroyed together with the builder
    // in it. TearDown() later finds the pointer empty.
    main.reset();
    EXPECT_FALSE(alive(pid));
    // The question about exiting appears once for each attempt, and no further question about the
    // running program is added to it.
    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Do you really want to exit the application?",
                                                     "Do you really want to exit the application?"}));
}

TEST_F(RunWindow, PathsReachTheProgramVerbatimAndNothingInThemRuns) {
    const std::string record = tmp.file("arguments.txt");
    ScopedEnvironmentVariable recorded{"STANDIN_RECORD", record};
    // Each name would be split, cut short or carried out if the command line went through a shell:
    // blanks, a semicolon, both forms of command substitution, and quotes of both kinds.
    for (const std::string folder : {"with blanks", "semi;colon", "$(touch canary)", "`touch canary`", "it's \"x\""}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(tmp.file(folder));
        const std::string input = tmp.file(folder + "/my run.IN");
        // The file needs a simulation in it, because the builder refuses to run an input without
        // one.
        tmp.write(folder + "/my run.IN", "SOLUTION 1 water\nEND\n");
        window->SetInputfile(input);
        ui->messages.clear();
        run->BT_PHREEQE->click();
        ASSERT_TRUE(waitForTheEnd());
        EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
        // The record must hold the folder, the input, the output and the thermodynamic data, one
        // to a line and unchanged. The output takes its name from the input: "my run.IN" gives "my
        // run.out".
        EXPECT_EQ(tmp.read("arguments.txt"), tmp.file(folder) + "\n" + input + "\n" + tmp.file(folder + "/my run.out") +
                                                 "\n" + tmp.file("phreeqc.dat") + "\n");
    }
    // A command that did run would leave its file in the folder the program was started in, so the
    // whole temporary tree is searched, and after it the current folder of the tests.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.path()))
        EXPECT_NE(entry.path().filename(), "canary") << entry.path();
    EXPECT_FALSE(std::filesystem::exists("canary"));
}

TEST_F(RunWindow, RunNeedsASimulationAndTheViewsNeedTheirFiles) {
    // The button is hidden until a simulation is complete; it is shown by hand here to reach the
    // check behind it.
    run->BT_PHREEQE->show();
    run->BT_PHREEQE->click();
    EXPECT_FALSE(window->Runner().Running());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages.front().text.find("holds no simulation yet"), std::string::npos);
    ui->messages.clear();
    window->FileCommand(6);  // View PHREEQC Output: no output yet
    window->Command3->click();
    EXPECT_EQ(TextWindowCount(), 0);
    // The builder still knows the name of this file, so the command has to notice by itself that
    // the file has gone and do nothing, without a message.
    std::filesystem::remove(tmp.file("UNTIT1.IN"));
    window->FileCommand(5);  // View PHREEQC Input of a vanished file
    EXPECT_EQ(TextWindowCount(), 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RunWindow, TheDemoSimulationRunsThroughARealPhreeqcWhenOneIsOnThePath) {
    // An empty path means that the lookup found nothing. The test is then reported as skipped, not
    // as passed.
    const ProgramLookup real = ResolveProgram("phreeqc");
    if (real.Path.empty()) GTEST_SKIP() << "no phreeqc on the PATH";
    SavePhreeqcProgramSetting("phreeqc");
    window->OB_Solution[2]->click();
    window->lst_solution->selectAll();
    window->Add();
    window->tabPHREEQC->setCurrentWidget(run);
    run->CB_output->click();
    run->BT_SelOutputDB->click();
    run->cmdCompleteSimulation->click();
    run->BT_PHREEQE->click();
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    EXPECT_EQ(outputWindows(), 1);
}

// The main road through the reactant tabs: two samples, sites and CEC from the Aquifer tab, a
// block on every tab, all five saves, Complete Simulation and a run. Each Add shows its Summary
// line and the file passes the checker.
TEST_F(RunWindow, ANewUserAddsABlockOnEveryTabAndRunsTheSimulation) {
    ReactantTabs& tabs = *window->Reactants;
    AquiferTabPage& aquifer = *window->Aquifer;
    auto show = [&](QWidget* page) {
        window->tabPHREEQC->setCurrentWidget(page);
        QApplication::processEvents();
    };
    // Makes the item the current one, which the buttons beside the lists act on; the select() of
    // the fixture only marks it as selected.
    auto choose = [](QListWidget* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list->setCurrentItem(found.front());
    };
    // Edits a cell as a user does. The cell must be the current one before the editor opens on it,
    // and the text reaches the grid only with CommitEdits(). One of the two casts gives null, so
    // the same helper serves text boxes and combo boxes.
    auto editCell = [&tabs](FlexGrid* grid, QWidget* editor, int row, int col, const QString& text) {
        grid->SetRow(row);
        grid->SetCol(col);
        GridCellEdit(*editor, *grid, 0);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) box->setText(text);
        if (auto* box = qobject_cast<QComboBox*>(editor)) box->setCurrentText(text);
        tabs.CommitEdits();
    };
    auto summaryCount = [&] {
        int n = 0;
        for (QListWidget* list : window->SummaryLists) n += list->count();
        return n;
    };

    window->OB_Solution[2]->click();
    // Only the first two samples are taken, so that the mixture and the inverse model below have
    // exactly two solutions to choose from.
    for (int row : {0, 1})
        window->lst_solution->selectionModel()->select(window->lst_solution->model()->index(row, 0),
                                                       QItemSelectionModel::Select);
    window->Add();
    ASSERT_EQ(window->CB_Solution->count(), 2);
    const QString first = window->CB_Solution->itemText(0), second = window->CB_Solution->itemText(1);

    show(&aquifer);
    EXPECT_FALSE(window->cmdSimulationAdd->isVisible());
    aquifer.SSTab4->setCurrentIndex(1);
    aquifer.cmdAqSurfaceSites->click();
    // 0.02 x 10.8 kg x 1000 / 55.84 = 3.868 mol Fe, a tenth in the oxide, 0.2 sites per mol of it.
    EXPECT_NEAR(aquifer.txtAqSurfaceSites->text().toDouble(), 0.0773639, 1e-7);
    aquifer.optAquiferClay[0]->click();
    aquifer.cboAquiferClay->setCurrentIndex(2);  // montmorillonite: 10 meq/100 g at a clay fraction of 0.1
    aquifer.cmdCalcCECmol->click();
    // 10.8 kg are 108 times 100 g, and 108 x 10 meq gives 1080 meq.
    EXPECT_EQ(aquifer.txtAqCECmol->text(), "1080");
    SaveScreenshot(*window, tmp, "phreeqc-aquifer-tab.png");

    show(tabs.Pages()[0].widget);
    EXPECT_EQ(window->cmdSimulationAdd->text(), "Add Reaction");
    choose(tabs.lst_React, "Calcite");
    tabs.cmd_React[1]->click();
    // Only the number of steps is typed; the 0.1 moles looked for in the written file are not
    // entered anywhere in the test.
    tabs.TB_ReactSteps->setText("5");
    window->Add();
    EXPECT_EQ(window->SummaryLists[summary_list::Reactions]->item(0)->text(), "REACTION 1 ");
    EXPECT_EQ(tabs.TB_ReactInd->text(), "2");

    show(tabs.Pages()[1].widget);
    choose(tabs.lst_Minerals, "Calcite");
    tabs.CB_Mineral[1]->click();
    choose(tabs.lst_Minerals, "Gypsum");
    tabs.CB_Mineral[1]->click();
    choose(tabs.lst_Minerals, "Anhydrite");
    tabs.CB_Mineral[2]->click();  // the current row is the gypsum's
    // The anhydrite goes into a later column of the gypsum's row and gets no row of its own, which
    // gives the single line "Gypsum  0  Anhydrite  10" in the file.
    EXPECT_EQ(tabs.grd_Minerals->TextMatrix(2, 3), "Anhydrite");
    SaveScreenshot(*window, tmp, "phreeqc-phases-tab.png");
    window->Add();

    show(tabs.Pages()[2].widget);
    tabs.BT_GasAdd[2]->click();
    window->Add();

    show(tabs.Pages()[3].widget);
    // Each row takes one of the two solutions by its list text and a fraction; the two halves add
    // up to 1.
    editCell(tabs.grd_mixed, tabs.CB_Mixed, 1, 0, first);
    editCell(tabs.grd_mixed, tabs.tb_mixed, 1, 1, "0.5");
    editCell(tabs.grd_mixed, tabs.CB_Mixed, 2, 0, second);
    editCell(tabs.grd_mixed, tabs.tb_mixed, 2, 1, "0.5");
    window->Add();

    show(tabs.Pages()[4].widget);
    choose(tabs.LST_exchange, "NaX");
    tabs.BT_Exchange[0]->click();
    // Appending "e-3" to the text turns the 1080 meq of the Aquifer tab into 1080e-3, that is 1.08
    // mol.
    editCell(tabs.grd_exchange, tabs.TB_Exchange, 1, 1, aquifer.txtAqCECmol->text() + "e-3");
    tabs.CB_ExchangeSol->setCurrentIndex(1);
    window->Add();

    show(tabs.Pages()[5].widget);
    editCell(tabs.grdSurface, tabs.cboSurface, 1, 0, "Hfo_wOH");
    // The 600 was not typed: choosing the surface site fills this column.
    EXPECT_EQ(tabs.grdSurface->TextMatrix(1, 2), "600");
    // Sites and mass come from the Aquifer tab, so its calculation has to be done before this page
    // is filled.
    editCell(tabs.grdSurface, tabs.txtSurface, 1, 1, aquifer.txtAqSurfaceSites->text());
    editCell(tabs.grdSurface, tabs.txtSurface, 1, 3, aquifer.txtAqMassHydroxides->text());
    tabs.rboSurfaceOption[1]->click();
    tabs.cboSurfaceSol->setCurrentIndex(1);
    SaveScreenshot(*window, tmp, "phreeqc-surface-tab.png");
    window->Add();

    show(tabs.Pages()[6].widget);
    window->Add();

    show(tabs.Pages()[7].widget);
    tabs.CB_InverseSol[0]->setCurrentIndex(0);
    tabs.CB_InverseSol[2]->setCurrentIndex(1);
    choose(tabs.lst_InverseMin, "Calcite");
    tabs.BT_InverseMin[0]->click();
    // The single letter is written out in the file as "prec", and the evaporation box adds the H2O
    // line after it.
    editCell(tabs.grd_InverseMin, tabs.TB_InverseMin, 1, 1, "p");
    tabs.cbInversMinEvaporation->setChecked(true);
    choose(tabs.Lst_InverseSpec, "Ca");
    tabs.BT_InverseMin[2]->click();
    editCell(tabs.grd_inverseSpec, tabs.TB_InverseSpec, 1, 1, "0.05");
    editCell(tabs.grd_inverseSpec, tabs.TB_InverseSpec, 1, 3, "0.05");
    tabs.SSTabInverse->setCurrentIndex(1);
    SaveScreenshot(*window, tmp, "phreeqc-inverse-tab.png");
    window->Add();
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    EXPECT_EQ(summaryCount(), 7);  // every tab but Transport notes its block

    window->tabPHREEQC->setCurrentWidget(run);
    for (QCheckBox* save : run->SaveBoxes) save->click();
    run->cmdCompleteSimulation->click();
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    const std::string written = tmp.read("UNTIT1.IN");
    EXPECT_EQ(InputChecker(tmp.file("phreeqc.dat")).Check(written), std::vector<std::string>{}) << written;
    // A piece each from the reaction, the phases, the gas, the surface and the inverse model, then
    // the last save, which must come directly before END.
    for (const char* piece :
         {"\tCalcite\t1\n\t0.1 moles in 5 steps\n", "\tGypsum  0  Anhydrite  10  \n", "\tCO2(g)\t0.003\n",
          "\t-diffuse_layer\t1.0E-08\n", "\t\tCalcite\tprec\n\t\tH2O\n", "SAVE surface  1\nEND\n"})
        EXPECT_NE(written.find(piece), std::string::npos) << piece;

    run->BT_PHREEQE->click();
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
    EXPECT_EQ(outputWindows(), 1);
    const ProgramLookup real = ResolveProgram("phreeqc");
    if (real.Path.empty()) return;
    SavePhreeqcProgramSetting("phreeqc");
    run->BT_PHREEQE->click();
    ASSERT_TRUE(waitForTheEnd());
    EXPECT_TRUE(ui->messages.empty()) << ui->messages.front().text;
}

}  // namespace
}  // namespace tembrel::testing
