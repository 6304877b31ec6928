// Rebuilding the open database under a changed template: where each value comes from, and a
// failure at every step leaving every file as it was, the old database open, one message and no
// temporary file.
#include "workspace/RebuildDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "StoredValues.h"
#include "base/FileFaults.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/TemplateEditing.h"
#include "database/TemplateFile.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

class RebuildDatabaseTest : public LifecycleFixture {
protected:
    void TearDown() override {
        SetFileFaultHook({});
        LifecycleFixture::TearDown();
    }
    void open(int records) {
        path = BuildSampleDatabase(tmp, "YANG", YangDataset(), records);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        // Settings of the user's own, and the default spreadsheet settings of the folder.
        Settings().CurrentSettings.SchoellerParamCount = 7;
        ASSERT_TRUE(WriteDatasetDefaults());
        tmp.write("DEFAULT.RPT", "sheet");
        ui->messages.clear();
    }
    // The open template as the preferences load it: each entry with its code.
    static std::vector<MaskParameter> loadedEntries() {
        EXPECT_TRUE(LoadMaskFile(Database().MaskPath));
        std::vector<MaskParameter> entries = Database().MaskParameters;
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Origin = static_cast<int>(i) + 1;
        return entries;
    }
    static MaskParameter& named(std::vector<MaskParameter>& entries, std::string_view name) {
        return entries[static_cast<std::size_t>(*FindShortName(entries, name))];
    }
    std::string path;
};

// An entry taken from the available parameters takes the values of the open template's parameter
// of its name, unless a loaded entry (renamed) still takes them; a new one starts empty.
TEST_F(RebuildDatabaseTest, ValuesFollowTheEntriesOriginAndOnlyUnclaimedNames) {
    open(5);
    const StoredValues before = ReadStoredValues(path);
    std::vector<MaskParameter> entries = loadedEntries();
    MaskParameter dropped = named(entries, "Cl");
    named(entries, "Cl").Name = "Chloride";  // still takes Cl's values
    dropped.Name = "CL";
    dropped.Origin = OriginByName;  // Cl is claimed: stays empty
    entries.push_back(dropped);
    RemoveMaskParameter(entries, *FindShortName(entries, "F"));
    MaskParameter fluoride = dropped;
    fluoride.Name = "F";
    fluoride.Origin = OriginByName;  // F is free again: takes its values back
    entries.push_back(fluoride);
    MaskParameter own = fluoride;
    own.Name = "Br";
    own.Origin = 0;
    entries.push_back(own);

    ASSERT_TRUE(RebuildDatabase(entries, {{"SITE", 12}, {"Chloride", 8}, {"WTYPE", 5}}));
    EXPECT_TRUE(ui->messages.empty()) << ui->messages[0].text;
    const StoredValues after = ReadStoredValues(path);
    const std::vector<std::string> missing(before.Headers.size(), MissingSlotBytes);
    EXPECT_EQ(after.Slots.at("CHLORIDE"), before.Slots.at("CL"));
    EXPECT_EQ(after.Slots.at("CL"), missing);
    EXPECT_EQ(after.Slots.at("F"), before.Slots.at("F"));
    EXPECT_EQ(after.Slots.at("BR"), missing);
    // Header 1-9, general 10-12, cations 13-18, anions Chloride 19 .. Br 24, then WTYPE after them.
    EXPECT_EQ(Database().RecListColumns, (std::vector<RecListColumn>{{1, 12}, {19, 8}, {25, 5}}));
    EXPECT_EQ(Database().Parameters[19].Name, "Chloride");
    EXPECT_TRUE(DatabaseWritable());
    EXPECT_FALSE(tmp.exists("DEFAULT.RPT"));
}

// A failure at each step: the temporary template, the copy half-way, the settings, each
// replacement, and the new files read back. Every file of the folder stays byte for byte, the
// old database is open and reads as before, one message names the failure, no file is left over.
TEST_F(RebuildDatabaseTest, AFailureAtAnyStepLeavesEverythingAsItWas) {
    open(600);
    const DatabaseState& db = Database();
    const std::string mask = db.MaskPath, settings = db.SettingsPath, database = db.DatabasePath;
    struct Case {
        const char* step;
        std::function<std::optional<std::string>(FileStep, const std::string&, int&)> fault;
        const char* says;
    };
    // The call-th step of this kind on target, or on any temporary file of target when it ends in
    // ".tmp-".
    auto at = [](FileStep wanted, std::string target, int call = 1) {
        return [=](FileStep step, const std::string& p, int& calls) -> std::optional<std::string> {
            const bool temporary = target.ends_with(".tmp-");
            const bool hit = temporary ? p.rfind(target, 0) == 0 : p == target;
            if (step == wanted && hit && ++calls == call) return std::string("disk full");
            return std::nullopt;
        };
    };
    const Case cases[] = {
        {"the temporary template", at(FileStep::Write, mask), "disk full"},
        {"the copy half-way", at(FileStep::Write, database + ".tmp-", 2), "disk full"},
        {"the copy's flush", at(FileStep::Sync, database + ".tmp-"), "disk full"},
        {"the settings copy", at(FileStep::Write, settings + ".BAK"), "disk full"},
        {"the new settings", at(FileStep::Write, settings), "disk full"},
        {"a flush before the replacement", at(FileStep::Sync, database), "disk full"},
        {"replacing the settings copy", at(FileStep::Rename, settings + ".BAK"), "disk full"},
        {"replacing the settings", at(FileStep::Rename, settings), "disk full"},
        {"replacing the template", at(FileStep::Rename, mask), "disk full"},
        {"replacing the database", at(FileStep::Rename, database), "disk full"},
        {"reading the new files back",
         [&](FileStep step, const std::string& p, int&) -> std::optional<std::string> {
             // The template, already replaced, is spoilt before the database takes its name.
             if (step == FileStep::Rename && p == database) WriteFileBytes(mask, "VERSION 3.7\r\n");
             return std::nullopt;
         },
         "does not read back"},
    };
    const auto files = FolderFiles(tmp.path());
    const int ca = Parindex(std::string_view("Ca"));
    const float value = Element(600, ca);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<MaskParameter> entries = loadedEntries();
        named(entries, "Ca").Name = "Calcium";
        SwapMaskParams(entries, *FindShortName(entries, "Mg"), *FindShortName(entries, "Calcium"));
        ui->messages.clear();
        int calls = 0;
        SetFileFaultHook([&](FileStep step, const std::string& p) { return c.fault(step, p, calls); });
        EXPECT_FALSE(RebuildDatabase(entries, {{"SITE", 12}, {"Calcium", 8}}));
        SetFileFaultHook({});
        EXPECT_EQ(FolderFiles(tmp.path()), files);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("could not be rebuilt"), std::string::npos) << ui->messages[0].text;
        EXPECT_NE(ui->messages[0].text.find(c.says), std::string::npos) << ui->messages[0].text;
        EXPECT_EQ(db.DatabasePath, database);
        EXPECT_TRUE(DatabaseWritable());
        EXPECT_EQ(Parindex(std::string_view("Calcium")), 0);
        EXPECT_EQ(Element(600, ca), value);
        EXPECT_EQ(Settings().CurrentSettings.SchoellerParamCount, 7);
    }
}

TEST_F(RebuildDatabaseTest, AReadOnlyDatabaseIsRefusedBeforeAnythingStarts) {
    open(3);
    const std::vector<MaskParameter> entries = loadedEntries();
    MakeDatabaseReadOnly("it is in use by another program");
    const auto files = FolderFiles(tmp.path());
    EXPECT_FALSE(RebuildDatabase(entries, {}));
    EXPECT_EQ(FolderFiles(tmp.path()), files);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("it is in use by another program"), std::string::npos);
    EXPECT_TRUE(CallsStartingWith("close graph").empty());
}

}  // namespace
}  // namespace tembrel
