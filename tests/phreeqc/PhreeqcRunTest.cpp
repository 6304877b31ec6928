// A run of PHREEQC without the process: which program a setting names, what a run is started
// with (or why it is not), and what its end means; the File menu's attachments; "Auto".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ChemistryTestSupport.h"
#include "DemoBuilderFixture.h"
#include "phreeqc/PhreeqcBuilder.h"
#include "phreeqc/PhreeqcRun.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "platform/SettingsStore.h"

namespace tembrel::testing {
namespace {

void writeExecutable(TempFolder& tmp, const std::string& name, mode_t mode = 0755) {
    tmp.write(name, "#!/bin/sh\nexit 0\n");
    ::chmod(tmp.file(name).c_str(), mode);
}

TEST(ResolveProgram, FindsAnExecutableAndSaysWhyThereIsNone) {
    TempFolder tmp;
    std::filesystem::create_directories(tmp.file("bin1"));
    std::filesystem::create_directories(tmp.file("bin2/phreeqc"));  // a folder of that name is passed over
    std::filesystem::create_directories(tmp.file("bin3"));
    writeExecutable(tmp, "bin3/phreeqc");
    writeExecutable(tmp, "plain.sh", 0644);
    writeExecutable(tmp, "bin1/run me");
    const std::string path = tmp.file("bin1") + ":" + tmp.file("bin2") + "::relative:" + tmp.file("bin3");
    struct Case {
        std::string setting, found, problem;
    };
    for (const Case& c : {
             Case{"phreeqc", tmp.file("bin3/phreeqc"), ""},
             Case{"  phreeqc  ", tmp.file("bin3/phreeqc"), ""},
             Case{tmp.file("bin1/run me"), tmp.file("bin1/run me"), ""},
             Case{"phreeqc3", "", "The PHREEQC program \"phreeqc3\" was not found on the PATH."},
             Case{"", "", "No PHREEQC program is set."},
             Case{tmp.file("bin2"), "", "The PHREEQC program " + tmp.file("bin2") + " is a folder, not a program."},
             Case{tmp.file("none"), "", "The PHREEQC program " + tmp.file("none") + " does not exist."},
             Case{tmp.file("plain.sh"), "",
                  "The PHREEQC program " + tmp.file("plain.sh") + " cannot be run: it is not an executable file."},
         }) {
        SCOPED_TRACE(c.setting);
        const ProgramLookup lookup = ResolveProgram(c.setting, path);
        EXPECT_EQ(lookup.Path, c.found);
        EXPECT_EQ(lookup.Problem.Bytes(), c.problem);
    }
}

TEST(PhreeqcProgramSetting, IsPhreeqcOnThePathUntilTheUserSetsOne) {
    SettingsStoreSlot::Scope<> store(std::make_unique<MemorySettingsStore>());
    EXPECT_EQ(PhreeqcProgramSetting(), "phreeqc");
    SavePhreeqcProgramSetting("/opt/phreeqc/bin/phreeqc");
    EXPECT_EQ(PhreeqcProgramSetting(), "/opt/phreeqc/bin/phreeqc");
    EXPECT_EQ(GetSetting("phreeqc", "program"), "/opt/phreeqc/bin/phreeqc");
}

class PlanRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeExecutable(tmp, "phreeqc");
        tmp.write("phreeqc.dat", "SOLUTION_MASTER_SPECIES\nCa Ca+2 0 Ca 40.08\n");
    }
    PlannedRun plan(const std::string& input, const std::string& database) {
        return PlanRun(input, SetOutputFile(input), database, tmp.file("phreeqc"), "");
    }
    TempFolder tmp;
};

TEST_F(PlanRunTest, PassesEveryPathVerbatimAsOneArgumentInTheInputsFolder) {
    for (const char* folder : {"with blanks", "semi;colon", "$(touch canary)", "`touch canary`", "quo\"te's"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(tmp.file(folder));
        const std::string input = tmp.file(std::string(folder) + "/my run.IN");
        tmp.write(std::string(folder) + "/my run.IN",
                  "SOLUTION 1\nEND\nSELECTED_OUTPUT\n\t-file  my run.pun\n\t-totals  Ca\nEND\n");
        const PlannedRun planned = plan(input, tmp.file("phreeqc.dat"));
        ASSERT_TRUE(planned.Plan) << planned.Refusal.Bytes();
        EXPECT_EQ(planned.Plan->Program, tmp.file("phreeqc"));
        EXPECT_EQ(planned.Plan->Arguments,
                  (std::vector<std::string>{input, tmp.file(std::string(folder) + "/my run.out"), tmp.file("phreeqc.dat")}));
        EXPECT_EQ(planned.Plan->WorkingFolder, tmp.file(folder));
        EXPECT_EQ(planned.Plan->SelectedOutput, tmp.file(std::string(folder) + "/my run.pun"));
    }
}

TEST_F(PlanRunTest, StartsNothingWithoutASimulationADatabaseOrAProgram) {
    tmp.write("empty.IN", "# nothing yet\n\n");
    tmp.write("run.IN", "TITLE t\nSOLUTION 1\nEND\n");
    struct Case {
        std::string input, database, program, refusal;
    };
    for (const Case& c : {
             Case{tmp.file("gone.IN"), tmp.file("phreeqc.dat"), tmp.file("phreeqc"), "The input file " + tmp.file("gone.IN")},
             Case{tmp.file("empty.IN"), tmp.file("phreeqc.dat"), tmp.file("phreeqc"),
                  "The input file " + tmp.file("empty.IN") +
                      " holds no simulation yet: add a solution and complete the simulation first."},
             Case{tmp.file("run.IN"), tmp.file("gone.dat"), tmp.file("phreeqc"),
                  "The PHREEQC thermodynamic database " + tmp.file("gone.dat") +
                      " does not exist.\nChoose it in File > Preferences."},
             Case{tmp.file("run.IN"), tmp.file("phreeqc.dat"), tmp.file("bin/phreeqc"),
                  "The PHREEQC program " + tmp.file("bin/phreeqc") +
                      " does not exist.\nSet the PHREEQC program in File > Preferences."},
         }) {
        SCOPED_TRACE(c.refusal);
        const PlannedRun planned = PlanRun(c.input, SetOutputFile(c.input), c.database, c.program, "");
        EXPECT_FALSE(planned.Plan);
        EXPECT_EQ(planned.Refusal.Bytes().substr(0, c.refusal.size()), c.refusal);
    }
}

TEST(SelectedOutputOf, TakesTheFileOfTheSelectedOutputBlockOnly) {
    EXPECT_EQ(SelectedOutputOf("SOLUTION 1\n\t-file  no.pun\nEND\n", "/w"), "");
    EXPECT_EQ(SelectedOutputOf("selected_output\r\n\t-file  a b.pun  # comment\r\n\t-totals Ca\r\n", "/w"), "/w/a b.pun");
    EXPECT_EQ(SelectedOutputOf("SELECTED_OUTPUT\n-file /abs/x.pun\nEND\n", "/w"), "/abs/x.pun");
}

TEST(JudgeRun, ShowsOnlyANewOutputWithoutErrorsOfARunThatEndedWell) {
    TempFolder tmp;
    struct Case {
        const char* name;
        const char* before;  // the output file before the run (nullptr: none)
        const char* after;   // written by the run (nullptr: untouched)
        RunOutcome outcome;
        bool shown;
        std::string message;
    };
    const std::string out = tmp.file("run.out");
    const std::vector<Case> cases = {
        {"good", nullptr, "Initial solution 1.\nEnd of run.\n", {}, true, ""},
        {"good over an older output", "old run\n", "Initial solution 1.\nEnd of run.\n", {}, true, ""},
        {"nothing written", nullptr, nullptr, {}, false, "PHREEQC wrote no new output file " + out + "."},
        {"only an older output", "old run\n", nullptr, {}, false, "PHREEQC wrote no new output file " + out + "."},
        {"errors in the output", nullptr, "Reading.\nERROR: Unknown input.\nERROR: Stopping.\n", {}, false,
         "PHREEQC reported errors in " + out + ":\nERROR: Unknown input.\nERROR: Stopping."},
        {"exit code with the output's error", nullptr, "x\nERROR: Bad line.\n",
         {run_end::Exited, 1, "", "Initializing...\nERROR: console\n"}, false,
         "PHREEQC ended with exit code 1.\nERROR: Bad line."},
        {"exit code with the console's error", nullptr, nullptr,
         {run_end::Exited, 2, "", "Initializing...\nERROR: Could not open file\n"}, false,
         "PHREEQC ended with exit code 2.\nERROR: Could not open file"},
        {"exit code with the console's last lines", nullptr, nullptr,
         {run_end::Exited, 3, "", "a\nb\n\nc\nd\ne\nf\ng\nh\ni\n"}, false,
         "PHREEQC ended with exit code 3.\nb\nc\nd\ne\nf\ng\nh\ni"},
        {"crashed", nullptr, "half", {run_end::Crashed, 11, "", "Simulation 1.\n"}, false,
         "PHREEQC ended abnormally.\nSimulation 1."},
        {"not started", nullptr, nullptr, {run_end::NotStarted, 0, "Permission denied", ""}, false,
         "PHREEQC could not be started: /usr/bin/phreeqc: Permission denied\nSet the PHREEQC program in File > "
         "Preferences."},
        {"stopped", nullptr, "Initial solution 1.\n", {run_end::Stopped, 15, "", ""}, false,
         "PHREEQC was stopped; its output is incomplete"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(out);
        RunPlan plan;
        plan.Program = "/usr/bin/phreeqc";
        plan.Output = out;
        if (c.before) {
            tmp.write("run.out", c.before);
            std::filesystem::last_write_time(out, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
        }
        plan.OutputBefore = FileStateOf(out);
        if (c.after) tmp.write("run.out", c.after);
        const RunVerdict verdict = JudgeRun(plan, c.outcome);
        EXPECT_EQ(verdict.ShowOutput, c.shown);
        EXPECT_EQ(verdict.Message.Bytes(), c.message);
    }
}

TEST(ConsoleTail, KeepsTheLastBytesAndTellsTheLastLine) {
    ConsoleTail console;
    console.Append("Initializing...\nReading data base.\nSimu");
    EXPECT_EQ(console.LastLine(), "Simu");
    console.Append("lation 1.\r\n\n");
    EXPECT_EQ(console.LastLine(), "Simulation 1.");
    for (int i = 0; i < 5000; ++i) console.Append(std::string(100, 'x') + "\n");
    console.Append("End of run.\n");
    EXPECT_LE(console.Text().size(), 2u * 64 * 1024);
    EXPECT_EQ(console.LastLine(), "End of run.");
}

class InputFileCommands : public ChemistryFixture {};

TEST_F(InputFileCommands, NewOpenAndSaveAsAttachAFileAndRefuseANamePhreeqcWouldCut) {
    PhreeqcBuilder builder;
    ASSERT_TRUE(builder.Load(tmp.file("")));
    const std::string first = builder.Inputfile();
    tmp.write("kept.IN", "SOLUTION 4 Kept\nEND\n");

    // New proposes the next UNTITn.IN and attaches an existing file unemptied.
    ui->files.push_back(tmp.file("kept.IN"));
    ASSERT_TRUE(builder.FileNew(tmp.file("")));
    EXPECT_EQ(ui->fileRequests.back().fileName, tmp.file("UNTIT2.IN"));
    EXPECT_EQ(ui->fileRequests.back().title, "PHREEQC Input File...");
    EXPECT_EQ(ui->fileRequests.back().filterIndex, 2);
    EXPECT_EQ(builder.Inputfile(), tmp.file("kept.IN"));
    EXPECT_EQ(tmp.read("kept.IN"), "SOLUTION 4 Kept\nEND\n");
    ASSERT_EQ(builder.Solutions().Count(), 1);
    EXPECT_EQ(builder.Solutions().Entry(1).name, "Solution 4");
    EXPECT_EQ(builder.Outputs().Output, tmp.file("kept.out"));

    // Open rescans the file it attaches.
    tmp.write("kept.IN", "SOLUTION 4 Kept\nEND\nSOLUTION 5\nEND\n");
    ui->files.push_back(tmp.file("kept.IN"));
    ASSERT_TRUE(builder.FileOpen());
    EXPECT_EQ(builder.Solutions().Count(), 2);

    // Save As copies and attaches the copy.
    ui->files.push_back(tmp.file("copy.IN"));
    ASSERT_TRUE(builder.FileSaveAs());
    EXPECT_EQ(builder.Inputfile(), tmp.file("copy.IN"));
    EXPECT_EQ(tmp.read("copy.IN"), tmp.read("kept.IN"));

    // A cancelled dialog, or a name with ";", "#" or a control character, changes nothing.
    for (const char* name : {"a;b.IN", "a#b.IN", "a\tb.IN"}) {
        ui->files.push_back(tmp.file(name));
        EXPECT_FALSE(builder.FileSaveAs());
        EXPECT_FALSE(std::filesystem::exists(tmp.file(name)));
    }
    ui->files.push_back(std::nullopt);
    EXPECT_FALSE(builder.FileNew(tmp.file("")));
    EXPECT_EQ(builder.Inputfile(), tmp.file("copy.IN"));
    EXPECT_EQ(ui->messages.size(), 3u);
    EXPECT_NE(ui->messages.front().text.find("PHREEQC would cut a line"), std::string::npos);
    EXPECT_NE(first, builder.Inputfile());
}

TEST_F(InputFileCommands, AutoChoosesTheResultsTheDatabaseCanTakeBack) {
    std::vector<MaskParameter> parameters = AnalysesTemplate();
    parameters.push_back(Param(group::PhreeqcMinerals, "#Calcite_si"));
    parameters.push_back(Param(group::PhreeqcActivities, "#Ca+2_la"));
    OpenTemplate(parameters);
    ASSERT_TRUE(ReadPhreeqcDatabase(PublishedThermoDatabase("phreeqc.dat")));
    const PhreeqcTableSet& names = PhreeqcNames();
    const AutoSelection chosen = AutoSelectedItems(names);
    std::vector<std::string> phases, species, totals;
    for (int i : chosen.SaturationIndices) phases.push_back(names.PhaseTable[static_cast<std::size_t>(i)].Name);
    for (int i : chosen.Activities) species.push_back(names.SolutionSpeciesNames[static_cast<std::size_t>(i)]);
    for (int i : chosen.Totals) totals.push_back(names.MasterSpeciesTable[static_cast<std::size_t>(i)].Element);
    EXPECT_EQ(phases, std::vector<std::string>{"Calcite"});
    EXPECT_EQ(species, std::vector<std::string>{"Ca+2"});
    // The elements tied to the template's ions: Ca, Mg, Na, K, Fe, Cl, S(6), Alkalinity, N(5), N(-3), F, Si.
    EXPECT_FALSE(totals.empty());
    for (const std::string& element : totals) {
        SCOPED_TRACE(element);
        const auto& m = names.MasterSpeciesTable;
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const MasterSpecies& s) { return s.Element == element && s.Code > 0; }));
    }
    EXPECT_EQ(std::count(totals.begin(), totals.end(), "Ca"), 1);
    EXPECT_EQ(std::count(totals.begin(), totals.end(), "Br"), 0);  // no bromide in the template
    ResetPhreeqcTables();
}

}  // namespace
}  // namespace tembrel::testing
