#pragma once
// The symbol-group dialog's rules without a window: its list of groups, which group each list
// position stands for, and what every edit does to the current group. Edits act at once on the
// groups that every graph shares; there is no undo.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphRecords.h"

namespace tembrel {

// A group's entry in the group lists: the legend without surrounding blanks, " (", the index as
// two digits, ")": "Default (00)", "Group 12 (12)".
std::string GroupListEntry(std::string_view legend, int index);

// A legend as a group keeps it: cut or padded with blanks to 20 characters.
std::string StoredLegend(std::string_view text);

// The largest symbol size (cm) and connecting-line width (points) a group takes.
inline constexpr float MaxSymbolSize = 10;
inline constexpr int MaxGroupLineWidth = 20;

class SymbolGroupEditor {
public:
    // Lists the groups of the table whose Symbol is not -999 (undefined), in index order, each
    // legend trimmed and stored back padded to 20; withUndefined lists every group (the assign
    // window). The first entry is current when there is one.
    explicit SymbolGroupEditor(std::vector<SymbolGroup>& groups, bool withUndefined = false);

    int Count() const { return static_cast<int>(positions_.size()); }
    // The group a list position (from 0) stands for.
    int GroupAt(int position) const { return positions_.at(static_cast<std::size_t>(position)); }
    std::string Entry(int position) const;
    bool Checked(int position) const;
    // The current position, -1 for none.
    int Current() const { return current_; }
    // The current group, nullptr for none.
    SymbolGroup* Group();

    // A click on an entry: it becomes current, and its group is in use exactly when checked.
    void Click(int position, bool checked);
    // Shape 0 to 9, fill 0 solid or 1 transparent, line style 0 to 5 (5 none).
    void SetSymbol(int shape);
    void SetFill(int fill);
    void SetLineStyle(int style);
    void SetSymbolColor(std::uint32_t color);
    void SetLineColor(std::uint32_t color);
    // The legend box lost the focus: the group's legend becomes the text cut or padded to 20, and
    // the current entry's new text is returned.
    std::string LeaveLegend(std::string_view text);
    // The size box lost the focus with text, having held remembered when it got it: a number
    // above 0 and at most 10 is stored, any other text brings back the remembered number. The
    // text the box shows then.
    std::string LeaveSize(std::string_view text, std::string_view remembered, char decimalSeparator);
    // The line-width box: the number cut to its whole part; 1 to 20 is stored, any other brings
    // back the remembered number.
    std::string LeaveLineWidth(std::string_view text, std::string_view remembered, char decimalSeparator);

private:
    std::vector<SymbolGroup>& groups_;
    std::vector<int> positions_;
    int current_ = -1;
};

// Selects in the record list exactly the lines of the group's samples, with the identify mode
// None meanwhile so that no graph redraws per line, then redraws every graph once.
void IdentifyGroupRecords(int group);

// The assign window's Assign: every selected line's record goes into the group, which is made
// visible; the group fields of those list lines are rewritten and every graph is redrawn once.
void AssignSelectedRecords(int group);

}  // namespace tembrel
