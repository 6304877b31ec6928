/*
 * Draws a graph's legend on a device, choosing one of several keys by the graph's symbol mode.
 * PlotLegend checks the graph number and builds a Legend, whose Draw sets the font, works out the
 * shared starting position and hands over to one key method. Single drawing calls are mostly
 * wrapped in Statement, so one failure costs one item and not the whole legend. The glyph keys
 * change the legend font stored in the graph's state for a while and must put it back before they
 * end.
 */
#include "graph/LegendDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "database/UnitFactor.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/SymbolShapes.h"

namespace tembrel {
namespace {

constexpr float TwipsPerCm = 567;

// A failing statement is reported and the next one drawn.
template <class F>
void Statement(F&& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotLegend", e.what());
    }
}

std::string ElementLabel(int code) {
    std::string label;
    GetElLabel(code, label);
    return label;
}

// "mg/l" after a value of an ion.
std::string MassUnitOf(const std::string& parameter) {
    std::string name = parameter;
    return ChemPar(Parindex(name), 2) ? "mg/l" : "";
}

std::string UnitName(int code) {
    // A code outside the table gives an empty text, so the legend is still drawn, only without the
    // unit's name.
    return code >= 0 && static_cast<std::size_t>(code) < UnitNames.size() ? UnitNames[static_cast<std::size_t>(code)] : "";
}

class Legend {
public:
    // The members refer straight into the graph tables and the index is not checked here, so the
    // graph number must be valid beforehand and the tables must not be resized while a Legend
    // exists.
    Legend(std::string_view device, int graph)
        : device_(device), graph_(graph), g_(static_cast<std::size_t>(graph)), state_(graphTables().GraphStates[g_]),
          groups_(graphTables().SymbolGroups) {}

    void Draw();

private:
    float Radius(float size) const { return GetRadius(graph_, size, device_) * TwipsPerCm; }
    void Text(const std::string& text, float x, float y) const {
        Statement([&] { PrintProc(device_, graph_, text, x, y); });
    }
    void Black(float x1, float y1, float x2, float y2) const {
        Statement([&] { LineProc(device_, graph_, x1, y1, x2, y2, kBlack); });
    }
    void Groups();
    void SizeScale(float y, float r);
    void GreyKey();
    void WaterTypeKey();
    // The glyph keys label in a small font and put the legend font back as a whole number.
    void SmallFont();
    void RestoreFont();
    void PieKey();
    void RadialKey();
    void StiffKey();
    void PieDiagramKey();
    // The glyph's parameter count when its lists hold it; otherwise 0, and nothing is drawn.
    int GlyphCount() const {
        const int n = state_.GlyphParamCount;
        return n >= 1 && n <= GlyphListUpper ? n : 0;
    }

    std::string_view device_;
    int graph_;
    std::size_t g_;
    GraphState& state_;
    const std::vector<SymbolGroup>& groups_;
    // All in twips: the text height, the right edge and the top of the plot area, the point where
    // the legend starts, and the symbol radius of group 1.
    float h_ = 0, xR_ = 0, yT_ = 0, x0_ = 0, y0_ = 0, r1_ = 0;
    // The rounded legend font size, held from SmallFont until RestoreFont.
    float keptFontSize_ = 0;
};

void Legend::Draw() {
    DrawingContext& drawing = Drawing();
    GetRatio(device_, graph_, drawing.DrawRatio);
    SetDrawStyle(device_, graph_, 0);
    // SetFont needs the ratio fetched above and yields the text height h_, on which y0_ and the
    // row spacing of the keys depend.
    SetFont(device_, graph_, state_.LegendFont, drawing.DrawRatio, h_);
    // Entry 1 is the first group; a table without it gives a radius of 0 instead of an index out
    // of range.
    r1_ = groups_.size() > 1 ? Radius(groups_[1].Size) : 0;
    const GraphAxis& x = graphTables().XAxes[g_];
    const GraphAxis& y = graphTables().YAxes[g_];
    xR_ = x.Origin + x.Length;
    // With y running downwards, a YShift of 6000, a bottom margin of 1000 and an axis length of
    // 4000 put the top of the plot at 1000.
    yT_ = drawing.YShift - y.Bottom - y.Length;
    const bool triangle = state_.DiagramType == "PIPER" || state_.DiagramType == "DUROV";
    // The triangular diagrams PIPER and DUROV keep 1.3 cm (737.1 twips) clear of the plot's right
    // edge, the others 0.8 cm (453.6 twips).
    x0_ = xR_ + (triangle ? 1.3f : 0.8f) * TwipsPerCm;
    y0_ = yT_ - h_;
    switch (state_.SymbolMode) {
    case 0:
    case 1: Groups(); break;
    case 2: GreyKey(); break;
    case 3: WaterTypeKey(); break;
    case 4: PieKey(); break;
    case 5: RadialKey(); break;
    case 6: StiffKey(); break;
    case 7: PieDiagramKey(); break;
    default: break;
    }
    // Reached for every symbol mode, also one that draws no key, so the device does not keep the
    // legend's font and styles.
    SetDefault(device_, graph_);
}

void Legend::Groups() {
    auto listed = [](const SymbolGroup& group) { return group.Visible == 1 && group.Symbol >= 1; };
    // The texts clear the largest symbol listed.
    float m = 0;
    for (const SymbolGroup& group : groups_)
        if (listed(group)) m = std::max(m, Radius(group.Size));
    // A line sample reaches 283.5 twips to either side of x0_, so with connecting lines the text
    // starts 453.6 twips beyond the largest radius; without them 170.1 are enough.
    const float textX = x0_ + m + (state_.ConnectLines ? 453.6f : 170.1f);
    float y = y0_, r = r1_;
    int n = 0;
    for (const SymbolGroup& group : groups_) {
        if (!listed(group)) continue;
        // Only listed groups are counted, so a hidden one leaves no gap: with a text height of 200
        // the third listed group lies 720 twips below the top of the plot.
        y = yT_ + static_cast<float>(++n) * 1.2f * h_;
        if (state_.ConnectLines) {
            // An invisible line gets a half length of 0, so its sample shrinks to a point.
            const float d = group.LineStyle == kInvisibleLine ? 0 : 283.5f;
            Statement([&] {
                SetDrawStyle(device_, graph_, group.LineStyle);
                SetDrawWidth(device_, graph_, group.LineWidth);
                LineProc(device_, graph_, x0_ + d, y, x0_ - d, y, group.LineColor);
                // The symbol that follows must not take over the line style of its group.
                SetDrawStyle(device_, graph_, 0);
            });
        }
        if (state_.ShowSymbols) {
            SetFillStyle(device_, graph_, group.Fill);
            SetFillColor(device_, graph_, group.SymbolColor);
            r = Radius(group.Size);
            SetDrawWidth(device_, graph_, 1);
            PlotSymbol(x0_, y, group.Symbol, device_, r, graph_);
        }
        Text(TrimBlanks(group.Legend), textX, y - 0.5f * h_);
    }
    // The scale continues below the last row listed. With no group listed, y and r still hold y0_
    // and r1_.
    if (state_.SymbolMode == 1) SizeScale(y, r);
}

void Legend::SizeScale(float y, float r) {
    const float xs = x0_ - r / 2;
    y += h_;
    Text("Scale of radii:", xs, y);
    y += h_;
    Text("Proportional to " + state_.PropParameter, xs, y);
    y += 1.5f * h_;
    // Both marks are measured from y: sizes of 0.1 and 0.5 cm put yMin 56.7 and yEnd 340.2 twips
    // below it, since yEnd adds the two sizes.
    const float yMin = y + state_.MinSymbolSize * TwipsPerCm;
    const float yEnd = y + (state_.MinSymbolSize + state_.MaxSymbolSize) * TwipsPerCm;
    // h_ is passed along so that the labels below are centred on their ticks by the height of the
    // 6 point font.
    SetFontSize(device_, graph_, 6, h_);
    const float tick = Drawing().MajorTickLength;
    Black(xs, y, xs, yEnd);
    for (float at : {y, yMin, yEnd}) Black(xs, at, xs + tick, at);
    Text(SignedNumberText(state_.PropStart), xs + 170.1f, yMin - h_ / 2);
    Text(SignedNumberText(state_.PropEnd) + MassUnitOf(state_.PropParameter), xs + 170.1f, yEnd - h_ / 2);
}

void Legend::GreyKey() {
    float y = y0_ + h_;
    Text("Fill color:", x0_, y);
    y += h_;
    Text("Proportional to " + state_.PropParameter, x0_, y);
    y += 1.6f * h_;
    // Both samples have a fixed radius of 0.15 cm, because this key explains shades and not sizes.
    constexpr float r = 85.05f;
    SetFillStyle(device_, graph_, 1);
    PlotSymbol(x0_ + r / 2, y, 2, device_, r, graph_);
    Text(state_.PropParameter + " = " + SignedNumberText(state_.PropStart), x0_ + r + 113.4f, y - h_ / 2);
    y += 1.2f * h_;
    SetFillStyle(device_, graph_, 0);
    SetFillColor(device_, graph_, kBlack);
    PlotSymbol(x0_ + r / 2, y, 2, device_, r, graph_);
    Text(state_.PropParameter + " >= " + SignedNumberText(state_.PropEnd), x0_ + r + 113.4f, y - h_ / 2);
}

void Legend::WaterTypeKey() {
    struct Entry {
        const char* text;
        int first;
        int second;
        float secondSize;  // times r1
    };
    // Each water type is two symbols drawn on the same spot: the first tells Na (1) from Ca (2),
    // the second tells Cl (8), SO4 (7) and HCO3 (5) apart.
    static constexpr std::array<Entry, 6> kEntries = {{{"Na-Cl", 1, 8, 0.5f},
                                                       {"Na-SO4", 1, 7, 1},
                                                       {"Na-HCO3", 1, 5, 0.8f},
                                                       {"Ca-Cl", 2, 8, 0.5f},
                                                       {"Ca-SO4", 2, 7, 1},
                                                       {"Ca-HCO3", 2, 5, 1}}};
    const float xW = xR_ + TwipsPerCm;
    float y = y0_ + 1.5f * h_;
    for (const Entry& e : kEntries) {
        Text(e.text, xW + 4 * r1_, y - h_ / 2);
        PlotSymbol(xW, y, e.first, device_, r1_, graph_);
        PlotSymbol(xW, y, e.second, device_, e.secondSize * r1_, graph_);
        // Rows are spaced by the symbol and not by the text: a radius of 60 twips sets them 240
        // apart.
        y += 4 * r1_;
    }
}

// Changes the size in the graph's own state, because SetFont takes the font from there, and renews
// h_. A size of 8.5 rounds to 8 and gives 4 points; a size of 10 gives 6. Each call needs a
// RestoreFont.
void Legend::SmallFont() {
    keptFontSize_ = static_cast<float>(RoundHalfEven(state_.LegendFont.Size));
    state_.LegendFont.Size = keptFontSize_ <= 8 ? 4 : 6;
    SetFont(device_, graph_, state_.LegendFont, Drawing().DrawRatio, h_);
}

// Only the stored size goes back; h_ and the device's font stay small, so the keys call this last.
void Legend::RestoreFont() { state_.LegendFont.Size = keptFontSize_; }

void Legend::PieKey() {
    const int n = GlyphCount();
    auto& glyphs = graphTables().GlyphPoints[g_];
    // The entries are used from 1 to n, so the table must hold n + 1 of them.
    if (n == 0 || glyphs.size() <= static_cast<std::size_t>(n)) return;
    // The key shows equal slices, not the sample's shares: six parameters get 60 degrees each. The
    // labels below read their angles from the same entries.
    for (int i = 1; i <= n; ++i) glyphs[static_cast<std::size_t>(i)].DevX = 360.0f / static_cast<float>(n);
    const float r = state_.LegendGlyphSize * TwipsPerCm;
    const float cx = xR_ + TwipsPerCm + r, cy = yT_ + TwipsPerCm + r;
    // The pie procedure may not be set; the labels are then placed without a pie.
    if (Diagrams().Prepare_Pie)
        Statement([&] { Diagrams().Prepare_Pie(cx, cy, r, state_.GlyphSample, device_, graph_, -1, -1, -1); });
    SmallFont();
    const float wA = TextW(device_, graph_, "A");
    constexpr double quarter = std::numbers::pi / 2;
    double a = 0;
    for (int i = 1; i <= n; ++i) {
        const double b = a + glyphs[static_cast<std::size_t>(i)].DevX / 360.0 * 2 * std::numbers::pi;
        // A label belongs at the middle of its slice: with four slices the first runs from 0 to 90
        // degrees and is labelled at 45.
        const double t = (a + b) / 2;
        a = b;
        // The sine is subtracted because y runs downwards, so the slices go counter-clockwise from
        // the right.
        const float ax = cx + r * static_cast<float>(std::cos(t)), ay = cy - r * static_cast<float>(std::sin(t));
        const std::string label = ElementLabel(state_.GlyphParams[static_cast<std::size_t>(i)]);
        const float w = TextW(device_, graph_, label);
        float x = 0, y = 0;
        // Within each quarter the offset changes evenly with the angle, so that labels keep clear
        // of the circle. At 45 degrees f is 0.5, and the text starts half the width of an "A"
        // right of the rim point and one text height above it.
        if (t > 0 && t <= quarter) {
            const auto f = static_cast<float>(t / quarter);
            x = ax + wA - f * wA, y = ay - h_ / 2 - f * h_;
        } else if (t > quarter && t <= 2 * quarter) {
            // On the left half the text's own width is taken off as well, so that it ends before
            // the rim.
            x = ax - w - wA, y = ay - 1.5f * h_ + static_cast<float>((t - quarter) / quarter) * h_;
        } else if (t > 2 * quarter && t <= 3 * quarter) {
            x = ax - w - wA, y = ay - h_ / 2 + static_cast<float>((t - 2 * quarter) / quarter) * h_;
        } else {
            x = ax + wA, y = ay + h_ / 2 - static_cast<float>((t - 3 * quarter) / quarter) * h_;
        }
        Text(label, x, y);
    }
    RestoreFont();
}

void Legend::RadialKey() {
    const int n = GlyphCount();
    if (n == 0) return;
    const float r = state_.LegendGlyphSize / 2 * TwipsPerCm;
    const float cx = xR_ + r + TwipsPerCm, cy = yT_ + TwipsPerCm + r;
    const double s = 6.2831854820251465 / n;
    Statement([&] {
        std::vector<PolyPoint> star;
        for (int i = 1; i <= n; ++i) {
            // The star is only a sample shape: ray i reaches i tenths of the radius, so its
            // corners wind outwards from the first ray, which points right.
            const double angle = (i - 1) * s, length = i / 10.0 * r;
            star.push_back({static_cast<std::int32_t>(RoundHalfEven(cx + length * std::cos(angle))),
                            static_cast<std::int32_t>(RoundHalfEven(cy - length * std::sin(angle)))});
        }
        // Repeating the first corner closes the outline.
        star.push_back(star.front());
        SetFillStyle(device_, graph_, state_.GlyphFillStyle);
        SetFillColor(device_, graph_, state_.GlyphFillColor);
        PolygonProc(device_, graph_, star);
        // The defaults must come back before SmallFont, which then sets the font for the labels.
        SetDefault(device_, graph_);
    });
    Black(cx, cy, cx + r, cy);
    SmallFont();
    for (int i = 1; i <= n; ++i) {
        const double c = std::cos((i - 1) * s), sn = std::sin((i - 1) * s);
        const float ex = cx + r * static_cast<float>(c), ey = cy - r * static_cast<float>(sn);
        Black(cx, cy, ex, ey);
        const std::string label = ElementLabel(state_.GlyphParams[static_cast<std::size_t>(i)]);
        const float w = TextW(device_, graph_, label);
        // The first matching case wins. Ray 1, with cosine 1 and sine 0, gets its label above the
        // end, leaving the space below for the scale.
        if (c >= 0 && sn >= 0) Text(label, ex - w / 2, ey - h_);
        else if (c >= 0 && sn <= 0) Text(label, ex - w / 2, ey + h_ / 2);
        else if (c <= 0 && sn <= 0) Text(label, ex - w, ey + h_ / 2);
        else Text(label, ex - 1.5f * w, ey - h_ / 2);
    }
    SetDrawStyle(device_, graph_, 0);
    const DrawingContext& drawing = Drawing();
    // The scale uses the horizontal ray as its axis: the start value stands under the centre and
    // the end value under the tip, with ticks pointing down.
    const float tickEnd = cy + drawing.MajorTickLength * drawing.DrawRatio;
    const float textTop = tickEnd + 0.1f * drawing.DrawRatio * TwipsPerCm;
    auto scaleValue = [&](float x, const std::string& text) {
        Black(x, cy, x, tickEnd);
        Text(text, x - TextW(device_, graph_, text) / 2, textTop);
    };
    scaleValue(cx, FormatNumber(state_.GlyphAxis.Start, "0.####"));
    scaleValue(cx + r, FormatNumber(state_.GlyphAxis.End, "0") + " " + UnitName(state_.UnitCode));
    RestoreFont();
}

void Legend::StiffKey() {
    const int n = GlyphCount();
    if (n == 0) return;
    if (n < 2) {
        // The rows are n - 1 apart.
        ReportDrawingError("Sub", "PlotLegend", "Division by zero");
        return;
    }
    const auto a = static_cast<float>(RoundHalfEven(state_.LegendGlyphSize / 2 * TwipsPerCm));
    const float cx = xR_ + a + TwipsPerCm, cy = yT_ + a + TwipsPerCm;
    // The glyph is as high as its half width a: with a = 567 and four rows they lie 189 twips
    // apart.
    const auto s = static_cast<float>(RoundHalfEven(a / static_cast<float>(n - 1)));
    Statement([&] {
        auto whole = [](double v) { return static_cast<std::int32_t>(RoundHalfEven(v)); };
        std::vector<PolyPoint> outline;
        // The first n points climb the left side from the bottom, the other n come down the right
        // side from the top, so the outline does not cross itself.
        for (int i = 0; i < 2 * n; ++i) {
            const bool left = i < n;
            // The fractions only give the sample an uneven shape. With three rows the left side
            // gets 0.8, 0.7, 0.2 going up and the right side 0.8, 0.2, 0.5 going down.
            const double f = i % 3 == 0 ? 0.8 : i % 2 == 1 ? (left ? 0.7 : 0.5) : 0.2;
            if (left) outline.push_back({whole(cx - f * a), whole(cy - s * i)});
            else outline.push_back({whole(cx + f * a), whole(cy - a + s * (i % n))});
        }
        outline.push_back(outline.front());
        SetFillStyle(device_, graph_, state_.GlyphFillStyle);
        SetFillColor(device_, graph_, state_.GlyphFillColor);
        PolygonProc(device_, graph_, outline);
        SetFillStyle(device_, graph_, 1);
    });
    const float tick = Drawing().MajorTickLength;
    const float scaleY = cy + 113.4f;
    Black(cx, cy, cx, cy - a);
    Black(cx - a, scaleY, cx + a, scaleY);
    for (float x : {cx - a, cx, cx + a}) Black(x, scaleY, x, scaleY + tick);
    SmallFont();
    const std::string end = SignedNumberText(state_.GlyphAxis.End) + "meq/l";
    Text(end, cx + a - TextW(device_, graph_, end) / 2, scaleY + tick + h_ / 2);
    for (int i = 1; i <= n; ++i) {
        // Row 1 is the top one and row n lies on the base line; list A labels the left side and
        // list B the right.
        const float y = cy - s * static_cast<float>(n - i);
        Black(cx - tick / 2, y, cx + tick / 2, y);
        const std::string left = ElementLabel(state_.GlyphListA[static_cast<std::size_t>(i)]);
        Text(left, cx - a - TextW(device_, graph_, left), y - h_ / 2);
        Text(ElementLabel(state_.GlyphListB[static_cast<std::size_t>(i)]), cx + a, y - h_ / 2);
    }
    RestoreFont();
}

void Legend::PieDiagramKey() {
    const int n = GlyphCount();
    if (n == 0) return;
    const GraphAxis& yAxis = graphTables().YAxes[g_];
    // Graphs with a label field start the key 2 cm right of the plot instead of at x0_.
    const float x = state_.LabelField >= 1 ? xR_ + 1134 : x0_;
    // The box size follows the axis length: four parameters on an axis of 4200 twips give boxes of
    // 600.
    const float q = yAxis.Length / static_cast<float>(2 * n - 1);
    float y = y0_ + 1.5f * h_;
    Text("(units in " + UnitName(state_.UnitCode) + ")", x, y);
    y += q + 1.5f * h_;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Statement([&] {
            // In this mode lists A and B hold each slice's fill style and colour, not parameter
            // codes as in StiffKey.
            SetFillStyle(device_, graph_, state_.GlyphListA[k]);
            SetFillColor(device_, graph_, state_.GlyphListB[k]);
            SquareProc(device_, graph_, x, y, x + q, y - q, "B");
        });
        // y is the lower edge of the box, so this centres the text on it: with q = 600 and a text
        // height of 200 the text starts 400 above y.
        Text(ElementLabel(state_.GlyphParams[k]), x + 1.5f * q, y - (q + h_) / 2);
        y += 1.2f * q;
    }
    if (state_.PropParameter.empty()) return;
    const float r = graphTables().XAxes[g_].Length / 2;
    y -= 0.5f * q;
    Text("Inner circle:", x, y);
    y += h_;
    Text("Proportional to " + state_.PropParameter, x, y);
    y += 2 * h_;
    // The scale is a quarter of the X axis length: 600 twips for an axis of 2400.
    const float yEnd = y + r / 2;
    const DrawingContext& drawing = Drawing();
    Black(x, y, x, yEnd);
    Black(x, y, x + drawing.MajorTickLength, y);
    Black(x, (y + yEnd) / 2, x + drawing.MinorTickLength, (y + yEnd) / 2);
    Black(x, yEnd, x + drawing.MajorTickLength, yEnd);
    Text("0", x + 2 * drawing.MajorTickLength, y - h_ / 2);
    Text("> " + SignedNumberText(state_.PropEnd) + MassUnitOf(state_.PropParameter), x + 2 * drawing.MajorTickLength,
         yEnd - h_ / 2);
}

}  // namespace

void PlotLegend(std::string_view device, int graph) {
    if (device == "PREVIEW") return;
    // Legend indexes the tables without a check, so a number outside the slots has to stop here.
    if (graph < 1 || graph > graphTables().SlotCount()) {
        ReportDrawingError("Sub", "PlotLegend", "Subscript out of range");
        return;
    }
    try {
        Legend(device, graph).Draw();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotLegend", e.what());
        // An exception that leaves Draw has skipped the SetDefault at its end.
        SetDefault(device, graph);
    }
}

}  // namespace tembrel
