#pragma once
// The PHREEQC input builder without its window: the attached input file and the names of its
// output files, the solutions known, the summary of what was added, the title, and what Add and
// Clear do. The window shows this state and hands it the Solution tab as the user left it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/InputFile.h"
#include "phreeqc/ReactantBlocks.h"
#include "phreeqc/RunBlock.h"
#include "phreeqc/SolutionBlocks.h"
#include "phreeqc/SolutionList.h"

namespace tembrel {

// The sources of the Solution tab (OB_Solution).
namespace solution_source {
inline constexpr int PureWater = 0, Modelled = 1, Records = 2;
}

class PhreeqcBuilder {
public:
    // The window's loading: attaches the first UNTITn.IN that does not exist in folder, creating
    // it. False after one message when it cannot be created; nothing can be added then.
    bool Load(const std::string& folder);
    // The Inputfile property: attaches path (creating a missing file), finds its solutions and
    // derives the output names. False when the file cannot be created; the previous file stays.
    bool SetInputfile(const std::string& path);
    const std::string& Inputfile() const { return input_; }
    bool Attached() const { return !input_.empty(); }
    const OutputFiles& Outputs() const { return outputs_; }
    // "Create PHREEQC input file" until a file is attached, then "PHREEQC Input - " + its path.
    std::string Caption() const;

    const SolutionList& Solutions() const { return solutions_; }
    // AddSolutionToLists.
    void AddSolutionToLists(std::string_view numberText, std::string_view description, int saved);

    // The Summary tab's solution list.
    const std::vector<std::string>& SummarySolutions() const { return summarySolutions_; }

    // The Run tab's title box: written once, ahead of the next block after it was typed.
    std::string Title;
    bool TitleEnabled() const { return titleEnabled_; }

    // The Add button on the Solution tab. The source decides the block: pure water and one
    // selected record write the tab (the window has filled it from the record), a modelled
    // solution its USE (modelledIndex: the list index chosen in the combo without leading item),
    // several selected records one SOLUTION each. The block is appended first; only when it is
    // on disk do the lists, title and boxes change. Nothing when there is nothing to write or
    // the tab was refused (with the reason shown).
    std::optional<SolutionBlock> AddSolution(int source, const SolutionTab& tab, int modelledIndex,
                                             const std::vector<RecordLine>& selected,
                                             const std::vector<MasterSpecies>& masters);

    // The Add button on a reactant tab: the block appended, then its Summary line. A refusal is
    // shown and changes nothing. False when nothing was written.
    bool AddReactant(const ReactantBlock& block);
    // The Summary tab's list of the reactant blocks (summary_list::Reactions ...).
    const std::vector<std::string>& Summary(int list) const { return summaries_.at(static_cast<std::size_t>(list)); }

    // Complete Simulation: the run part appended, then the save numbers advanced (for the window)
    // and a saved solution added to the list. The selected output is written at most once while
    // the builder lives, into the selected-output file named after the input file.
    std::optional<RunBlock> CompleteSimulation(RunTab tab);
    bool SelectedOutputUsed() const { return selectedOutputUsed_; }

    // The File menu's New, Open and Save As: the file dialog, then the chosen file attached (Save
    // As copies the input file there first, whole or not at all). New proposes the first unused
    // UNTITn.IN of folder; a chosen file that exists is attached with its content. A name that
    // PHREEQC would cut (";", "#" or a control character) is refused with a message. False when
    // nothing was attached.
    bool FileNew(const std::string& folder);
    bool FileOpen();
    bool FileSaveAs();

    // Clear after the question: the file emptied and attached again, the title box enabled and
    // emptied, the summary emptied. False when the user said No or the file could not be emptied.
    bool Clear();

private:
    bool append(std::string_view text);
    std::optional<std::string> chooseInput(int action, std::string proposed);

    std::string input_;
    OutputFiles outputs_;
    SolutionList solutions_;
    std::vector<std::string> summarySolutions_;
    std::array<std::vector<std::string>, summary_list::None> summaries_;
    bool titleEnabled_ = true;
    bool selectedOutputUsed_ = false;
};

// The units the row unit combo offers for a default unit: the three of its family, none for a
// unit that is none of PHREEQC's.
std::vector<std::string> RowUnits(std::string_view defaultUnit);

// The Solution tab filled from one record (a click in its record list): the boxes and the
// concentrations of the master species, in mmol/l.
struct RecordReview {
    std::string Temperature, PH, PE, Density;
    std::vector<float> Concentrations;
};
RecordReview ReviewRecord(int record, const std::vector<MasterSpecies>& masters);

}  // namespace tembrel
