#pragma once
// The run part that closes a simulation in the input file (the Run tab's Complete Simulation):
// what goes to the selected-output file, the saves, a temperature programme, which parts of the
// detailed output are printed, and END. Composed without the window, like the Solution tab's
// blocks.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/PhreeqcTables.h"

namespace tembrel {

// The six lists of the "Selected Output" page, in the order they are written.
namespace selected_list {
inline constexpr int Totals = 0, Molalities = 1, Activities = 2, EquilibriumPhases = 3, SaturationIndices = 4,
                     Gases = 5, Count = 6;
}
// The five saves, in the order they are written.
namespace save_kind {
inline constexpr int Solution = 0, Phases = 1, Gas = 2, Exchange = 3, Surface = 4, Count = 5;
}
namespace temperature_option {
inline constexpr int Constant = 0, Linear = 1, List = 2;
}
// The "Toggle all" box.
namespace toggle_all {
inline constexpr int Unchecked = 0, Checked = 1, Grayed = 2;
}

struct RunTab {
    bool SelectedOutput = false;     // "Save results to a text file", checked and usable
    std::string SelectedOutputFile;  // the selected-output file's name, without its folder
    std::array<std::vector<std::string>, selected_list::Count> Selected;  // the items chosen per list
    std::array<bool, save_kind::Count> Save{};
    std::array<std::string, save_kind::Count> SaveNumber{"1", "1", "1", "1", "1"};
    int TemperatureOption = temperature_option::Constant;
    std::string Temp1 = "25", Temp2 = "100", TempSteps = "10";
    std::vector<std::string> TemperatureList;  // the cells of the list, empty ones included
    int ToggleAll = toggle_all::Checked;
    std::array<bool, 11> Print{true, true, true, true, true, true, true, true, true, true, true};
    char DecimalSeparator = '.';
};

struct RunBlock {
    std::optional<std::string> Refusal;  // a box that is no number, named; nothing is written
    std::string Text;
    bool SelectedOutputWritten = false;  // the page's box is then unchecked and disabled for good
    // For each save written: its kind and the number box afterwards.
    std::vector<std::pair<int, std::string>> NextSaveNumbers;
    // The saved solution for the solution list ("3"), when there is one.
    std::optional<std::string> SavedSolution;
};

RunBlock CompleteSimulationBlock(const RunTab& tab);

// "Auto": the items (list positions from 0) of the totals, activities and saturation-index lists
// whose results the open database can take back: an element tied to a parameter, a species N
// with a parameter "#N_la", a phase N with "#N_si".
struct AutoSelection {
    std::vector<int> Totals, Activities, SaturationIndices;
};
AutoSelection AutoSelectedItems(const PhreeqcTableSet& tables);

}  // namespace tembrel
