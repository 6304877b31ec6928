/*
 * Ties each result row to a record by testing step, state and solution number in turn.
 */
#include "phreeqc/ResultLinks.h"

#include <cmath>

#include "database/RecordTable.h"

namespace tembrel {

RowLink LinkRow(const ResultRow& row, const RecordTable& table) {
    if (row.Step > 0) return {LinkKind::New};
    if (row.State == RowState::Other) return {};
    const double soln = row.Soln;
    // The range is checked before the cast, and the negated test also turns away NaN; 2.5 may lie
    // in range but is no whole number.
    if (!(soln >= 1 && soln <= table.Count()) || soln != std::floor(soln)) return {};
    const int n = static_cast<int>(soln);
    if (table[n].ListState == list_state::Deleted) return {};
    return {LinkKind::Record, n};
}

std::vector<RowLink> LinkRows(const SelectedOutput& file, const RecordTable& table) {
    std::vector<RowLink> links;
    links.reserve(file.Rows.size());
    for (const ResultRow& row : file.Rows) links.push_back(LinkRow(row, table));
    return links;
}

}  // namespace tembrel
