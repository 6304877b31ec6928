#pragma once
// What the shell's start-up, shutdown and File commands ask of the main window and of the windows
// it holds. The Qt main window implements it and installs it while it exists; before that, and
// in core tests, every call does nothing.
#include <functional>
#include <memory>
#include <optional>

#include "workspace/CreateDatabase.h"

namespace tembrel {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // The splash window, shown without waiting for it; its one-shot timer starts now.
    virtual void ShowSplash() = 0;
    // Stops the splash timer and closes the splash window.
    virtual void CloseSplash() = 0;
    // Shows the main window maximised.
    virtual void ShowMainWindow() = 0;
    // Closes every text and graph-data window and empties their tables.
    virtual void CloseDocumentWindows() = 0;
    // Stores the record list window's position under "list".
    virtual void SaveRecordListPosition() = 0;
    virtual void CloseAboutBox() = 0;
    // Closes the main window, which asks the exit question first.
    virtual void CloseMainWindow() = 0;
    // Ends the program at once: nothing more is asked or written.
    virtual void EndProgram() = 0;
    // The create dialog (File > New, after the name was chosen), which creates the database on OK:
    // what CreateDatabase did, nothing when the user cancelled. beforeCreate runs on OK before
    // anything is written or closed; false ends the dialog as cancelled.
    virtual std::optional<CreateResult> RunCreateDatabase(std::function<bool()> beforeCreate) = 0;
    // The template editor, for a new database with a template of its own (NewTemplatePath).
    virtual void ShowTemplateEditor() = 0;
};

// Installs the link and returns the one installed before (nullptr for none).
std::shared_ptr<MainWindowLink> InstallMainWindowLink(std::shared_ptr<MainWindowLink> link);
// The installed link, or one that does nothing.
MainWindowLink& MainWindow();

}  // namespace tembrel
