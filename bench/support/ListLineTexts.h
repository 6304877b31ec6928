#pragma once
// Record-list lines as the record list writes them (site, sortable date, a value, the record's
// number, group and mark), for the benchmarks of windows that show the list: 32,767 of them.
#include <string>
#include <vector>

namespace tembrel::bench {

inline constexpr int ListLines = 32767;

// Line n - 1 belongs to record n; made once.
const std::vector<std::string>& ListLineTexts();

}  // namespace tembrel::bench
