/*
 * Answers modal dialogs from a timer while the code under test is blocked inside them, and sets up
 * the database those tests work on. Each test runs between two resets of the program's tables,
 * with the database file closed before the last one. The wells database starts from an empty file,
 * is opened by the program's own loading and gets two records; only then are its files' bytes
 * kept, for tests to compare with later.
 */
#include "DatabaseDialogFixture.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "ProgramTables.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "shell/Toolbar.h"
#include "workspace/LoadDatabase.h"

namespace tembrel::testing {
ModalScript::ModalScript(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

ModalScript::~ModalScript() { timer_.stop(); }

void ModalScript::tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (steps_.empty()) {
        unexpected.push_back(modal->objectName().toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
        return;
    }
    // The step leaves the queue before it runs, so Finished() already holds during the last step,
    // and a dialog left open meets the following step at a later tick.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step(*modal);
}

void DatabaseDialogTest::SetUp() {
    ResetProgramTables();
    SetCurrentToolbar(1);
}

void DatabaseDialogTest::TearDown() {
    CloseDatabaseFile();
    ResetProgramTables();
}

void DatabaseDialogTest::OpenWells() {
    tmp.write("WELLS.MSK", ReadFileBytes(Fixture("database_file/wells.MSK")));
    tmp.write("WELLS.QX3", "");
    Database().DatabasePath = tmp.file("WELLS.QX3");
    ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
    for (const char* site : {"Spring A", "Well B"}) {
        SampleHeader header;
        header.SITE = site;
        int n = 0;
        ASSERT_TRUE(NewRecord(header, n));
    }
    data = tmp.read("WELLS.QX3");
    mask = tmp.read("WELLS.MSK");
    settings = tmp.read("WELLS.CFG");
    ASSERT_FALSE(data.empty());
    ASSERT_FALSE(settings.empty());
    ui->messages.clear();
}

std::vector<std::string> DatabaseDialogTest::FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.path())) {
        std::string name = std::filesystem::relative(entry.path(), tmp.path()).generic_string();
        // Pictures are left out so that SaveShot does not change the list.
        if (name.rfind("data", 0) != 0 && entry.is_regular_file() && entry.path().extension() != ".png")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tembrel::testing
