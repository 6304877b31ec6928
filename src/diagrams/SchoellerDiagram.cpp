#include "diagrams/SchoellerDiagram.h"

#include <algorithm>
#include <cmath>

#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/CartesianAxes.h"
#include "diagrams/CartesianRedraw.h"
#include "graph/AxisRange.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphWindows.h"
#include "graph/PointDrawing.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

constexpr Colour Red = 255;
constexpr Colour White = 0xFFFFFF;

struct Pass {
    int which;
    bool red;
};

// The style of a sample's line in a pass; false when the sample is not drawn in it.
bool styled(std::string_view device, int graph, const Pass& pass, SymbolGroup& group, int position) {
    if (group.Visible != 1) return false;
    const bool identify = graphWindows().IdentifyMode != 0;
    const bool selected = LineSelected(position);
    if (pass.which != 0 ? !selected : identify && selected) return false;
    if (pass.red) {
        SetDrawStyle(device, graph, 0);
        SetDrawWidth(device, graph, 2);
        return true;
    }
    if (group.LineWidth == 0) group.LineWidth = 1;
    SetDrawStyle(device, graph, group.LineStyle);
    SetDrawWidth(device, graph, group.LineWidth);
    return true;
}

void drawPass(std::string_view device, int graph, const std::vector<PlotPoint>& row, int columns, const Pass& pass) {
    const int m = Settings().CurrentSettings.SchoellerParamCount;
    const std::vector<int>& order = Records().ListOrder;
    for (int i = 1; i <= LineCount() && static_cast<std::size_t>(i) < order.size(); ++i) {
        SymbolGroup* group = GroupOf(order[static_cast<std::size_t>(i)]);
        if (!group || !styled(device, graph, pass, *group, i)) continue;
        const Colour colour = pass.red ? Red : group->LineColor;
        const std::size_t first = static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(m);
        for (int k = 1; k < columns; ++k) {
            const std::size_t a = first + static_cast<std::size_t>(k);
            if (a + 1 >= row.size()) break;
            const PlotPoint& p = row[a];
            const PlotPoint& q = row[a + 1];
            if (p.Valid != 0 && q.Valid != 0 && p.DevY > 0 && q.DevY > 0)
                LineProc(device, graph, p.DevX, p.DevY, q.DevX, q.DevY, colour);
        }
    }
}

}  // namespace

int SchoellerColumns(int graph) {
    const double end = At(graphTables().XAxes, graph).End;
    const int most = std::max<int>(Settings().CurrentSettings.SchoellerParamCount, 0);
    if (!std::isfinite(end)) return 0;
    return static_cast<int>(std::clamp(std::nearbyint(end), 0.0, static_cast<double>(most)));
}

void DrawSchLines(std::string_view device, int graph, PerGraph<PlotPoint>& points, int which) {
    RedrawSteps step("DrawSchLines", OnFailure::Report);
    const bool identify = graphWindows().IdentifyMode != 0;
    if (which == 1 && !identify) return;
    const bool screen = device == "SCREEN";
    int columns = 0;
    std::vector<int> passes;
    step([&] {
        columns = SchoellerColumns(graph);
        const int selectedPass = identify ? 1 : 0;
        if (which != 2) passes = {which};
        else if (At(graphTables().GraphStates, graph).SelectedOnly == -1) passes = {selectedPass};
        else passes = {0, selectedPass};
    });
    for (int w : passes)
        step([&] {
            const bool red = w != 0 && screen && At(graphTables().GraphStates, graph).SelectedOnly == 0;
            drawPass(device, graph, At(points, graph), columns, {w, red});
        });
    step([&] {
        SetFillStyle(device, graph, 0);
        SetFillColor(device, graph, White);
        SetDrawWidth(device, graph, 1);
        SetDefault(device, graph);
    });
}

void Refresh_Schoeller(std::string_view device, int graph) {
    const RedrawScope redraw;
    RedrawSteps step("Refresh_Schoeller", OnFailure::Report);
    GraphTables& t = graphTables();
    int columns = 0;
    step([&] { columns = SchoellerColumns(graph); });
    BeginCartesianRedraw(device, graph, step);
    AutoAxis(graph, AxisLetter::Y, t.GlyphPoints, step.procedure(), AutoAxisRule::Decades);
    step([&] {
        GraphAxis& x = At(t.XAxes, graph);
        x.Scale = ToSingle(Divide(static_cast<double>(x.End) - x.Start, x.Length));
    });
    step([&] { TransformToScreenCoordinates(device, graph, t.GlyphPoints); });
    const BusyPointer busy;
    step([&] { Prepare_Schoeller(device, graph, columns); });
    DrawSchLines(device, graph, t.GlyphPoints, 2);
    step([&] {
        if (At(t.GraphStates, graph).ShowSymbols == 0) return;
        int which = 2;
        PlotXY(device, t.GlyphPoints, graph, which);
    });
}

}  // namespace tembrel
