// Every whole-file rewrite meets a full or failing disk at each of its file steps in turn: the
// first step fails, then the second, and so on, until a run gets through without reaching the
// failing one. After a failed run every file of the folder is as it was (no temporary file left),
// the user got one message, and the open database reads as before; the run that gets through
// leaves the files a run without failures leaves.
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
#include "base/FileFaults.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "graph/GraphFile.h"
#include "graph/GraphTables.h"
#include "records/AsciiExport.h"
#include "records/ListBox.h"
#include "records/SelectionFile.h"
#include "records/SheetSettingsFile.h"
#include "shell/FileCommands.h"
#include "shell/MapViews.h"
#include "shell/ShellState.h"
#include "workspace/CompressDatabase.h"
#include "workspace/CreateDatabase.h"
#include "workspace/LoadDatabase.h"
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

// The states and groups of the record table and a hash of every record's bytes as the open file
// gives them.
std::vector<std::string> DatabaseNow() {
    std::vector<std::string> out;
    const RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n) {
        const std::size_t length = static_cast<std::size_t>(Database().RecordLength());
        std::string record(length, '\0');
        record.resize(Database().DatabaseFile.Read(static_cast<std::uint64_t>(n - 1) * length, record.data(), length));
        out.push_back(std::to_string(table[n].ListState) + "/" + std::to_string(table[n].GroupNumber) + "/" +
                      std::to_string(std::hash<std::string>()(record)));
    }
    return out;
}

struct Rewrite {
    const char* name;
    int questions;              // messages that ask before the work starts
    std::function<bool()> run;  // true when the rewrite reports success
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
        LifecycleFixture::TearDown();
    }
    // The folder as it was at the start, the database opened again from it.
    void Again() {
        CloseDatabaseFile();
        PutFolderBack(tmp.path(), start);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        Records().RecordTable[3].ListState = list_state::Deleted;
        Records().RecordTable[5].ListState = list_state::Selected;
        ui->messages.clear();
        ui->answers.clear();
    }
    void Sweep(const Rewrite& rewrite) {
        SCOPED_TRACE(rewrite.name);
        Again();
        ui->answers = {vbYes};
        ASSERT_TRUE(rewrite.run());
        const FolderBytes done = FolderNow(tmp.path());
        for (int k = 1;; ++k) {
            SCOPED_TRACE("failing step " + std::to_string(k));
            Again();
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
            EXPECT_EQ(Differences(before, FolderNow(tmp.path())), std::vector<std::string>());
            EXPECT_EQ(ui->messages.size(), static_cast<std::size_t>(rewrite.questions) + 1);
            EXPECT_EQ(DatabaseNow(), database);
            if (HasFailure()) return;
        }
    }
    std::string path;
    FolderBytes start;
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

SchoellerListText NoSchoellerLists() {
    return {[](const std::vector<std::int32_t>&) { return std::string(); },
            [](const std::string&, int) { return std::vector<std::int32_t>(); }};
}

TEST_F(FailureInjectionSweep, EveryRewriteLeavesTheFolderAsItWasWhenAStepFails) {
    const std::string copy = tmp.file("COPY.QX3");
    const std::vector<Rewrite> rewrites = {
        {"compression", 1, [] { return CompressDatabase(); }},
        {"settings file", 0, [] { return WriteDatasetDefaults(); }},
        {"settings records", 0, [] { return WriteNumdefaults(); }},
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
    };
    for (const Rewrite& rewrite : rewrites) Sweep(rewrite);
}

}  // namespace
}  // namespace tembrel
