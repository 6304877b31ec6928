#pragma once
// First runs in a fresh process: a benchmark program starts itself again with `--fresh <task>`,
// the child does the task once and prints its figures, and the parent reads them together with
// the child's peak resident memory. What a user meets first (the first opening, the first fill
// of a grid) is measured this way instead of hiding in a median of warm repeats.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace tembrel::bench {

using Figures = std::map<std::string, double>;
using FreshTask = std::function<int(const std::vector<std::string>& args)>;
using FreshTasks = std::map<std::string, FreshTask>;

// In the child: prints one figure for the parent ("name value" on standard output).
void ReportFigure(const std::string& name, double value);

// Runs this program again with `--fresh task args...` and waits for it. The figures it reported,
// and "peak_MB", the child's peak resident memory (its VmHWM when the task ended); nothing when it
// could not run or failed.
std::optional<Figures> RunFresh(const std::string& task, const std::vector<std::string>& args = {});

// A benchmark of first runs: each iteration runs the task in a fresh process and takes the "ms"
// it reports as the iteration's time (the benchmark uses manual time). Returns the last run's
// figures; nothing, after marking the benchmark failed, when a run failed.
std::optional<Figures> TimeFreshRuns(benchmark::State& state, const std::string& task,
                                     const std::vector<std::string>& args = {});

// The main of every benchmark program: runs the fresh task that argv names, or else the
// benchmarks.
int BenchmarkMain(int argc, char** argv, const FreshTasks& tasks = {});

// Milliseconds of the steady clock since an arbitrary start, for timing inside a fresh task.
double NowMs();

// The process's resident memory now and at its peak, in MB (from /proc/self/status).
double ResidentMB();
double PeakResidentMB();

}  // namespace tembrel::bench
