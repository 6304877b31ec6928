// The PHREEQC readers over their fixture folders (pass/ and fail/): selected-output files,
// thermodynamic databases and input files.
#include <gtest/gtest.h>

#include <string_view>

#include "ReaderFixtures.h"
#include "ScriptedUserInterface.h"
#include "phreeqc/InputFile.h"
#include "phreeqc/SelectedOutputReader.h"
#include "phreeqc/SolutionList.h"
#include "phreeqc/ThermoDatabaseReader.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(ReaderFixtures, SelectedOutput) {
    ExpectFixtureOutcomes("fuzz_selected_output", [](const FixtureInput& in) {
        // Every heading a value column of its own, soln and state as PHREEQC names them.
        int next = 0;
        const SelectedOutput out = ReadSelectedOutput(in.bytes, 20, [&next](std::string_view heading) {
            if (heading == "soln") return ColumnTarget{ColumnRole::Soln};
            if (heading == "state") return ColumnTarget{ColumnRole::State};
            return ColumnTarget{ColumnRole::Value, next++ % 20};
        });
        return DecoderOutcome(out.Error.empty(), out.Error);
    });
}

// A file without a SOLUTION_MASTER_SPECIES or PHASES block is no thermodynamic database; the
// caller says so.
TEST(ReaderFixtures, ThermoDatabase) {
    ExpectFixtureOutcomes("fuzz_thermo_database", [](const FixtureInput& in) {
        const bool accepted = ReadThermoDatabase(in.bytes, [](std::string_view) { return 0; }).HasNameBlocks;
        return ReaderOutcome{accepted, accepted ? 0 : 1};
    });
}

// An input file is read where it is: an existing file is never written by the reading.
TEST(ReaderFixtures, InputFile) {
    ExpectFixtureOutcomes("fuzz_input_file", [](const FixtureInput& in) {
        ScopedScriptedUI ui;
        SolutionList list;
        OpenFile(in.path.string(), list);
        const int messages = static_cast<int>(ui->messages.size());
        return ReaderOutcome{messages == 0, messages};
    });
}

}  // namespace
}  // namespace tembrel
