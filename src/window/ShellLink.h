#pragma once
// What a window asks of the program's shell: the main toolbar, the main menu's items and
// switches, and the program's own files and questions. The shell implements it and the program
// installs it at start-up; before that, and for a window tested alone, every call does nothing,
// no item runs and every path is empty.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Installable.h"
#include "window/MenuArray.h"
#include "window/MenuCommands.h"
#include "window/ToolbarSet.h"

namespace tembrel {

class ShellLink {
public:
    virtual ~ShellLink() = default;

    // The main toolbar.
    // Sets Enabled of every button of the set now shown.
    virtual void EnableToolbar(bool enabled) = 0;
    // The set now shown (0 before any was chosen).
    virtual int CurrentToolbar() = 0;
    // Shows the set with its buttons in their starting states.
    virtual void SetCurrentToolbar(int set) = 0;
    void SetCurrentToolbar(ToolbarSet set) { SetCurrentToolbar(static_cast<int>(set)); }
    // A button of the set now shown, by key; a key the set lacks changes nothing.
    virtual void SetToolbarButtonEnabled(std::string_view key, bool enabled) = 0;
    virtual void SetToolbarButtonValue(std::string_view key, int value) = 0;
    // The graph toolbar's "show_info" pressed or released; whether the info window is shown now.
    virtual bool ToggleInfoWindow() = 0;
    virtual bool InfoWindowShown() = 0;

    // The main menu.
    // The commands behind the main menu's items.
    virtual MenuCommands& MainCommands() = 0;
    // Usable: its conditions and those of every menu above it hold, and it has a command.
    virtual bool MenuItemEnabled(MenuArray array, int index) = 0;
    // Runs the item's command when the item is usable; false when nothing ran.
    virtual bool RunMenuCommand(MenuArray array, int index) = 0;
    // Sets one switch (a single menu_condition flag).
    virtual void SetMenuCondition(unsigned condition, bool on) = 0;
    // Enables or disables the items of Graphics > New.
    virtual void EnableGallery(bool enabled) = 0;
    // Plugs a command into main-menu items, for as long as the program runs.
    void PlugMenuCommand(MenuArray array, std::initializer_list<int> indexes, const MenuCommands::Handler& handler) {
        for (int index : indexes) MainCommands().Plug(MenuArrayName(array), index, handler);
    }

    // The program's files and questions.
    // The report scratch file and the page templates file.
    virtual std::string ReportPath() = 0;
    virtual std::string TemplatesPath() = 0;
    // The open database's settings file written whole, or only its first records (the report
    // windows' Set Default); false after a message when it could not be written.
    virtual bool WriteDatasetDefaults() = 0;
    virtual bool WriteNumdefaults() = 0;
    // Appends a line to the program's log.
    virtual void WriteLog(std::string_view line) = 0;
    // File > Import ASCII up to its dialog: the file chosen, nothing when the user cancelled.
    virtual std::optional<std::string> ChooseImportFile() = 0;
    // The template editor's "&Save && Quit" after Yes; false when nothing was created.
    virtual bool CreateDatabaseFromTemplateEditor() = 0;
    // What a PHREEQC item checks before its window opens: the thermodynamic database exists.
    virtual bool PhreeqcDatabaseAvailable() = 0;
    // Edit > Axes of graph window id, and whether it can open anything.
    virtual void OpenGraphOptions(int id) = 0;
    virtual bool GraphOptionsAvailable(int id) = 0;
};

class NoShell : public ShellLink {
public:
    void EnableToolbar(bool) override {}
    int CurrentToolbar() override { return 0; }
    void SetCurrentToolbar(int) override {}
    using ShellLink::SetCurrentToolbar;
    void SetToolbarButtonEnabled(std::string_view, bool) override {}
    void SetToolbarButtonValue(std::string_view, int) override {}
    bool ToggleInfoWindow() override { return false; }
    bool InfoWindowShown() override { return false; }
    MenuCommands& MainCommands() override { return commands_; }
    bool MenuItemEnabled(MenuArray, int) override { return false; }
    bool RunMenuCommand(MenuArray, int) override { return false; }
    void SetMenuCondition(unsigned, bool) override {}
    void EnableGallery(bool) override {}
    std::string ReportPath() override { return {}; }
    std::string TemplatesPath() override { return {}; }
    bool WriteDatasetDefaults() override { return false; }
    bool WriteNumdefaults() override { return false; }
    void WriteLog(std::string_view) override {}
    std::optional<std::string> ChooseImportFile() override { return std::nullopt; }
    bool CreateDatabaseFromTemplateEditor() override { return false; }
    bool PhreeqcDatabaseAvailable() override { return false; }
    void OpenGraphOptions(int) override {}
    bool GraphOptionsAvailable(int) override { return false; }

private:
    // Plugs made without a shell land here and are never run.
    MenuCommands commands_;
};

using ShellSlot = Installable<ShellLink, NoShell>;
// The installed shell, or none.
inline ShellLink& MainShell() { return ShellSlot::Get(); }

}  // namespace tembrel
