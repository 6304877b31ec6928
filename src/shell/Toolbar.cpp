#include "shell/Toolbar.h"

#include "base/TextHelpers.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"

namespace tembrel {

namespace {

ToolbarButton builtButton(const ToolbarButtonSpec& spec) {
    ToolbarButton b;
    b.Key = spec.Key;
    b.Picture = spec.Picture;
    b.ToolTipText = spec.ToolTipText;
    b.Style = spec.IsSeparator() ? ButtonStyleSeparator : ButtonStyleDefault;
    switch (spec.Start) {
    case ButtonStart::Enabled: b.Enabled = true; break;
    case ButtonStart::Disabled: b.Enabled = false; break;
    case ButtonStart::EnabledWhenDatabaseOpen: b.Enabled = Shell().DatabaseOpen; break;
    }
    switch (spec.Press) {
    case ButtonPress::Up: b.Value = 0; break;
    case ButtonPress::Down: b.Value = 1; break;
    case ButtonPress::DownWhenInfoShown: b.Value = Shell().InfoWindowShown ? 1 : 0; break;
    }
    return b;
}

ToolbarButton* findButton(std::string_view key) {
    if (key.empty()) return nullptr;
    for (ToolbarButton& b : Shell().Toolbar.Buttons)
        if (EqualsNoCase(b.Key, key)) return &b;
    return nullptr;
}

bool actionAvailable(const ToolbarAction& action, const MenuCommands* activeChild) {
    switch (action.kind) {
    case ToolbarAction::Kind::MainMenu: return MenuItemEnabled(action.array, action.index);
    case ToolbarAction::Kind::ChildCommand: return activeChild && activeChild->Has(action.command, action.index);
    case ToolbarAction::Kind::CloseChild:
    case ToolbarAction::Kind::Clipboard: return activeChild != nullptr;
    case ToolbarAction::Kind::ToggleInfo: return true;
    }
    return false;
}

}  // namespace

int CurrentToolbar() { return Shell().Toolbar.CurrentToolbar; }

void SetCurrentToolbar(int set) {
    ToolbarState& toolbar = Shell().Toolbar;
    toolbar.CurrentToolbar = set;
    toolbar.Buttons.clear();
    for (const ToolbarButtonSpec& spec : ToolbarButtonSpecs(set)) toolbar.Buttons.push_back(builtButton(spec));
    NotifyShellViewChanged();
}

void SetCurrentToolbar(ToolbarSet set) { SetCurrentToolbar(static_cast<int>(set)); }

void EnableToolbar(bool enabled) {
    for (ToolbarButton& b : Shell().Toolbar.Buttons) b.Enabled = enabled;
    NotifyShellViewChanged();
}

const ToolbarButton* FindToolbarButton(std::string_view key) { return findButton(key); }

void SetToolbarButtonEnabled(std::string_view key, bool enabled) {
    ToolbarButton* b = findButton(key);
    if (!b || b->Enabled == enabled) return;
    b->Enabled = enabled;
    NotifyShellViewChanged();
}

void SetToolbarButtonValue(std::string_view key, int value) {
    ToolbarButton* b = findButton(key);
    if (!b || b->Value == value) return;
    b->Value = value;
    NotifyShellViewChanged();
}

bool ToolbarButtonUsable(std::string_view key, const MenuCommands* activeChild) {
    const ToolbarButton* b = findButton(key);
    const ToolbarButtonSpec* spec = FindToolbarButtonSpec(CurrentToolbar(), key);
    return b && spec && b->Enabled && actionAvailable(spec->Action, activeChild);
}

bool ToggleInfoWindow() {
    bool shown = !Shell().InfoWindowShown;
    Shell().InfoWindowShown = shown;
    if (ToolbarButton* b = findButton("show_info")) b->Value = shown ? 1 : 0;
    NotifyShellViewChanged();
    return shown;
}

}  // namespace tembrel
