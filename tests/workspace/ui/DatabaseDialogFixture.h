#pragma once
// What the database dialogs' tests share: fresh process-wide tables, the program folder in the
// test's own folder, the parameter codes installed, the wells database opened through the
// program's own opening, modal dialogs driven step by step, and screenshots.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "Screenshot.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"

namespace tembrel::testing {

// Acts on modal dialogs as they come up: each step runs once, on the modal window of the moment
// (a step that leaves the dialog open hands it to the next step). A modal window that comes up
// when no step is left is noted and rejected, so a test never waits on a dialog.
class ModalScript {
public:
    using Step = std::function<void(QWidget&)>;
    explicit ModalScript(std::vector<Step> steps);
    ~ModalScript();
    bool Finished() const { return steps_.empty(); }
    // The object names of the modal windows no step was left for.
    std::vector<std::string> unexpected;

private:
    void tick();
    std::deque<Step> steps_;
    QTimer timer_;
};

// The modal window as the dialog class a step expects (a failed expectation when it is another).
template <class Dialog>
Dialog& As(QWidget& w) {
    auto* d = qobject_cast<Dialog*>(&w);
    EXPECT_NE(d, nullptr) << "modal window " << w.objectName().toStdString();
    return d ? *d : *static_cast<Dialog*>(&w);
}

class DatabaseDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // WELLS.QX3 of the wells template with two samples, opened by LoadDatabase; its three files'
    // bytes are kept in data, mask and settings.
    void OpenWells();
    std::string DataFolder() const { return tmp.file("data/Tembrel"); }
    // The names in the test's folder (subfolders included, "data" left out), sorted.
    std::vector<std::string> FilesInFolder() const;
    // Saves the window's picture as name in the test's folder (Screenshot.h).
    void SaveShot(QWidget& window, const std::string& name) { SaveScreenshot(window, tmp, name); }

    TempFolder tmp;
    ScopedScriptedUI ui;
    std::string data, mask, settings;

private:
    ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", tmp.file("data")};
    ScopedParameterCodes codes_;
};

}  // namespace tembrel::testing
