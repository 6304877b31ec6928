#include "ProgramTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "DemoDatabase.h"
#include "ProgramTables.h"
#include "base/ProgramFolder.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtSettingsStore.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "workspace/ProgramFolderSetup.h"

namespace tembrel::testing {

void ProgramTest::setEnv(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    savedEnv_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value.c_str(), 1);
}

void ProgramTest::SetUp() {
    setEnv("XDG_DATA_HOME", tmp.file("data"));
    setEnv("XDG_CONFIG_HOME", tmp.file("config"));
    setEnv("HOME", tmp.file("home"));
    ResetProgramTables();
    store_.emplace(std::make_unique<QtSettingsStore>(QString::fromStdString(tmp.file("config/Tembrel.ini"))));
    ASSERT_TRUE(SeedProgramFolder(TEMBREL_SOURCE_DIR "/share/tembrel"));
}

void ProgramTest::TearDown() {
    window.reset();
    ResetProgramTables();
    store_.reset();
    for (auto it = savedEnv_.rbegin(); it != savedEnv_.rend(); ++it) {
        if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else ::unsetenv(it->first.c_str());
    }
}

std::string ProgramTest::DemoIn(const std::string& folder) const {
    std::filesystem::create_directories(tmp.path() / folder);
    const std::string path = tmp.file(folder);
    EXPECT_TRUE(demo::MakeDemoDatabase(path));
    // The demo is written through the program's tables; the program starts from fresh ones.
    ResetProgramTables();
    return path + "/" + demo::DemoBaseName + ".QX3";
}

std::string ProgramTest::DataFolder() const { return ProgramFolder(); }

void ProgramTest::Load(const std::string& commandLine) {
    window = std::make_unique<frmMainMDI>();
    window->Form_Load(commandLine);
}

void ProgramTest::FireSplashTimer() {
    ASSERT_NE(window->Splash(), nullptr);
    window->Splash()->Timer1->start(0);
    QElapsedTimer clock;
    clock.start();
    while (window->Splash() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(window->Splash(), nullptr) << "the splash timer did not run";
}

void ProgramTest::Start(const std::string& commandLine) {
    Load(commandLine);
    FireSplashTimer();
}

void ProgramTest::ProcessEvents(int ms) {
    QElapsedTimer clock;
    clock.start();
    do QApplication::processEvents(QEventLoop::AllEvents, 5);
    while (clock.elapsed() < ms);
}

QStringList ProgramTest::Bar() const { return VisibleItems(*window->menuBar()); }

bool ProgramTest::ItemEnabled(MenuArray array, int index) const { return MenuItemEnabled(array, index); }

bool ProgramTest::ButtonEnabled(const std::string& key) const {
    const ToolbarButton* button = FindToolbarButton(key);
    return button && ToolbarButtonUsable(key, nullptr);
}

bool ProgramTest::File(int index) const { return mnu_File_Click(index); }

std::vector<std::string> ProgramTest::Bytes(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& p : paths) out.push_back(std::filesystem::exists(p) ? ReadFileBytes(p) : "<missing>");
    return out;
}

std::vector<std::string> ProgramTest::DatabaseFiles(const std::string& database) {
    const std::string base = database.substr(0, database.size() - 4);
    return {database, base + ".MSK", base + ".CFG"};
}

void OnNextModal(std::function<void(QWidget&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        action(*modal);
    });
    poll->start();
}

QStringList VisibleItems(const QWidget& menu) {
    QStringList captions;
    for (QAction* a : menu.actions())
        if (a->isVisible()) captions << (a->isSeparator() ? "-" : a->text());
    return captions;
}

}  // namespace tembrel::testing
