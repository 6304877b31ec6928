/*
 * Translates a click into a change of the record list's selection or into the dialog to open.
 * IdentifySample rejects clicks that do not count, then goes by diagram type: one-sample graphs
 * toggle their sample, histograms toggle a whole class, and the rest search a point table for the
 * nearest drawn entry and convert its index back to a list line. The search relies on the device
 * positions left in the point tables by the last drawing, hence the check for stale coordinates.
 * Single samples are toggled through ToggleSelection, which also runs the list's click reaction;
 * the histogram selects lines directly and redraws its own window.
 */
#include "graph/SampleIdentification.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/HistogramValues.h"
#include "graph/LegendArea.h"
#include "graph/RedrawDispatch.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"

namespace tembrel {
namespace {

constexpr std::string_view Screen = "SCREEN";
// Half a centimetre: a click farther from every point identifies none.
constexpr float IdentifyLimit = 283.5f;

// The sample of list line p is on the graph: its symbol group is shown and, on a graph of the
// selected samples only, it is selected.
bool lineDrawn(const GraphState& state, int p) {
    if (p < 1 || p > LineCount()) return false;
    const RecordTable& records = Records().RecordTable;
    const int record = RecordOfLine(p);
    if (!records.Contains(record)) return false;
    const int group = records[record].GroupNumber;
    const std::vector<SymbolGroup>& groups = graphTables().SymbolGroups;
    // The group number comes from the record and may name no existing group; such a sample counts
    // as not drawn.
    if (group < 0 || static_cast<std::size_t>(group) >= groups.size() || groups[static_cast<std::size_t>(group)].Visible != 1)
        return false;
    return state.SelectedOnly == 0 || LineSelected(p);
}

// The entry among 1 .. last nearest (x, y), "not farther than the best so far", so that of equal
// distances the later wins; 0 when no entry counts. lineOf gives an entry's list line.
template <class LineOf>
int nearestEntry(const GraphState& state, const std::vector<PlotPoint>& points, int last, float x, float y,
                 float& best, bool skipOrigin, LineOf lineOf) {
    int found = 0;
    // Entry 0 belongs to no sample, so the last usable index is one below the table's size. An
    // empty table gives -1 and the loop does not run.
    last = std::min(last, static_cast<int>(points.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const PlotPoint& p = points[static_cast<std::size_t>(k)];
        if (p.Valid == 0 || (skipOrigin && p.DevX == 0 && p.DevY == 0) || !lineDrawn(state, lineOf(k))) continue;
        const float d = std::hypot(x - p.DevX, y - p.DevY);
        // best carries the caller's starting distance in and the winning distance out, so the
        // caller can test it against its own limit.
        if (d <= best) {
            best = d;
            found = k;
        }
    }
    return found;
}

Identification toggled(int line, int point) {
    // A sample that is not in the list arrives here as a line out of range and yields the empty
    // result, with nothing toggled.
    Identification result;
    if (line < 1 || line > LineCount()) return result;
    ToggleSelection(line);
    result.line = line;
    result.point = point;
    result.record = RecordOfLine(line);
    return result;
}

Identification nearestSample(int graph, const std::string& type, float x, float y) {
    const GraphTables& t = graphTables();
    const GraphState& state = At(t.GraphStates, graph);
    const int lines = LineCount();
    // Stale coordinates would match the click against positions that are no longer on the screen.
    if (state.CoordsStale != 0) return {};
    if (type == "SCATTER" || type == "LL" || type == "MAP" || type == "THERMOMETER1" || type == "TERNARY" ||
        type == "THERMOMETER2" || type == "TIME") {
        float best = 100000;
        // In these types entry k of the point table belongs to list line k, so the index serves as
        // both line and point.
        const int k = nearestEntry(state, At(t.PlotPoints, graph), lines, x, y, best, false, [](int e) { return e; });
        return k != 0 && best < IdentifyLimit ? toggled(k, k) : Identification{};
    }
    if (type == "PIPER" || type == "DUROV") {
        float best = 100000;
        const int k = nearestEntry(state, At(t.TrianglePoints, graph), 3 * lines, x, y, best, true,
                                   [](int e) { return (e - 1) / 3 + 1; });
        return k != 0 && best < IdentifyLimit ? toggled((k - 1) / 3 + 1, k) : Identification{};
    }
    if (type != "SCHOELLER") return {};
    const int n = Settings().CurrentSettings.SchoellerParamCount;
    if (n < 1) return {};
    float best = 1000000;
    // Each line owns n consecutive vertices, one per parameter: with n = 6, vertex 8 gives (8 - 1)
    // / 6 + 1 = 2. No distance limit follows, so a click anywhere in the plot area takes the
    // nearest vertex.
    const int v = nearestEntry(state, At(t.GlyphPoints, graph), lines * n, x, y, best, false,
                               [n](int e) { return (e - 1) / n + 1; });
    return v != 0 ? toggled((v - 1) / n + 1, v) : Identification{};
}

// Every listed sample whose value lies in the class under x is toggled; the histogram is drawn
// again with lines two pixels wide.
Identification histogramClick(int graph, float x) {
    GraphModeScope selecting("SELECTING");
    GraphTables& t = graphTables();
    const GraphAxis& axis = At(t.XAxes, graph);
    Identification result;
    result.histogram = true;
    const int classes = t.HistogramClassCount();
    const double width = Divide(static_cast<double>(axis.End) - axis.Start, classes);
    result.classWidth = ToSingle(width);
    const long long n = RoundHalfEven(Divide(static_cast<double>(axis.End) - axis.Start, width));
    const double scale = axis.Scale;
    for (long long j = 1; j <= n; ++j) {
        // The class edges are converted from axis units to device positions. With Start 0, End 50,
        // 10 classes, Origin 1000 and Scale 0.01, class 3 spans 2000 to 2500, so a click at 2200
        // gives from 10 and to 15. A click on a shared edge belongs to the class on its right.
        const double left = axis.Origin + Divide((j - 1) * width, scale);
        const double right = axis.Origin + Divide(j * width, scale);
        if (left <= x && x < right) {
            result.from = ToSingle(axis.Start + (j - 1) * width);
            result.to = ToSingle(axis.Start + j * width);
            break;
        }
    }
    // The shared value table may still hold another graph's values, so it is filled for this one
    // before it is searched.
    FillHistogramValues(graph);
    const std::vector<double>& values = t.HistogramValues;
    const int lines = std::min(LineCount(), static_cast<int>(values.size()) - 1);
    for (int i = 1; i <= lines; ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        // The value -999 is skipped even where the class would cover it. If no class was hit, from
        // and to are both 0, the interval is empty and nothing is toggled.
        if (v == -999 || v < result.from || v >= result.to) continue;
        // Each line is inverted on its own, so a class with mixed selection stays mixed.
        // ToggleSelection would run the list's click reaction once per line.
        SelectLines(i, i, !LineSelected(i));
        ++result.hits;
    }
    // The width must be set before the redraw and put back after it, or later drawing would keep
    // the wide lines. RefreshWindow reports standard exceptions itself, so the reset is reached
    // even when the redraw fails.
    SetDrawWidth(Screen, graph, 2);
    RefreshWindow(graph);
    SetDrawWidth(Screen, graph, 1);
    return result;
}

}  // namespace

bool InsideRect(float x, float y, float left, float bottom, float right, float top) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

// The axis measures upwards from the lower edge while y runs downwards, hence the subtractions:
// with yShift 6000, Bottom 800 and Length 4000, bottom is 5200 and top is 1200.
PlotRectangle PlotRect(int graph, float yShift) {
    const GraphTables& t = graphTables();
    const GraphAxis& xAxis = At(t.XAxes, graph);
    const GraphAxis& yAxis = At(t.YAxes, graph);
    PlotRectangle r;
    r.left = xAxis.Origin;
    r.right = xAxis.Origin + xAxis.Length;
    r.bottom = yShift - yAxis.Bottom;
    r.top = r.bottom - yAxis.Length;
    return r;
}

bool InsideRect(float x, float y, const PlotRectangle& r) { return InsideRect(x, y, r.left, r.bottom, r.right, r.top); }

void ToggleSelection(int k) {
    if (k <= 0 || k > LineCount()) return;
    SelectLines(k, k, !LineSelected(k));
    Reclist_Click();
}

Identification IdentifySample(int graph, float x, float y, float innerHeight, bool modifierHeld) {
    if (graphWindows().IdentifyMode == identify_mode::None || LineCount() == 0) return {};
    if (!InsideRect(x, y, PlotRect(graph, innerHeight)) || modifierHeld) return {};
    const GraphState& state = At(graphTables().GraphStates, graph);
    const std::string type = UpperCase(TrimBlanks(state.DiagramType));
    // These graphs show one sample, so any click in the plot area means that sample. Neither they
    // nor the histogram use the point tables, and stale coordinates do not stop them.
    if (type == "PIE" || type == "RADIAL" || type == "STIFF") return toggled(LineOfRecord(state.GlyphSample), 0);
    if (type == "HISTOGRAM") return histogramClick(graph, x);
    return nearestSample(graph, type, x, y);
}

RightClick RightClickCommand(int graph, float x, float y, float yShift) {
    const GraphState& state = At(graphTables().GraphStates, graph);
    // For pie, radial and Stiff graphs the position does not matter: the whole window leads to the
    // options.
    if (std::string_view("PIERADIALSTIFF").find(UpperCase(TrimBlanks(state.DiagramType))) != std::string_view::npos)
        return RightClick::OptionDialog;
    float left = 0, bottom = 0, right = 0, top = 0;
    getLegendArea(graph, left, bottom, right, top);
    // The legend is tested before the plot area, because a legend lying inside the plot would
    // otherwise never get its own dialog. A hidden legend is passed over.
    if (state.ShowLegend != 0 && InsideRect(x, y, left, bottom, right, top)) return RightClick::SymbolsOrLines;
    if (InsideRect(x, y, PlotRect(graph, yShift))) return RightClick::OptionDialog;
    return RightClick::Nothing;
}

}  // namespace tembrel
