#include "graph/PointDrawing.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/NumberText.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/AxisTransforms.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphWindows.h"
#include "graph/ProportionalSymbols.h"
#include "graph/SampleLabel.h"
#include "graph/SymbolShapes.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

constexpr float TwipsPerCm = 567;

bool IsTriangle(const std::string& type) { return type == "PIPER" || type == "DUROV"; }

bool Shown(const SymbolGroup* group) { return group && group->Visible == 1; }

const PlotPoint* PointAt(const std::vector<PlotPoint>& row, long long i) {
    return i >= 1 && static_cast<std::size_t>(i) < row.size() ? &row[static_cast<std::size_t>(i)] : nullptr;
}

class PointPlotter {
public:
    PointPlotter(std::string_view device, std::vector<PlotPoint>& row, int graph)
        : device_(device),
          row_(row),
          graph_(graph),
          state_(graphTables().GraphStates[static_cast<std::size_t>(graph)]) {}
    ~PointPlotter() {
        if (glyphPass_ && Diagrams().EndGlyphPass) Diagrams().EndGlyphPass();
    }
    PointPlotter(const PointPlotter&) = delete;
    PointPlotter& operator=(const PointPlotter&) = delete;

    void Labels() const;
    void Pass(bool selectedOnly);

private:
    float LabelRadius(const PlotPoint& p, const SymbolGroup& group) const;
    void Draw(int position, const SymbolGroup& group, float r);
    void Symbol(const PlotPoint& p, const SymbolGroup& group, float r) const {
        if (p.Valid != 0 && InsideGraph(p.DataX, p.DataY, graph_))
            PlotSymbol(p.DevX, p.DevY, group.Symbol, device_, r, graph_);
    }
    void Glyph(const PlotPoint& p);
    const GraphAxis& GlyphBox(const PlotPoint& p, bool stiff);
    const GraphState& GlyphState(bool radial);

    std::string_view device_;
    std::vector<PlotPoint>& row_;
    int graph_;
    GraphState& state_;
    bool stiffRefused_ = false;
    bool glyphPass_ = false;  // the glyphs' values were readied for the fillers
    // Kept from glyph to glyph, so that a map's thousands of glyphs copy no strings.
    GraphAxis glyphBox_;
    std::optional<GraphState> glyphState_;
};

float PointPlotter::LabelRadius(const PlotPoint& p, const SymbolGroup& group) const {
    const float window = device_ == "SCREEN" ? Drawing().DrawRatio : 1;
    switch (state_.SymbolMode) {
    case 1: return ProportionalLabelSize(state_, p.PropValue) * TwipsPerCm;
    case 4: return state_.GlyphSize * TwipsPerCm * window;
    case 5:
    case 6: return state_.GlyphSize * TwipsPerCm / 2 * window;
    default: return GetRadius(graph_, group.Size, device_) * TwipsPerCm;
    }
}

void PointPlotter::Labels() const {
    float h = 0;
    SetFont(device_, graph_, state_.LabelFont, Drawing().DrawRatio, h);
    const bool triangle = IsTriangle(state_.DiagramType);
    for (std::size_t i = 1; i < row_.size(); ++i) {
        const PlotPoint& p = row_[i];
        if (p.Valid == 0) continue;
        const SymbolGroup* group = GroupOf(p.Record);
        if (!Shown(group)) continue;
        const int position = triangle ? static_cast<int>((i - 1) / 3 + 1) : static_cast<int>(i);
        if (triangle ? i % 3 != 0 || !LineSelected(position)
                     : !LineSelected(position) || !InsideGraph(p.DataX, p.DataY, graph_))
            continue;
        std::string label;
        getLabel(p.Record, label, graph_);
        const float r = LabelRadius(p, *group);
        if (state_.SymbolMode == 6)
            PrintProc(device_, graph_, label, p.DevX - TextW(device_, graph_, label) / 2, p.DevY - r - 1.4f * h);
        else PrintProc(device_, graph_, label, p.DevX + r + 56.7f, p.DevY - r - 0.5f * h);
    }
}

const GraphAxis& PointPlotter::GlyphBox(const PlotPoint& p, bool stiff) {
    GraphAxis& box = glyphBox_;
    box = state_.GlyphAxis;
    box.Origin = p.DevX - box.Length / 2;
    box.Bottom = stiff ? p.DevY + box.Length / 2 : Drawing().YShift - p.DevY - box.Length / 2;
    return box;
}

// The state a radial or Stiff glyph is drawn with: the graph's as it stands before a Stiff
// glyph's fill and after a radial one's, a radial's without its legend. Copied at the first glyph; after that only what
// a fill changes (the sample, the Auto maxima) is brought up to date.
const GraphState& PointPlotter::GlyphState(bool radial) {
    if (!glyphState_) {
        glyphState_ = state_;
    } else {
        glyphState_->GlyphSample = state_.GlyphSample;
        glyphState_->PropEnd = state_.PropEnd;
        glyphState_->GlyphAxis = state_.GlyphAxis;
    }
    if (radial) glyphState_->ShowLegend = 0;
    return *glyphState_;
}

void PointPlotter::Glyph(const PlotPoint& p) {
    if (p.Valid == 0 || !InsideGraph(p.DataX, p.DataY, graph_)) return;
    const DiagramProcedures& diagrams = Diagrams();
    const int mode = state_.SymbolMode;
    if (mode == 6 && state_.GlyphParamCount < 2) {
        // The rows of a Stiff glyph are GlyphParamCount - 1 apart.
        if (!stiffRefused_) ReportDrawingError("Sub", "PlotXY", "Division by zero");
        stiffRefused_ = true;
        return;
    }
    state_.GlyphSample = p.Record;
    if (!glyphPass_) {
        glyphPass_ = true;
        if (diagrams.StartGlyphPass) diagrams.StartGlyphPass(graph_);
    }
    if (mode == 4) {
        if (diagrams.FillPieXY) diagrams.FillPieXY(graph_);
        const float radius = state_.GlyphSize * TwipsPerCm * (device_ == "SCREEN" ? Drawing().DrawRatio : 1);
        if (diagrams.Prepare_Pie)
            diagrams.Prepare_Pie(p.DevX, p.DevY, radius, state_.GlyphSample, device_, graph_, state_.ShowLegend, 0, 0);
        return;
    }
    if (mode == 5) {
        // The fill settles an Auto maximum before the state is taken, so the first glyph is
        // drawn at the list's scale like every later one, not left without a scale.
        if (diagrams.FillRadialXY) diagrams.FillRadialXY(graph_);
        const GraphState& copy = GlyphState(true);
        if (diagrams.Prepare_Radial) diagrams.Prepare_Radial(device_, graph_, GlyphBox(p, false), copy);
        // A radial glyph ends in the device's default pen; on the page the next one is outlined
        // with the pass's pen again, as every pie and Stiff glyph is, not thinner than the first.
        if (device_ == "PREVIEW") SetDrawWidth(device_, graph_, 2);
        return;
    }
    const GraphState& copy = GlyphState(false);
    const GraphAxis& box = GlyphBox(p, true);
    if (diagrams.FillStiffXY) diagrams.FillStiffXY(graph_);
    const double rowStep = static_cast<double>(box.Length) / (state_.GlyphParamCount - 1);
    // Only the glyph's own 2n entries: the row is as long as the list times the Schoeller count,
    // and a map has a glyph at every listed sample.
    auto& glyphs = graphTables().GlyphPoints[static_cast<std::size_t>(graph_)];
    const std::size_t entries = std::min<std::size_t>(
        glyphs.size(), 2 * static_cast<std::size_t>(std::clamp(state_.GlyphParamCount, 0, 10)) + 1);
    for (std::size_t k = 1; k < entries; ++k) {
        PlotPoint& v = glyphs[k];
        v.DevX = static_cast<float>(box.Origin + (static_cast<double>(v.DataX) - box.Start) / box.Scale);
        v.DevY = static_cast<float>(box.Bottom - (static_cast<double>(v.DataY) - 1) * rowStep);
    }
    if (diagrams.Prepare_Stiff) diagrams.Prepare_Stiff(device_, graph_, box, copy);
}

void PointPlotter::Draw(int position, const SymbolGroup& group, float r) {
    const std::string& type = state_.DiagramType;
    const int mode = state_.SymbolMode;
    if (IsTriangle(type)) {
        const long long first = 3LL * position - 2;
        const PlotPoint* start = PointAt(row_, first);
        if (!start || start->Valid == 0) return;
        for (long long k = first; k <= first + 2; ++k) {
            const PlotPoint* p = PointAt(row_, k);
            if (!p) return;
            float rk = r;
            if (mode == 1 && k == first + 2) rk = ProportionalSize(state_, p->PropValue) * TwipsPerCm;
            PlotSymbol(p->DevX, p->DevY, group.Symbol, device_, rk, graph_);
        }
        return;
    }
    if (type == "SCHOELLER") {
        const float r2 = GetRadius(graph_, r, device_);
        const long long block = std::max<long long>(0, Settings().CurrentSettings.SchoellerParamCount);
        // The columns drawn never reach past the sample's own block.
        const double columns = std::clamp<double>(
            std::nearbyint(graphTables().XAxes[static_cast<std::size_t>(graph_)].End), 0, static_cast<double>(block));
        const long long b = (position - 1LL) * block + 1;
        for (long long k = b; k < b + static_cast<long long>(columns); ++k) {
            const PlotPoint* p = PointAt(row_, k);
            if (p && p->Valid != 0) PlotSymbol(p->DevX, p->DevY, group.Symbol, device_, r2, graph_);
        }
        return;
    }
    const PlotPoint* p = PointAt(row_, position);
    if (!p) return;
    if (type == "THERMOMETER1" || type == "THERMOMETER2" || type == "TIME" || mode == 0) return Symbol(*p, group, r);
    switch (mode) {
    case 1: return Symbol(*p, group, GetRadius(graph_, ProportionalSize(state_, p->PropValue), device_) * TwipsPerCm);
    case 2:
        SetFillColor(device_, graph_, GreyShade(state_, p->PropValue));
        SetFillStyle(device_, graph_, 0);
        return Symbol(*p, group, r);
    case 3:
        if (Diagrams().PlotWaterType) Diagrams().PlotWaterType(device_, position, graph_);
        return;
    case 4:
    case 5:
    case 6: return Glyph(*p);
    default: return;
    }
}

void PointPlotter::Pass(bool selectedOnly) {
    const bool preview = device_ == "PREVIEW";
    if (preview) SetDrawWidth(device_, graph_, 2);
    const bool highlight = selectedOnly && state_.SelectedOnly == 0 && !preview;
    const std::vector<int>& order = Records().ListOrder;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const SymbolGroup* group = GroupOf(order[i]);
        if (!Shown(group)) continue;
        if (highlight) {
            SetFillStyle(device_, graph_, 0);
            SetFillColor(device_, graph_, kRed);
            SetForeColor(device_, graph_, kRed);
        } else {
            SetForeColor(device_, graph_, kBlack);
            if (state_.SymbolMode == 3) {
                SetDefault(device_, graph_);
            } else {
                SetFillStyle(device_, graph_, group->Fill);
                SetFillColor(device_, graph_, group->SymbolColor);
            }
        }
        if (state_.DiagramType == "MAP" && state_.SymbolMode == 2) SetFillStyle(device_, graph_, 0);
        const float r = GetRadius(graph_, group->Size, device_) * TwipsPerCm;
        if (selectedOnly && !LineSelected(static_cast<int>(i))) continue;
        Draw(static_cast<int>(i), *group, r);
    }
    if (preview) SetDrawWidth(device_, graph_, 2);
}

}  // namespace

SymbolGroup* GroupOf(int record) {
    const RecordTable& records = Records().RecordTable;
    if (!records.Contains(record)) return nullptr;
    const int group = records[record].GroupNumber;
    auto& groups = graphTables().SymbolGroups;
    if (group < 0 || static_cast<std::size_t>(group) >= groups.size()) return nullptr;
    return &groups[static_cast<std::size_t>(group)];
}

void PlotXY(std::string_view device, PerGraph<PlotPoint>& points, int graph, int& which) {
    try {
        if (graphWindows().IdentifyMode == 0 && which == 1) return;
        if (graph < 1 || graph > graphTables().SlotCount() || static_cast<std::size_t>(graph) >= points.size())
            throw std::out_of_range("Subscript out of range");
        SetDefault(device, graph);
        GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(graph)];
        if (state.SelectedOnly != 0) which = 1;
        PointPlotter plotter(device, points[static_cast<std::size_t>(graph)], graph);
        if (state.LabelField >= 1 && (device == "SCREEN" || device == "PREVIEW")) plotter.Labels();
        bool second = false;
        if (which == 2) {
            which = 0;
            second = true;
        }
        if (which == 0 || which == 1) plotter.Pass(which == 1);
        if (second && graphWindows().IdentifyMode != 0) {
            which = 1;
            plotter.Pass(true);
        }
        SetDefault(device, graph);
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotXY", e.what());
    }
}

}  // namespace tembrel
