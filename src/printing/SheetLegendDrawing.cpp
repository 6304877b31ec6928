/*
 * Draws one placed legend on the page in twips, with y growing downwards. A painter built for a
 * single call measures the symbol groups, walks the layout once without drawing to find the
 * frame's edges, paints shadow and frame, and then writes the titles and the key chosen by the
 * graph's SymbolMode. The parts share a cursor, x_ and y_, that moves down the page, and h_, the
 * current line height. The measuring walk repeats the distances of the drawing methods as its own
 * constants, so a spacing changed in one has to change in the other too.
 */
#include "printing/SheetLegendDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "database/UnitFactor.h"
#include "diagrams/GlyphDrawing.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/SymbolShapes.h"

namespace tembrel {
namespace {

constexpr std::string_view Page = "PREVIEW";
// Twips in a centimetre: 1440 / 2.54, rounded. The fixed distances below are fractions of it, such
// as 56.7 for 0.1 cm, 113.4 for 0.2 cm and 226.8 for 0.4 cm.
constexpr float Cm = 567;
// The three channels are packed 8 bits apart. They are equal, so their order does not matter.
constexpr Colour ShadowGrey = 70 + 70 * 256 + 70 * 65536;
// The program's fill styles, which the drawing layer turns into the page's codes.
constexpr int SolidFill = 0, TransparentFill = 1;

// A failing step is reported and the legend goes on with the next one.
template <class F>
void Step(F&& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotLegend", e.what());
    }
}

// A polygon vertex in whole twips; a place beyond a Long fails its step.
std::int32_t Whole(double v) {
    // The test comes before the cast because converting a NaN or a value beyond the integer's
    // range is undefined in C++.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) throw std::overflow_error("Overflow");
    return static_cast<std::int32_t>(RoundHalfEven(v));
}

// A code outside the table gives an empty text, so a label merely loses its unit.
std::string UnitName(int code) {
    return code >= 0 && static_cast<std::size_t>(code) < UnitNames.size() ? UnitNames[static_cast<std::size_t>(code)]
                                                                          : "";
}

// A graph font's size set for the small labels of the glyph keys, and put back however the key
// ends.
class SmallLabels {
public:
    // A size of 10 becomes 6 and a size of 8 becomes 4. This changes the graph's own font record,
    // not the page, so Font has to be called afterwards for the small size to show.
    explicit SmallLabels(GraphFont& font) : font_(font), kept_(font.Size) { font.Size = font.Size > 8 ? 6.0f : 4.0f; }
    ~SmallLabels() { font_.Size = kept_; }
    SmallLabels(const SmallLabels&) = delete;
    SmallLabels& operator=(const SmallLabels&) = delete;

private:
    GraphFont& font_;
    float kept_;
};

// Holds the measurements and the cursor for one legend. N_, S_ and Wt_ build up from 0 and are not
// reset, so an object serves for one call of Draw.
class SheetLegendPainter {
public:
    // The graph number indexes GraphStates unchecked, so the caller tests it first. The members
    // are initialised in the order of their declaration: state_ needs graph_, and count_ needs
    // state_. A plot 12 cm long gives a quarter_ of 3 cm, or 1701 twips.
    SheetLegendPainter(const SheetLegend& legend, std::optional<float> plotLength)
        : legend_(legend),
          graph_(legend.Graph),
          state_(graphTables().GraphStates[static_cast<std::size_t>(graph_)]),
          groups_(graphTables().SymbolGroups),
          count_(GlyphCount(state_)) {
        if (plotLength) quarter_ = *plotLength / 4 * Cm;
    }

    void Draw();

private:
    void MeasureGroups();
    void MeasureFrame();
    void DrawFrame() const;
    void DrawTitles();
    void DrawKey();
    void GroupKey();
    void WaterTypeKey();
    void SectorList();
    void InnerCircleScale();
    void PieKey();
    void RadialKey();
    void StiffKey();
    void GreyKey();
    void RadiusKey();

    // The layout code reads h_ right after this call as the height of a line, so a font change has
    // to come before the distances that depend on it.
    void Font(GraphFont& font) { SetFont(Page, graph_, font, 1, h_); }
    float Width(std::string_view text) const { return TextW(Page, graph_, text); }
    void Reach(float at) { right_ = std::max(right_, at); }
    void Text(const std::string& text, float x, float y) const {
        Step([&] { PrintProc(Page, graph_, text, x, y); });
    }
    void Black(float x1, float y1, float x2, float y2) const {
        Step([&] { LineProc(Page, graph_, x1, y1, x2, y2, kBlack); });
    }
    void Box(float x1, float y1, float x2, float y2) const {
        Step([&] { SquareProc(Page, graph_, x1, y1, x2, y2, "B"); });
    }
    bool Rows() const { return legend_.ShowSymbols != 0 || legend_.ShowLines != 0; }
    bool Concentration() const { return ChemPar(Parindex(std::string_view(state_.PropParameter)), 2); }
    // " mg/l" and the like after a value of a concentration parameter.
    std::string UnitSuffix() const { return Concentration() ? " " + UnitName(state_.UnitCode) : ""; }
    // The scale of mode 7 is as long as a quarter of the plot, so it needs a plot length; the
    // other modes do without.
    bool ScaleShown() const { return state_.SymbolMode != 7 || quarter_.has_value(); }

    SheetLegend legend_;  // the working copy: its font changes stay here
    int graph_;
    // A reference to the graph's live record: whatever is changed here outlasts the legend unless
    // it is put back, as SmallLabels does with the font size.
    GraphState& state_;
    const std::vector<SymbolGroup>& groups_;
    int count_;  // sectors, spokes or rows: none below 1
    std::optional<float> quarter_;
    // Line height, largest symbol size, widest group label and the distance between group rows. S_
    // is in centimetres until MeasureGroups converts it.
    float h_ = 0, S_ = 0, Wt_ = 0, R_ = 0;
    int N_ = 0;
    // left_, top_, right_ and bottom_ are the frame's edges; x_ and y_ are the cursor.
    float left_ = 0, top_ = 0, x_ = 0, y_ = 0, right_ = 0, bottom_ = 0;
};

// The order matters: the row distance from MeasureGroups is needed by both MeasureFrame and
// GroupKey, and the filled frame has to be painted before the text that lies on it.
void SheetLegendPainter::Draw() {
    Step([&] { SetDrawStyle(Page, graph_, 0); });
    MeasureGroups();
    left_ = legend_.X * Cm;
    // The legend's Y counts upwards while page coordinates grow downwards, hence the subtraction:
    // a larger Y places the legend higher.
    top_ = GetYShift(Page, graph_) - legend_.Y * Cm;
    const float inset = legend_.Frame != 0 ? 113.4f : 0;
    if (legend_.Frame != 0) {
        // MeasureFrame starts from the cursor but walks on copies of it, so the drawing below
        // begins at the same place.
        x_ = left_ + inset, y_ = top_ + inset;
        MeasureFrame();
        DrawFrame();
    }
    x_ = left_ + inset, y_ = top_ + inset;
    DrawTitles();
    DrawKey();
    // Leaves the page's drawing settings at their defaults for whatever is drawn next.
    SetDefault(Page, graph_);
}

void SheetLegendPainter::MeasureGroups() {
    Font(legend_.LegendFont);
    for (const SymbolGroup& group : groups_) {
        if (group.Visible != 1) continue;
        S_ = std::max(S_, group.Size);
        Wt_ = std::max(Wt_, Width(TrimBlanks(group.Legend)));
        ++N_;
    }
    h_ = TextH(Page, graph_);
    S_ *= Cm;
    // The row distance follows the taller of text and symbol. With a line height of 200, symbols
    // of 0.3 cm (170.1) give 256.7, and symbols of 0.5 cm (283.5) give 396.9.
    R_ = h_ > S_ ? h_ + 56.7f : S_ + 113.4f;
}

// A walk through the layout without drawing: y adds up the heights, and Reach keeps the furthest
// right end of any measured text or glyph. The results are right_ and bottom_, which DrawFrame
// uses.
void SheetLegendPainter::MeasureFrame() {
    right_ = 0;
    float x = x_, y = y_;
    Font(legend_.TitleFont);
    // The comma keeps both the reach and the line advance under the if. A title is given 1.5 lines
    // here while DrawTitles moves 1.3, which leaves some slack.
    if (!legend_.Title1.empty()) Reach(x + Width(legend_.Title1)), y += 1.5f * h_;
    if (!legend_.Title2.empty()) Reach(x + Width(legend_.Title2)), y += 1.5f * h_;
    if (!legend_.Title1.empty()) y += 56.7f;
    Font(legend_.LegendFont);
    switch (state_.SymbolMode) {
    case 0:
    case 1:
    case 2:
        if (Rows()) {
            y += static_cast<float>(N_) * R_;
            // The same text offsets as in GroupKey: 1 cm past the edge when lines are shown,
            // otherwise clear of the largest symbol.
            const float t = legend_.ShowLines != 0 ? x + 567 : x + 113.4f + 2 * S_;
            Reach(t + Wt_);
        }
        if (legend_.ShowPropKey != 0) {
            y += 1.2f * h_;
            if (Concentration()) y += 1.1f * h_;
            Reach(x + Width("proportional radii size"));
        }
        break;
    case 3:
        // WaterTypeKey puts its texts at four times 113.4 from the edge, and its six rows of 2.5
        // times 113.4 make the 15.
        Reach(x + 4 * 113.4f + Width("Ca-HCO3 "));
        y += 15 * 113.4f;
        break;
    // One sector row of SectorList is 1.2 times its 0.5 cm square, or 340.2 twips; five sectors
    // take 1701.
    case 7: y += static_cast<float>(count_) * 0.5f * 1.2f * Cm; break;
    case 4:
    case 5: {
        const float r = state_.LegendGlyphSize * Cm;
        // The diameter of the sample glyph plus a sample text as an allowance for the labels
        // beside it.
        Reach(x + 2 * r + Width("1000 meq/l"));
        y += 2 * r + 1.5f * h_;
        break;
    }
    case 6: {
        const float a = 2 * state_.LegendGlyphSize * Cm;
        Reach(x + 1.2f * a);
        y += 0.6f * a;
        break;
    }
    default: break;
    }
    if (legend_.ShowPropKey != 0 && ScaleShown()) {
        y += 2.5f * h_;
        Reach(x + Width("Proportional to " + state_.PropParameter));
        switch (state_.SymbolMode) {
        case 0:
        case 1: y += (state_.MinSymbolSize + state_.MaxSymbolSize) * Cm; break;
        // The distance between the two squares of GreyKey, 1.5 times 170.1.
        case 2: y += 255.15f; break;
        // ScaleShown has already turned this block away when quarter_ is empty, so it can be
        // dereferenced.
        case 7: y += h_ + *quarter_; break;
        default: break;
        }
    }
    // A margin of 0.4 cm beyond the content on the right and at the bottom.
    right_ += 226.8f;
    bottom_ = y + 226.8f;
}

void SheetLegendPainter::DrawFrame() const {
    // The solid style is set even without a shadow, because the white box below is filled with it
    // too.
    Step([&] {
        SetFillColor(Page, graph_, ShadowGrey);
        SetFillStyle(Page, graph_, SolidFill);
    });
    // The shadow is the same box moved 50 twips right and down. It is drawn first, so that the
    // white box covers all of it but a strip along two sides.
    if (legend_.Shadow != 0) Box(left_ + 50, bottom_ + 50, right_ + 50, top_ + 50);
    Step([&] { SetFillColor(Page, graph_, kWhite); });
    Box(left_, bottom_, right_, top_);
}

void SheetLegendPainter::DrawTitles() {
    if (legend_.Title1.empty()) return;
    Font(legend_.TitleFont);
    Text(legend_.Title1, x_, y_);
    y_ += 1.3f * h_;
    if (legend_.Title2.empty()) return;
    Text(legend_.Title2, x_, y_);
    y_ += 1.3f * h_;
}

void SheetLegendPainter::DrawKey() {
    // Titles may have left their own font on the page, and the key's rows are spaced by the legend
    // font's height.
    Font(legend_.LegendFont);
    switch (state_.SymbolMode) {
    case 0:
    case 1:
    case 2: GroupKey(); break;
    case 3: WaterTypeKey(); break;
    case 4: PieKey(); break;
    case 5: RadialKey(); break;
    case 6: StiffKey(); break;
    case 7: SectorList(); break;
    default: break;
    }
    // The proportional scale of mode 7 is missing here because SectorList draws it itself, below
    // its list.
    if (legend_.ShowPropKey == 0) return;
    if (state_.SymbolMode == 2) GreyKey();
    if (state_.SymbolMode == 1) RadiusKey();
}

void SheetLegendPainter::GroupKey() {
    if (!Rows()) return;
    const bool lines = legend_.ShowLines != 0;
    // With lines, the symbol sits at the middle of the 453.6 long line sample; without them it
    // moves in by the largest symbol size.
    const float sx = lines ? x_ + 226.8f : x_ + S_;
    const float t = lines ? x_ + 567 : x_ + 2 * S_ + 113.4f;
    // y_ is the centre line of a row, not its top, so the first row needs a full step down.
    y_ += R_;
    for (const SymbolGroup& group : groups_) {
        if (group.Visible != 1 || group.Symbol < 1) continue;
        if (lines) {
            Step([&] {
                SetDrawStyle(Page, graph_, group.LineStyle);
                SetDrawWidth(Page, graph_, group.LineWidth);
                LineProc(Page, graph_, x_, y_, x_ + 453.6f, y_, group.LineColor);
                // Back to style 0, so that the group's line style does not carry over to the
                // symbol's outline.
                SetDrawStyle(Page, graph_, 0);
            });
        }
        if (legend_.ShowSymbols != 0) {
            Step([&] {
                SetFillStyle(Page, graph_, group.Fill);
                SetFillColor(Page, graph_, group.SymbolColor);
                // The line sample may have left the group's own line width on the page.
                SetDrawWidth(Page, graph_, 2);
                PlotSymbol(sx, y_, group.Symbol, Page, group.Size * Cm, graph_);
            });
        }
        Text(TrimBlanks(group.Legend), t, y_ - 0.6f * h_);
        y_ += R_;
    }
}

// Shows six water types, each as two symbols drawn over one another at the same centre: the first
// stands for the cation (1 for Na, 2 for Ca), the second for the anion (8 for Cl, 7 for SO4, 5 for
// HCO3).
void SheetLegendPainter::WaterTypeKey() {
    struct Row {
        const char* text;
        int first;
        int second;
        float secondSize;  // times s
    };
    static constexpr std::array<Row, 6> rows = {{{"Na-Cl", 1, 8, 0.5f},
                                                 {"Na-SO4", 1, 7, 1},
                                                 {"Na-HCO3", 1, 5, 0.8f},
                                                 {"Ca-Cl", 2, 8, 0.5f},
                                                 {"Ca-SO4", 2, 7, 1},
                                                 {"Ca-HCO3", 2, 5, 1}}};
    constexpr float s = 113.4f;
    // Without a fill, the second symbol does not hide the first.
    Step([&] { SetFillStyle(Page, graph_, TransparentFill); });
    // The cursor becomes the symbols' centre, so it moves in by one symbol size.
    x_ += s;
    const float t = x_ + 3 * s;
    y_ += h_;
    for (const Row& row : rows) {
        Text(row.text, t, y_ - h_ / 2);
        Step([&] {
            PlotSymbol(x_, y_, row.first, Page, s, graph_);
            PlotSymbol(x_, y_, row.second, Page, row.secondSize * s, graph_);
        });
        y_ += 2.5f * s;
    }
}

// Lists the sectors from index 1, as the glyph arrays leave element 0 out of use. In this mode
// GlyphListA holds fill styles and GlyphListB colours, while StiffKey reads the same two lists as
// parameters.
void SheetLegendPainter::SectorList() {
    constexpr float b = 283.5f;
    y_ += 1.2f * b;
    for (int i = 1; i <= count_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Step([&] {
            SetFillStyle(Page, graph_, state_.GlyphListA[k]);
            SetFillColor(Page, graph_, state_.GlyphListB[k]);
        });
        Box(x_, y_, x_ + b, y_ - b);
        // y_ is the bottom of the square, so its middle is y_ - b / 2, and half a line more
        // centres the text on it.
        Text(GlyphLabel(state_.GlyphParams[k]), x_ + 425.25f, y_ - (b + h_) / 2);
        y_ += 1.2f * b;
    }
    if (legend_.ShowPropKey != 0 && quarter_) InnerCircleScale();
}

// Draws a vertical bar a quarter of the plot's X length long, reading from 0 at the top to PropEnd
// at the bottom. A 10 cm plot gives a bar of 2.5 cm, or 1417.5 twips.
void SheetLegendPainter::InnerCircleScale() {
    constexpr float b = 283.5f;
    const float L = *quarter_;
    const DrawingContext& drawing = Drawing();
    const float MT = drawing.MajorTickLength, mt = drawing.MinorTickLength;
    // The list has already stepped 1.2 b past its last square; this takes part of it back and
    // leaves 0.7 b before the heading.
    y_ -= 0.5f * b;
    Text("Inner circle:", x_, y_);
    y_ += h_;
    Text("Proportional to " + state_.PropParameter, x_, y_);
    y_ += 2 * h_;
    Black(x_, y_, x_, y_ + L);
    Black(x_, y_, x_ + MT, y_);
    Black(x_, y_ + L, x_ + MT, y_ + L);
    Black(x_, y_ + L / 2, x_ + mt, y_ + L / 2);
    Text("0", x_ + 2 * MT, y_ - h_ / 2);
    const std::string unit = Concentration() ? " mg/l" : "";
    Text("> " + SignedNumberText(state_.PropEnd) + unit, x_ + 2 * MT, y_ + L - h_ / 2);
}

void SheetLegendPainter::PieKey() {
    const int n = count_;
    if (n < 1) return;
    Step([&] {
        auto& sectors = graphTables().GlyphPoints.at(static_cast<std::size_t>(graph_));
        // The sectors are counted from 1, so n of them need n + 1 elements. With four sectors,
        // each gets a DevX of 90 degrees.
        if (sectors.size() <= static_cast<std::size_t>(n)) throw std::out_of_range("Subscript out of range");
        for (int i = 1; i <= n; ++i) sectors[static_cast<std::size_t>(i)].DevX = 360.0f / static_cast<float>(n);
    });
    const float r = state_.LegendGlyphSize * Cm;
    const float cx = x_ + 226.8f + r, cy = y_ + 226.8f + r;
    // The title flag stays 0: the graph's title belongs to its window, not to the key.
    if (const PreparePieProcedure& pie = Diagrams().Prepare_Pie)
        Step([&] { pie(cx, cy, r, state_.GlyphSample, Page, graph_, -1, -1, 0); });
    // Made before Font, which then puts the reduced size on the page; the graph's size returns
    // when the method ends.
    SmallLabels small(state_.LegendFont);
    Font(state_.LegendFont);
    const float wA = Width("A");
    const double sector = 2 * std::numbers::pi / n;
    for (int i = 1; i <= n; ++i) {
        // The angle of the sector's middle, in radians: with four sectors the first lies at 45
        // degrees. The sine is subtracted because y grows downwards, so angles run anticlockwise.
        const double m = (i - 0.5) * sector;
        const double px = cx + r * std::cos(m), py = cy - r * std::sin(m);
        const std::string label = GlyphLabel(state_.GlyphParams[static_cast<std::size_t>(i)]);
        const double w = Width(label), h = h_;
        const LabelCorner at = PieLabelCorner(m, px, py, w, h, wA);
        Text(label, static_cast<float>(at.x), static_cast<float>(at.y));
    }
}

// Draws a sample star with its spokes and labels, then a scale along the first spoke from the axis
// start at the centre to its end at the rim.
void SheetLegendPainter::RadialKey() {
    const int n = count_;
    if (n < 1) return;
    const float r = state_.LegendGlyphSize * Cm;
    const float cx = x_ + r + 226.8f, cy = y_ + r + 1.1f * h_;
    const double step = 2 * std::numbers::pi / n;
    Step([&] {
        std::vector<PolyPoint> star;
        for (int i = 1; i <= n; ++i) {
            // The corners move outwards by a tenth of the radius per spoke, so six spokes give 0.1
            // r to 0.6 r.
            const double rho = i / 10.0 * r, a = (i - 1) * step;
            star.push_back({Whole(cx + rho * std::cos(a)), Whole(cy - rho * std::sin(a))});
        }
        // The first corner is repeated to close the outline.
        star.push_back(star.front());
        SetFillStyle(Page, graph_, state_.GlyphFillStyle);
        SetFillColor(Page, graph_, state_.GlyphFillColor);
        PolygonProc(Page, graph_, star);
        SetDefault(Page, graph_);
    });
    Black(cx, cy, cx + r, cy);
    for (int i = 1; i <= n; ++i) {
        const double c = std::cos((i - 1) * step), s = std::sin((i - 1) * step);
        const auto ex = static_cast<float>(cx + r * c), ey = static_cast<float>(cy - r * s);
        Black(cx, cy, ex, ey);
        const std::string label = GlyphLabel(state_.GlyphParams[static_cast<std::size_t>(i)]);
        const float w = Width(label);
        // Labels are moved away from the glyph by quadrant: above, below, left of the end below
        // the centre, and left of it above. With four spokes, the sine at 180 degrees comes out a
        // hair above 0, so that label takes the last branch.
        if (c >= 0 && s >= 0) Text(label, ex - w / 2, ey - 1.5f * h_);
        else if (c >= 0) Text(label, ex - w / 2, ey + h_ / 2);
        else if (s <= 0) Text(label, ex - w, ey + h_ / 2);
        else Text(label, ex - 1.5f * w, ey - h_ / 2);
    }
    Step([&] { SetDrawStyle(Page, graph_, 0); });
    const float MT = Drawing().MajorTickLength;
    Black(cx, cy, cx, cy + MT);
    const std::string start = FormatNumber(state_.GlyphAxis.Start, "0.####");
    Text(start, cx - Width(start) / 2, cy + MT + 56.7f);
    Black(cx + r, cy, cx + r, cy + MT);
    Text(FormatNumber(state_.GlyphAxis.End, "0") + " " + UnitName(state_.UnitCode), cx + r, cy + MT);
}

void SheetLegendPainter::StiffKey() {
    const int n = count_;
    if (n < 1) return;
    float w2 = 0;
    // Step swallows the exception of Whole after reporting it, so this flag tells whether a size
    // was found; without one the key is not drawn.
    bool sized = false;
    Step([&] {
        w2 = static_cast<float>(Whole(state_.LegendGlyphSize * Cm));
        sized = true;
    });
    if (!sized) return;
    const float H = w2;
    const float x = x_ + w2 + 113.4f, y = y_ + H + 113.4f;
    // One row has no step between rows.
    const float d = n > 1 ? static_cast<float>(RoundHalfEven(H / static_cast<float>(n - 1))) : 0;
    Step([&] {
        std::vector<PolyPoint> outline;
        // The outline climbs the left side from the bottom in n corners, then comes down the right
        // side in n more. For three rows, the widths are 0.8, 0.7 and 0.2 going up, then 0.8, 0.2
        // and 0.5 going down, as shares of w2.
        for (int i = 0; i < 2 * n; ++i) {
            const bool left = i < n;
            const double k = i % 3 == 0 ? 0.8 : i % 2 == 1 ? (left ? 0.7 : 0.5) : 0.2;
            if (left) outline.push_back({Whole(x - k * w2), Whole(y - i * d)});
            else outline.push_back({Whole(x + k * w2), Whole(y - H + (i % n) * d)});
        }
        outline.push_back(outline.front());
        SetFillStyle(Page, graph_, state_.GlyphFillStyle);
        SetFillColor(Page, graph_, state_.GlyphFillColor);
        PolygonProc(Page, graph_, outline);
        SetFillStyle(Page, graph_, TransparentFill);
    });
    Black(x, y, x, y - H);
    const float y1 = y + 113.4f, MT = Drawing().MajorTickLength;
    Black(x - w2, y1, x + w2, y1);
    // Ticks at both ends and at the centre; the axis runs outwards from the middle to both sides.
    for (float at : {x - w2, x, x + w2}) Black(at, y1, at, y1 + MT);
    SmallLabels small(state_.LegendFont);
    Font(state_.LegendFont);
    const std::string end = SignedNumberText(state_.GlyphAxis.End) + "meq/l";
    Text(end, x + w2 - Width(end) / 2, y1 + MT + h_ / 2);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Row n lies on the base line and row 1 at the top: with three rows they sit at y - 2d, y
        // - d and y.
        const float yi = y - static_cast<float>(n - i) * d;
        const std::string left = GlyphLabel(state_.GlyphListA[k]);
        Text(left, x - w2 - Width(left), yi - h_ / 2);
        Text(GlyphLabel(state_.GlyphListB[k]), x + w2, yi - h_ / 2);
    }
}

// Shows the two ends of the greyscale: a white square for values up to PropStart and a black one
// for values from PropEnd on.
void SheetLegendPainter::GreyKey() {
    constexpr float s = 170.1f;
    Font(legend_.LegendFont);
    Text("Greyscale:", x_, y_);
    y_ += 1.2f * h_;
    Text("Proportional to " + state_.PropParameter, x_, y_);
    y_ += h_ + s;
    Step([&] {
        SetFillStyle(Page, graph_, SolidFill);
        SetFillColor(Page, graph_, kWhite);
    });
    Box(x_, y_, x_ + s, y_ + s);
    Text("<=" + SignedNumberText(state_.PropStart), x_ + 1.5f * s, y_);
    y_ += 1.5f * s;
    // The solid style set for the white square still applies, so the colour alone changes.
    Step([&] { SetFillColor(Page, graph_, kBlack); });
    Box(x_, y_, x_ + s, y_ + s);
    Text(">=" + SignedNumberText(state_.PropEnd) + UnitSuffix(), x_ + 1.5f * s, y_);
}

void SheetLegendPainter::RadiusKey() {
    Font(legend_.LegendFont);
    Text("Scale of radii:", x_, y_);
    y_ += 1.2f * h_;
    Text("Proportional to " + state_.PropParameter, x_, y_);
    y_ += 2 * h_;
    // The bar is as long as both symbol sizes together, with a tick after the smaller one: sizes
    // of 0.2 and 0.8 cm put the ticks at 0, 113.4 and 567 twips.
    const float yb = y_ + (state_.MinSymbolSize + state_.MaxSymbolSize) * Cm;
    const float ym = y_ + state_.MinSymbolSize * Cm;
    // This changes the painter's own copy of the legend, so the size need not be put back.
    legend_.LegendFont.Size = 4.5f;
    Font(legend_.LegendFont);
    const float MT = Drawing().MajorTickLength;
    Black(x_, y_, x_, yb);
    for (float at : {y_, ym, yb}) Black(x_, at, x_ + MT, at);
    Text(SignedNumberText(state_.PropStart), x_ + 170.1f, ym - h_ / 2);
    Text(SignedNumberText(state_.PropEnd) + UnitSuffix(), x_ + 170.1f, yb - h_ / 2);
}

}  // namespace

void PlotSheetLegend(const SheetLegend& legend, std::optional<float> plotLength) {
    // Slots count from 1. The test has to precede the painter, whose constructor indexes the
    // graph's state without a check.
    if (legend.Graph < 1 || legend.Graph > graphTables().SlotCount()) {
        ReportDrawingError("Sub", "PlotLegend", "Subscript out of range");
        return;
    }
    try {
        SheetLegendPainter(legend, plotLength).Draw();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotLegend", e.what());
        // An exception from outside a step, such as one from measuring a text, has skipped the
        // reset at the end of Draw, so it is done here.
        SetDefault(Page, legend.Graph);
    }
}

}  // namespace tembrel
