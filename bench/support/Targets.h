#pragma once
// What scripts/bench needs to put a benchmark into its table: the floor it is held to (another
// benchmark of the same program and run), the most its time may be as a multiple of the floor's,
// and the work in words. Carried in the benchmark's label.
#include <string>

namespace benchmark {
class State;
}

namespace tembrel::bench {

// target 0: no target, the ratio is shown for information.
void HoldTo(benchmark::State& state, const std::string& floor, double target, const std::string& work);

// A memory figure: the peak in MB against a limit in MB (the counters "peak_MB" and "limit_MB").
void HoldMemoryTo(benchmark::State& state, double peakMB, double limitMB, const std::string& work);

// "1,000" and "32,767": record counts as the table shows them.
std::string Thousands(long long n);

}  // namespace tembrel::bench
