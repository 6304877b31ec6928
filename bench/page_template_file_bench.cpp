// The page templates file of 1,000 templates (each the default title block under its own name),
// read and saved as the print options do, side by side with the floors: for reading, the text
// floor over the same bytes (lines and fields split, every field through std::from_chars), held
// to 3 times; for saving, a durable copy of the same file, held to 1.5 times.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "printing/PageTemplateFile.h"

namespace {

using namespace tembrel;

struct Setup {
    bench::ScratchFolder folder;
    std::string path = folder.path() + "/TEMPLATES.TXT";
    std::string copySource = folder.path() + "/SOURCE.TXT";
    std::string copyTarget = folder.path() + "/COPY.TXT";
    Templates templates;

    Setup() {
        const Template block = *DefaultTemplates(folder.path() + "/LOGO.BMP").Item(2);
        for (int i = 0; i < 1000; ++i) templates.AddUnique(block);
        const std::string text = TemplateFileText(templates);
        bench::WriteAll(path, text, true);
        bench::WriteAll(copySource, text, true);
        bench::WriteAll(copyTarget, text, true);
        bench::ReadAll(path);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void TextFloor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(bench::ParseEveryNumber(s.path));
}

void ReadTemplates(benchmark::State& state) {
    Setup& s = setup();
    Templates read;
    for (auto _ : state)
        if (!read.Read(s.path)) state.SkipWithError("the file did not read cleanly");
    state.counters["templates"] = static_cast<double>(read.Count());
    bench::HoldTo(state, "TextFloor", 3, "reading TEMPLATES.TXT of 1,000 templates");
}

void DurableCopyFloor(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(bench::DurableCopy(s.copySource, s.copyTarget));
}

void SaveTemplates(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        if (!s.templates.Save(s.path)) state.SkipWithError("the file was not written");
    bench::HoldTo(state, "DurableCopyFloor", 1.5, "saving TEMPLATES.TXT of 1,000 templates");
}

BENCHMARK(TextFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DurableCopyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
