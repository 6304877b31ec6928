// The page templates file of 1,000 templates (each the default title block under its own name),
// read and saved as the print options do, side by side with the floors: for reading, the text
// floor over the same bytes (lines and fields split, every field through std::from_chars), held
// to 3 times; for saving, a durable copy of the same file, held to 1.5 times. Each also the first
// time in a fresh process, against its floor's first time. The save also of 1,000 templates that
// each place the title block elsewhere on the page, against a durable copy of its own bytes: a file
// of copies repeats every number a thousand times over, while in this one a place seldom comes back
// from one template to the next, only the sizes and widths and the places a template repeats.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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
    std::string variedPath = folder.path() + "/VARIED.TXT";
    std::string variedSource = folder.path() + "/VARIED-SOURCE.TXT";
    Templates templates;
    Templates varied;

    Setup() {
        const Template block = *DefaultTemplates(folder.path() + "/LOGO.BMP").Item(2);
        // The names AddUnique would give ("X", "X1", "X2", ...), given straight away: finding each
        // free name again would make the setup quadratic in the number of templates.
        for (int i = 0; i < 1000; ++i) {
            Template t = block;
            if (i > 0) t.mName += std::to_string(i);
            const std::string key = t.mName;
            templates.Add(std::move(t), key);
        }
        const std::string text = TemplateFileText(templates);
        bench::WriteAll(path, text, true);
        bench::WriteAll(copySource, text, true);
        bench::WriteAll(copyTarget, text, true);
        bench::ReadAll(path);
        for (int i = 0; i < 1000; ++i) {
            Template t = *templates.Item(i + 1);
            moveBy(t, 0.05 * (i % 40), 0.1 * (i / 40));
            const std::string key = t.mName;
            varied.Add(std::move(t), key);
        }
        const std::string variedText = TemplateFileText(varied);
        bench::WriteAll(variedPath, variedText, true);
        bench::WriteAll(variedSource, variedText, true);
    }

    // Moved as a person would type the new place: to a ten-thousandth of a centimetre.
    static void moveBy(Template& t, double dx, double dy) {
        auto to = [](float& v, double d) { v = static_cast<float>(std::round((v + d) * 1e4) / 1e4); };
        for (BitMap& b : t.Bitmaps.items()) to(b.X1, dx), to(b.y1, dy);
        for (Line& l : t.Lines.items()) to(l.X1, dx), to(l.X2, dx), to(l.y1, dy), to(l.y2, dy);
        for (Text& x : t.Texts.items()) to(x.X1, dx), to(x.y1, dy);
        for (Text& x : t.TextBoxes.items()) to(x.X1, dx), to(x.y1, dy);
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

void timeCopy(benchmark::State& state, const std::string& source) {
    for (auto _ : state) benchmark::DoNotOptimize(bench::DurableCopy(source, setup().copyTarget));
}

void timeSave(benchmark::State& state, const Templates& templates, const std::string& path, const char* floor,
              const char* work) {
    for (auto _ : state)
        if (!templates.Save(path)) state.SkipWithError("the file was not written");
    bench::HoldTo(state, floor, 1.5, work);
}

void DurableCopyFloor(benchmark::State& state) { timeCopy(state, setup().copySource); }

void SaveTemplates(benchmark::State& state) {
    timeSave(state, setup().templates, setup().path, "DurableCopyFloor", "saving TEMPLATES.TXT of 1,000 templates");
}

void VariedDurableCopyFloor(benchmark::State& state) { timeCopy(state, setup().variedSource); }

void SaveVariedTemplates(benchmark::State& state) {
    timeSave(state, setup().varied, setup().variedPath, "VariedDurableCopyFloor",
             "saving TEMPLATES.TXT of 1,000 templates each placed apart");
}

// The first of each in a fresh process, as the print options meet the file when they first open
// and first save: nothing of an earlier run's memory is there to reuse.
void FirstTextFloor(benchmark::State& state) { bench::TimeFreshRuns(state, "text-floor", {setup().folder.path()}); }

void FirstReadTemplates(benchmark::State& state) {
    bench::TimeFreshRuns(state, "read", {setup().folder.path()});
    bench::HoldTo(state, "FirstTextFloor", 3, "first read of TEMPLATES.TXT of 1,000 templates in a fresh process");
}

void FirstDurableCopyFloor(benchmark::State& state) {
    bench::TimeFreshRuns(state, "copy-floor", {setup().folder.path()});
}

void FirstSaveTemplates(benchmark::State& state) {
    bench::TimeFreshRuns(state, "save", {setup().folder.path()});
    bench::HoldTo(state, "FirstDurableCopyFloor", 1.5,
                  "first save of TEMPLATES.TXT of 1,000 templates in a fresh process");
}

BENCHMARK(TextFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DurableCopyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VariedDurableCopyFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveVariedTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FirstTextFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FirstReadTemplates)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FirstDurableCopyFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FirstSaveTemplates)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The fresh process's side: the folder of the generated files as its argument.
int freshTextFloor(const std::vector<std::string>& args) {
    const double start = bench::NowMs();
    benchmark::DoNotOptimize(bench::ParseEveryNumber(args.at(0) + "/TEMPLATES.TXT"));
    bench::ReportFigure("ms", bench::NowMs() - start);
    return 0;
}

int freshRead(const std::vector<std::string>& args) {
    Templates read;
    const double start = bench::NowMs();
    const bool clean = read.Read(args.at(0) + "/TEMPLATES.TXT");
    bench::ReportFigure("ms", bench::NowMs() - start);
    return clean && read.Count() == 1000 ? 0 : 1;
}

int freshCopyFloor(const std::vector<std::string>& args) {
    const double start = bench::NowMs();
    const bool copied = bench::DurableCopy(args.at(0) + "/SOURCE.TXT", args.at(0) + "/COPY.TXT") > 0;
    bench::ReportFigure("ms", bench::NowMs() - start);
    return copied ? 0 : 1;
}

// The templates are read first, untimed: a save follows an opening.
int freshSave(const std::vector<std::string>& args) {
    Templates templates;
    if (!templates.Read(args.at(0) + "/TEMPLATES.TXT")) return 1;
    const double start = bench::NowMs();
    const bool saved = templates.Save(args.at(0) + "/TEMPLATES.TXT");
    bench::ReportFigure("ms", bench::NowMs() - start);
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return tembrel::bench::BenchmarkMain(
        argc, argv,
        {{"text-floor", freshTextFloor}, {"read", freshRead}, {"copy-floor", freshCopyFloor}, {"save", freshSave}});
}
