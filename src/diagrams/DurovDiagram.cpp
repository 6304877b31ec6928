#include "diagrams/DurovDiagram.h"

#include "base/NumberFormat.h"
#include "diagrams/TriangleDrawing.h"
#include "graph/Checked.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

constexpr float End = 186.6f;
constexpr float H = 86.6f;  // height of a triangle, and the square's left edge

// The percentage labels, every 20 %; a is the offset s from the side, b the offset x'.
const TickRow DurovTicks[] = {
    {H, -8.66f, 0, 5, 0, 10, {{-0.5f, 0, 0, 0}, {0, 0, 1, 0}}},                 // cation lower side
    {H, -8.66f, 100, -5, 100, -10, {{-0.5f, 0, 0, 0}, {0, -1, -1, 0}}},         // cation upper side
    {H, 5, 100, 8.66f, 0, 10, {{-1, 0, 0, -1}, {0, -0.6f, 0, 0}}},              // anion left side
    {136.6f, 5, End, -8.66f, 0, 10, {{0, 0, 0, 1}, {0, -0.6f, 0, 0}}},          // anion right side
};

// The ion labels; a is the scaled tick length T, b the unscaled one.
const IonRow DurovIons[] = {
    {false, 1, H, 0, {{-1, 0, 0, 0}, {0, 0, 1, 0}}},
    {false, 2, H, 100, {{-1, 0, 0, -1.5f}, {0, -1, 0, 0}}},
    {false, 3, 0, 50, {{-1, 0, -1, 0}, {0, -0.5f, 0, 0}}},
    {true, 1, H, 100, {{-1, 0, -1, 0}, {0, -2, 0, 0}}},
    {true, 2, End, 100, {{0, 0, 1, 0}, {0, -1, 0, 0}}},
    {true, 3, 136.6f, End, {{-0.5f, 0, 0, 0}, {0, -1, -1, 0}}},
};

const Segment DurovTriangles[] = {{H, 0, 0, 50}, {0, 50, H, 100}, {H, 100, 136.6f, End}, {136.6f, End, End, 100}};

// The 20 %, 40 %, 60 % and 80 % lines of the ions of both triangles (17.32 i is i fifths of the
// triangle height) and the square's lines every 20 %.
std::vector<Segment> grid() {
    std::vector<Segment> s;
    for (int i = 1; i <= 4; ++i) {
        const float k = static_cast<float>(i), f = 17.32f * k;
        s.push_back({H - f, 10 * k, H, 20 * k});
        s.push_back({H - f, 10 * k, H - f, 100 - 10 * k});
        s.push_back({H - f, 100 - 10 * k, H, 100 - 20 * k});
        s.push_back({H + 10 * k, 100 + f, H + 20 * k, 100});
        s.push_back({H + 10 * k, 100 + f, End - 10 * k, 100 + f});
        s.push_back({End - 10 * k, 100 + f, End - 20 * k, 100});
        s.push_back({H + 20 * k, 0, H + 20 * k, 100});
        s.push_back({H, 20 * k, End, 20 * k});
    }
    return s;
}


}  // namespace

void Prepare_Durov(std::string_view device, int graph) {
    RedrawSteps step("Prepare_Durov", OnFailure::Stop);
    GraphTables& t = graphTables();
    DataToDevice at;
    step([&] {
        GetRatio(device, graph, Drawing().DrawRatio);
        SetDefault(device, graph);
        at = DataToDevice::Of(graph);
    });
    step([&] {
        SquareProc(device, graph, at.X(H), at.Y(0), at.X(End), at.Y(100), "B");
        DrawSegments(device, graph, OnDevice(DurovTriangles, at));
    });
    const auto toDevice = [&at](float& x, float& y) { x = at.X(x), y = at.Y(y); };
    const float ratio = Drawing().DrawRatio;
    step([&] {
        if (At(t.XAxes, graph).LabelTicks == 0) return;
        TextSizes sizes;
        SetFont(device, graph, At(t.GraphStates, graph).TickLabelFont, ratio, sizes.h);
        sizes.w = TextW(device, graph, "00");
        const float grow = device == "PREVIEW" ? 2.5f : 1;
        sizes.a = sizes.h / 5 * ratio * grow;
        sizes.b = TextW(device, graph, "0") / 2 * ratio * grow;
        DrawTickLabels(device, graph, DurovTicks, toDevice, [](float v) { return FormatNumber(v, "00"); }, sizes);
    });
    step([&] {
        TextSizes sizes{.a = Drawing().MajorTickLength * ratio, .b = Drawing().MajorTickLength};
        SetFont(device, graph, At(t.GraphStates, graph).AxisTitleFont, ratio, sizes.h);
        DrawIonLabels(device, graph, At(t.IonSets, graph), DurovIons, toDevice, sizes);
    });
    step([&] {
        if (At(t.GraphStates, graph).ShowGrid == 0) return;
        SetDrawStyle(device, graph, 2);
        DrawSegments(device, graph, OnDevice(grid(), at));
    });
    step([&] { DrawTitleAndLegend(device, graph); });
}

void Refresh_Durov(std::string_view device, int graph) {
    RedrawSteps step("Refresh_Durov", OnFailure::Report);
    RefreshFixedAxesDiagram(device, graph, step, End, End, Prepare_Durov);
}

}  // namespace tembrel
