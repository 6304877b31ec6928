#include "graph/CurveDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/ProportionalSymbols.h"

namespace tembrel {
namespace {

template <class F>
void Statement(F&& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotCurves", e.what());
    }
}

struct Axes {
    const GraphAxis& x;
    const GraphAxis& y;
    float DevX(double v) const { return static_cast<float>(x.Origin + (v - x.Start) / x.Scale); }
    float DevY(double v) const { return static_cast<float>(Drawing().YShift - y.Bottom - (v - y.Start) / y.Scale); }
};

void StraightLine(std::string_view device, int graph, const Axes& axes, Curve& curve) {
    const auto& c = curve.Coefficients;
    const double lo = std::min(axes.x.Start, axes.x.End), hi = std::max(axes.x.Start, axes.x.End);
    // Each Auto end is resolved on its own, and both are kept within the X axis.
    double x1 = std::clamp<double>(curve.XFrom == AutoEnd ? axes.x.Start : curve.XFrom, lo, hi);
    double x2 = std::clamp<double>(curve.XTo == AutoEnd ? axes.x.End : curve.XTo, lo, hi);
    double y1 = c[0], y2 = c[0];
    if (c[1] != 0) {
        const double yStart = axes.y.Start, yEnd = axes.y.End;
        auto xAt = [&](double y) { return (y - c[0]) / c[1]; };
        y1 = c[0] + c[1] * x1;
        y2 = c[0] + c[1] * x2;
        if (y1 < yStart) y1 = yStart, x1 = xAt(y1);
        if (y1 > yEnd) y1 = yEnd, x1 = xAt(y1);
        if (y2 < yStart) y2 = yStart, x2 = xAt(y2);
        if (y2 > yEnd) y2 = yEnd, x2 = xAt(y2);
        if (y2 < yStart) y2 = yStart, x2 = xAt(y2);
        // A line that misses the plot altogether leaves it with both ends outside the X range.
        const double slack = (hi - lo) * 1e-6;
        if (x1 < lo - slack || x1 > hi + slack || x2 < lo - slack || x2 > hi + slack) return;
    }
    curve.XFrom = static_cast<float>(x1);
    curve.XTo = static_cast<float>(x2);
    LineProc(device, graph, axes.DevX(x1), axes.DevY(y1), axes.DevX(x2), axes.DevY(y2), curve.Color);
}

double Polynomial(const std::array<float, 6>& c, double x) {
    double y = 0;
    for (int k = 5; k >= 0; --k) y = y * x + c[static_cast<std::size_t>(k)];
    return y;
}

// Kinds 2 to 10: 100 steps of the X axis; points outside the Y range are passed over, so the next
// point inside is joined to the last one drawn. Kinds 3 to 10 compute no y of their own.
void SampledCurve(std::string_view device, int graph, const Axes& axes, const Curve& curve, double& y) {
    const double step = (static_cast<double>(axes.x.End) - axes.x.Start) / 100;
    if (!(step > 0) || !std::isfinite(step)) return;
    double x = curve.XFrom == AutoEnd ? axes.x.Start + step : curve.XFrom;
    const double end = curve.XFrom == AutoEnd ? axes.x.End : curve.XTo;
    auto inside = [&](double v) { return axes.y.Start <= v && v <= axes.y.End; };
    auto next = [&] {
        if (curve.Kind == 2) y = Polynomial(curve.Coefficients, x);
    };
    bool started = false;
    while (!started && x <= end) {
        next();
        if (inside(y)) {
            SetPoint(device, graph, axes.DevX(x), axes.DevY(y));
            started = true;
        } else if (x + step == x) {
            return;
        } else {
            x += step;
        }
    }
    if (!started) return;
    while (x <= end && x + step != x) {
        x += step;
        next();
        if (inside(y)) LineProc(device, graph, -999, -999, axes.DevX(x), axes.DevY(y), curve.Color);
    }
}

// The K-Mg-Na full-equilibrium line: points for 20 to 340 degrees Celsius.
struct EquilibriumPoint {
    double m;  // the second term is its square root
    double n;
};
constexpr std::array<EquilibriumPoint, 17> kEquilibrium = {{{109880, 97900},
                                                            {12035, 48759},
                                                            {1719, 26404},
                                                            {305.1, 15327},
                                                            {65.6, 9431},
                                                            {16.4, 6097},
                                                            {4.708, 4111},
                                                            {1.514, 2875},
                                                            {0.538, 2075},
                                                            {0.209, 1540},
                                                            {0.0874, 1170},
                                                            {0.0392, 909},
                                                            {0.0187, 719},
                                                            {0.0094, 579},
                                                            {0.0049, 473},
                                                            {0.0027, 392},
                                                            {0.0016, 329}}};

void EquilibriumLine(std::string_view device, int graph, const Axes& axes, GraphState& state, const IonSet& ions) {
    constexpr float dot = 28.35f;
    Statement([&] {
        float h = 0;
        GetRatio(device, graph, Drawing().DrawRatio);
        SetFont(device, graph, state.TickLabelFont, Drawing().DrawRatio, h);
        SetFillStyle(device, graph, 0);
        SetFillColor(device, graph, kBlack);
    });
    for (std::size_t i = 0; i < kEquilibrium.size(); ++i) {
        const double t1 = 100.0 * ions.FactorsA[1], t2 = std::sqrt(kEquilibrium[i].m),
                     t3 = kEquilibrium[i].n * ions.FactorsA[3];
        const double sum = t1 + t2 + t3;
        if (!(sum != 0) || !std::isfinite(sum)) continue;
        const double p2 = t2 / sum * 100, p3 = t3 / sum * 100;
        const float x = axes.DevX(p2 + p3 / 2), y = axes.DevY(0.866 * p3);
        Statement([&] {
            if (i > 0) LineProc(device, graph, -999, -999, x, y, kBlack);
            CircleProc(device, graph, x, y, dot);
            const int temperature = 20 * static_cast<int>(i + 1);
            if (temperature % 80 == 0) PrintProc(device, graph, std::to_string(temperature), x + 0.05f, y + 0.05f);
            // Printing moves the current position.
            SetCurrentPos(device, graph, x, y);
        });
    }
}

}  // namespace

void PlotCurves(std::string_view device, int graph) {
    GraphTables& tables = graphTables();
    if (graph < 1 || graph > tables.SlotCount()) return;
    const auto g = static_cast<std::size_t>(graph);
    GetRatio(device, graph, Drawing().DrawRatio);
    const Axes axes{tables.XAxes[g], tables.YAxes[g]};
    double y = 0;  // kinds 3 to 10 reuse the last value computed
    for (int i = 1; i <= CurveSlotUpper; ++i) {
        Curve& curve = tables.Curves[g][static_cast<std::size_t>(i)];
        if (curve.Kind == 0) break;
        if (curve.Kind < 0) continue;
        SetDrawStyle(device, graph, curve.LineStyle);
        SetDrawWidth(device, graph, curve.Width);
        SetForeColor(device, graph, curve.Color);
        Statement([&] {
            if (curve.Kind == 1) StraightLine(device, graph, axes, curve);
            else if (curve.Kind <= 10) SampledCurve(device, graph, axes, curve, y);
            else if (curve.Kind == 11) EquilibriumLine(device, graph, axes, tables.GraphStates[g], tables.IonSets[g]);
        });
    }
    SetDefault(device, graph);
}

}  // namespace tembrel
