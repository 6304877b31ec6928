/*
 * Passes the calls that windows make through ShellLink on to the shell's free functions or to
 * fields of Shell(), and returns their results unchanged. The adapter holds no data of its own, so
 * an answer reflects the shell at the moment of the call, and several links would all act on the
 * same shell. The class is local to this source; callers get it from MakeShellLink as a ShellLink
 * they own.
 */
#include "shell/ProgramShellLink.h"

#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/OptionWindows.h"
#include "shell/PhreeqcMenu.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

class ProgramShell : public ShellLink {
public:
    // The tembrel:: prefix matters here and in the forwards below: without it the name would find
    // this member first, and the call would recurse without end.
    void EnableToolbar(bool enabled) override { tembrel::EnableToolbar(enabled); }
    int CurrentToolbar() override { return tembrel::CurrentToolbar(); }
    // An override hides base overloads of the same name; the using line after it keeps them
    // callable on this class.
    void SetCurrentToolbar(int set) override { tembrel::SetCurrentToolbar(set); }
    using ShellLink::SetCurrentToolbar;
    void SetToolbarButtonEnabled(std::string_view key, bool enabled) override {
        tembrel::SetToolbarButtonEnabled(key, enabled);
    }
    void SetToolbarButtonValue(std::string_view key, int value) override { tembrel::SetToolbarButtonValue(key, value); }
    bool ToggleInfoWindow() override { return tembrel::ToggleInfoWindow(); }
    bool InfoWindowShown() override { return Shell().InfoWindowShown; }
    MenuCommands& MainCommands() override { return Shell().Commands; }
    bool MenuItemEnabled(MenuArray array, int index) override { return tembrel::MenuItemEnabled(array, index); }
    bool RunMenuCommand(MenuArray array, int index) override { return tembrel::RunMenuCommand(array, index); }
    void SetMenuCondition(unsigned condition, bool on) override { tembrel::SetMenuCondition(condition, on); }
    void EnableGallery(bool enabled) override { tembrel::EnableGallery(enabled); }
    // The path is returned as a copy, so a caller that keeps it does not see a later change.
    std::string ReportPath() override { return Shell().Program.ReportPath; }
    std::string TemplatesPath() override { return Shell().Program.TemplatesPath; }
    bool WriteDatasetDefaults() override { return tembrel::WriteDatasetDefaults(); }
    bool WriteNumdefaults() override { return tembrel::WriteNumdefaults(); }
    void WriteLog(std::string_view line) override { Shell().LogFile.WriteLine(line); }
    std::optional<std::string> ChooseImportFile() override { return tembrel::ChooseImportFile(); }
    bool CreateDatabaseFromTemplateEditor() override { return tembrel::CreateDatabaseFromTemplateEditor(); }
    bool PhreeqcDatabaseAvailable() override { return tembrel::PhreeqcDatabaseAvailable(); }
    void OpenGraphOptions(int id) override { tembrel::OpenGraphOptions(id); }
    bool GraphOptionsAvailable(int id) override { return tembrel::GraphOptionsAvailable(id); }
};

}  // namespace

std::unique_ptr<ShellLink> MakeShellLink() { return std::make_unique<ProgramShell>(); }

}  // namespace tembrel
