#pragma once
// The ticks of a value axis: where each lies along the axis, whether it is a major tick, and the
// value a labelled one shows. Every value axis of the x-y diagrams (scatter, histogram, map, the
// time series' and the Schoeller diagram's value axes) walks its ticks here; each diagram places
// the ticks, labels and grid lines on its own side of the axis.
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphRecords.h"

namespace tembrel {

enum class TickKind {
    Major,    // labelled
    Minor,    // not labelled
    Closing,  // the labelled tick at the end of a logarithmic axis
};

struct AxisTick {
    double offset = 0;  // twips from the axis origin towards its end
    TickKind kind = TickKind::Major;
    double value = 0;  // what a Major or Closing tick shows: Start + i x MajorStep, or 10^k on a log axis
    bool operator==(const AxisTick&) const = default;
};

// No axis takes more ticks than this: a step far too small for its range, from a file, draws no
// ticks instead of millions.
inline constexpr int MaxAxisTicks = 10000;

// The ticks of the axis, in the order they are drawn, from its Start, End, Scale (units a twip),
// MajorStep, MinorTicks and IsLog:
// - linear: a major tick at Start + i x MajorStep for i = 0, 1, ... and after each MinorTicks
//   minor ticks evenly between it and the next;
// - logarithmic (Start and End decade exponents): for each whole decade i = 1 .. End - Start,
//   ticks at 1, 2, 4, 6 and 8 times 10^(Start + i - 1), the first a major tick; then a closing
//   tick at End showing 10^End.
// No tick lies beyond End by more than a millionth of the step (of a decade on a log axis). No
// tick at all when a value needed is not finite, when Scale or a linear step is not above 0, when
// a logarithmic limit is beyond the powers of ten a Single holds, or when there would be more
// than MaxAxisTicks; a MinorTicks below 1 gives no minor ticks, and so
// do minor ticks that would pass MaxAxisTicks.
std::vector<AxisTick> AxisTicks(const GraphAxis& axis);

// The label of a tick: the value, as a Single, in the axis format, or in the general number text
// when the format is one the number formatter does not understand.
std::string TickLabel(double value, std::string_view format);
// The label of a power of ten on a logarithmic axis: as TickLabel, without a decimal separator
// that no digit follows ("1" and "100", not "1." and "100." as "0.#####" writes them).
std::string LogTickLabel(double value, std::string_view format);

}  // namespace tembrel
