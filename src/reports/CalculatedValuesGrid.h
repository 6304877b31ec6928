#pragma once
// The general report of a sample as the entry screen's "Calculated values" grid shows it: the
// same numbers, a row per line, labels in column 0 and values or unit heads in columns 1 to 5.
#include "platform/CellTable.h"
#include "reports/GeneralQuantities.h"

namespace tembrel {

// The columns the layout writes (0 to 5).
inline constexpr int CalculatedGridColumns = 6;

// Empties the grid and fills it; the grid grows to as many rows and columns as the layout writes
// (a full analysis reaches row 49), and keeps a larger shape.
void FillCalculatedGrid(CellTable& grid, const GeneralQuantities& q);

}  // namespace tembrel
