#include "Targets.h"

#include <benchmark/benchmark.h>

#include <charconv>

namespace tembrel::bench {
namespace {

std::string number(double value) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

void HoldTo(benchmark::State& state, const std::string& floor, double target, const std::string& work) {
    state.SetLabel("floor=" + floor + "|target=" + number(target) + "|work=" + work);
}

void HoldMemoryTo(benchmark::State& state, double peakMB, double limitMB, const std::string& work) {
    state.counters["peak_MB"] = peakMB;
    state.counters["limit_MB"] = limitMB;
    state.SetLabel("memory|target=1|work=" + work);
}

std::string Thousands(long long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace tembrel::bench
