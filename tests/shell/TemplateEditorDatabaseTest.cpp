// The template editor's "&Save && Quit" after Yes: the new database opens only once its files are
// written, and a failure leaves the open database open with every file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "LifecycleTestSupport.h"
#include "base/FileFaults.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateText.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "workspace/LoadDatabase.h"
#include "workspace/TemplateEditorForm.h"

namespace tembrel {
namespace {

using namespace testing;

std::map<std::string, std::string> folderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFileBytes(entry.path());
    return files;
}

MaskParameter entry(int group, const std::string& label, const std::string& name, float fmw, std::int16_t charge) {
    MaskParameter p;
    p.Group = static_cast<std::int16_t>(group);
    p.Label = label;
    p.Name = name;
    p.FMW = fmw;
    p.Charge = charge;
    p.Reference = "WHO 2017";
    p.Format = "Auto";
    return p;
}

class TemplateEditorDatabaseTest : public LifecycleFixture {
protected:
    void SetUp() override {
        LifecycleFixture::SetUp();
        path = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        SetDatabaseOpen(true);
        ui->messages.clear();
    }
    void TearDown() override {
        SetFileFaultHook({});
        LifecycleFixture::TearDown();
    }
    // What the editor holds when the user presses "&Save && Quit", for a database named name.
    void edited(const std::string& name) {
        DatabaseState& db = Database();
        db.NewDatabasePath = tmp.file(name + ".QX3");
        db.NewTemplatePath = tmp.file(name + ".MSK");
        db.MaskParameters = {entry(0, "Site", "SITE", UnsetNumber, -999), entry(1, "pH", "PH", UnsetNumber, -999),
                             entry(2, "Sodium", "Na", 22.98977f, 1), entry(3, "Chloride", "Cl", 35.453f, 1),
                             entry(5, "My own", "MINE", 12.5f, -999)};
        mask = db.MaskParameters;
    }
    std::string path;
    std::vector<MaskParameter> mask;
};

TEST_F(TemplateEditorDatabaseTest, TheNewEmptyDatabaseOpensWithItsTemplateAndDefaultSettings) {
    WriteFileBytes(tmp.file("NEW.CFG"), "settings of another database");
    const std::string yangData = ReadFileBytes(path), yangMask = ReadFileBytes(tmp.file("YANG.MSK"));
    edited("NEW");
    ASSERT_TRUE(CreateDatabaseFromTemplateEditor());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(Database().DatabasePath, tmp.file("NEW.QX3"));
    EXPECT_TRUE(Database().DatabaseFile.IsOpen());
    EXPECT_TRUE(Shell().DatabaseOpen);
    EXPECT_EQ(Records().RecordTable.Count(), 0);
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.QX3")), "");
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.CFG.BAK")), "settings of another database");
    EXPECT_EQ(ReadFileBytes(tmp.file("NEW.CFG")).size(), 17544u);
    // The template reads back to what was edited, and writes again to the same bytes.
    const std::string written = ReadFileBytes(tmp.file("NEW.MSK"));
    TemplateParse read = ParseTemplate(written, TemplateReading::Whole);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.contents.Parameters, mask);
    EXPECT_EQ(read.contents.Columns, DatabaseState::DefaultRecListColumns());
    Database().MaskParameters = read.contents.Parameters;
    EXPECT_EQ(NewTemplateText(), written);
    // The database left is untouched.
    EXPECT_EQ(ReadFileBytes(path), yangData);
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.MSK")), yangMask);
}

TEST_F(TemplateEditorDatabaseTest, AFailedWriteLeavesTheOpenDatabaseOpenAndEveryFileAsItWas) {
    for (const char* failing : {"NEW.MSK", "NEW.QX3"}) {
        SCOPED_TRACE(failing);
        edited("NEW");
        const auto before = folderBytes(tmp.path().string());
        const std::string target = tmp.file(failing);
        SetFileFaultHook([target](FileStep step, const std::string& p) -> std::optional<std::string> {
            if (step == FileStep::Rename && p == target) return "injected failure";
            return std::nullopt;
        });
        ui->messages.clear();
        EXPECT_FALSE(CreateDatabaseFromTemplateEditor());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("injected failure"), std::string::npos);
        EXPECT_EQ(folderBytes(tmp.path().string()), before);
        EXPECT_EQ(Database().DatabasePath, path);
        EXPECT_TRUE(Database().DatabaseFile.IsOpen());
        EXPECT_TRUE(Shell().DatabaseOpen);
        EXPECT_EQ(Records().RecordTable.Count(), 12);
        EXPECT_EQ(Database().MaskParameters, mask);  // the editor keeps its work
    }
}

TEST_F(TemplateEditorDatabaseTest, ANewDatabaseInPlaceOfTheOpenOneClosesItFirst) {
    const std::string settings = ReadFileBytes(tmp.file("YANG.CFG"));
    edited("YANG");
    ASSERT_TRUE(CreateDatabaseFromTemplateEditor());
    EXPECT_EQ(Database().DatabasePath, path);
    EXPECT_EQ(Records().RecordTable.Count(), 0);
    EXPECT_EQ(ReadFileBytes(path), "");
    // The closed database's settings, as it wrote them on closing, are kept beside the new ones.
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG.BAK")).size(), settings.size());
    EXPECT_EQ(ReadFileBytes(tmp.file("YANG.CFG")).size(), 17544u);
    EXPECT_EQ(ParseTemplate(ReadFileBytes(tmp.file("YANG.MSK")), TemplateReading::Whole).contents.Parameters, mask);
}

}  // namespace
}  // namespace tembrel
