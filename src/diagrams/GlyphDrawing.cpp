#include "diagrams/GlyphDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "diagrams/SampleValues.h"
#include "graph/DrawingContext.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool inTemplate(int code) { return code >= 1 && code <= Database().ParameterCount; }

// Whether GetElLabel knows the code without a message.
bool Known(int code) {
    const ChemistryState& chemistry = Chemistry();
    const WellKnownCodeSet& known = chemistry.WellKnownCodes;
    if (code <= 0) return false;
    if (inTemplate(code) || code == known.WTYPE || code == known.COMMENT || code == known.DBINDEX) return true;
    if (CodeBeyondTemplate(code) && code >= 200 && code <= 299)
        return chemistry.GeoFunctions.Item(code - 200) != nullptr;
    if (CodeBeyondTemplate(code) && code >= FirstThermometerCode && code <= LastThermometerCode)
        return chemistry.Thermometers.Item(code - 300) != nullptr;
    if (code <= expression::Sum || code >= expression::End) return false;
    const int a = code / 100 % 100, b = code % 100;
    // Powers and square roots take a number after the operand, the others a second operand.
    return inTemplate(a) && (code > expression::Power || inTemplate(b));
}

}  // namespace

std::optional<GlyphGraph> StartRedraw(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return std::nullopt;
    const auto g = static_cast<std::size_t>(graph);
    t.GraphStates[g].RedrawEnabled = -1;
    return GlyphGraph{t.GraphStates[g], t.XAxes[g], t.YAxes[g]};
}

std::optional<GlyphExtremes> GlyphValueRange(int graph, int count) {
    const auto& row = graphTables().GlyphPoints[static_cast<std::size_t>(graph)];
    std::optional<GlyphExtremes> range;
    for (int k = 1; k <= count && static_cast<std::size_t>(k) < row.size(); ++k) {
        const PlotPoint& p = row[static_cast<std::size_t>(k)];
        if (p.Valid == 0 || !(p.DataX > -990) || !std::isfinite(p.DataX)) continue;
        if (!range) range = GlyphExtremes{p.DataX, p.DataX};
        range->largest = std::max(range->largest, p.DataX);
        range->smallest = std::min(range->smallest, p.DataX);
    }
    return range;
}

int GlyphCount(const GraphState& state) { return std::clamp<int>(state.GlyphParamCount, 0, GlyphListUpper); }

std::string GlyphLabel(int code) {
    std::string label;
    if (Known(code)) GetElLabel(code, label);
    return label;
}

PolyPoint Vertex(double x, double y) {
    const auto whole = [](double v) {
        return static_cast<std::int32_t>(std::clamp<long long>(RoundHalfEven(v), INT32_MIN, INT32_MAX));
    };
    return {whole(x), whole(y)};
}

LabelCorner PieLabelCorner(double m, double px, double py, double w, double h, double wA) {
    constexpr double quarter = std::numbers::pi / 2;
    if (m > 0 && m <= quarter) {
        const double f = m / quarter;
        return {px + wA - f * wA, py - h / 2 - f * h};
    }
    if (m > quarter && m <= 2 * quarter) return {px - w - wA, py - 1.5 * h + (m - quarter) / quarter * h};
    if (m > 2 * quarter && m <= 3 * quarter) return {px - w - wA, py - h / 2 + (m - 2 * quarter) / quarter * h};
    return {px + wA, py + h / 2 - (m - 3 * quarter) / quarter * h};
}

void ClearWindow(int graph) {
    if (GraphPicture* picture = Drawing().pictures.Find(graph)) picture->Clear();
}

void WarnAxesEndBeforeStart() {
    ui().MsgBox("Axes end < axes start", mb::Exclamation, std::string(ProductName) + " ERROR");
}

}  // namespace tembrel
