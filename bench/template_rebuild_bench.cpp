// Rebuilding the largest database (32,767 records of 150 value parameters) after one cation was
// added to its template, as the preferences' "Save" does on Yes: every record copied into the new
// layout, the template, the settings made from the defaults and their old copy replaced together
// with the database, and the database opened anew with its record list. Held to at most 4 times
// the durable copy of the database file (copied, flushed, renamed, folder flushed), side by side
// in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "FileSetUp.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/DatabaseState.h"
#include "database/TemplateFile.h"
#include "platform/UserInterface.h"
#include "workspace/LoadDatabase.h"
#include "workspace/RebuildDatabase.h"

namespace {

using namespace tembrel;

struct Setup {
    bench::BenchDatabase& d;
    std::string database, mask, settings;
    std::string databaseBytes, maskBytes, settingsBytes;
    std::string copy;

    Setup() : d(bench::DatabaseOfSize(bench::LargestDatabaseRecords)) {
        const std::string folder = d.folder.path();
        ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        database = d.database.databasePath;
        mask = d.database.maskPath;
        settings = folder + "/BENCH.CFG";
        copy = folder + "/COPY.QX3";
        if (!load()) std::abort();  // the first opening makes the settings file
        databaseBytes = bench::ReadAll(database);
        maskBytes = bench::ReadAll(mask);
        settingsBytes = bench::ReadAll(settings);
    }
    bool load() const {
        Database().DatabasePath = database;
        return LoadDatabase() == LoadResult::Loaded;
    }
    // The files as before the rebuild, opened, and the template's entries with one cation more.
    std::vector<MaskParameter> restore() const {
        bench::WriteAll(database, databaseBytes);
        bench::WriteAll(mask, maskBytes);
        bench::WriteAll(settings, settingsBytes);
        if (!load() || !LoadMaskFile(mask)) std::abort();
        std::vector<MaskParameter> entries = Database().MaskParameters;
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Origin = static_cast<int>(i) + 1;
        MaskParameter lithium;
        lithium.Group = group::Cations;
        lithium.Label = "Lithium";
        lithium.Name = "LiBench";
        lithium.FMW = 6.94f;
        lithium.Charge = 1;
        lithium.Format = "Auto";
        entries.push_back(lithium);
        return entries;
    }
};

Setup& setup() {
    static std::unique_ptr<Setup> made;
    if (!made) made = std::make_unique<Setup>();
    return *made;
}

void DurableCopyOfTheDatabase(benchmark::State& state) {
    Setup& s = setup();
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += bench::DurableCopy(s.database, s.copy);
    state.SetBytesProcessed(bytes);
}

void RebuildWithOneCationMore(benchmark::State& state) {
    Setup& s = setup();
    UserInterfaceSlot::Scope<SilentUserInterface> silent(std::make_unique<SilentUserInterface>());
    const std::vector<NamedColumn> columns = {{"SITE", 12}, {"DATE", 10}};
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<MaskParameter> entries = s.restore();
        state.ResumeTiming();
        if (!RebuildDatabase(entries, columns)) state.SkipWithError("not rebuilt");
    }
    s.restore();
    bench::HoldTo(state, "DurableCopyOfTheDatabase", 4,
                  "rebuild after adding one cation, " + bench::Thousands(bench::LargestDatabaseRecords) + " records");
}

BENCHMARK(DurableCopyOfTheDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(RebuildWithOneCationMore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace

int main(int argc, char** argv) { return tembrel::bench::BenchmarkMain(argc, argv); }
