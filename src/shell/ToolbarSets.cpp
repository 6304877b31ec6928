#include "shell/ToolbarSets.h"

#include <array>

#include "base/TextHelpers.h"

namespace tembrel {

namespace {

using K = ToolbarAction::Kind;
using S = ButtonStart;
using P = ButtonPress;

ToolbarAction mainMenu(MenuArray array, int index) { return {K::MainMenu, array, {}, index}; }
ToolbarAction child(std::string_view command, int index, bool enablesPaste = false) {
    return {K::ChildCommand, MenuArray::Main, command, index, enablesPaste};
}
ToolbarAction clipboard(int operation, bool enablesPaste) {
    return {K::Clipboard, MenuArray::Main, {}, operation, enablesPaste};
}
ToolbarAction closeChild() { return {K::CloseChild, MenuArray::Main, {}, 0}; }
ToolbarAction toggleInfo() { return {K::ToggleInfo, MenuArray::Main, {}, 0}; }

ToolbarButtonSpec button(std::string_view key, int picture, std::string_view tip, ToolbarAction action,
                         S start = S::Enabled, P press = P::Up) {
    return {key, picture, tip, start, press, action};
}
ToolbarButtonSpec separator() { return {}; }

std::vector<ToolbarButtonSpec> recordList() {
    constexpr S db = S::EnabledWhenDatabaseOpen;
    using A = MenuArray;
    return {
        button("new", picNew, "New Database", mainMenu(A::File, 1)),
        button("open", picOpen, "Open Database", mainMenu(A::File, 2)),
        button("save", picSave, "Save Database as", mainMenu(A::File, 4), db),
        separator(),
        button("print", picPrint, "Print selected records", mainMenu(A::Report, 1), db),
        button("find", picFind, "Find records", mainMenu(A::Records, 4), db),
        button("delete", picDelete, "Delete selected records", mainMenu(A::Records, 7), db),
        button("show_all", picShowAll, "Show all records", mainMenu(A::Selection, 1), db),
        button("omit_all", picOmitAll, "Omit all records", mainMenu(A::Selection, 2), db),
        button("omit_selected", picOmitSelected, "Omit selected records", mainMenu(A::Selection, 4), db),
        button("omit_not_selected", picOmitNotSelected, "Omit not selected records", mainMenu(A::Selection, 5), db),
        button("toggle_selection", picInvertSelection, "Invert Selection", mainMenu(A::Selection, 3), db),
        button("assign_symbol", picAssignSymbol, "Assign Symbol", mainMenu(A::Selection, 10), db),
    };
}

std::vector<ToolbarButtonSpec> graphWindow() {
    return {
        button("open", picOpen, "Open Configuration", child("File", 4)),
        button("save", picSave, "Save Configuration", child("File", 3)),
        button("print", picPrint, "Print Preview", child("File", 6)),
        separator(),
        button("symbols", picSymbols, "Symbols or lines", child("Edit", 3)),
        button("properties", picProperties, "Plot properties", child("Edit", 2)),
        button("delete", picDelete, "Delete graph", closeChild()),
        separator(),
        button("show_info", picInfo, "Show info", toggleInfo(), S::Enabled, P::DownWhenInfoShown),
    };
}

// The unit buttons and the calculator of the entry screen and the spreadsheet.
void addUnits(std::vector<ToolbarButtonSpec>& set, ToolbarAction calculator) {
    set.push_back(separator());
    set.push_back(button("mgpl", picMgpl, "mg/l", child("Unit", 1), S::Enabled, P::Down));
    set.push_back(button("mmolpl", picMmolpl, "mmol/l", child("Unit", 2)));
    set.push_back(button("meqpl", picMeqpl, "meq/l", child("Unit", 3)));
    set.push_back(button("calculator", picCalculator, "Unit converter", calculator));
}

std::vector<ToolbarButtonSpec> entryScreen() {
    std::vector<ToolbarButtonSpec> set = {
        button("new", picNew, "new Record", child("Record", 1)),
        button("duplicate", picDuplicate, "Duplicate record", child("Record", 2)),
        button("save", picSave, "Save record", child("Record", 3)),
        button("delete", picDelete, "Delete record", child("Record", 4)),
        button("print", picPrint, "Print", child("Record", 9)),
        separator(),
        button("copy", picCopy, "Copy", child("Edit", 1)),
        button("cut", picCut, "Cut", child("Edit", 0)),
        button("paste", picPaste, "Paste", child("Edit", 2), S::Disabled),
    };
    addUnits(set, child("Calculate", 3));
    return set;
}

std::vector<ToolbarButtonSpec> spreadsheet() {
    std::vector<ToolbarButtonSpec> set = {
        button("new", picNew, "New record", child("Record", 1)),
        button("delete", picDelete, "Delete Record", child("Record", 2), S::Disabled),
        button("save", picSave, "Export", child("File", 1)),
        button("properties", picProperties, "Settings", child("File", 2)),
        separator(),
        button("copy", picCopy, "Copy", child("Edit", 2, true), S::Disabled),
        button("cut", picCut, "Cut", child("Edit", 1, true), S::Disabled),
        button("paste", picPaste, "Paste", child("Edit", 3), S::Disabled),
    };
    addUnits(set, child("Tools", 2));
    return set;
}

std::vector<ToolbarButtonSpec> textWindow() {
    return {
        button("new", picNew, "New", child("File", 1)),
        button("open", picOpen, "Open", child("File", 2)),
        button("save", picSave, "Save", child("File", 4)),
        button("print", picPrint, "Print", child("File", 6)),
        separator(),
        button("copy", picCopy, "Copy", clipboard(1, true)),
        button("cut", picCut, "Cut", clipboard(0, true)),
        button("paste", picPaste, "Paste", clipboard(2, false), S::Disabled),
        button("find", picFind, "Find", child("Find", 0)),
    };
}

std::vector<ToolbarButtonSpec> graphData() {
    return {
        button("save", picSave, "Save", child("File", 1)),
        button("copy", picCopy, "Copy", child("Edit", 1), S::Disabled),
    };
}

// The preview and the print options both select this set; each of them runs these commands,
// which reach the other window where the command is that window's.
std::vector<ToolbarButtonSpec> preview() {
    return {
        button("save", picSave, "Save template settings", child("frmPrinterOptions.SaveConfig", 0)),
        button("open", picOpen, "Open template settings", child("frmPrinterOptions.OpenConfig", 0)),
        button("print", picPrint, "Print", child("frmPreview.mnuFile", 6)),
        button("export", picExport, "Export as SVG or PDF", child("frmPreview.mnuFile", 3)),
        button("properties", picProperties, "Options", child("frmPrinterOptions.Show", 0)),
        button("refresh", picRefresh, "Refresh sheet", child("frmPrinterOptions.Exit_Printer", 2)),
    };
}

}  // namespace

const std::vector<ToolbarButtonSpec>& ToolbarButtonSpecs(int set) {
    static const std::array<std::vector<ToolbarButtonSpec>, ToolbarSetCount + 1> sets = {
        std::vector<ToolbarButtonSpec>{},
        recordList(),
        graphWindow(),
        entryScreen(),
        spreadsheet(),
        textWindow(),
        graphData(),
        preview(),
    };
    return sets[set >= 1 && set <= ToolbarSetCount ? static_cast<size_t>(set) : 0];
}

const ToolbarButtonSpec* FindToolbarButtonSpec(int set, std::string_view key) {
    if (key.empty()) return nullptr;
    for (const ToolbarButtonSpec& spec : ToolbarButtonSpecs(set))
        if (EqualsNoCase(spec.Key, key)) return &spec;
    return nullptr;
}

}  // namespace tembrel
