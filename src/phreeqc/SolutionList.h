#pragma once
// The solutions the input builder knows, in the order they became known (written, saved, or found
// in an attached file), and how the builder's solution combo boxes map their items to them. Entry
// 0 is an empty entry of number 0 that no combo box shows.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct SolutionEntry {
    std::string name;  // "Solution 3", "Solution 1-10", "Solution 4 (saved)"
    std::string description;
    int number = 0;  // the number USE, -equilibrate and MIX lines write
    int saved = 0;   // 1 for a solution saved by a SAVE line
};

class SolutionList {
public:
    SolutionList() { Reset(); }
    // Entry 0 alone (Init_Solution_Combos).
    void Reset();
    // AddSolutionToLists: "Solution " + the number text trimmed (+ " (saved)"); the number is the
    // part before a "-" of a range, else the text's value rounded.
    const SolutionEntry& Add(std::string_view numberText, std::string_view description, int saved);

    int Count() const { return static_cast<int>(entries_.size()) - 1; }  // entries 1 .. Count()
    const SolutionEntry& Entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }

    // The items of a combo box: with a leading item (leading text first, then entries 1 ..) or
    // without (entries 1 ..).
    std::vector<std::string> ComboItems(bool withLeadingItem, std::string_view leadingText = "") const;
    // The entry behind list index i of a combo box of that layout; nullptr for none.
    const SolutionEntry* EntryAt(int listIndex, bool withLeadingItem) const;

private:
    std::vector<SolutionEntry> entries_;
};

// The number of a solution's number text: the part before the first "-" of a range, else the
// value rounded; 0 for text that is no number.
int SolutionNumberOf(std::string_view numberText);

}  // namespace tembrel
