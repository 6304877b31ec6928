#pragma once
// The main toolbar's button sets, named by the kind of child window that selects one when it
// becomes active. The buttons of each set are the shell's (shell/ToolbarSets.h).

namespace tembrel {

// The sets, by the kind of child window that selects them.
enum class ToolbarSet : int {
    RecordList = 1,  // also while no database is open
    GraphWindow = 2,
    EntryScreen = 3,
    Spreadsheet = 4,
    TextWindow = 5,
    GraphData = 6,
    Preview = 7,  // page preview and print options
};
inline constexpr int ToolbarSetCount = 7;

}  // namespace tembrel
