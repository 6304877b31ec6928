// The program started as main() starts it: on a database named on the command line, on none
// (the open dialog answered by the scripted interface), on a name that is no file; what the
// start-up sets for the whole run; the menus it hides and shows; and the exit question.
#include <QAction>
#include <QMenu>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "ProgramTestSupport.h"
#include "SampleDatabases.h"
#include "Screenshot.h"
#include "base/LocaleSettings.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "graph/DrawingContext.h"
#include "graph/GraphWindows.h"
#include "platform/SettingsStore.h"
#include "shell/MenuDispatch.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/RecentFilesMenu.h"

namespace tembrel {
namespace {

using testing::ProgramTest;
using testing::SaveScreenshot;
namespace fs = std::filesystem;

const QStringList NoDatabaseBar{"&File", "&Window", "&Help"};
const QStringList DatabaseBar{"&File",     "&Records", "&Selection", "Re&ports",
                              "&Graphics", "PHREE&QC", "&Window",    "&Help"};

using Startup = ProgramTest;

TEST_F(Startup, TheStartUpRoutineSetsTheProgramsValuesAndShowsOnlyFileUntilTheSplashTimerRuns) {
    const std::string demo = DemoIn("db");
    Load(demo);
    const ProgramValues& p = Shell().Program;
    const std::string folder = DataFolder();
    EXPECT_EQ(folder, tmp.file("data/Tembrel"));
    EXPECT_EQ(p.VersionText, "3.7");
    EXPECT_EQ(p.DatabaseExtension, "QX3");
    EXPECT_EQ(p.ShortDateFormat, "DD/MM/YYYY");
    EXPECT_EQ(p.DateSeparator, "/");
    EXPECT_EQ(p.IconPath, folder + "/Tembrel.svg");
    EXPECT_EQ(p.TemplatesPath, folder + "/TEMPLATES.TXT");
    EXPECT_EQ(p.ReportPath, folder + "/UNTITLED.TXT");
    EXPECT_EQ(Database().SheetSettingsPath, folder + "/DEFAULT.RPT");
    EXPECT_EQ(p.LogPath, folder + "/Tembrel.LOG");
    EXPECT_EQ(p.MapLimitsPath, folder + "/MapLimits.ini");
    EXPECT_EQ(Shell().MapViews.size(), 1u);  // the installed file holds no view
    EXPECT_TRUE(Shell().LogFile.IsOpen());
    EXPECT_TRUE(fs::exists(p.LogPath));
    EXPECT_FLOAT_EQ(Drawing().MajorTickLength, 85.05f);
    EXPECT_FLOAT_EQ(Drawing().MinorTickLength, 56.7f);
    EXPECT_EQ(graphWindows().IdentifyMode, identify_mode::Linked);
    EXPECT_FALSE(Shell().InfoWindowShown);
    EXPECT_EQ(Database().RecListColumns, DatabaseState::DefaultRecListColumns());
    // The seeded defaults: the parameter list and the map views, and the icon the window took.
    EXPECT_TRUE(fs::exists(folder + "/ParList.dat"));
    EXPECT_FALSE(window->windowIcon().isNull());

    EXPECT_EQ(Caption(), "Tembrel");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    ASSERT_NE(window->Splash(), nullptr);
    EXPECT_TRUE(window->Splash()->isVisible());
    EXPECT_TRUE(window->Splash()->Timer1->isActive());
    EXPECT_TRUE(window->Splash()->Timer1->isSingleShot());
    EXPECT_EQ(window->Splash()->Timer1->interval(), 3500);
    SaveScreenshot(*window->Splash(), tmp, "splash.png");
    EXPECT_EQ(Bar(), NoDatabaseBar);
    EXPECT_TRUE(ItemEnabled(MenuArray::File, 2));
    EXPECT_FALSE(ItemEnabled(MenuArray::Main, 7));
    EXPECT_FALSE(ItemEnabled(MenuArray::Main, 8));
    EXPECT_FALSE(MenuItemVisible(MenuArray::File, 3));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Startup, ADatabaseOnTheCommandLineOpensWithoutTheDialog) {
    const std::string demo = DemoIn("db");
    Start(demo);
    EXPECT_TRUE(ui->fileRequests.empty());
    EXPECT_EQ(Caption(), QString::fromStdString("Tembrel - " + demo));
    EXPECT_TRUE(Shell().DatabaseOpen);
    EXPECT_EQ(Database().WorkPath, tmp.file("db"));
    EXPECT_EQ(Bar(), DatabaseBar);
    EXPECT_TRUE(MenuItemVisible(MenuArray::File, 11));
    EXPECT_TRUE(ItemEnabled(MenuArray::File, 3));
    EXPECT_TRUE(ItemEnabled(MenuArray::Main, 7));
    EXPECT_TRUE(ItemEnabled(MenuArray::Help, 4));
    EXPECT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::RecordList));
    EXPECT_TRUE(ButtonEnabled("open"));
    EXPECT_TRUE(ButtonEnabled("save"));
    // The well-known codes of the demo's template are resolved.
    EXPECT_GT(Chemistry().WellKnownCodes.Na, 0);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    window->showNormal();
    window->resize(1000, 640);
    ProcessEvents();
    SaveScreenshot(*window, tmp, "startup.png");
}

TEST_F(Startup, WithoutACommandLineTheOpenDialogAsks) {
    const std::string demo = DemoIn("db");
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> answers;
        bool opened;
    } cases[] = {
        {"cancelled", {std::nullopt}, false},
        {"a database", {demo}, true},
        {"another file first, then a database", {tmp.file("db/Demo.CFG"), demo}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        ResetShellState();
        ui->fileRequests.clear();
        ui->files.assign(c.answers.begin(), c.answers.end());
        Start("");
        ASSERT_EQ(ui->fileRequests.size(), c.answers.size());
        EXPECT_EQ(ui->fileRequests[0].title, "Open Database...");
        EXPECT_EQ(ui->fileRequests[0].filter, "All Files (*.*)|*.*|Database (*.QX3)|*.QX3|");
        EXPECT_EQ(Shell().DatabaseOpen, c.opened);
        EXPECT_EQ(Bar(), c.opened ? DatabaseBar : NoDatabaseBar);
        EXPECT_EQ(Caption(), c.opened ? QString::fromStdString("Tembrel - " + demo) : QString("Tembrel"));
        // File, Window and Help are usable either way; without a database only "new" and
        // "open" of the record-list buttons are there to press.
        EXPECT_TRUE(ItemEnabled(MenuArray::Main, 7));
        EXPECT_TRUE(ItemEnabled(MenuArray::Main, 8));
        EXPECT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::RecordList));
        EXPECT_TRUE(ButtonEnabled("new"));
        EXPECT_TRUE(ButtonEnabled("open"));
        EXPECT_EQ(ButtonEnabled("save"), c.opened);
        EXPECT_EQ(ButtonEnabled("find"), false);  // Records > Search has no command yet
    }
}

TEST_F(Startup, ACommandLineThatNamesNoFileSaysSoAndAsksInsteadCreatingNothing) {
    fs::create_directories(tmp.path() / "db");
    const std::string typo = tmp.file("db/Dmeo.QX3");
    ui->files.push_back(std::nullopt);
    Start(typo);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "File not found");
    EXPECT_EQ(ui->messages[0].style & mb::IconMask, mb::Exclamation);
    EXPECT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_FALSE(Shell().DatabaseOpen);
    EXPECT_TRUE(fs::is_empty(tmp.path() / "db"));
    EXPECT_FALSE(fs::exists(DataFolder() + "/Untitled.QX3"));
}

// The scripted interface, with what a test makes happen inside a message box or a file dialog.
class InterceptingUI final : public UserInterface {
public:
    explicit InterceptingUI(testing::ScriptedUserInterface& recorder) : recorder_(recorder) {}
    int MsgBox(const ShownText& text, int style, const std::string& title) override {
        if (onMessage) onMessage();
        return recorder_.MsgBox(text, style, title);
    }
    std::optional<std::string> InputBox(const std::string& p, const std::string& t, const std::string& d) override {
        return recorder_.InputBox(p, t, d);
    }
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override {
        ++fileDialogs;
        if (onFileDialog) onFileDialog();
        return recorder_.FileDialog(request);
    }
    std::optional<std::uint32_t> ColorDialog(std::uint32_t c) override { return recorder_.ColorDialog(c); }
    std::optional<FontChoice> FontDialog(const FontChoice& f, bool c) override { return recorder_.FontDialog(f, c); }
    bool PrinterDialog(int flags) override { return recorder_.PrinterDialog(flags); }
    void ProgressStage(const std::string& t) override { recorder_.ProgressStage(t); }
    void ProgressValue(int v) override { recorder_.ProgressValue(v); }
    void ProgressDone() override { recorder_.ProgressDone(); }
    void SetBusy(bool b) override { recorder_.SetBusy(b); }
    void Beep() override {}

    std::function<void()> onMessage, onFileDialog;
    int fileDialogs = 0;

private:
    testing::ScriptedUserInterface& recorder_;
};

TEST_F(Startup, AnErrorInTheSplashTimerIsReportedOnceAndLeavesNoDatabase) {
    auto intercepting = std::make_unique<InterceptingUI>(*ui);
    InterceptingUI* dialogs = intercepting.get();
    dialogs->onFileDialog = [] { throw std::runtime_error("the dialog cannot be shown"); };
    UserInterfaceSlot::Scope<> intercept(std::move(intercepting));
    Start("");
    // However long the program runs on, the event does not come back.
    ProcessEvents(100);
    EXPECT_EQ(dialogs->fileDialogs, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Error in procedure frmStartup.timer1_timer: the dialog cannot be shown");
    EXPECT_FALSE(Shell().DatabaseOpen);
    EXPECT_EQ(Bar(), NoDatabaseBar);
    EXPECT_TRUE(ItemEnabled(MenuArray::File, 2));
    EXPECT_TRUE(ItemEnabled(MenuArray::Main, 8));
}

TEST_F(Startup, TheTimerWaitsForAQuestionOfTheStartUpRoutine) {
    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    auto intercepting = std::make_unique<InterceptingUI>(*ui);
    InterceptingUI* dialogs = intercepting.get();
    int dialogsDuringTheWarning = -1;
    // The user reads the warning while the timer runs out.
    dialogs->onMessage = [&] {
        window->Splash()->Timer1->start(0);
        ProcessEvents(50);
        dialogsDuringTheWarning = dialogs->fileDialogs;
    };
    UserInterfaceSlot::Scope<> intercept(std::move(intercepting));
    ui->files.push_back(std::nullopt);
    Load("");
    dialogs->onMessage = nullptr;
    EXPECT_EQ(dialogsDuringTheWarning, 0);
    ProcessEvents(50);
    EXPECT_EQ(dialogs->fileDialogs, 1);
    EXPECT_EQ(window->Splash(), nullptr);
}

// The splash shows above the main window and is gone before any dialog of the start-up: the
// open dialog, a message of the opening; a question of the start-up routine finds it hidden.
TEST_F(Startup, TheSplashGivesWayToEveryStartUpDialog) {
    auto intercepting = std::make_unique<InterceptingUI>(*ui);
    InterceptingUI* dialogs = intercepting.get();
    std::vector<bool> splashShown;
    auto note = [&] { splashShown.push_back(window->Splash() != nullptr && window->Splash()->isVisible()); };
    dialogs->onFileDialog = note;
    dialogs->onMessage = note;
    UserInterfaceSlot::Scope<> intercept(std::move(intercepting));
    ui->files = {std::nullopt};
    Start(tmp.file("no/such.QX3"));  // "File not found", then the open dialog
    EXPECT_EQ(splashShown, (std::vector<bool>{false, false}));

    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    window.reset();
    splashShown.clear();
    Load("");
    EXPECT_EQ(splashShown, std::vector<bool>{false});  // the warning of the start-up routine
    ASSERT_NE(window->Splash(), nullptr);
    EXPECT_TRUE(window->Splash()->Timer1->isActive());
}

// The open dialog of the start-up begins in the folder last worked in; without one stored, the
// folder kept at the end is that of the database the user opened.
TEST_F(Startup, TheStartUpDialogOpensInTheFolderLastWorkedIn) {
    const std::string demo = DemoIn("db");
    fs::create_directories(tmp.path() / "projects");
    SaveSetting(LastPathSection, LastPathKey, tmp.file("projects"));
    ui->files = {std::nullopt};
    Start("");
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].fileName, tmp.file("projects") + "/");

    // Nothing stored: the folder of the database chosen, even one that could not be opened (its
    // template is missing here), not the program's own folder of the untitled database.
    for (const std::string& chosen : {demo, tmp.file("projects/Broken.QX3")}) {
        SCOPED_TRACE(chosen);
        window.reset();
        DeleteSetting(LastPathSection, LastPathKey);
        fs::copy_file(demo, tmp.file("projects/Broken.QX3"), fs::copy_options::overwrite_existing);
        ui->files = {chosen};
        ui->answers = {vbYes};                                 // to the exit question
        if (chosen != demo) ui->answers.push_front(vbCancel);  // no other template for the broken one
        Start("");
        EXPECT_TRUE(window->close());
        EXPECT_EQ(GetSetting(LastPathSection, LastPathKey), chosen == demo ? tmp.file("db") : tmp.file("projects"));
    }
}

TEST_F(Startup, TheFolderLastWorkedInIsTheWorkingFolderUntilADatabaseOpens) {
    fs::create_directories(tmp.path() / "projects");
    for (const auto& [stored, expected] : std::vector<std::pair<std::string, std::string>>{
             {tmp.file("projects"), tmp.file("projects")}, {tmp.file("gone"), DataFolder()}, {"", DataFolder()}}) {
        window.reset();
        if (stored.empty()) DeleteSetting(LastPathSection, LastPathKey);
        else SaveSetting(LastPathSection, LastPathKey, stored);
        ui->files.push_back(std::nullopt);
        Start("");
        EXPECT_EQ(Database().WorkPath, expected) << stored;
    }
}

TEST_F(Startup, ACommaAsDecimalSeparatorIsWarnedOfAndTheStartGoesOn) {
    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    const std::string demo = DemoIn("db");
    Start(demo);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Currently your decimal separator character is set to \",\"\r\n"
              "In order to run Tembrel properly the decimal separator must be set to \".\"\r\n"
              "Please change the decimal separator in the language settings (desktop settings: Region & "
              "Language, Formats) and restart Tembrel");
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    EXPECT_EQ(ui->messages[0].title, "Tembrel");
    EXPECT_TRUE(Shell().DatabaseOpen);
}

TEST_F(Startup, DecliningTheConversionOfAnOldDatabaseEndsTheProgramAtOnce) {
    const std::string old = DemoIn("old");
    std::string mask = testing::ReadFileBytes(tmp.file("old/Demo.MSK"));
    ASSERT_EQ(mask.rfind("VERSION 3.7\r\n", 0), 0u);
    // The demo's records as the old format held them, with its template naming version 3.5.
    testing::WriteFileBytes(old, testing::OldFormatDatabase(testing::ReadFileBytes(old), mask, "15/07/92"));
    mask.replace(0, 11, "VERSION 3.5");
    testing::WriteFileBytes(tmp.file("old/Demo.MSK"), mask);
    const auto before = Bytes({old, tmp.file("old/Demo.MSK")});
    ui->answers.push_back(vbCancel);
    Start(old);
    ASSERT_EQ(ui->messages.size(), 1u);  // the conversion notice, and no exit question after it
    EXPECT_EQ(ui->messages[0].title, "database conversion");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Bytes({old, tmp.file("old/Demo.MSK")}), before);
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), "");
}

using Exit = ProgramTest;

TEST_F(Exit, NoKeepsEverythingAndYesWritesTheSettingsTheRecentFilesAndTheFolder) {
    const std::string demo = DemoIn("db");
    const std::string settings = tmp.file("db/Demo.CFG");
    Start(demo);
    fs::remove(settings);
    testing::WriteFileBytes(Shell().Program.ReportPath, "scratch");

    ui->answers.push_back(vbNo);
    EXPECT_TRUE(File(ExitFileItem));
    ASSERT_EQ(Messages(), std::vector<std::string>{"Do you really want to exit the application?"});
    EXPECT_EQ(ui->messages[0].style, mb::YesNo + mb::Question);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Shell().DatabaseOpen);
    // File > Exit cleared up before asking: the scratch file stays deleted.
    EXPECT_FALSE(fs::exists(Shell().Program.ReportPath));
    EXPECT_FALSE(fs::exists(settings));
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), "");

    ui->answers.push_back(vbYes);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fs::exists(settings));
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), demo);
    EXPECT_EQ(GetSetting(LastPathSection, LastPathKey), tmp.file("db"));

    // The next start offers it as a recent database.
    window.reset();
    ui->files.push_back(std::nullopt);
    Start("");
    EXPECT_EQ(testing::VisibleItems(*window->fileMenu()),
              (QStringList{"&New", "&Open", "-", "&1 Demo.QX3", "-", "&Exit"}));
}

TEST_F(Exit, ExitingWithoutADatabaseWritesNoSettingsAndKeepsTheRecentFiles) {
    SaveSetting(RecentFileSection, "File1", "/data/WELLS.QX3");
    ui->files.push_back(std::nullopt);
    Start("");
    ui->answers.push_back(vbYes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), "/data/WELLS.QX3");
    EXPECT_EQ(GetSetting(RecentFileSection, "File2"), "");
    EXPECT_EQ(ui->messages.size(), 1u);
}

}  // namespace
}  // namespace tembrel
