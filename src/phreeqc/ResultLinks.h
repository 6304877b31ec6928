#pragma once
// Which sample each row of a selected-output file belongs to. The input builder numbers each
// solution taken from a sample by the sample's record number, so an initial solution names its
// record by its soln; a reaction or transport step is a new sample; anything else belongs to none.
#include <vector>

#include "phreeqc/SelectedOutputReader.h"

namespace tembrel {

class RecordTable;

enum class LinkKind { None, Record, New };

struct RowLink {
    LinkKind Kind = LinkKind::None;
    int Record = 0;  // for Record: the record; for New: the record made for it, once saved
};

// A row that is no step (step 0 or less, or none) and, when the file has a state column, is an
// initial solution ("i_soln"), links to record soln when that is a whole number naming an existing
// record that is not deleted. A row with a step above 0 is a new sample. Every other row links to
// nothing.
RowLink LinkRow(const ResultRow& row, const RecordTable& table);
std::vector<RowLink> LinkRows(const SelectedOutput& file, const RecordTable& table);

}  // namespace tembrel
