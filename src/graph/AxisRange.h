#pragma once
// The range of an axis from its data, and the number format of its tick labels: what the
// diagram redraws use to complete the axis values left at Auto (-999 in Start, End and
// MajorStep, "Auto" in Format).
#include <string>
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// The largest and smallest DataX (axis letter "X" or "x") or DataY (any other letter) of the
// graph's valid points whose value lies above -990. With no such point: maximum -1000000 and
// minimum 1000000, which the axis code takes as "no data".
void Points_MaxMin(const PerGraph<PlotPoint>& points, int graph, std::string_view axis, float& maximum,
                   float& minimum);

// A tick-label format. Mode 1: "0." and as many "0" as the step has decimals in its number text
// (counted on its plain decimal form when the text has an exponent, so 1E-05 has five), or when
// it has none as many as start has, "0" when neither has any. Mode 2: "0e+0". Any other mode by
// |value|: above 99999 or below 0.0001 "0.###e+0", 1 to 100 "0.0", below 1 "0." and
// 1 + |Int(log10 v)| "#", otherwise "0".
std::string AutoFormat(float value, float start, float step, int mode);

enum class AxisLetter { X, Y };

// The largest and smallest data value an axis is completed from; -1000000 and 1000000 for none.
struct AxisExtremes {
    float maximum = -1000000;
    float minimum = 1000000;
};

// How an axis's Auto values follow its data.
enum class AutoAxisRule {
    // The x-y diagrams: a logarithmic axis is kept while the data stay above 0, and an X start of
    // exactly 1 becomes 0.
    Scatter,
    // The histogram: the axis is made linear (without a beep) and a start of 1 stays 1.
    Linear,
    // The Schoeller: the data of a logarithmic axis are already decade exponents, so it takes
    // Int(min) and Int(max) + 1 of them, stays logarithmic, and is labelled "0.#####".
    Decades,
    // The map: linear, a start of 1 stays 1, and an End not above Start is left for the caller
    // to refuse; the Scale is left to the caller, which gives both axes one scale.
    Map,
};

// Completes the Auto values of one axis of the graph from the extremes of its data, and its
// Scale:
// - Start: the data minimum rounded down to the decade step of the data range (NextToVal), an X
//   start of exactly 1 becoming 0 by the Scatter rule; on a logarithmic axis Int(log10 min). A
//   logarithmic axis whose data reach 0 or below turns linear (with a beep on Y).
// - End: the data maximum rounded up, always one step beyond; on a logarithmic axis
//   Int(log10 max) + 1.
// - An End not above Start becomes Start + |Start|, or Start + 1 when that is still no range.
// - Scale: (End - Start) / Length.
// - MajorStep: (End - Start) / 5 when Auto, not above 0, or giving more than 50 intervals.
// - Format: AutoFormat of End, Start and MajorStep in mode 1; on a logarithmic axis the general
//   number form (""), which writes every decade in full (0.01, 0.1, 1, 10).
// A failing step shows "Error in function <procedure>: " and the description, and the next step
// runs.
void AutoAxis(int graph, AxisLetter axis, AxisExtremes data, AutoAxisRule rule, std::string_view procedure);
// The same by the rule (Scatter unless given), from the DataX or DataY extremes of the graph's points
// (Points_MaxMin), taken only when Start or End is Auto.
void AutoAxis(int graph, AxisLetter axis, const PerGraph<PlotPoint>& points, std::string_view procedure,
              AutoAxisRule rule = AutoAxisRule::Scatter);

}  // namespace tembrel
