// The program used by someone whose folders have names that the program's single-byte files
// cannot hold (Cyrillic, Greek, Chinese): the data folder, a database opened from the command
// line, the settings file, File > Save As, Compress, New and Open, the recent files, the log, and
// what the window shows of those paths.
#include <QAction>
#include <QPushButton>
#include <filesystem>
#include <optional>

#include "ForeignNames.h"
#include "ProgramTestSupport.h"
#include "ScopedEnvironment.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/SettingsRecords.h"
#include "platform/SettingsStore.h"
#include "platform/ui/QtSettingsStore.h"
#include "platform/ui/QtText.h"
#include "shell/RecentFileList.h"
#include "shell/ShellState.h"
#include "shell/ui/RecentFilesMenu.h"
#include "workspace/ProgramFolderSetup.h"
#include "workspace/ui/frmCreateDatabase.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using testing::ChineseName;
using testing::CyrillicName;
using testing::GreekName;
using testing::ProgramTest;
using testing::ReadFileBytes;

QString Utf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

class ForeignFolderNames : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        dataHome_.emplace("XDG_DATA_HOME", tmp.file(std::string(CyrillicName) + " " + ChineseName));
        ASSERT_TRUE(SeedProgramFolder(TEMBREL_SOURCE_DIR "/share/tembrel"));
    }
    void TearDown() override {
        window.reset();
        dataHome_.reset();
        ProgramTest::TearDown();
    }
    // The demo database moved into folder under the name name (".QX3" and its companions).
    std::string DemoAs(const std::string& folder, const std::string& name) {
        const std::string demo = DemoIn(folder);
        const std::string path = tmp.file(folder + "/" + name + ".QX3");
        const auto from = DatabaseFiles(demo), to = DatabaseFiles(path);
        for (std::size_t i = 0; i < from.size(); ++i) fs::rename(fs::path(from[i]), fs::path(to[i]));
        return path;
    }
    void ExpectOpen(const std::string& path) {
        EXPECT_EQ(Database().DatabasePath, path);
        EXPECT_TRUE(Shell().DatabaseOpen);
        EXPECT_TRUE(Database().DatabaseFile.IsOpen());
        EXPECT_EQ(Caption(), Utf8("Tembrel - " + path));
    }

private:
    std::optional<testing::ScopedEnvironmentVariable> dataHome_;
};

TEST_F(ForeignFolderNames, EveryFileCommandWorksAndEveryPathIsShownAsItIsSpelled) {
    const std::string data = DataFolder();
    ASSERT_EQ(data, tmp.file(std::string(CyrillicName) + " " + ChineseName + "/Tembrel"));
    const std::string database = DemoAs(CyrillicName, ChineseName);
    const auto files = DatabaseFiles(database);
    // Without a settings file the opening makes one; its PHREEQC database would lie in the data
    // folder, which the file cannot name, so it names none and says which path it left out.
    fs::remove(fs::path(files[2]));
    ui->messages.clear();

    Start(database);
    ExpectOpen(database);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ToQt(ui->messages[0].shown),
              Utf8("The path of the PHREEQC database, " + data +
                   "/PHREEQC.DAT, holds characters that the settings file cannot store (it keeps paths in Western "
                   "European, Windows-1252, characters only); the settings file keeps no PHREEQC database path."));
    EXPECT_EQ(ReadFileBytes(fs::path(files[2])).substr(0, 50), std::string(50, ' '));
    EXPECT_EQ(PhreeqcDatabaseFile(), "");
    EXPECT_TRUE(Shell().LogFile.IsOpen());
    EXPECT_TRUE(fs::exists(fs::path(data + "/Tembrel.LOG")));
    ui->messages.clear();

    // File > Save As into a Greek folder: the three files copied, the copy open.
    fs::create_directory(tmp.path() / GreekName);
    const std::string copy = tmp.file(std::string(GreekName) + "/" + ChineseName + " 2.QX3");
    ui->files = {copy};
    EXPECT_TRUE(File(4));
    ExpectOpen(copy);
    EXPECT_EQ(Bytes(DatabaseFiles(copy)), Bytes(files));
    EXPECT_EQ(Database().WorkPath, tmp.file(GreekName));

    // File > Compress rewrites it in place.
    ui->answers = {vbYes};
    EXPECT_TRUE(File(11));
    ExpectOpen(copy);
    ASSERT_EQ(Messages().size(), 1u);  // the question before compressing
    ui->messages.clear();

    // File > New beside the first database, from the open template.
    const std::string made = tmp.file(std::string(CyrillicName) + "/" + GreekName + ".QX3");
    ui->files = {made};
    testing::OnNextModal([](QWidget& modal) {
        auto* dialog = qobject_cast<frmCreateDatabase*>(&modal);
        ASSERT_NE(dialog, nullptr);
        dialog->BT_OK[0]->click();
    });
    EXPECT_TRUE(File(1));
    ExpectOpen(made);
    EXPECT_EQ(ReadFileBytes(fs::path(DatabaseFiles(made)[1])), ReadFileBytes(fs::path(files[1])));

    // File > Open of the copy, then of the first database: the databases left are the recent
    // files, shown by name, and one opens from its menu item.
    ui->files = {copy};
    EXPECT_TRUE(File(2));
    ExpectOpen(copy);
    ui->files = {database};
    EXPECT_TRUE(File(2));
    ExpectOpen(database);
    EXPECT_EQ(window->recentFiles()->Item(1)->text(), Utf8(std::string("&1 ") + ChineseName + " 2.QX3"));
    EXPECT_EQ(window->recentFiles()->Item(2)->text(), Utf8(std::string("&2 ") + GreekName + ".QX3"));
    EXPECT_EQ(GetPathSetting(LastPathSection, LastPathKey), tmp.file(GreekName));
    dynamic_cast<QtSettingsStore&>(settings()).Flush();
    EXPECT_NE(ReadFileBytes(tmp.path() / "config/Tembrel.ini").find(made), std::string::npos);
    window->recentFiles()->Item(2)->trigger();
    ExpectOpen(made);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace tembrel
