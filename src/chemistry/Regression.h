#pragma once
// The least-squares straight line y = intercept + slope * x through pairs of values, with its
// correlation coefficient, for regression lines of the graphs, the correlation matrix and the
// comparison of samples.
#include <span>

namespace tembrel {

// Fits the line through the pairs (xs[i], ys[i]) for i from 1 to the last index of xs (index 0
// is not read). A pair is used when both values are above -990 and their product is not 0, so a
// pair with a zero coordinate is left out; pairs gets the number used.
//   - No pair used: r = 0, intercept and slope unchanged, true.
//   - A single used pair: false, nothing but pairs set.
//   - Otherwise the least-squares line and r, true (values that sum to 0 are fitted like any).
// All used x values equal (no slope) or all used y values equal (no r), or ys shorter than xs,
// shows "Error in function LinearRegression: " and the cause and gives false; when only the y
// values are equal, intercept and slope are set before the failure.
bool LinearRegression(std::span<const double> xs, std::span<const double> ys, double& intercept, double& slope,
                      double& r, double& pairs);

}  // namespace tembrel
