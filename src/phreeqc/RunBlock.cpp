/*
 * Composes the text that closes a simulation from the run tab's settings, and picks the list items
 * that have a parameter to receive their results. CompleteSimulationBlock appends the selected
 * output, the SAVE lines, the temperatures and the print options to one text in that order, then
 * END. The first box it cannot read stops it with a refusal in place of the text.
 */
#include "phreeqc/RunBlock.h"

#include <cmath>

#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "phreeqc/SolutionBlocks.h"

namespace tembrel {

namespace {

// Indexed by selected_list, so the order must follow its constants.
constexpr const char* ListKeywords[selected_list::Count] = {
    "-totals", "-molalities", "-activities", "-equilibrium_phases", "-saturation_indices", "-gases"};
// The keywords and the box names below share the save_kind index; the trailing blank keeps the
// number apart from the keyword.
constexpr const char* SaveKeywords[save_kind::Count] = {"SAVE solution ", "SAVE equilibrium_phases ", "SAVE gas_phase ",
                                                        "SAVE exchange ", "SAVE surface "};
constexpr const char* SaveBoxes[save_kind::Count] = {"Save Solution as", "Save Phase assemblage as",
                                                     "Save Gas phase assemblage as", "Save Exchange assemblage as",
                                                     "Save Surface assemblage as"};
// In the order of the tab's Print boxes; the loop that writes them counts to the same 11.
constexpr const char* PrintIdentifiers[11] = {"-eh",     "-equilibrium_phases", "-exchange", "-gas_phase",
                                              "-other",  "-saturation_indices", "-species",  "-surface",
                                              "-totals", "-selected_output",    "-status"};

std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

RunBlock CompleteSimulationBlock(const RunTab& tab) {
    RunBlock block;
    // A refusal starts from a fresh block, so no text or next number gathered so far goes out with
    // it.
    auto refuse = [](std::string reason) {
        RunBlock refused;
        refused.Refusal = std::move(reason);
        return refused;
    };
    const char sep = tab.DecimalSeparator;
    std::string& text = block.Text;
    if (tab.SelectedOutput) {
        text += "SELECTED_OUTPUT\n\t-file  " + tab.SelectedOutputFile + "\n";
        for (int list = 0; list < selected_list::Count; ++list) {
            const std::vector<std::string>& items = tab.Selected[static_cast<std::size_t>(list)];
            if (items.empty()) continue;
            text += std::string("\t") + ListKeywords[list];
            for (const std::string& item : items) text += "  " + item;
            text += "\n";
        }
        block.SelectedOutputWritten = true;
    }
    for (int kind = 0; kind < save_kind::Count; ++kind) {
        if (!tab.Save[static_cast<std::size_t>(kind)]) continue;
        const std::optional<double> value =
            ReadUserNumber(trimmed(tab.SaveNumber[static_cast<std::size_t>(kind)]), sep);
        // The limit is tested before rounding, so 32767.4 is refused although it would round to
        // 32767.
        if (!value || std::fabs(*value) > 32767)
            return refuse(std::string("The box \"") + SaveBoxes[kind] + "\" does not hold a number.");
        // Halves go to the even neighbour: 2.5 saves as 2 and the box moves on to 3.
        const long long n = RoundHalfEven(*value);
        text += SaveKeywords[kind] + SignedNumberText(static_cast<double>(n)) + "\n";
        block.NextSaveNumbers.emplace_back(kind, PlainNumberText(n + 1));
        if (kind == save_kind::Solution) block.SavedSolution = SignedNumberText(static_cast<double>(n));
    }
    if (tab.TemperatureOption == temperature_option::Linear) {
        const std::optional<double> from = ReadUserNumber(trimmed(tab.Temp1), sep);
        const std::optional<double> to = ReadUserNumber(trimmed(tab.Temp2), sep);
        const std::optional<double> steps = ReadUserNumber(trimmed(tab.TempSteps), sep);
        if (!from) return refuse("The first temperature does not hold a number.");
        if (!to) return refuse("The last temperature does not hold a number.");
        // 0 and 2.5 steps are both refused: the count must be whole and at least 1.
        if (!steps || *steps < 1 || *steps != std::floor(*steps))
            return refuse("The number of steps is not a whole number.");
        text += "REACTION_TEMPERATURE\n\t" + PhreeqcNumberText(*from) + "   " + PhreeqcNumberText(*to) + " in " +
                PhreeqcNumberText(*steps) + " steps\n";
    } else if (tab.TemperatureOption == temperature_option::List) {
        std::string line;
        // Empty cells are skipped but still counted, so with 25, an empty cell and "x" the refusal
        // names temperature 3.
        for (std::size_t i = 0; i < tab.TemperatureList.size(); ++i) {
            const std::string cell = trimmed(tab.TemperatureList[i]);
            if (cell.empty()) continue;
            const std::optional<double> value = ReadUserNumber(cell, sep);
            if (!value) return refuse("Temperature " + std::to_string(i + 1) + " of the list does not hold a number.");
            line += "\t" + PrintNumberText(*value);
        }
        if (!line.empty()) text += "REACTION_TEMPERATURE\n" + line + "\n";
    }
    // Unchecked turns all printing off with one reset; grayed lists just the boxes that are
    // cleared; any other state writes no PRINT block.
    if (tab.ToggleAll == toggle_all::Unchecked) {
        text += "PRINT\n\t-reset\tfalse\n";
    } else if (tab.ToggleAll == toggle_all::Grayed) {
        text += "PRINT\n";
        for (int i = 0; i < 11; ++i)
            if (!tab.Print[static_cast<std::size_t>(i)]) text += std::string("\t") + PrintIdentifiers[i] + "\tfalse\n";
    }
    // END closes the simulation, so everything that belongs to it must already be in the text.
    text += "END\n";
    return block;
}

// Chosen items are positions in their tables, not parameter codes.
AutoSelection AutoSelectedItems(const PhreeqcTableSet& tables) {
    AutoSelection chosen;
    for (std::size_t i = 0; i < tables.MasterSpeciesTable.size(); ++i)
        if (tables.MasterSpeciesTable[i].Code > 0) chosen.Totals.push_back(static_cast<int>(i));
    // The name tested is the one MapResultHeading looks up: "Ca+2" needs "#Ca+2_la", where the
    // heading "la_Ca+2" goes.
    for (std::size_t i = 0; i < tables.SolutionSpeciesNames.size(); ++i)
        if (ValidPar("#" + trimmed(tables.SolutionSpeciesNames[i]) + "_la")) chosen.Activities.push_back(static_cast<int>(i));
    for (std::size_t i = 0; i < tables.PhaseTable.size(); ++i)
        if (ValidPar("#" + trimmed(tables.PhaseTable[i].Name) + "_si"))
            chosen.SaturationIndices.push_back(static_cast<int>(i));
    return chosen;
}

}  // namespace tembrel
