#pragma once
// The tab "Data Structure" of the preferences: the open template's parameters, group by group, in
// the working copy MaskParameters, with the steps that add, apply, move and remove them. Adding,
// removing and moving set the structure-changed flag, which makes "Save" rebuild the database;
// "Apply" changes one entry's description only. The window only mirrors this.
#include <optional>
#include <string>
#include <vector>

#include "workspace/TemplateEditorForm.h"

namespace tembrel {

class ColumnGrid;

// The text of the line "+" adds, which is also the new entry's label and short name.
inline constexpr const char* NewStructureLine = "#NEW";

class DataStructureForm {
public:
    // After the dialog loaded MaskParameters from the open template (loaded false when it could
    // not): each entry remembers its code there, so that its values follow it through renames and
    // moves; group 0 is shown with its first line.
    void Load(bool loaded);

    int Group() const { return group_; }
    // CB_Type: the group's lines in MaskParameters order, the first selected.
    void ChooseGroup(int g);
    std::vector<std::string> Lines() const;
    int Selected() const { return selected_; }
    void Click(int line);

    // The boxes of the frame "Parameter Description": the selected entry, numbers in the system's
    // number text, -999 as an empty box.
    ParameterFields Fields;

    // What is enabled.
    bool NewEnabled = false;                                      // "+"
    bool EditEnabled() const { return group_ != group::Header; }  // format, name, limits
    bool WeightEnabled() const { return group_ >= group::Cations && group_ <= group::Uncharged; }
    bool ChargeEnabled() const { return group_ == group::Cations || group_ == group::Anions; }

    // The structure-changed flag.
    bool Changed = false;

    // "+": a "#NEW" entry in the group shown, selected; "+" waits for "Apply".
    void New();
    // "-" and the Delete key: the selected entry goes, and every column row that names it.
    void Remove(ColumnGrid& columns);
    // Up (-1) and down (+1) within the group.
    void Move(int direction);
    // An entry of the available-parameter list (its fields, and the group its list shows) dropped
    // on the list: false, after a message, when it is not taken. The column grid offers it then.
    bool Drop(const ParameterFields& dragged, int listGroup, ColumnGrid& columns);
    // "Calculate": the formula weight of the short name read as a chemical formula.
    void Calculate();
    // "Apply": the boxes into the selected entry, or nothing at all after a message saying why.
    // Column rows that named the entry follow a new short name.
    bool Apply(ColumnGrid& columns);

private:
    std::vector<int> entries() const;
    std::optional<int> selectedEntry() const;
    void select(int line);
    void refreshColumnNames(ColumnGrid& columns) const;

    int group_ = 0;
    int selected_ = -1;
    bool loaded_ = false;
};

// The short names the column grid offers for a working copy: the header's, WTYPE when it has
// none, then the stored parameters', in template order.
std::vector<std::string> ColumnNamesOf(const std::vector<MaskParameter>& entries);

}  // namespace tembrel
