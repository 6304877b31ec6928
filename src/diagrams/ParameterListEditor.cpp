/*
 * Edits an ordered list of names with their styles and keeps one selection in step with it. The
 * selection is -1 or a valid index after every edit, and the methods that use it as an index rely
 * on that. Add and Drop both end in append, which applies the cap; MoveUp and MoveDown both end in
 * swapWith, which guards the ends.
 */
#include "diagrams/ParameterListEditor.h"

#include <utility>

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"

namespace tembrel {

std::vector<std::string> ParameterListEditor::Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const ListEntry& e : entries_) names.push_back(e.Name);
    return names;
}

// A position outside the list clears the selection instead of keeping the old one.
void ParameterListEditor::Select(int position) { selected_ = position >= 0 && position < Count() ? position : -1; }

void ParameterListEditor::Assign(std::vector<ListEntry> entries) {
    entries_ = std::move(entries);
    selected_ = entries_.empty() ? -1 : 0;
}

ListEditResult ParameterListEditor::append(std::string name, int pattern, std::int32_t color) {
    // Tested before the cap, so an empty name is silently ignored even when the list is full.
    if (name.empty()) return {};
    if (limit_ > 0 && Count() >= limit_)
        return {false, true, "The list holds at most " + std::to_string(limit_) + " entries."};
    entries_.push_back({std::move(name), pattern, color});
    // Without a selection the first entry becomes selected, which is the new one only if the list
    // was empty.
    if (selected_ < 0) selected_ = 0;
    return {true, false, ""};
}

ListEditResult ParameterListEditor::Add(std::string_view typed, int pattern, std::int32_t color) {
    std::string name = TrimBlanks(typed);
    // An empty name passes by the check and ends in append as no change, not as a refusal.
    if (check_ == AddCheck::ValidPar && !name.empty() && !ValidPar(name))
        return {false, true, "\"" + name + "\" names no parameter of this database."};
    return append(std::move(name), pattern, color);
}

// Only the name check is skipped; the cap still applies.
ListEditResult ParameterListEditor::Drop(std::string_view dragged, int pattern, std::int32_t color) {
    return append(TrimBlanks(dragged), pattern, color);
}

bool ParameterListEditor::Remove() {
    if (selected_ < 0) return false;
    entries_.erase(entries_.begin() + selected_);
    // Removing the last of three entries moves the selection from 2 to 1; removing a sole entry
    // gives -1.
    if (selected_ >= Count()) selected_ = Count() - 1;
    return true;
}

// Delete counts as handled even when nothing was selected to remove.
bool ParameterListEditor::KeyDown(int keyCode) { return keyCode == DeleteKeyCode && (Remove(), true); }

// The neighbour's index is checked here: moving up from 0 asks for -1 and changes nothing. Whole
// entries are swapped, so pattern and colour travel with the name.
bool ParameterListEditor::swapWith(int other) {
    if (selected_ < 0 || other < 0 || other >= Count()) return false;
    std::swap(entries_[static_cast<std::size_t>(selected_)], entries_[static_cast<std::size_t>(other)]);
    selected_ = other;
    return true;
}

bool ParameterListEditor::MoveUp() { return swapWith(selected_ - 1); }
bool ParameterListEditor::MoveDown() { return selected_ >= 0 && swapWith(selected_ + 1); }

bool ParameterListEditor::SetPattern(int pattern) {
    if (selected_ < 0) return false;
    entries_[static_cast<std::size_t>(selected_)].Pattern = pattern;
    return true;
}

bool ParameterListEditor::SetColor(std::int32_t color) {
    if (selected_ < 0) return false;
    entries_[static_cast<std::size_t>(selected_)].Color = color;
    return true;
}

}  // namespace tembrel
