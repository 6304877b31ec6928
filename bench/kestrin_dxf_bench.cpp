// kestrin against the text floor of the same file: a generated ASCII drawing of 100 MB is
// converted by dxf_2_bin and split into lines whose numbers are parsed in one run, and the peak
// resident memory of a conversion is measured for drawings of 10 MB and 100 MB, each in a fresh
// process, to show that it does not grow with the drawing. Drawings of the same lines on 8 and on
// 40,000 layers show that an entity's layer colour costs the same however long the table is.
//
//   build/bench/kestrin_dxf_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DxfDrawingWriter.h"
#include "DxfToBin.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"

namespace {

namespace fs = std::filesystem;

// Removed when the program ends.
fs::path BenchFolder() {
    static tembrel::bench::ScratchFolder scratch;
    return scratch.path();
}

// The drawing of about megabytes MB, generated once per run.
const fs::path& Drawing(int megabytes) {
    static std::map<int, fs::path> drawings;
    auto& path = drawings[megabytes];
    if (path.empty()) {
        path = BenchFolder() / ("drawing" + std::to_string(megabytes) + ".dxf");
        tembrel::bench::DrawingWriter(path).Generate(static_cast<std::size_t>(megabytes) * 1000 * 1000);
    }
    return path;
}

void RemoveOutputs(const fs::path& drawing) {
    std::error_code ec;
    fs::remove(fs::path(drawing).replace_extension(".map"), ec);
    fs::remove(fs::path(drawing).replace_extension(".ext"), ec);
}

void TextFloor(benchmark::State& state) {
    const fs::path& drawing = Drawing(100);
    for (auto _ : state) benchmark::DoNotOptimize(tembrel::bench::ParseEveryNumber(drawing.string()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(drawing)));
}
BENCHMARK(TextFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DxfToBin(benchmark::State& state) {
    const fs::path& drawing = Drawing(100);
    const auto bytes = static_cast<std::int64_t>(fs::file_size(drawing));
    for (auto _ : state) {
        state.PauseTiming();
        RemoveOutputs(drawing);  // else the second run finds the files up to date
        state.ResumeTiming();
        if (dxf_2_bin(drawing.c_str()) != 1) state.SkipWithError("conversion failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["map_MB"] = static_cast<double>(fs::file_size(fs::path(drawing).replace_extension(".map"))) / 1e6;
    tembrel::bench::HoldTo(state, "TextFloor", 0, "convert a 100 MB drawing");
}
BENCHMARK(BM_DxfToBin)->Unit(benchmark::kMillisecond)->UseRealTime();

// A LAYER table of layerCount layers and lineCount LINE entities spread over them, each without a
// colour of its own, so every one is looked up in the table.
const fs::path& LayeredDrawing(int layerCount, int lineCount) {
    static std::map<std::pair<int, int>, fs::path> drawings;
    auto& path = drawings[{layerCount, lineCount}];
    if (!path.empty()) return path;
    path = BenchFolder() / ("layers" + std::to_string(layerCount) + ".dxf");
    std::ofstream out(path, std::ios::binary);
    out << "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n" << layerCount << "\n";
    for (int i = 0; i < layerCount; ++i)
        out << "  0\nLAYER\n  2\nLayer" << i << "\n 70\n0\n 62\n" << (i % 255 + 1) << "\n  6\nCONTINUOUS\n";
    out << "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < lineCount; ++i)
        out << "  0\nLINE\n  8\nLAYER" << (i * 7919 % layerCount) << "\n 10\n"
            << i << "\n 20\n0\n 11\n"
            << i << "\n 21\n1\n";
    out << "  0\nENDSEC\n  0\nEOF\n";
    return path;
}

void LayersTextFloor(benchmark::State& state) {
    const fs::path& drawing = LayeredDrawing(static_cast<int>(state.range(0)), 40000);
    for (auto _ : state) benchmark::DoNotOptimize(tembrel::bench::ParseEveryNumber(drawing.string()));
}
BENCHMARK(LayersTextFloor)->Arg(8)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Counted in lines of the drawing file (the layer table's too), so that a long table that costs
// no more than its own reading shows the same rate as a short one.
void BM_DxfToBinLayers(benchmark::State& state) {
    const fs::path& drawing = LayeredDrawing(static_cast<int>(state.range(0)), 40000);
    std::int64_t fileLines = 0;
    {
        std::ifstream in(drawing);
        for (std::string line; std::getline(in, line);) ++fileLines;
    }
    for (auto _ : state) {
        state.PauseTiming();
        RemoveOutputs(drawing);
        state.ResumeTiming();
        if (dxf_2_bin(drawing.c_str()) != 1) state.SkipWithError("conversion failed");
    }
    state.SetItemsProcessed(state.iterations() * fileLines);
    tembrel::bench::HoldTo(state, "LayersTextFloor/" + std::to_string(state.range(0)), 0,
                           "convert 40,000 lines on " + tembrel::bench::Thousands(state.range(0)) + " layers");
}
BENCHMARK(BM_DxfToBinLayers)->Arg(8)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak resident memory of one conversion in a fresh process of this program.
void BM_PeakResidentMemory(benchmark::State& state) {
    const fs::path& drawing = Drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RemoveOutputs(drawing);
        auto figures = tembrel::bench::RunFresh("convert", {drawing.string()});
        if (!figures) {
            state.SkipWithError("conversion failed");
            return;
        }
        state.counters["peak_RSS_KiB"] = (*figures)["peak_MB"] * 1024;
        state.counters["drawing_MB"] = static_cast<double>(fs::file_size(drawing)) / 1e6;
    }
}
BENCHMARK(BM_PeakResidentMemory)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return tembrel::bench::BenchmarkMain(
        argc, argv, {{"convert", [](const std::vector<std::string>& args) { return dxf_2_bin(args.at(0).c_str()) == 1 ? 0 : 1; }}});
}
