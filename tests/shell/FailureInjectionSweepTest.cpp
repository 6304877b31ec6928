// Every whole-file rewrite meets a full or failing disk at each of its file steps in turn: the
// first step fails, then the second, and so on, until a run gets through without reaching the
// failing one. After a failed run every file of the folder is as it was (no temporary file left),
// the user got one message, and the open database reads as before; the run that gets through
// leaves the files a run without failures leaves. The writes into the open database (a record
// saved, an import over existing records, the save of PHREEQC results) write record by record:
// after a failed run each record holds either what it held or what a whole run writes. The table
// runs twice: with writes that fail before their first byte, and with short writes that fail after
// half of their bytes (a disk that fills up in the middle of a write).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "OldFormatWells.h"
#include "base/FileFaults.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/TemplateEditing.h"
#include "database/TemplateFile.h"
#include "graph/GraphFile.h"
#include "graph/GraphTables.h"
#include "phreeqc/InputFile.h"
#include "phreeqc/PhreeqcBuilder.h"
#include "phreeqc/ResultSave.h"
#include "records/AsciiExport.h"
#include "records/AsciiImport.h"
#include "records/ImportAssignment.h"
#include "records/ImportFile.h"
#include "records/ListBox.h"
#include "records/SelectionFile.h"
#include "records/SheetSettingsFile.h"
#include "shell/FileCommands.h"
#include "shell/MapViews.h"
#include "shell/PreferencesForm.h"
#include "shell/ShellState.h"
#include "workspace/CompressDatabase.h"
#include "workspace/ConvertDatabase.h"
#include "workspace/CreateDatabase.h"
#include "workspace/LoadDatabase.h"
#include "workspace/RebuildDatabase.h"
#include "workspace/SaveDatabaseAs.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

using FolderBytes = std::map<std::string, std::string>;

// Every file below folder by its relative name, with its bytes.
FolderBytes FolderNow(const std::filesystem::path& folder) {
    FolderBytes files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path());
    return files;
}

// The names of the files that differ between two states of a folder (changed, added or gone).
std::vector<std::string> Differences(const FolderBytes& was, const FolderBytes& is) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : was)
        if (!is.count(name) || is.at(name) != bytes) names.push_back(name);
    for (const auto& [name, bytes] : is)
        if (!was.count(name)) names.push_back(name + " (new)");
    return names;
}

void PutFolderBack(const std::filesystem::path& folder, const FolderBytes& files) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : files) {
        std::filesystem::create_directories((folder / name).parent_path());
        WriteFileBytes(folder / name, bytes);
    }
}

// The states and groups of the record table, and the bytes of the open database file as its
// descriptor gives them (the file a failed rewrite must have opened again).
std::vector<std::string> DatabaseNow() {
    std::vector<std::string> out;
    const RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n)
        out.push_back(std::to_string(table[n].ListState) + "/" + std::to_string(table[n].GroupNumber));
    const std::size_t length = static_cast<std::size_t>(Database().DatabaseFile.Length());
    std::string bytes(length, '\0');
    bytes.resize(Database().DatabaseFile.Read(0, bytes.data(), length));
    out.push_back(std::to_string(length) + " bytes, hash " + std::to_string(std::hash<std::string>()(bytes)));
    return out;
}

struct Rewrite {
    const char* name;
    int questions;                       // messages that ask before the work starts
    std::function<bool()> run;           // true when the rewrite reports success
    std::function<void()> arrange = {};  // what the rewrite needs beyond the open database
    bool recordByRecord = false;         // writes the open database's records in place
    bool reopens = false;  // after a late failure the old database is opened again, its list as a fresh opening has it
    int failureMessages = 1;  // what a failure tells: its error, and for the import the count of samples
};

class FailureInjectionSweep : public LifecycleFixture {
protected:
    void SetUp() override {
        LifecycleFixture::SetUp();
        path = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        Records().RecordTable[3].ListState = list_state::Deleted;
        Records().RecordTable[5].ListState = list_state::Selected;
        WriteFileBytes(tmp.file("YANG.SEL"), "old selection");
        WriteFileBytes(tmp.file("DEFAULT.RPT"), "old settings");
        WriteFileBytes(tmp.file("EXPORT.TXT"), "old export");
        WriteFileBytes(tmp.file("YANG.GRF"), "old graphs");
        WriteFileBytes(tmp.file("MapLimits.ini"), "1\n\"old\"\t0\t1\t0\t1\n");
        Shell().Program.MapLimitsPath = tmp.file("MapLimits.ini");
        start = FolderNow(tmp.path());
    }
    void TearDown() override {
        SetFileFaultHook({});
        SetFailedWrite(FailedWrite::BeforeFirstByte);
        LifecycleFixture::TearDown();
    }
    // The folder as it was at the start, the database opened again from it.
    void Again() {
        CloseDatabaseFile();
        PutFolderBack(tmp.path(), start);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        opened = DatabaseNow();
        Records().RecordTable[3].ListState = list_state::Deleted;
        Records().RecordTable[5].ListState = list_state::Selected;
        ui->messages.clear();
        ui->answers.clear();
    }
    void Sweep(const Rewrite& rewrite) {
        SCOPED_TRACE(rewrite.name);
        Again();
        if (rewrite.arrange) rewrite.arrange();
        ui->answers = {vbYes};
        ASSERT_TRUE(rewrite.run());
        const FolderBytes done = FolderNow(tmp.path());
        for (int k = 1;; ++k) {
            SCOPED_TRACE("failing step " + std::to_string(k));
            Again();
            if (rewrite.arrange) rewrite.arrange();
            const FolderBytes before = FolderNow(tmp.path());
            const std::vector<std::string> database = DatabaseNow();
            ui->answers = {vbYes};
            auto steps = std::make_shared<int>(0);
            const FileFaultHook failing = FailingFileStep(k, k % 2 ? ENOSPC : EIO, steps);
            std::string failed;  // which step of which file
            SetFileFaultHook([&](FileStep step, const std::string& file) {
                std::optional<std::string> fault = failing(step, file);
                if (fault) failed = "step " + std::to_string(static_cast<int>(step)) + " of " + file;
                return fault;
            });
            const bool ok = rewrite.run();
            SetFileFaultHook({});
            if (*steps < k) {
                EXPECT_GT(k, 1) << "the rewrite wrote nothing";
                std::printf("%s: %d file steps\n", rewrite.name, k - 1);
                EXPECT_TRUE(ok);
                EXPECT_EQ(Differences(done, FolderNow(tmp.path())), std::vector<std::string>());
                break;
            }
            SCOPED_TRACE(failed);
            if (ok) {
                // The step failed after the work was done (the settings file of a database made
                // from the editor, the copy that the opening after a compression makes): what
                // was written is what a run without failure writes, the file that could not be
                // written is missing or, for the backup, the one before it, and the user was told.
                const FolderBytes now = FolderNow(tmp.path());
                for (const auto& [name, bytes] : now) {
                    if (name.ends_with(".BAK")) continue;
                    EXPECT_TRUE(done.count(name) && done.at(name) == bytes) << name << " differs";
                }
                if (now.size() < done.size()) {
                    EXPECT_FALSE(ui->messages.empty());
                }
                continue;
            }
            EXPECT_EQ(ui->messages.size(), static_cast<std::size_t>(rewrite.questions + rewrite.failureMessages));
            if (rewrite.recordByRecord) {
                ExpectWholeRecords(before, done);
            } else {
                EXPECT_EQ(Differences(before, FolderNow(tmp.path())), std::vector<std::string>());
                if (!rewrite.reopens || DatabaseNow() != opened) {
                    EXPECT_EQ(DatabaseNow(), database);
                }
            }
            if (HasFailure()) return;
        }
    }
    // Each record of the database file as it was or as a whole run left it, the file a whole
    // number of records, the record table as long as the file; every other file as it was.
    void ExpectWholeRecords(const FolderBytes& before, const FolderBytes& done) {
        FolderBytes now = FolderNow(tmp.path());
        const std::string name = std::filesystem::path(path).filename().string();
        const std::string was = before.at(name), whole = done.at(name), is = now.at(name);
        const std::size_t length = static_cast<std::size_t>(Database().RecordLength());
        ASSERT_EQ(is.size() % length, 0u);
        EXPECT_EQ(static_cast<std::size_t>(Records().RecordTable.Count()), is.size() / length);
        for (std::size_t at = 0; at < is.size(); at += length) {
            const std::string record = is.substr(at, length);
            EXPECT_TRUE(record == whole.substr(at, length) || record == was.substr(at, length))
                << "record " << at / length + 1 << " is torn";
        }
        now[name] = was;
        EXPECT_EQ(Differences(before, now), std::vector<std::string>());
    }
    std::string path;
    FolderBytes start;
    std::vector<std::string> opened;  // the database as a fresh opening of the folder has it
};

// What the template editor holds for a new database of three parameters.
std::vector<MaskParameter> EditedTemplate() {
    std::vector<MaskParameter> parameters(3);
    const char* names[] = {"SITE", "PH", "Na"};
    for (int i = 0; i < 3; ++i) {
        parameters[static_cast<std::size_t>(i)].Group = static_cast<std::int16_t>(i);
        parameters[static_cast<std::size_t>(i)].Label = names[i];
        parameters[static_cast<std::size_t>(i)].Name = names[i];
        parameters[static_cast<std::size_t>(i)].Format = "Auto";
    }
    return parameters;
}

// The open template as the preferences load it, each entry with its code, and Ca renamed.
std::vector<MaskParameter> RenamedTemplate() {
    EXPECT_TRUE(LoadMaskFile(Database().MaskPath));
    std::vector<MaskParameter> entries = Database().MaskParameters;
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Origin = static_cast<int>(i) + 1;
    entries[static_cast<std::size_t>(*FindShortName(entries, "Ca"))].Name = "Calcium";
    return entries;
}

// Results for records 1 and 2 and two new samples (the first into the deleted record 3, the
// second appended).
SavePlan ResultsForFourRows() {
    const int code = Database().FirstValueParameter;
    SavePlan plan;
    plan.Rows = {{0, {LinkKind::Record, 1}, {{code, 1.5f}}},
                 {1, {LinkKind::Record, 2}, {{code, 2.5f}}},
                 {2, {LinkKind::New, 0}, {{code, 3.5f}}},
                 {3, {LinkKind::New, 0}, {{code + 1, 4.5f}}}};
    return plan;
}

// Records 1 and 2 overwritten by an ASCII import, as the import dialog's OK runs it.
bool ImportOverRecordsOneAndTwo() {
    const ImportFile file = ImportFile::FromBytes("DBINDEX\tSITE\tCa\n1\tfirst\t5\n2\tsecond\t6\n");
    const PlannedImport planned = PlanImport(FillImportParameters(file), true);
    if (planned.outcome != PlanOutcome::Run) return false;
    DateReplacementList replacements;
    const ImportSummary summary = ImportProc(file, planned.plan, replacements, {});
    return !summary.Stopped && summary.Imported == 2;
}

// Record 2 saved whole, its site changed and its first value.
bool SaveRecordTwo() {
    SampleHeader header;
    if (!GetHeader(2, header)) return false;
    header.SITE = "changed";
    std::vector<ValueSlot> slots(static_cast<std::size_t>(Database().ValueSlotCount()), ValueSlot{0, 7.5f});
    return SaveRecord(2, header, slots);
}

// The database converted: WELLS of the old format, read as the opening reads it before it
// converts, in place of the open one.
void OpenOldWells(const TempFolder& tmp) {
    CloseDatabaseFile();
    ResetRecordsState();
    WriteFileBytes(tmp.file("WELLS.QX3"), OldDatabaseBytes({Dated("A", ""), Dated("B", "")}));
    WriteFileBytes(tmp.file("WELLS.MSK"), OldWellsTemplate());
    WriteFileBytes(tmp.file("WELLS.CFG"), "old settings");
    DatabaseState& db = Database();
    db.DatabasePath = tmp.file("WELLS.QX3");
    db.MaskPath = tmp.file("WELLS.MSK");
    ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
    ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
}

SchoellerListText NoSchoellerLists() {
    return {[](const std::vector<std::int32_t>&) { return std::string(); },
            [](const std::string&, int) { return std::vector<std::int32_t>(); }};
}

TEST_F(FailureInjectionSweep, EveryRewriteLeavesTheFolderAsItWasWhenAStepFails) {
    const std::string copy = tmp.file("COPY.QX3");
    const std::vector<Rewrite> rewrites = {
        {"compression", 1, [] { return CompressDatabase(); }},
        // A rewrite that would leave the file as it is is not made: each changes a setting first.
        {"settings file", 0,
         [] {
             Settings().CurrentSettings.SchoellerParamCount = 7;
             return WriteDatasetDefaults();
         }},
        {"settings records", 0,
         [] {
             Settings().CurrentGradient.Gradient = 45;
             return WriteNumdefaults();
         }},
        {"the copy made at opening", 0,
         [] {
             CloseDatabaseFile();
             return LoadDatabase() == LoadResult::Loaded;
         }},
        {"save as", 0, [copy] { return SaveDatabaseAs(copy); }},
        {"new database from a template", 0,
         [this] {
             Database().NewDatabasePath = tmp.file("NEW.QX3");
             return CreateDatabase({false, tmp.file("YANG.MSK")}) == CreateResult::Created;
         }},
        {"template from the editor", 0,
         [this] {
             DatabaseState& db = Database();
             db.NewDatabasePath = tmp.file("NEW.QX3");
             db.NewTemplatePath = tmp.file("NEW.MSK");
             db.MaskParameters = EditedTemplate();
             return CreateDatabaseFromTemplateEditor();
         }},
        {"selection file", 0,
         [this] {
             SaveSelectionProc(tmp.file("YANG.SEL"));
             return ui->messages.empty();
         }},
        {"spreadsheet settings", 0,
         [this] { return WriteSheetSettingsFile(tmp.file("DEFAULT.RPT"), DefaultSheetSettings(1, 1)); }},
        {"ASCII export", 0, [this] { return WriteAsciiExport(tmp.file("EXPORT.TXT")); }},
        {"graph file", 0,
         [this] { return SaveGraphFile(tmp.file("YANG.GRF"), "YANG.QX3", graphTables(), {}, NoSchoellerLists()); }},
        {"map views", 0, [] { return SaveMapFile(); }},
        {"preferences rebuild",
         0,
         [] {
             return RebuildDatabase(RenamedTemplate(), {{"SITE", 12}, {"Calcium", 8}});
         },
         {},
         false,
         true},
        {"template from the preferences", 0,
         [] {
             PreferencesForm form = PreferencesForm::Load();
             form.Columns.Row = 3;
             return form.Columns.Drop({"Cl"}) && form.Save();
         }},
        {"conversion", 0, [] { return ConvertDatabase() == ConversionResult::Converted; },
         [this] { OpenOldWells(tmp); }},
        {"PHREEQC block appended", 0, [this] { return AppendInputBlock(tmp.file("RUN.IN"), "SOLUTION 2\nEND\n"); },
         [this] { WriteFileBytes(tmp.file("RUN.IN"), "SOLUTION 1\r\nEND\r\n"); }},
        {"PHREEQC input saved as", 0,
         [this] {
             PhreeqcBuilder builder;
             if (!builder.SetInputfile(tmp.file("RUN.IN"))) return false;
             ui->files = {tmp.file("COPY.IN")};
             return builder.FileSaveAs();
         },
         [this] {
             WriteFileBytes(tmp.file("RUN.IN"), "SOLUTION 1\nEND\n");
             WriteFileBytes(tmp.file("COPY.IN"), "old copy");
         }},
        {"PHREEQC input cleared", 1,
         [this] {
             PhreeqcBuilder builder;
             return builder.SetInputfile(tmp.file("RUN.IN")) && builder.Clear();
         },
         [this] { WriteFileBytes(tmp.file("RUN.IN"), "SOLUTION 1\nEND\n"); }},
        {"PHREEQC results saved",
         0,
         [] {
             const NewSampleTexts texts{"NEW", "SITE", "LOCATION", "from PHREEQC"};
             return SaveResults(ResultsForFourRows(), &texts, 45000).Saved;
         },
         {},
         true},
    };
    const std::vector<Rewrite> inPlace = {
        {"record saved", 0, [] { return SaveRecordTwo(); }, {}, true},
        {"ASCII import over existing records", 1, [] { return ImportOverRecordsOneAndTwo(); }, {}, true, false, 2},
    };
    for (const FailedWrite how : {FailedWrite::BeforeFirstByte, FailedWrite::Short}) {
        SCOPED_TRACE(how == FailedWrite::Short ? "short writes" : "writes failing before their first byte");
        SetFailedWrite(how);
        for (const Rewrite& rewrite : rewrites) Sweep(rewrite);
        for (const Rewrite& rewrite : inPlace) Sweep(rewrite);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace tembrel
