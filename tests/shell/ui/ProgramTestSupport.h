#pragma once
// The whole program started as main() starts it, in a temporary folder: its data folder, its
// settings store and its home all there, the installed defaults seeded from the source tree,
// the scripted interface answering every question, and the demo database written into
// folders of the test's choice.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "platform/SettingsStore.h"
#include "shell/ui/frmMainMDI.h"

// Readable failures of QString comparisons.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tembrel::testing {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The demo database written into folder (below the test's folder); its path.
    std::string DemoIn(const std::string& folder) const;
    // The program folder of the test.
    std::string DataFolder() const;

    // Constructs the main window and runs its load handler with the command line.
    void Load(const std::string& commandLine);
    // Lets the splash timer fire now, and waits until its event has run.
    void FireSplashTimer();
    // Load and FireSplashTimer.
    void Start(const std::string& commandLine);
    // Lets pending events run for about ms milliseconds.
    static void ProcessEvents(int ms = 0);

    // What the user sees.
    QStringList Bar() const;
    QString Caption() const { return window->windowTitle(); }
    bool ItemEnabled(MenuArray array, int index) const;
    bool ButtonEnabled(const std::string& key) const;
    // Runs a File menu item as a click on it does.
    bool File(int index) const;

    // The bytes of each file, for comparing before and after.
    static std::vector<std::string> Bytes(const std::vector<std::string>& paths);
    // The database's three files.
    static std::vector<std::string> DatabaseFiles(const std::string& database);
    // The texts of the messages shown so far.
    std::vector<std::string> Messages() { return ui->texts(); }

    TempFolder tmp;
    ScopedScriptedUI ui;
    std::unique_ptr<frmMainMDI> window;

private:
    void setEnv(const char* name, const std::string& value);
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv_;
    std::optional<SettingsStoreSlot::Scope<>> store_;
    ScopedParameterCodes codes_;
};

// Runs action once on the next modal window that comes up (a dialog shown by a command), while
// that window waits for an answer.
void OnNextModal(std::function<void(QWidget&)> action);

// The items of a menu or a menu bar in order, as shown: visible items, "-" for separators.
QStringList VisibleItems(const QWidget& menu);

}  // namespace tembrel::testing
