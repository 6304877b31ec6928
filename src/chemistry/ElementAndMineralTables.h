#pragma once
// What the periodic-table and minerals windows show: their header rows, one row per element of
// the shared parser's table or per phase of the PHREEQC phase table, and how their grids follow
// the window's size. The windows only put these texts into their grids.
#include <string>
#include <vector>

namespace tembrel {

class FormulaParser;

using TableRow = std::vector<std::string>;

// "Name", "Symbol", "Atomic Number", "Atomic Mass", then one row per element in table order
// (alphabetical by name), the mass in the general number form.
std::vector<TableRow> PeriodicTableRows(const FormulaParser& parser);

// "Name", "Formula", "Formula weight", then one row per phase of the parser's phase list in
// table order, with the weight of its name (the hydrate part counted) in the general number form;
// a phase whose formula cannot be weighed has an empty weight. The header row alone when there
// is no phase.
std::vector<TableRow> MineralTableRows(const FormulaParser& parser);

// The grid of such a window, in twips: 100 narrower and 400 lower than the window, each of its
// columns (window width - 400) / columns wide, rounded.
struct TableWindowLayout {
    int gridWidth = 0;
    int gridHeight = 0;
    int columnWidth = 0;
};
TableWindowLayout LayoutTableWindow(int windowWidth, int windowHeight, int columns);

// The windows' widths when they load, in twips.
inline constexpr int PeriodicTableWidth = 5760;
inline constexpr int MineralsWidth = 6000;

}  // namespace tembrel
