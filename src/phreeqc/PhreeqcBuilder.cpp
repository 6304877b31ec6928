#include "phreeqc/PhreeqcBuilder.h"

#include <array>

#include "base/AtomicFile.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/RedoxConversion.h"
#include "database/DatabaseFile.h"
#include "platform/UserInterface.h"

namespace tembrel {

bool PhreeqcBuilder::Load(const std::string& folder) {
    std::string extension = "IN";
    const std::string path = GetUntitledFileName(extension, folder);
    if (const FileResult created = WriteFileUnflushed(path, ""); !created) {
        Message(ShownText("Error in PHREEQC File: ") + created.error, mb::Exclamation);
        return false;
    }
    return SetInputfile(path);
}

bool PhreeqcBuilder::SetInputfile(const std::string& path) {
    SolutionList found;
    OpenFile(path, found);
    if (!FileExists(path)) return false;
    input_ = path;
    solutions_ = std::move(found);
    outputs_ = SetOutputFile(path);
    return true;
}

std::string PhreeqcBuilder::Caption() const {
    return input_.empty() ? "Create PHREEQC input file" : "PHREEQC Input - " + input_;
}

void PhreeqcBuilder::AddSolutionToLists(std::string_view numberText, std::string_view description, int saved) {
    solutions_.Add(numberText, description, saved);
}

bool PhreeqcBuilder::append(std::string_view text) {
    const std::string title = PhreeqcLineText(Title);
    const std::size_t b = title.find_first_not_of(' '), e = title.find_last_not_of(' ');
    const bool withTitle = titleEnabled_ && b != std::string::npos;
    std::string titled;
    if (withTitle) {
        titled = "TITLE " + title.substr(b, e - b + 1) + "\n";
        titled += text;
        text = titled;
    }
    if (!Attached() || !AppendInputBlock(input_, text)) return false;
    if (withTitle) titleEnabled_ = false;
    return true;
}

std::optional<SolutionBlock> PhreeqcBuilder::AddSolution(int source, const SolutionTab& tab, int modelledIndex,
                                                         const std::vector<RecordLine>& selected,
                                                         const std::vector<MasterSpecies>& masters) {
    SolutionBlock block;
    if (source == solution_source::Modelled) {
        const SolutionEntry* entry = solutions_.EntryAt(modelledIndex, false);
        if (entry == nullptr) return std::nullopt;
        block = UseSolutionBlock(*entry);
    } else if (source == solution_source::Records && selected.size() >= 2) {
        block = RecordSolutionBlocks(selected, masters, tab);
    } else if (source == solution_source::Records && selected.empty()) {
        return std::nullopt;
    } else {
        block = TabSolutionBlock(tab);
    }
    if (block.Refusal) {
        Message(*block.Refusal, mb::Exclamation);
        return std::nullopt;
    }
    if (block.Text.empty() || !append(block.Text)) return std::nullopt;
    for (const SolutionBlock::Added& added : block.Solutions) solutions_.Add(added.NumberText, added.Description, 0);
    summarySolutions_.insert(summarySolutions_.end(), block.Summary.begin(), block.Summary.end());
    return block;
}

bool PhreeqcBuilder::AddReactant(const ReactantBlock& block) {
    if (block.Refusal) {
        Message(*block.Refusal, mb::Exclamation);
        return false;
    }
    if (block.Text.empty() || !append(block.Text)) return false;
    if (block.SummaryList >= 0 && block.SummaryList < summary_list::None)
        summaries_[static_cast<std::size_t>(block.SummaryList)].push_back(block.Summary);
    return true;
}

std::optional<RunBlock> PhreeqcBuilder::CompleteSimulation(RunTab tab) {
    tab.SelectedOutput = tab.SelectedOutput && !selectedOutputUsed_;
    std::string folder;
    tab.SelectedOutputFile = StripPath(outputs_.SelectedOutput, folder);
    RunBlock block = CompleteSimulationBlock(tab);
    if (block.Refusal) {
        Message(*block.Refusal, mb::Exclamation);
        return std::nullopt;
    }
    if (!append(block.Text)) return std::nullopt;
    if (block.SelectedOutputWritten) selectedOutputUsed_ = true;
    if (block.SavedSolution) solutions_.Add(*block.SavedSolution, "Solution" + *block.SavedSolution, 1);
    return block;
}

namespace {

constexpr const char* InputDialogTitle = "PHREEQC Input File...";
constexpr const char* InputDialogFilter = "All Files (*.*)|*.*|PHREEQC Input (*.IN)|*.IN|";

}  // namespace

std::optional<std::string> PhreeqcBuilder::chooseInput(int action, std::string proposed) {
    const int flags = action == fd::Save ? fd::OverwritePrompt : fd::FileMustExist;
    if (!ShowFileDialog(InputDialogTitle, 2, InputDialogFilter, flags, action, proposed)) return std::nullopt;
    std::string folder;
    for (const char c : StripPath(proposed, folder))
        if (c == ';' || c == '#' || static_cast<unsigned char>(c) < 32 || c == 127) {
            Message("The name " + ShownPath(proposed) +
                        " cannot be used for a PHREEQC input file: PHREEQC would cut a line at its \";\", \"#\" or "
                        "control character.",
                    mb::Exclamation);
            return std::nullopt;
        }
    return proposed;
}

bool PhreeqcBuilder::FileNew(const std::string& folder) {
    std::string extension = "IN";
    const std::optional<std::string> path = chooseInput(fd::Save, GetUntitledFileName(extension, folder));
    return path && SetInputfile(*path);
}

bool PhreeqcBuilder::FileOpen() {
    const std::optional<std::string> path = chooseInput(fd::Open, input_);
    return path && SetInputfile(*path);
}

bool PhreeqcBuilder::FileSaveAs() {
    const std::optional<std::string> path = chooseInput(fd::Save, input_);
    if (!path) return false;
    std::string bytes, error;
    if (!ReadWholeFile(input_, bytes, &error)) {
        Message("Error in Sub frmPhrExport.mnuFile: " + ShownPath(input_) + ": " + error, mb::Exclamation);
        return false;
    }
    if (const FileResult copied = WriteFileAtomically(*path, bytes); !copied) {
        Message(ShownText("Error in Sub frmPhrExport.mnuFile: ") + copied.error, mb::Exclamation);
        return false;
    }
    return SetInputfile(*path);
}

bool PhreeqcBuilder::Clear() {
    if (AskYesNo("Are you sure you want to clear the current simulation ?\nAll Information will be lost.") != vbYes)
        return false;
    if (const FileResult emptied = WriteFileAtomically(input_, ""); !emptied) {
        Message(ShownText("Error in PHREEQC File: ") + emptied.error, mb::Exclamation);
        return false;
    }
    SetInputfile(input_);
    Title.clear();
    titleEnabled_ = true;
    summarySolutions_.clear();
    for (std::vector<std::string>& list : summaries_) list.clear();
    return true;
}

std::vector<std::string> RowUnits(std::string_view defaultUnit) {
    static const std::array<std::array<const char*, 3>, 7> families = {{
        {"mol/l", "mmol/l", "umol/l"},
        {"g/l", "mg/l", "ug/l"},
        {"mol/kgs", "mmol/kgs", "umol/kgs"},
        {"g/kgs", "mg/kgs", "ug/kgs"},
        {"ppt", "ppm", "ppb"},
        {"mol/kgw", "mmol/kgw", "umol/kgw"},
        {"g/kgw", "mg/kgw", "ug/kgw"},
    }};
    for (const auto& family : families)
        for (const char* unit : family)
            if (defaultUnit == unit) return {family[0], family[1], family[2]};
    return {};
}

RecordReview ReviewRecord(int record, const std::vector<MasterSpecies>& masters) {
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    auto stored = [&](int code) { return code > 0 ? Element(record, code) : -999999.0f; };
    RecordReview review;
    const float t = stored(codes.TWA);
    review.Temperature = t < 0 ? "" : GeneralSingleText(t);
    const float ph = stored(codes.PH);
    review.PH = ph <= 0 ? "7" : GeneralSingleText(ph);
    double pe = -999;
    if (codes.PE > 0) {
        pe = stored(codes.PE);
        if (pe > -998) review.PE = GeneralSingleText(static_cast<float>(pe));
    } else if (codes.EH > 0) {
        const float eh = stored(codes.EH);
        const std::optional<double> converted = eh > -998 ? EhToPe(eh, Val(review.Temperature)) : std::nullopt;
        if (converted) review.PE = FormatNumber(*converted, "0.000");
    }
    const float density = stored(codes.DENSITY);
    review.Density = density <= 0 ? "1" : GeneralSingleText(density);
    review.Concentrations = GetConcentrations(record, masters);
    return review;
}

}  // namespace tembrel
