#include "chemistry/ElementAndMineralTables.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/FormulaParser.h"

namespace tembrel {
namespace {

// The general number form: the shortest decimal text with the system's separator.
std::string GeneralNumber(float value) { return FormatSingle(value, ""); }

}  // namespace

std::vector<TableRow> PeriodicTableRows(const FormulaParser& parser) {
    std::vector<TableRow> rows{{"Name", "Symbol", "Atomic Number", "Atomic Mass"}};
    for (const elements::Element& e : parser.colElement())
        rows.push_back({e.Name, e.Symbol, PlainNumberText(static_cast<long long>(e.AN)), GeneralNumber(e.Mass)});
    return rows;
}

std::vector<TableRow> MineralTableRows(const FormulaParser& parser) {
    std::vector<TableRow> rows{{"Name", "Formula", "Formula weight"}};
    const PhaseList* phases = parser.Phases();
    if (!phases) return rows;
    for (size_t i = 1; i <= phases->PhaseCount(); ++i) {
        const std::string name(phases->PhaseName(i));
        const float weight = parser.Weight(name);
        rows.push_back({name, std::string(phases->PhaseFormula(i)), weight > 0 ? GeneralNumber(weight) : ""});
    }
    return rows;
}

TableWindowLayout LayoutTableWindow(int windowWidth, int windowHeight, int columns) {
    TableWindowLayout layout;
    layout.gridWidth = std::max(windowWidth - 100, 0);
    layout.gridHeight = std::max(windowHeight - 400, 0);
    if (columns > 0)
        layout.columnWidth = static_cast<int>(std::max(RoundHalfEven((windowWidth - 400) / double(columns)), 0LL));
    return layout;
}

}  // namespace tembrel
