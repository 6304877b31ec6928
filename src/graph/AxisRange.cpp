#include "graph/AxisRange.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/Statistics.h"
#include "graph/DrawingContext.h"
#include "graph/Checked.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr float Auto = -999;

// The decimals of a Single in its number text, counted on its plain decimal form: ".25" has 2,
// " 1E-05" has 5, " 1.5E+07" none.
int decimals(float v) {
    const std::string text = TrimBlanks(SignedNumberText(v));
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int written = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return std::max(written - exponent, 0);
}

std::string zeros(int d) { return d > 0 ? "0." + std::string(static_cast<std::size_t>(d), '0') : "0"; }

// Runs each step on its own: a failing step shows its message and the next one runs.
class Steps {
public:
    explicit Steps(std::string_view procedure) : procedure_(procedure) {}
    template <class F>
    void operator()(F&& f) const {
        try {
            f();
        } catch (const std::exception& e) {
            ReportDrawingError("function", procedure_, e.what());
        }
    }

private:
    std::string_view procedure_;
};

}  // namespace

void Points_MaxMin(const PerGraph<PlotPoint>& points, int graph, std::string_view axis, float& maximum,
                   float& minimum) {
    const bool x = UpperCase(axis) == "X";
    bool found = false;
    float most = 0;
    float least = 0;
    try {
        // Entry 0 of a point row is never a sample. A span rather than a view: clang 14's
        // ranges reject libstdc++ 12's drop view, and the fuzz build uses clang.
        const std::vector<PlotPoint>& row = At(points, graph);
        for (const PlotPoint& p : std::span(row).subspan(std::min<std::size_t>(1, row.size()))) {
            const float v = x ? p.DataX : p.DataY;
            if (p.Valid == 0 || !(v > -990)) continue;
            most = found ? std::max(most, v) : v;
            least = found ? std::min(least, v) : v;
            found = true;
        }
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "Points_MaxMin", e.what());
    }
    // Without a value the callers expect these two.
    maximum = found ? most : -1000000.0f;
    minimum = found ? least : 1000000.0f;
}

std::string AutoFormat(float value, float start, float step, int mode) {
    if (mode == 1) {
        const int d = decimals(step);
        return zeros(d > 0 ? d : decimals(start));
    }
    if (mode == 2) return "0e+0";
    const float v = std::fabs(value);
    if (v > 99999 || v < 0.0001f) return "0.###e+0";
    if (v >= 1 && v <= 100) return "0.0";
    if (v < 1) {
        const auto places = 1 + std::abs(static_cast<int>(std::floor(tembrel::log10(v))));
        return "0." + std::string(static_cast<std::size_t>(places), '#');
    }
    return "0";
}

void AutoAxis(int graph, AxisLetter letter, AxisExtremes data, AutoAxisRule rule, std::string_view procedure) {
    const Steps step(procedure);
    const bool isX = letter == AxisLetter::X;
    GraphAxis* found = nullptr;
    step([&] { found = &At(isX ? graphTables().XAxes : graphTables().YAxes, graph); });
    if (!found) return;
    GraphAxis& a = *found;
    if (rule == AutoAxisRule::Linear || rule == AutoAxisRule::Map) a.IsLog = 0;
    const bool decades = rule == AutoAxisRule::Decades && a.IsLog != 0;
    if (a.Start == Auto) {
        step([&] {
            if (decades) {
                a.Start = ToSingle(std::floor(data.minimum));
                return;
            }
            if (data.minimum <= 0 && a.IsLog != 0) {
                a.IsLog = 0;
                if (!isX) ui().Beep();
            }
            if (a.IsLog != 0) {
                a.Start = ToSingle(std::floor(tembrel::log10(data.minimum)));
            } else {
                a.Start = NextToVal(data.minimum, data.maximum, data.minimum, -1, 0);
                if (isX && rule == AutoAxisRule::Scatter && a.Start == 1) a.Start = 0;
            }
        });
    }
    if (a.End == Auto) {
        step([&] {
            a.End = decades         ? ToSingle(std::floor(data.maximum) + 1)
                    : a.IsLog != 0 ? ToSingle(std::floor(tembrel::log10(data.maximum)) + 1)
                                 : NextToVal(data.maximum, data.maximum, data.minimum, 1, 0);
        });
    }
    const bool map = rule == AutoAxisRule::Map;
    if (!map) {
        step([&] {
            if (a.End - a.Start <= 0) a.End = ToSingle(static_cast<double>(a.Start) + std::fabs(a.Start));
            // A start of 0 has no range yet.
            if (a.End - a.Start <= 0) a.End = ToSingle(static_cast<double>(a.Start) + 1);
        });
        step([&] { a.Scale = ToSingle(Divide(static_cast<double>(a.End) - a.Start, a.Length)); });
    }
    step([&] {
        // A step not above 0 would give a tick loop that never ends.
        if (a.MajorStep <= 0 || Divide(static_cast<double>(a.End) - a.Start, a.MajorStep) > 50)
            a.MajorStep = ToSingle((static_cast<double>(a.End) - a.Start) / 5);
    });
    if (a.Format == "Auto") a.Format = decades ? "0.#####" : a.IsLog != 0 ? "" : AutoFormat(a.End, a.Start, a.MajorStep, 1);
}

void AutoAxis(int graph, AxisLetter letter, const PerGraph<PlotPoint>& points, std::string_view procedure,
              AutoAxisRule rule) {
    AxisExtremes data;
    const bool isX = letter == AxisLetter::X;
    const std::vector<GraphAxis>& axes = isX ? graphTables().XAxes : graphTables().YAxes;
    const bool needsData = graph >= 0 && static_cast<std::size_t>(graph) < axes.size() &&
                           (axes[static_cast<std::size_t>(graph)].Start == Auto || axes[static_cast<std::size_t>(graph)].End == Auto);
    if (needsData) Points_MaxMin(points, graph, isX ? "X" : "Y", data.maximum, data.minimum);
    AutoAxis(graph, letter, data, rule, procedure);
}

}  // namespace tembrel
