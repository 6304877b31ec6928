/*
 * Edits the settings dialog's column list in place and completes the file name, with no access to
 * the window or the file.
 */
#include "records/SheetSettingsForm.h"

#include <algorithm>
#include <cctype>

#include "base/ByteCodec.h"

namespace tembrel {

std::string SheetSettingsFileName(std::string name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Only this test uses the upper-cased copy, so the name keeps its own case: "Wells" becomes
    // "Wells.rpt" and "Wells.Rpt" stays as it is.
    if (upper.find(".RPT") == std::string::npos) name += ".rpt";
    return name;
}

void RemoveBlankColumns(std::vector<std::string>& names) {
    std::erase_if(names, [](const std::string& name) { return TrimBlanks(name).empty(); });
    if (names.empty()) names.emplace_back();
}

void RemoveColumns(std::vector<std::string>& names, int first, int last) {
    const int size = static_cast<int>(names.size());
    first = std::max(first, 0);
    last = std::min(last, size - 1);
    if (first > last) return;
    // The list always keeps one data row: when every row is selected the last one stays.
    if (last - first + 1 >= size) last = size - 2;
    // Selecting 0..3 of four rows has cut last to 2, so row 3 stays. With a single row last is now
    // -1, and nothing is removed.
    if (first > last) return;
    names.erase(names.begin() + first, names.begin() + last + 1);
}

int MoveColumn(std::vector<std::string>& names, int row, bool down) {
    const int other = down ? row + 1 : row - 1;
    if (row < 0 || other < 0 || other >= static_cast<int>(names.size()) || row >= static_cast<int>(names.size()))
        return row;
    std::swap(names[static_cast<std::size_t>(row)], names[static_cast<std::size_t>(other)]);
    return other;
}

}  // namespace tembrel
