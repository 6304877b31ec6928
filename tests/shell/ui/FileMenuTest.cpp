// The File menu and Records > Copy driven through the scripted interface, as a user drives them:
// the files on disk, the caption, the menus and the toolbar afterwards; and every cancel leaving
// the open database open with its files byte for byte as they were.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "ProgramTestSupport.h"
#include "TestChildWindow.h"
#include "base/FileFaults.h"
#include "base/PathHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindow.h"
#include "platform/SettingsStore.h"
#include "records/ListSelection.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/RecentFilesMenu.h"
#include "workspace/SaveDatabaseAs.h"
#include "workspace/ui/frmCreateDatabase.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using testing::OnNextModal;
using testing::ProgramTest;
using testing::ReadFileBytes;

// Presses buttons of the create dialog when File > New shows it.
enum class CreateAnswer { Cancel, OK, NewTemplate, OtherTemplate };
void AnswerCreateDialog(CreateAnswer answer) {
    OnNextModal([answer](QWidget& modal) {
        auto* dialog = qobject_cast<frmCreateDatabase*>(&modal);
        ASSERT_NE(dialog, nullptr) << modal.objectName().toStdString();
        if (answer == CreateAnswer::NewTemplate) {
            // The program has no template editor yet, so the option that needs one is not offered.
            EXPECT_FALSE(dialog->OB_Template[1]->isEnabled());
            dialog->BT_OK[1]->click();
            return;
        }
        if (answer == CreateAnswer::OtherTemplate) dialog->CB_File->click();
        dialog->BT_OK[answer == CreateAnswer::Cancel ? 1 : 0]->click();
    });
}

const QStringList NoDatabaseBar{"&File", "&Window", "&Help"};

// The child window of a graph: closing it runs the graph engine's close handler.
class StandInGraph final : public testing::TestChildWindow {
public:
    StandInGraph() : TestChildWindow(ToolbarSet::GraphWindow, "Piper") { setAttribute(Qt::WA_DeleteOnClose); }
    int id = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        GraphWindowClosed(id);
        TestChildWindow::closeEvent(event);
    }
};

// The graph engine's window of a graph, shown as a child window of the main window.
class StandInGraphWindow final : public DetachedGraphWindow {
public:
    explicit StandInGraphWindow(QMdiArea& area) : widget_(new StandInGraph) { widget_->ShowIn(area); }
    void SetGraphStateID(int id) override {
        DetachedGraphWindow::SetGraphStateID(id);
        if (widget_) widget_->id = id;
    }
    void Close() override {
        if (!widget_) return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(widget_->parentWidget())) sub->close();
        else widget_->close();
    }

private:
    QPointer<StandInGraph> widget_;
};

class StandInGraphs final : public GraphWindowFactory {
public:
    explicit StandInGraphs(QMdiArea& area) : area_(&area) {}
    std::unique_ptr<GraphWindow> NewGraphWindow() override { return std::make_unique<StandInGraphWindow>(*area_); }
    std::string ActiveChildTag() const override { return {}; }

private:
    QMdiArea* area_;
};

class FileMenu : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        a = DemoIn("a");
        b = DemoIn("b");
        fs::create_directories(tmp.path() / "c");
        Start(a);
        ASSERT_TRUE(Shell().DatabaseOpen);
        graphWindows_.emplace(std::make_unique<StandInGraphs>(*window->mdiArea()));
    }
    // Opens a graph with a stand-in window.
    static void OpenGraph() { ASSERT_EQ(NewPlotProc(), 1); }
    // A graph slot in use without a window.
    static void GraphThatStaysOpen() { graphTables().ResizeSlots(1, 0); }
    std::optional<GraphWindowFactorySlot::Scope<StandInGraphs>> graphWindows_;
    QString CaptionOf(const std::string& path) const { return QString::fromStdString("Tembrel - " + path); }
    // The database at path is the open one, and the program shows it so.
    void ExpectOpen(const std::string& path) {
        EXPECT_EQ(Database().DatabasePath, path);
        EXPECT_TRUE(Shell().DatabaseOpen);
        EXPECT_TRUE(Database().DatabaseFile.IsOpen());
        EXPECT_EQ(Caption(), CaptionOf(path));
        EXPECT_EQ(Bar().size(), 8);
        EXPECT_TRUE(ItemEnabled(MenuArray::File, 3));
        if (window->mdiArea()->subWindowList().isEmpty()) {
            EXPECT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::RecordList));
            EXPECT_TRUE(ButtonEnabled("save"));
        }
    }
    std::string a, b;
};

TEST_F(FileMenu, OpenWritesTheSettingsOfTheDatabaseItLeavesAndMakesItTheFirstRecentFile) {
    fs::remove(tmp.file("a/Demo.CFG"));
    ui->files = {tmp.file("b/Demo.MSK"), b};  // a template first: the dialog comes back
    EXPECT_TRUE(File(2));
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    EXPECT_EQ(ui->fileRequests[0].title, "Open Database...");
    EXPECT_EQ(ui->fileRequests[0].flags, fd::FileMustExist);
    ExpectOpen(b);
    EXPECT_TRUE(fs::exists(tmp.file("a/Demo.CFG")));
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), a);
    EXPECT_EQ(GetSetting(LastPathSection, LastPathKey), tmp.file("a"));
    EXPECT_EQ(Database().WorkPath, tmp.file("b"));
    EXPECT_TRUE(window->recentFiles()->Item(1)->isVisible());
    EXPECT_EQ(window->recentFiles()->Item(1)->text(), "&1 Demo.QX3");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FileMenu, OpenClosesTheGraphsAfterAskingAndCancelKeepsEverything) {
    OpenGraph();
    ui->files = {b};
    ui->answers = {vbCancel};
    const auto before = Bytes(DatabaseFiles(a));
    EXPECT_TRUE(File(2));
    EXPECT_EQ(Messages(), std::vector<std::string>{"All Graphs on screen will be closed before opening a database"});
    EXPECT_EQ(ui->messages[0].style, mb::OKCancel + mb::Question);
    ExpectOpen(a);
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(Bytes(DatabaseFiles(a)), before);

    ui->files = {b};
    ui->answers = {vbOK};
    EXPECT_TRUE(File(2));
    ExpectOpen(b);
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());
}

TEST_F(FileMenu, CloseWritesTheSettingsAndLeavesTheProgramWithoutADatabase) {
    fs::remove(tmp.file("a/Demo.CFG"));
    EXPECT_TRUE(File(3));
    EXPECT_TRUE(fs::exists(tmp.file("a/Demo.CFG")));
    EXPECT_FALSE(Shell().DatabaseOpen);
    EXPECT_FALSE(Database().DatabaseFile.IsOpen());
    EXPECT_EQ(Records().RecordTable.Count(), 0);
    EXPECT_EQ(Caption(), "Tembrel");
    EXPECT_EQ(Bar(), NoDatabaseBar);
    EXPECT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::RecordList));
    EXPECT_TRUE(ButtonEnabled("open"));
    for (const char* key : {"save", "find", "show_all", "delete"}) EXPECT_FALSE(ButtonEnabled(key)) << key;
    EXPECT_FALSE(File(4));  // Save as has nothing to save
    // The path stays for the record, but leaving the program writes nothing more.
    EXPECT_EQ(Database().DatabasePath, a);
    const auto closed = Bytes(DatabaseFiles(a));
    ui->answers = {vbYes};
    window->close();
    EXPECT_EQ(Bytes(DatabaseFiles(a)), closed);
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), a);
}

TEST_F(FileMenu, SaveAsCopiesTheThreeFilesAndOpensTheCopy) {
    const auto originals = Bytes(DatabaseFiles(a));
    const std::string copy = tmp.file("c/Copy.QX3");
    ui->files = {tmp.file("c/Copy.txt"), tmp.file("c/Copy")};  // another extension: asked again
    EXPECT_TRUE(File(4));
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    EXPECT_EQ(ui->fileRequests[0].title, "Save as...");
    EXPECT_EQ(ui->fileRequests[0].fileName, a);
    ExpectOpen(copy);
    EXPECT_EQ(Bytes(DatabaseFiles(copy)), originals);
    EXPECT_EQ(Bytes(DatabaseFiles(a)), originals);
    EXPECT_EQ(Database().WorkPath, tmp.file("c"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(FileMenu, SaveAsOverTheOpenDatabaseUnderAnotherNameCopiesNothing) {
    fs::create_symlink(tmp.file("a"), tmp.file("link"));
    const auto originals = Bytes(DatabaseFiles(a));
    for (const std::string& same : {a, tmp.file("link/Demo.QX3"), tmp.file("a/../a/Demo.QX3")}) {
        ui->files = {same};
        EXPECT_TRUE(File(4));
        ExpectOpen(a);
        EXPECT_EQ(Bytes(DatabaseFiles(a)), originals) << same;
    }
}

TEST_F(FileMenu, AFailedSaveAsSaysWhyAndKeepsTheOpenDatabase) {
    const auto originals = Bytes(DatabaseFiles(a));
    const std::string copy = tmp.file("c/Copy.QX3");
    SetFileFaultHook([](FileStep step, const std::string& path) -> std::optional<std::string> {
        if (step == FileStep::Rename && HasExtension(path, ".CFG")) return "No space left on device";
        return std::nullopt;
    });
    ui->files = {copy};
    EXPECT_TRUE(File(4));
    SetFileFaultHook({});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("No space left on device"), std::string::npos) << Messages()[0];
    ExpectOpen(a);
    EXPECT_EQ(Bytes(DatabaseFiles(a)), originals);
    EXPECT_TRUE(fs::is_empty(tmp.path() / "c"));
    // The open database still reads and writes.
    SampleHeader header;
    EXPECT_TRUE(GetHeader(1, header));
}

TEST_F(FileMenu, CompressRemovesTheDeletedRecordsAndReloads) {
    SampleHeader header;
    ASSERT_TRUE(GetHeader(3, header));
    header.Status = DeletedStatus;
    ASSERT_TRUE(SaveHeader(3, header));
    Records().RecordTable[3].ListState = list_state::Deleted;
    const int records = RecordCount();
    ui->answers = {vbYes};
    EXPECT_TRUE(File(11));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("This will physically remove deleted records", 0), 0u);
    EXPECT_EQ(RecordCount(), records - 1);
    ExpectOpen(a);
}

TEST_F(FileMenu, CancellingAtAnyQuestionLeavesTheOpenDatabaseAndItsFilesAsTheyWere) {
    const std::string c = tmp.file("c/New.QX3");
    struct Case {
        const char* name;
        int item;
        bool graph;
        std::vector<int> answers;
        std::vector<std::optional<std::string>> files;
        std::optional<CreateAnswer> dialog;
    } cases[] = {
        {"New: the graphs question", 1, true, {vbCancel}, {}, {}},
        {"New: the name", 1, false, {}, {std::nullopt}, {}},
        {"New: the create dialog", 1, false, {}, {c}, CreateAnswer::Cancel},
        {"New over the open database: the create dialog", 1, false, {}, {a}, CreateAnswer::Cancel},
        {"New over another database: the create dialog", 1, false, {}, {b}, CreateAnswer::Cancel},
        {"New with a template of its own, without the template editor", 1, false, {}, {c}, CreateAnswer::NewTemplate},
        {"Save as: the name", 4, false, {}, {std::nullopt}, {}},
        {"Compress: the graphs question", 11, true, {vbNo}, {}, {}},
        {"Compress: its own question", 11, false, {vbNo}, {}, {}},
    };
    const auto originals = Bytes(DatabaseFiles(a));
    const auto others = Bytes(DatabaseFiles(b));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.graph) GraphThatStaysOpen();
        if (k.dialog) AnswerCreateDialog(*k.dialog);
        ui->answers.assign(k.answers.begin(), k.answers.end());
        ui->files.assign(k.files.begin(), k.files.end());
        EXPECT_TRUE(File(k.item));
        EXPECT_TRUE(ui->answers.empty() && ui->files.empty());
        ExpectOpen(a);
        EXPECT_EQ(Bytes(DatabaseFiles(a)), originals);
        EXPECT_EQ(Bytes(DatabaseFiles(b)), others);
        EXPECT_TRUE(fs::is_empty(tmp.path() / "c"));
        SampleHeader header;
        EXPECT_TRUE(GetHeader(1, header));
        graphTables().ResizeSlots(0, 0);
    }
}

TEST_F(FileMenu, NewCreatesAnEmptyDatabaseFromTheChosenTemplate) {
    fs::remove(tmp.file("a/Demo.CFG"));
    ui->files = {tmp.file("c/New"), tmp.file("b/Demo.MSK")};
    AnswerCreateDialog(CreateAnswer::OtherTemplate);
    EXPECT_TRUE(File(1));
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    EXPECT_EQ(ui->fileRequests[0].title, "New Database...");
    EXPECT_EQ(ui->fileRequests[0].flags, fd::OverwritePrompt);
    const std::string made = tmp.file("c/New.QX3");
    EXPECT_EQ(Database().NewDatabasePath, made);
    ExpectOpen(made);
    EXPECT_EQ(RecordCount(), 0);
    EXPECT_EQ(ReadFileBytes(made), "");
    EXPECT_EQ(ReadFileBytes(tmp.file("c/New.MSK")), ReadFileBytes(tmp.file("b/Demo.MSK")));
    EXPECT_TRUE(fs::exists(tmp.file("c/New.CFG")));
    // The database left behind kept what memory held of it.
    EXPECT_TRUE(fs::exists(tmp.file("a/Demo.CFG")));
}

TEST_F(FileMenu, NewOverTheOpenDatabaseClosesItFirstAndEmptiesIt) {
    const std::string mask = ReadFileBytes(tmp.file("a/Demo.MSK"));
    ui->files = {a};
    AnswerCreateDialog(CreateAnswer::OK);
    EXPECT_TRUE(File(1));
    ExpectOpen(a);
    EXPECT_EQ(RecordCount(), 0);
    EXPECT_EQ(ReadFileBytes(tmp.file("a/Demo.MSK")), mask);
}

TEST_F(FileMenu, ARecentDatabaseOpensLikeFileOpenAndAMissingOneIsNotFound) {
    ui->files = {b};
    ASSERT_TRUE(File(2));  // a becomes recent file 1
    fs::remove(tmp.file("b/Demo.CFG"));
    window->recentFiles()->Item(1)->trigger();
    ExpectOpen(a);
    // The settings of the database left are written (they would be lost otherwise).
    EXPECT_TRUE(fs::exists(tmp.file("b/Demo.CFG")));
    EXPECT_EQ(GetSetting(RecentFileSection, "File1"), b);
    EXPECT_EQ(GetSetting(RecentFileSection, "File2"), a);

    // Its graphs are closed after the question, as File > Open closes them.
    OpenGraph();
    ui->answers = {vbOK};
    window->recentFiles()->Item(1)->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"All Graphs on screen will be closed before opening a database"});
    ExpectOpen(b);
    EXPECT_TRUE(window->mdiArea()->subWindowList().isEmpty());

    fs::remove_all(tmp.path() / "a");
    ui->messages.clear();
    LoadRecentFileList();
    ASSERT_EQ(Shell().RecentFiles[0], a);
    window->recentFiles()->Item(1)->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"File not found"});
    EXPECT_EQ(ui->messages[0].style & mb::IconMask, mb::Exclamation);
    ExpectOpen(b);
}

// A database whose template cannot be read fails to open: the database open before stays open.
// A name that is no database is refused before anything of the open one is given up, and no
// file is made for it.
TEST_F(FileMenu, TheOpenDatabaseStaysOpenWhenAnotherCannotBeOpened) {
    fs::copy_file(b, tmp.file("c/Broken.QX3"));  // no template beside it
    ui->files = {tmp.file("c/Broken.QX3")};
    ui->answers = {vbCancel};  // no template to choose in its place
    EXPECT_TRUE(File(2));
    ExpectOpen(a);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0].rfind("Error Reading mask file", 0), 0u) << Messages()[0];

    ui->messages.clear();
    EXPECT_FALSE(OpenDatabaseNamed(tmp.file("c/Missing.QX3")));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error reading database: " + tmp.file("c/Missing.QX3") +
                                                   ": there is no such file"});
    ExpectOpen(a);
    EXPECT_FALSE(fs::exists(tmp.file("c/Missing.QX3")));
}

// A name outside Windows-1252 opens like any other: its template and settings are found beside
// it, and nothing is made in its folder but the copy of the settings.
TEST_F(FileMenu, ADatabaseNamedOutsideTheCodePageOpensLikeAnyOther) {
    const std::string water = "\xD0\x92\xD0\xBE\xD0\xB4\xD0\xB0";  // Вода
    const std::string path = tmp.file("c/" + water + ".QX3");
    const auto from = DatabaseFiles(b), to = DatabaseFiles(path);
    for (std::size_t i = 0; i < from.size(); ++i) fs::copy_file(fs::path(from[i]), fs::path(to[i]));
    ui->files = {path};
    EXPECT_TRUE(File(2));
    ExpectOpen(path);
    EXPECT_TRUE(Messages().empty());
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(tmp.path() / "c")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{water + ".CFG", water + ".CFG.BAK", water + ".MSK", water + ".QX3"}));
}

// Without a database to go back to, a failed opening leaves the untitled database, which has no
// template: the program offers only what it offers without a database, so Save As, Compress and
// the rest cannot fail on it.
TEST_F(FileMenu, AfterAFailedOpeningOnlyTheCommandsWithoutADatabaseAreOffered) {
    ASSERT_TRUE(File(3));  // File > Close
    fs::copy_file(b, tmp.file("c/Broken.QX3"));
    ui->files = {tmp.file("c/Broken.QX3")};
    ui->answers = {vbCancel};
    EXPECT_TRUE(File(2));
    EXPECT_EQ(Database().DatabasePath, DataFolder() + "/Untitled.QX3");
    EXPECT_FALSE(Shell().DatabaseOpen);
    EXPECT_EQ(Bar(), NoDatabaseBar);
    for (int item : {3, 4, 11}) EXPECT_FALSE(MenuItemVisible(MenuArray::File, item)) << item;
    EXPECT_TRUE(ItemEnabled(MenuArray::File, 1));
    EXPECT_TRUE(ItemEnabled(MenuArray::File, 2));
    EXPECT_FALSE(ButtonEnabled("save"));
    // Save As on it, were it called, says what it concerns instead of a system's text.
    ui->messages.clear();
    EXPECT_FALSE(SaveDatabaseAs(tmp.file("c/Copy.QX3")));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Untitled.QX3 has no template"), std::string::npos) << Messages()[0];
}

TEST_F(FileMenu, CopyAppendsTheSelectedRecordsToAnotherDatabaseButNeverToTheOpenOne) {
    SelectLines(1, 2, true);  // the user's selection, not yet remembered
    const auto originals = Bytes(DatabaseFiles(a));
    const auto target = fs::file_size(b);

    ui->files = {a};
    EXPECT_TRUE(mnu_Records_Click(6));
    EXPECT_EQ(ui->fileRequests[0].title, "Copy selected records to...");
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Bytes(DatabaseFiles(a)), originals);

    ui->files = {b};
    EXPECT_TRUE(mnu_Records_Click(6));
    EXPECT_EQ(fs::file_size(b), target + 2 * static_cast<std::uintmax_t>(Database().RecordLength()));

    ui->files = {tmp.file("c/None.QX3")};
    const int beeps = ui->beeps;
    EXPECT_TRUE(mnu_Records_Click(6));
    EXPECT_EQ(ui->beeps, beeps + 1);
    ExpectOpen(a);
}

}  // namespace
}  // namespace tembrel
