#pragma once
// What the opening and closing of a database, and the shell's start-up, shutdown and File
// commands, ask of the main window and of the windows it holds. The Qt main window implements it
// and installs it while it exists; before that, and in core tests, every call does nothing.
#include <functional>
#include <optional>
#include <string>

#include "platform/Installable.h"
#include "platform/ShownText.h"
#include "workspace/CreateDatabase.h"

namespace tembrel {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The windows that belong to the open database.
    // Unloads the mixing dialog, the entry screen, the spreadsheet and the search dialog.
    virtual void UnloadDataWindows() = 0;
    // Unloads the symbol-group window, the preferences dialog and the floating parameter list.
    virtual void UnloadDatabaseDialogs() = 0;
    // Empties the tables of windows kept per document (graph and grid windows; the text windows'
    // table is the record views', records/TextWindows.h) and the histogram classes, without
    // closing the windows.
    virtual void EmptyWindowTables() = 0;
    // Closes every text and graph-data window and empties their tables.
    virtual void CloseDocumentWindows() = 0;
    // The main window's caption (it may name the database's path).
    virtual void SetMainCaption(const ShownText& caption) = 0;

    // Start-up and shutdown.
    // The splash window, shown without waiting for it; its one-shot timer starts now.
    virtual void ShowSplash() = 0;
    // Stops the splash timer and closes the splash window.
    virtual void CloseSplash() = 0;
    // Hides the splash window while its timer runs on, so that it covers no question of the
    // start-up.
    virtual void HideSplash() = 0;
    // Shows the main window maximised, below the splash window.
    virtual void ShowMainWindow() = 0;
    // Stores the record list window's position under "list".
    virtual void SaveRecordListPosition() = 0;
    virtual void CloseAboutBox() = 0;
    // Closes the main window, which asks the exit question first.
    virtual void CloseMainWindow() = 0;
    // Ends the program at once: nothing more is asked or written.
    virtual void EndProgram() = 0;

    // File > New.
    // The create dialog (after the name was chosen), which creates the database on OK: what
    // CreateDatabase did, nothing when the user cancelled. beforeCreate runs on OK before
    // anything is written or closed; false ends the dialog as cancelled.
    virtual std::optional<CreateResult> RunCreateDatabase(std::function<bool()> beforeCreate) = 0;
    // The template editor, for a new database with a template of its own (NewTemplatePath).
    virtual void ShowTemplateEditor() = 0;
};

// No main window: there is nothing to close or show, and the create dialog is never answered.
class NoMainWindow : public MainWindowLink {
public:
    void UnloadDataWindows() override {}
    void UnloadDatabaseDialogs() override {}
    void EmptyWindowTables() override {}
    void CloseDocumentWindows() override {}
    void SetMainCaption(const ShownText&) override {}
    void ShowSplash() override {}
    void CloseSplash() override {}
    void HideSplash() override {}
    void ShowMainWindow() override {}
    void SaveRecordListPosition() override {}
    void CloseAboutBox() override {}
    void CloseMainWindow() override {}
    void EndProgram() override {}
    std::optional<CreateResult> RunCreateDatabase(std::function<bool()>) override { return std::nullopt; }
    void ShowTemplateEditor() override {}
};

using MainWindowSlot = Installable<MainWindowLink, NoMainWindow>;
// The installed main window, or none.
inline MainWindowLink& MainWindow() { return MainWindowSlot::Get(); }

}  // namespace tembrel
