#pragma once
// What the template editor shows and lets the user do, on the working copy MaskParameters: the
// available parameters and the template's parameters of one group side by side, the fields of
// the chosen entry on each side, and the steps that take, create, apply, order and remove
// parameters. The window only mirrors this; nothing reaches a file before "&Save" or
// "&Save && Quit".
#include <optional>
#include <string>
#include <vector>

#include "database/ParameterDefs.h"
#include "platform/ShownText.h"

namespace tembrel {

// The fields of one side as the user sees them: numbers in the system's number text, -999 as an
// empty field.
struct ParameterFields {
    std::string Label, Name, FMW, Charge, RecommendedUpper, RecommendedLower, ToleratedUpper, ToleratedLower,
        Reference, Format;
    bool operator==(const ParameterFields&) const = default;
};
ParameterFields FieldsOf(const MaskParameter& entry);

// The line of the template list that stands for an entry not yet applied.
inline constexpr const char* NewParameterLine = "#NEW";

class TemplateEditorForm {
public:
    // Opening the editor: MaskParameters emptied, the available parameters read, group 0 shown,
    // and the PHREEQC database of the settings in its field.
    void Load();

    // The caption: "New database template " and NewTemplatePath when a new database is made.
    ShownText Caption() const;

    int Group() const { return group_; }
    void ChooseGroup(int g);

    // The two lists: the short names, each line standing for an entry of AvailableParameters or
    // MaskParameters (the template list may end with the "#NEW" line).
    std::vector<std::string> SourceLines() const;
    std::vector<std::string> TemplateLines() const;
    int SelectedTemplateLine() const { return selected_; }
    const std::vector<int>& SelectedSourceLines() const { return sourceSelection_; }

    void ClickTemplateLine(int line);
    // The selection of the source list, and the line clicked (its fields are shown).
    void SelectSourceLines(std::vector<int> lines);
    void ClickSourceLine(int line);

    // The fields: Source is read-only, Destination the user edits; any edit enables "Apply".
    ParameterFields Source, Destination;
    void DestinationEdited() { SaveEnabled = true; }
    std::string PhreeqcDatabasePath;

    // What is enabled.
    bool SaveEnabled = false;  // "Apply edits to parameter"
    bool NewEnabled = true;    // "+"
    bool AddEnabled = true;    // "<"
    bool SaveMenuEnabled = false;
    bool DestinationEditable() const { return group_ > group::Header; }
    bool WeightEnabled() const { return group_ >= group::Cations && group_ <= group::Uncharged; }
    bool ChargeEnabled() const { return group_ == group::Cations || group_ == group::Anions; }
    bool LimitsShown() const { return group_ < group::PhreeqcDescription; }

    // "<": each selected available parameter not yet in the template is appended to it.
    void Add();
    // A drop on either list: the same, without the reference.
    void Drop();
    // "+": a "#NEW" line for an entry of the user's own.
    void New();
    // "Apply edits to parameter": false when nothing was applied (after a message saying why).
    bool Apply();
    // Moves the selected line up (-1) or down (+1) within its group.
    void Move(int direction);
    // "-": removes the selected entry.
    void Remove();

    // "&Load": a template chosen in the file dialog replaces the working copy, unless it cannot
    // be read or holds what the editor refuses (the user is told; the work stays).
    void LoadTemplate();
    // "&Save": the working copy written to NewTemplatePath.
    bool SaveTemplate();
    // The "..." of the PHREEQC frame: another thermodynamic database, and the lists read anew.
    void ChoosePhreeqcDatabase();

    // "&Save && Quit" asks first: vbYes, vbNo or vbCancel.
    static int AskSaveAndQuit();

private:
    // The entries of the template list's lines (without the "#NEW" line).
    std::vector<int> templateEntries() const;
    std::vector<int> sourceEntries() const;
    void rebuild(int selectLine);
    void dropPending();
    void take(bool withReference);
    std::optional<MaskParameter> appliedEntry() const;

    int group_ = 0;
    int selected_ = -1;
    std::vector<int> sourceSelection_;
    std::optional<MaskParameter> pending_;  // the entry behind "#NEW", in no group until applied
};

// The template text the editor writes: the working copy with the three standard record-list
// columns, since the columns of the open database name parameters of another template.
std::string NewTemplateText();

}  // namespace tembrel
