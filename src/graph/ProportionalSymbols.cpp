/*
 * Turns a parameter value into a symbol size or a grey shade, measured against the PropStart and
 * PropEnd kept in the graph's state. SetPropPar has to run first where an end is Auto, since the
 * size and shade functions take both ends as they stand and do not look for AutoEnd.
 */
#include "graph/ProportionalSymbols.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/NumberText.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"

namespace tembrel {

void SetPropPar(int graph, const std::vector<PlotPoint>& points) {
    try {
        GraphState& state = graphTables().GraphStates.at(static_cast<std::size_t>(graph));
        // A filled end is no longer Auto, so later calls keep it, even for other data, until it is
        // set back to -999.
        if (state.PropStart != AutoEnd && state.PropEnd != AutoEnd) return;
        bool any = false;
        float smallest = 0, largest = 0;
        // Entry 0 belongs to no sample.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const PlotPoint& p = points[i];
            // The negated comparison also passes over NaN, which would otherwise spoil the minimum
            // and maximum.
            if (p.Valid == 0 || !(p.PropValue > -990)) continue;
            smallest = any ? std::min(smallest, p.PropValue) : p.PropValue;
            largest = any ? std::max(largest, p.PropValue) : p.PropValue;
            any = true;
        }
        if (!any) return;
        if (state.PropStart == AutoEnd) state.PropStart = smallest;
        if (state.PropEnd == AutoEnd) state.PropEnd = largest;
    } catch (const std::exception& e) {
        ReportDrawingError("sub", "SetPropPar", e.what());
    }
}

float ProportionalLabelSize(const GraphState& state, float value) {
    if (!(state.PropEnd > 0)) return 0;
    return std::min(value / state.PropEnd * state.MaxSymbolSize, state.MaxSymbolSize);
}

float ProportionalSize(const GraphState& state, float value) {
    if (!(state.PropEnd > 0)) return state.MinSymbolSize;
    const float size = value / state.PropEnd * state.MaxSymbolSize;
    // The lower bound is applied last and so wins if the bounds cross. With PropEnd 50,
    // MaxSymbolSize 2 and MinSymbolSize 0.1, value 25 gives 1 and value 1 gives 0.1 instead of
    // 0.04.
    return std::max(std::min(size, state.MaxSymbolSize), state.MinSymbolSize);
}

Colour GreyShade(const GraphState& state, float value) {
    const double range = static_cast<double>(state.PropEnd) - state.PropStart;
    if (!(range > 0)) return kBlack;
    // With PropStart 0 and PropEnd 100, value 50 gives 127.5, which rounds to the even 128 for all
    // three colour bytes.
    const double level = 255.0 - (static_cast<double>(value) - state.PropStart) / range * 255.0;
    if (!std::isfinite(level) || level < 0) return kBlack;
    if (level >= 256) return kWhite;
    const auto l = static_cast<Colour>(RoundHalfEven(level));
    // A value just below PropStart has a level between 255 and 256, which can round up to 256 and
    // would spill into the next colour byte.
    if (l >= 256) return kWhite;
    return l | (l << 8) | (l << 16);
}

}  // namespace tembrel
