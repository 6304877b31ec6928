#include "phreeqc/SolutionList.h"

#include <cmath>

#include "base/NumberText.h"

namespace tembrel {

namespace {
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}
}  // namespace

int SolutionNumberOf(std::string_view numberText) {
    const std::string_view text = trimBlanks(numberText);
    const std::size_t dash = text.find('-');
    const double value = Val(dash == std::string_view::npos ? text : text.substr(0, dash));
    if (!std::isfinite(value) || std::fabs(value) > 32767) return 0;
    return static_cast<int>(RoundHalfEven(value));
}

void SolutionList::Reset() { entries_.assign(1, SolutionEntry{}); }

const SolutionEntry& SolutionList::Add(std::string_view numberText, std::string_view description, int saved) {
    SolutionEntry entry;
    entry.name = "Solution " + std::string(trimBlanks(numberText)) + (saved == 1 ? " (saved)" : "");
    entry.description = std::string(description);
    entry.number = SolutionNumberOf(numberText);
    entry.saved = saved;
    entries_.push_back(std::move(entry));
    return entries_.back();
}

std::vector<std::string> SolutionList::ComboItems(bool withLeadingItem, std::string_view leadingText) const {
    std::vector<std::string> items;
    if (withLeadingItem) items.emplace_back(leadingText);
    for (std::size_t i = 1; i < entries_.size(); ++i) items.push_back(entries_[i].name);
    return items;
}

const SolutionEntry* SolutionList::EntryAt(int listIndex, bool withLeadingItem) const {
    const int i = withLeadingItem ? listIndex : listIndex + 1;
    if (listIndex < 0 || i < 1 || i > Count()) return nullptr;
    return &entries_[static_cast<std::size_t>(i)];
}

}  // namespace tembrel
