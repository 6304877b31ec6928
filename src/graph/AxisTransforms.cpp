#include "graph/AxisTransforms.h"

#include <cmath>
#include <exception>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "chemistry/Statistics.h"
#include "graph/DrawingContext.h"
#include "graph/Checked.h"

namespace tembrel {
namespace {

const GraphAxis& xAxis(int graph) { return At(graphTables().XAxes, graph); }
const GraphAxis& yAxis(int graph) { return At(graphTables().YAxes, graph); }

double alongAxis(const GraphAxis& a, double v) { return Divide(v - a.Start, a.Scale); }
float deviceX(const GraphAxis& a, double v) { return ToSingle(a.Origin + alongAxis(a, v)); }
float deviceY(const GraphAxis& a, double v) {
    return ToSingle(static_cast<double>(Drawing().YShift) - a.Bottom - alongAxis(a, v));
}
// The logarithm on a logarithmic axis for a value above 0; the value itself otherwise.
double scaled(const GraphAxis& a, float v) { return a.IsLog != 0 && v > 0 ? tembrel::log10(v) : v; }

// A limit of an axis in data units.
double bound(const GraphAxis& a, float limit) {
    if (a.IsLog == 0) return limit;
    const double v = std::pow(10.0, static_cast<double>(limit));
    if (!std::isfinite(v)) throw std::overflow_error("Overflow");
    return v;
}

template <class F>
double boundOrZero(F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        ReportDrawingError("function", "InsideGraph", e.what());
        return 0;
    }
}

}  // namespace

void TransformToScreenCoordinates(std::string_view, int graph, PerGraph<PlotPoint>& points) {
    try {
        GraphState& state = At(graphTables().GraphStates, graph);
        const GraphAxis& x = xAxis(graph);
        const GraphAxis& y = yAxis(graph);
        const std::string type = UpperCase(TrimBlanks(state.DiagramType));
        const bool schoeller = type == "SCHOELLER";
        const bool logarithmic = type == "SCATTER" || type == "TIME";
        std::vector<PlotPoint>& row = At(points, graph);
        for (std::size_t i = 1; i < row.size(); ++i) {
            PlotPoint& p = row[i];
            if (p.Valid == 0) continue;
            if (logarithmic) {
                p.DevX = deviceX(x, scaled(x, p.DataX));
                p.DevY = deviceY(y, scaled(y, p.DataY));
            } else {
                p.DevX = deviceX(x, p.DataX);
                if (!schoeller || p.DataY > -999) p.DevY = deviceY(y, p.DataY);
            }
        }
        state.CoordsStale = 0;
    } catch (const std::exception& e) {
        ReportDrawingError("sub", "TransformToScreenCoordinates", e.what());
    }
}

void TransFormTextCoordinate(int graph, int direction, float x, float y, float& outX, float& outY) {
    try {
        const GraphAxis& ax = xAxis(graph);
        const GraphAxis& ay = yAxis(graph);
        const double shift = Drawing().YShift;
        if (direction == 1) {
            if (x != -999) outX = ToSingle(Divide(x - ax.Start, ax.Scale) + ax.Origin);
            if (y != -999) outY = ToSingle(shift - (Divide(y - ay.Start, ay.Scale) + ay.Bottom));
        } else {
            if (x != -999) outX = ToSingle((x - ax.Origin) * static_cast<double>(ax.Scale) + ax.Start);
            if (y != -999) outY = ToSingle((shift - y - ay.Bottom) * static_cast<double>(ay.Scale) + ay.Start);
        }
    } catch (const std::exception& e) {
        ReportDrawingError("sub", "TransFormTextCoordinate", e.what());
    }
}

void TransformPercToXY(const std::array<float, 4>& p, float& x, float& y) {
    try {
        if (p[1] == 100) {
            x = 0, y = 0;
        } else if (p[2] == 100) {
            x = 100, y = 0;
        } else if (p[3] == 100) {
            x = 50, y = 86.6f;
        } else {
            // The foot of the point on the base, then towards the apex by the third share.
            const double a = Divide(100.0 * p[2], static_cast<double>(p[1]) + p[2]);
            x = a == 50 ? 50.0f : ToSingle(a + p[3] * (50 - a) / 100);
            y = ToSingle(0.866 * p[3]);
        }
    } catch (const std::exception& e) {
        ReportDrawingError("sub", "TransformPercToXY", e.what());
    }
}

bool InsideGraph(float x, float y, int graph) {
    double lowX = 0, highX = 0, lowY = 0, highY = 0;
    try {
        const GraphAxis& ax = xAxis(graph);
        const GraphAxis& ay = yAxis(graph);
        lowX = boundOrZero([&] { return bound(ax, ax.Start); });
        highX = boundOrZero([&] { return bound(ax, ax.End); });
        lowY = boundOrZero([&] { return bound(ay, ay.Start); });
        highY = boundOrZero([&] { return bound(ay, ay.End); });
    } catch (const std::exception& e) {
        ReportDrawingError("function", "InsideGraph", e.what());
    }
    return lowX <= x && x <= highX && lowY <= y && y <= highY;
}

bool InsideMap(double x, double y, int graph, std::string_view) {
    try {
        const GraphAxis& ax = xAxis(graph);
        const GraphAxis& ay = yAxis(graph);
        const double lower = static_cast<double>(Drawing().YShift) - ay.Bottom;
        const double upper = lower - ay.Length;
        return ax.Origin <= x && x <= static_cast<double>(ax.Origin) + ax.Length && upper <= y && y <= lower;
    } catch (const std::exception& e) {
        ReportDrawingError("sub", "InsideMap", e.what());
        return false;
    }
}

}  // namespace tembrel
