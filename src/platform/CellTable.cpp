#include "platform/CellTable.h"

#include <algorithm>

namespace tembrel {

void CellTable::Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    rows_.resize(static_cast<size_t>(rows));
    if (cols < cols_)
        for (Row& row : rows_) cutRow(row, cols);
    cols_ = cols;
}

std::string_view CellTable::Get(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return {};
    const Row& r = rows_[static_cast<size_t>(row)];
    auto c = static_cast<size_t>(col);
    if (c >= r.ends.size()) return {};
    std::uint32_t start = c == 0 ? 0 : r.ends[c - 1];
    return std::string_view(r.bytes).substr(start, r.ends[c] - start);
}

void CellTable::Set(int row, int col, std::string_view text) {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
    Row& r = rows_[static_cast<size_t>(row)];
    auto c = static_cast<size_t>(col);
    if (text.empty()) {
        if (c >= r.setEmpty.size()) r.setEmpty.resize(c + 1);
        r.setEmpty[c] = true;
    } else if (c < r.setEmpty.size()) {
        r.setEmpty[c] = false;
    }
    if (c >= r.ends.size()) {
        // Past the last stored cell: the common case of a grid filled left to right.
        if (text.empty()) return;
        if (r.ends.empty()) reserveLike(r);
        r.ends.resize(c, static_cast<std::uint32_t>(r.bytes.size()));
        r.bytes.append(text);
        r.ends.push_back(static_cast<std::uint32_t>(r.bytes.size()));
        fillHint_.cells = std::max(fillHint_.cells, r.ends.size());
        fillHint_.bytes = std::max(fillHint_.bytes, r.bytes.size());
        return;
    }
    std::uint32_t start = c == 0 ? 0 : r.ends[c - 1];
    std::uint32_t oldLength = r.ends[c] - start;
    r.bytes.replace(start, oldLength, text);
    auto delta = static_cast<std::uint32_t>(text.size()) - oldLength;  // modular arithmetic shifts both ways
    for (size_t k = c; k < r.ends.size(); ++k) r.ends[k] += delta;
    dropTrailingEmpties(r);
}

bool CellTable::Holds(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return false;
    const Row& r = rows_[static_cast<size_t>(row)];
    auto c = static_cast<size_t>(col);
    return (c < r.setEmpty.size() && r.setEmpty[c]) || !Get(row, col).empty();
}

void CellTable::Forget(int row, int col) {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
    Row& r = rows_[static_cast<size_t>(row)];
    auto c = static_cast<size_t>(col);
    if (c < r.ends.size()) Set(row, col, {});
    if (c < r.setEmpty.size()) r.setEmpty[c] = false;
}

void CellTable::reserveLike(Row& row) {
    // A row being filled takes the size of the row filled before it at once, instead of growing
    // step by step: a large grid then fills with two allocations a row, not a dozen, and without
    // the slack that growing leaves.
    row.ends.reserve(fillHint_.cells);
    row.bytes.reserve(fillHint_.bytes);
}

void CellTable::InsertRow(int before) {
    before = std::clamp(before, 0, Rows());
    rows_.insert(rows_.begin() + before, Row{});
}

void CellTable::RemoveRow(int row) {
    if (row < 0 || row >= Rows()) return;
    rows_.erase(rows_.begin() + row);
}

void CellTable::ClearTexts() {
    // The rows keep their memory: a grid emptied is as a rule filled again at once (the entry
    // screen's calculated values at every record shown).
    for (Row& row : rows_) {
        row.bytes.clear();
        row.ends.clear();
        row.setEmpty.clear();
    }
}

void CellTable::ClearRow(int row) {
    if (row < 0 || row >= Rows()) return;
    rows_[static_cast<size_t>(row)] = Row{};
}

void CellTable::cutRow(Row& row, int cols) {
    auto n = static_cast<size_t>(cols);
    if (row.setEmpty.size() > n) row.setEmpty.resize(n);
    if (row.ends.size() <= n) return;
    row.ends.resize(n);
    row.bytes.resize(n == 0 ? 0 : row.ends.back());
    dropTrailingEmpties(row);
}

void CellTable::dropTrailingEmpties(Row& row) {
    // Keeps the rule that the last stored cell is not empty, so appending stays the fast path.
    while (!row.ends.empty()) {
        size_t last = row.ends.size() - 1;
        std::uint32_t start = last == 0 ? 0 : row.ends[last - 1];
        if (row.ends[last] != start) break;
        row.ends.pop_back();
    }
}

}  // namespace tembrel
