#pragma once
// Small numeric helpers shared by the axes, the diagrams and the reports: a guarded base-10
// logarithm, the rounding of an axis limit to a round number, the extremes of a list, and its
// mean, extremes and standard deviation.
//
// Value lists follow the program's tables: the values stand at indexes 1 to m and index 0 is not
// read (pass the whole 1-based array). A value not above -990 is missing and skipped.
#include <span>

namespace tembrel {

// A value counts as present when it lies above this bound (the program writes -999 for missing).
inline constexpr double MissingBound = -990;

// The base-10 logarithm as ln(x) / ln(10) in double precision, so 1000 gives 2.9999999999999996
// and the decade of a range of 1000 is 2 (axis rounding depends on it); 0 for x not above 0.
double log10(double x);

// The value rounded to the decade step of the data range max - min (10 to the power of the whole
// part of log10 of the range; step 1 for a range not above 0), or to a power of ten when logFlag
// is not 0. direction -1 rounds down, 1 rounds up (a value on a step still moves up one step),
// any other value gives the nearer of the two (the lower one on a tie). A value of 0 gives 0.
// A result that does not fit a Single shows "Error in function NextToVal: Overflow" and gives 0.
float NextToVal(float value, float max, float min, int direction, int logFlag);

// The largest and smallest present value of values[1..]. Without a present value the results are
// maximum -1000000 and minimum 1000000, which the axis code takes as "no data".
void MaxMin(std::span<const double> values, float& maximum, float& minimum);

// Mean, extremes and sample standard deviation (n - 1) of values[1..count]. The mean divides by
// count as given (callers pass present values only). With count below 2 a warning is shown and
// the results are left as they were. Without any present value the extremes are -999.
void Statistics(std::span<const double> values, float& mean, float& minimum, float& maximum, float& standardDeviation,
                int count);

}  // namespace tembrel
