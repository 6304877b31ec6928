#include "diagrams/PiperDiagram.h"

#include <array>

#include "base/NumberFormat.h"
#include "diagrams/TriangleDrawing.h"
#include "graph/Checked.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

constexpr float XEnd = 210, YEnd = 187;
constexpr float H = 86.6f;  // height of a triangle

// The percentage labels, every 20 %; a and b are the figure's offsets from the sides.
const TickRow PiperTicks[] = {
    {0, 10, 0, 0, 100, -10, {{-0.5f, 0, 0, 0}, {0, 0, 0, 1}}},                 // cation base
    {110, 10, 0, 0, 0, 10, {{-0.5f, 0, 0, 0}, {0, 0, 1, 0}}},                  // anion base
    {0, 5, 0, 8.66f, 0, 10, {{-1, 0, 0, -1}, {0, -0.5f, 0, 0}}},               // cation left side
    {160, 5, H, -8.66f, 100, -10, {{0, 0, 1, 0}, {0, -0.5f, 0, 0}}},           // anion right side
    {55, 5, 94.6f, 8.66f, 0, 10, {{-1, 0, -0.5f, 0}, {0, -1, 0, 0}}},          // diamond upper-left side
    {155, -5, 94.6f, 8.66f, 0, 10, {{0, 0, 0.5f, 0}, {0, -1, 0, 0}}},          // diamond upper-right side
};

// The ion labels at the corners; b is the tick labels' offset below the bases.
const IonRow PiperIons[] = {
    {false, 1, 0, 0, {{-1, 0, 0, 0}, {0, 1, 0, 1}}},
    {false, 2, 100, 0, {{-1, 0, 0, 0}, {0, 1, 0, 1}}},
    {true, 1, 110, 0, {{0, 0, 0, 0}, {0, 1, 0, 1}}},
    {true, 2, 210, 0, {{0, 0, 0, 0}, {0, 1, 0, 1}}},
    {false, 3, 50, 87.7f, {{-1, 0, 0, 0}, {0, -1, 0, 0}}},
    {true, 3, 160, 87.7f, {{0, 0, 0, 0}, {0, -1, 0, 0}}},
};

std::vector<Segment> outline() {
    std::vector<Segment> s;
    for (float dx : {0.0f, 110.0f})
        s.insert(s.end(), {{dx, 0, dx + 50, H}, {dx + 50, H, dx + 100, 0}, {dx + 100, 0, dx, 0}});
    const std::array<std::array<float, 2>, 5> diamond{{{105, 8.66f}, {55, 95.26f}, {105, 95.26f + H}, {155, 95.26f}, {105, 8.66f}}};
    for (std::size_t k = 0; k + 1 < diamond.size(); ++k)
        s.push_back({diamond[k][0], diamond[k][1], diamond[k + 1][0], diamond[k + 1][1]});
    return s;
}

// The 20 %, 40 %, 60 % and 80 % lines of the three ions of each triangle, and the diamond's
// lines parallel to its sides through the fifths of the other sides.
std::vector<Segment> grid() {
    std::vector<Segment> s;
    for (float dx : {0.0f, 110.0f}) {
        for (int i = 1; i <= 4; ++i) {
            const float k = static_cast<float>(i), h = 0.866f * 20 * k;
            s.push_back({dx + 20 * k, 0, dx + 10 * k, h});
            s.push_back({dx + 100 - 10 * k, h, dx + 10 * k, h});
            s.push_back({dx + 20 * k, 0, dx + 50 + 10 * k, H - h});
        }
    }
    const float lx = 55, ly = 95.26f, bx = 105, by = 8.66f, tx = 105, ty = 95.26f + H;
    const float dx = (bx - lx) / 5, dy = (by - ly) / 5, ex = (tx - lx) / 5, ey = (ty - ly) / 5;
    for (int i = 1; i <= 4; ++i) {
        const float k = static_cast<float>(i);
        s.push_back({lx + k * ex, ly + k * ey, bx + k * ex, by + k * ey});
        s.push_back({lx + k * dx, ly + k * dy, tx + k * dx, ty + k * dy});
    }
    return s;
}


}  // namespace

void Prepare_Piper(std::string_view device, int graph) {
    RedrawSteps step("Prepare_Piper", OnFailure::Stop);
    GraphTables& t = graphTables();
    DataToDevice at;
    step([&] {
        GetRatio(device, graph, Drawing().DrawRatio);
        SetDrawStyle(device, graph, 0);
        SetFillStyle(device, graph, 0);
        at = DataToDevice::Of(graph);
    });
    step([&] { DrawSegments(device, graph, OnDevice(outline(), at)); });
    const auto toDevice = [&at](float& x, float& y) { x = at.X(x), y = at.Y(y); };
    // The offsets from the sides, in the tick-label font; the ion labels keep to them whether or
    // not the tick labels are shown.
    TextSizes ticks;
    step([&] {
        GraphState& state = At(t.GraphStates, graph);
        SetFont(device, graph, state.TickLabelFont, Drawing().DrawRatio, ticks.h);
        ticks.w = TextW(device, graph, "00");
        const float zero = TextW(device, graph, "0");
        const bool page = device == "PREVIEW";
        ticks.b = page ? zero : zero / 2;
        ticks.a = (page ? 0.5f : 0.4f) * ticks.h;
        if (At(t.XAxes, graph).LabelTicks != 0)
            DrawTickLabels(device, graph, PiperTicks, toDevice, [](float v) { return FormatNumber(v, "##"); }, ticks);
    });
    step([&] {
        TextSizes sizes{.b = ticks.b};
        SetFont(device, graph, At(t.GraphStates, graph).AxisTitleFont, Drawing().DrawRatio, sizes.h);
        DrawIonLabels(device, graph, At(t.IonSets, graph), PiperIons, toDevice, sizes);
    });
    step([&] {
        if (At(t.GraphStates, graph).ShowGrid == 0) return;
        SetDrawWidth(device, graph, 1);
        SetDrawStyle(device, graph, 2);
        DrawSegments(device, graph, OnDevice(grid(), at));
    });
    step([&] { DrawTitleAndLegend(device, graph); });
}

void Refresh_Piper(std::string_view device, int graph) {
    RedrawSteps step("Refresh_Piper", OnFailure::Skip);
    RefreshFixedAxesDiagram(device, graph, step, XEnd, YEnd, Prepare_Piper);
}

}  // namespace tembrel
