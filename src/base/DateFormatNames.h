#pragma once
// The names of the tick-label forms of a time axis, as the time-series options list them: each
// says what FormDate (base/DateText.h) draws for its kind under the system's date order and
// separator, so that no entry promises a form the axis does not draw.
#include <array>
#include <string>

namespace tembrel {

// Entry k - 1 names FormDate kind k: the short date pattern ("DD/MM/YYYY"), "D/M", "M/YY",
// "YYYY", the pattern's last two characters ("YY", or "DD" when the year comes first), "M",
// "MMM", "D".
std::array<std::string, 8> FormDateNames();

}  // namespace tembrel
