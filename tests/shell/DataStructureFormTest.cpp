// The tab "Data Structure" of the preferences without a screen: the checks of "Apply", "+", "-",
// the moves and the drop from the available parameters, and "Save" with the structure changed,
// which rebuilds the database under the new template.
#include "shell/DataStructureForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "StoredValues.h"
#include "base/ByteCodec.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/TemplateEditing.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/PreferencesForm.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

class DataStructureFormTest : public LifecycleFixture {
protected:
    void SetUp() override {
        LifecycleFixture::SetUp();
        path = BuildSampleDatabase(tmp, "YANG", YangDataset(), 12);
        open();
    }
    void open() {
        Database().DatabasePath = path;
        ASSERT_EQ(LoadDatabase(), LoadResult::Loaded);
        SetDatabaseOpen(true);
        ui->messages.clear();
    }
    // The form on group g with line `line` selected.
    static PreferencesForm formOn(int g, int line = 0) {
        PreferencesForm form = PreferencesForm::Load();
        form.Structure.ChooseGroup(g);
        form.Structure.Click(line);
        return form;
    }
    static int lineOf(const PreferencesForm& form, std::string_view name) {
        const std::vector<std::string> lines = form.Structure.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }
    std::map<std::string, std::string> files() const { return FolderFiles(tmp.path()); }
    std::string path;
};

// Each group's rules, and the first message that applies, in the order the checks run; a
// refused "Apply" leaves the working copy exactly as it was.
TEST_F(DataStructureFormTest, ApplyGivesTheFirstMessageThatAppliesAndARefusalChangesNothing) {
    struct Case {
        int group;
        const char* label;
        const char* name;
        const char* fmw;
        const char* charge;
        const char* format;
        const char* message;  // "" when it is applied
    };
    const Case cases[] = {
        {group::General, "Temperature", "TEMP", "", "", "0.0", ""},
        {group::General, "Temperature", "TEMP", "", "", "", "Parameter data incomplete"},
        {group::General, "Temperature", "TEMP", "18", "", "0.0", "Parameter data incomplete"},
        {group::General, "", "TEMP", "", "", "0.0", "Parameter data incomplete"},
        {group::Cations, "Lithium", "Li", "6,94", "1", "Auto", ""},
        {group::Cations, "Lithium", "Li", "6.94", "0", "Auto", "Parameter data incomplete"},
        {group::Cations, "Lithium", "Li", "", "1", "Auto", "Parameter data incomplete"},
        {group::Anions, "Chloride", "CL ", "35.45", "1", "Auto", "Parameter CL  is already in use"},
        {group::Uncharged, "Silica", "SIO2", "60.08", "2", "Auto", "Parameter data incomplete"},
        {group::Uncharged, "Silica", "SIO2", "60.08", "1", "Auto", ""},
        {group::Varia, "Boron", "B", "", "", "Auto", ""},
        {group::PhreeqcDescription, "#pe", "pe", "", "", "Auto", ""},
        {group::PhreeqcDescription, "pe", "pe", "", "", "Auto", "PHREEQC Parameter labels are preceeded by a #"},
        {group::PhreeqcDescription, "#pe", "pe", "", "", "", "Parameter data incomplete"},
        {group::PhreeqcMinerals, "#Calcite_si", "Calcite", "", "", "Auto", ""},
        {group::PhreeqcMinerals, "Calcite", "#Calcite_si", "", "", "Auto", ""},
        {group::PhreeqcMinerals, "#Calcite", "Calcite", "", "", "Auto", "PHREEQC mineral format: #mineral_SI"},
        {group::PhreeqcMinerals, "#Calcite", "Mg", "", "", "Auto", "Parameter Mg is already in use"},
        {group::PhreeqcActivities, "Ca+2", "#Ca+2_la", "", "", "Auto", ""},
        {group::PhreeqcActivities, "#Ca+2_la", "Ca+2", "", "", "Auto", "PHREEQC activity format: #element_la"},
    };
    std::optional<ScopedLocale> comma{std::in_place, LocaleSettings{.decimalSeparator = ','}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ParameterGroupNames[static_cast<std::size_t>(c.group)]) + " " + c.label + " " +
                     c.name);
        PreferencesForm form = formOn(c.group);
        form.Structure.New();
        ui->messages.clear();
        const std::vector<MaskParameter> before = Database().MaskParameters;
        DataStructureForm& s = form.Structure;
        s.Fields.Label = c.label;
        s.Fields.Name = c.name;
        s.Fields.FMW = c.fmw;
        s.Fields.Charge = c.charge;
        s.Fields.Format = c.format;
        const bool applied = form.ApplyParameter();
        EXPECT_EQ(applied, std::string(c.message).empty());
        if (applied) {
            EXPECT_TRUE(ui->messages.empty());
            const MaskParameter& entry = Database().MaskParameters.back();
            EXPECT_EQ(entry.Name, c.name);
            EXPECT_EQ(s.Lines().back(), c.name);
            EXPECT_TRUE(s.NewEnabled);
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, c.message);
            EXPECT_EQ(ui->messages[0].style & mb::Critical, mb::Critical);
            EXPECT_EQ(Database().MaskParameters, before);
        }
    }
    comma.reset();
    // The applied numbers: the weight as typed, the charge rounded, empty boxes unset.
    PreferencesForm form = formOn(group::Cations);
    form.Structure.New();
    form.Structure.Fields = {"Lithium", "Li", "6.94", "1.4", "10", "", "", "0.5", "Li-7\r\nsee below", "0.00"};
    ASSERT_TRUE(form.ApplyParameter());
    const MaskParameter& li = Database().MaskParameters.back();
    EXPECT_EQ(li.FMW, 6.94f);
    EXPECT_EQ(li.Charge, 1);
    EXPECT_EQ(li.RecommendedUpper, 10.0f);
    EXPECT_EQ(li.RecommendedLower, UnsetNumber);
    EXPECT_EQ(li.ToleratedLower, 0.5f);
    EXPECT_EQ(li.Reference, "Li-7 see below");
    EXPECT_EQ(li.Format, "0.00");
}

// What a template file cannot hold, and numbers that cannot be read, are refused with a message
// saying what, and the entry stays as it was.
TEST_F(DataStructureFormTest, ApplyRefusesTextsATemplateCannotHoldAndUnreadableNumbers) {
    struct Case {
        const char* label;
        const char* name;
        const char* limit;
        const char* says;
    };
    const Case cases[] = {
        {"Calcium\tion", "Ca", "", "a TAB"},         {"Calcium", "C\"a", "", "a double quote"},
        {"Calcium\nion", "Ca", "", "a line feed"},   {"Ca #END", "Ca", "", "#END"},
        {"Calcium", "Ca", "ten", "is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        PreferencesForm form = formOn(group::Cations);
        const std::vector<MaskParameter> before = Database().MaskParameters;
        ui->messages.clear();
        form.Structure.Fields.Label = c.label;
        form.Structure.Fields.Name = c.name;
        form.Structure.Fields.ToleratedUpper = c.limit;
        EXPECT_FALSE(form.ApplyParameter());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find(c.says), std::string::npos) << ui->messages[0].text;
        EXPECT_EQ(Database().MaskParameters, before);
    }
}

// "+": not in "Header Info"; the group's defaults elsewhere, a charge of 1 for an uncharged
// compound, which then passes as it is; one "#NEW" at a time; no 198th parameter.
TEST_F(DataStructureFormTest, NewParametersStartFromTheirGroupsDefaults) {
    PreferencesForm header = formOn(group::Header);
    const std::size_t count = Database().MaskParameters.size();
    EXPECT_FALSE(header.Structure.NewEnabled);
    header.Structure.New();
    EXPECT_EQ(Database().MaskParameters.size(), count);
    EXPECT_FALSE(header.Structure.Changed);

    PreferencesForm form = formOn(group::Uncharged);
    form.Structure.New();
    ASSERT_EQ(Database().MaskParameters.size(), count + 1);
    const MaskParameter entry = Database().MaskParameters.back();
    EXPECT_EQ(entry.Label, "#NEW");
    EXPECT_EQ(entry.Name, "#NEW");
    EXPECT_EQ(entry.Charge, 1);
    EXPECT_EQ(entry.FMW, UnsetNumber);
    EXPECT_EQ(entry.ToleratedUpper, UnsetNumber);
    EXPECT_EQ(entry.Format, "Auto");
    EXPECT_EQ(entry.Origin, 0);
    EXPECT_EQ(form.Structure.Lines().back(), "#NEW");
    EXPECT_TRUE(form.Structure.Changed);
    EXPECT_FALSE(form.Structure.NewEnabled);
    form.Structure.Fields.Label = "Silica";
    form.Structure.Fields.Name = "SIO2";
    form.Structure.Fields.FMW = "60.08";
    EXPECT_TRUE(form.ApplyParameter());

    PreferencesForm cations = formOn(group::Cations);
    cations.Structure.New();
    cations.Structure.Click(0);
    ui->messages.clear();
    cations.Structure.New();
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Parameter #NEW is already in use"});

    PreferencesForm full = formOn(group::Varia);
    while (Database().MaskParameters.size() < 197) {
        MaskParameter filler = entry;
        filler.Label = filler.Name = "P" + std::to_string(Database().MaskParameters.size());
        Database().MaskParameters.push_back(filler);
    }
    ui->messages.clear();
    full.Structure.New();
    EXPECT_EQ(Database().MaskParameters.size(), 197u);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("at most 197"), std::string::npos);
}

// Lines in MaskParameters order; up and down within the group; "-" removes the entry and every
// column row that names it, wherever it stands; each sets the flag.
TEST_F(DataStructureFormTest, MovesAndRemovalsChangeTheGroupAndTheColumns) {
    PreferencesForm form = formOn(group::Cations);
    EXPECT_EQ(form.Structure.Lines(), (std::vector<std::string>{"Ca", "Mg", "K", "Na", "Fe", "NH4"}));
    EXPECT_TRUE(form.Structure.WeightEnabled());
    EXPECT_TRUE(form.Structure.ChargeEnabled());
    form.Structure.Move(-1);
    EXPECT_FALSE(form.Structure.Changed);
    form.Structure.Move(+1);
    EXPECT_EQ(form.Structure.Lines(), (std::vector<std::string>{"Mg", "Ca", "K", "Na", "Fe", "NH4"}));
    EXPECT_EQ(form.Structure.Selected(), 1);
    EXPECT_EQ(form.Structure.Fields.Name, "Ca");
    EXPECT_TRUE(form.Structure.Changed);

    form.Columns.Rows = {{"Ca", "8"}, {"SITE", "12"}, {"Mg", "8"}, {"CA", "6"}, {"", ""}};
    form.RemoveParameter();
    EXPECT_EQ(form.Structure.Lines(), (std::vector<std::string>{"Mg", "K", "Na", "Fe", "NH4"}));
    EXPECT_EQ(form.Structure.Fields.Name, "K");
    ASSERT_EQ(form.Columns.Rows.size(), 5u);
    EXPECT_EQ(form.Columns.Rows[0].Name, "SITE");
    EXPECT_EQ(form.Columns.Rows[1].Name, "Mg");
    EXPECT_EQ(form.Columns.Rows[2].Name, "");
    EXPECT_FALSE(form.Columns.SetCell(0, ColumnGrid::Name, "Ca"));  // no longer offered

    PreferencesForm general = formOn(group::General);
    EXPECT_TRUE(general.Structure.EditEnabled());
    EXPECT_FALSE(general.Structure.WeightEnabled());
    general.Structure.Click(2);
    general.RemoveParameter();  // the last line: nothing is selected after it
    EXPECT_EQ(general.Structure.Selected(), -1);
    EXPECT_EQ(general.Structure.Lines(), (std::vector<std::string>{"X", "Y"}));
}

// A drop from the available parameters: a blank label is ignored, another group or a name in use
// are refused with their messages; a good one comes last in the group with the format "Auto".
TEST_F(DataStructureFormTest, ADropTakesOnlyANewParameterOfTheGroupShown) {
    PreferencesForm form = formOn(group::Anions);
    const std::vector<MaskParameter> before = Database().MaskParameters;
    const ParameterFields nitrate{"Nitrate", "NO3", "62,004", "1", "50", "", "", "", "", ""};
    ParameterFields blankLabel = nitrate;
    blankLabel.Label = " ";
    ParameterFields chloride = nitrate;
    chloride.Name = "cl";
    EXPECT_FALSE(form.DropParameter(blankLabel, group::Anions));
    EXPECT_FALSE(form.DropParameter(nitrate, group::Cations));
    EXPECT_FALSE(form.DropParameter(chloride, group::Anions));
    EXPECT_EQ(ui->texts(),
              (std::vector<std::string>{"NO3 does not belong to group Anions", "Parameter cl is already in use"}));
    EXPECT_EQ(Database().MaskParameters, before);
    EXPECT_FALSE(form.Structure.Changed);

    {
        ScopedLocale comma(LocaleSettings{.decimalSeparator = ','});
        EXPECT_TRUE(form.DropParameter(nitrate, group::Anions));
    }
    EXPECT_EQ(form.Structure.Lines().back(), "NO3");
    EXPECT_EQ(form.Structure.Fields.Name, "NO3");
    const MaskParameter& entry = Database().MaskParameters.back();
    EXPECT_EQ(entry.FMW, 62.004f);
    EXPECT_EQ(entry.RecommendedUpper, 50.0f);
    EXPECT_EQ(entry.Format, "Auto");
    EXPECT_EQ(entry.Origin, OriginByName);
    EXPECT_TRUE(form.Structure.Changed);
    EXPECT_TRUE(form.Columns.SetCell(0, ColumnGrid::Name, "no3"));
}

TEST_F(DataStructureFormTest, CalculateWeighsTheShortNameAsAFormula) {
    PreferencesForm form = formOn(group::Anions);
    form.Structure.Fields.Name = " SO4 ";
    form.Structure.Calculate();
    EXPECT_NEAR(FieldNumber(form.Structure.Fields.FMW), 96.06, 0.01);
    EXPECT_TRUE(ui->messages.empty());
    // What is no formula leaves the box as it was, with a word.
    const std::string weight = form.Structure.Fields.FMW;
    form.Structure.Fields.Name = "Sulphate";
    form.Structure.Calculate();
    EXPECT_EQ(form.Structure.Fields.FMW, weight);
    EXPECT_EQ(ui->messages.size(), 1u);
}

// No: nothing of the structure is written and the next Save asks again.
TEST_F(DataStructureFormTest, SaveAnsweredNoWritesNothingAndAsksAgain) {
    PreferencesForm form = formOn(group::Cations);
    form.Structure.Move(+1);
    const auto before = files();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ui->messages.clear();
        ui->answers.push_back(vbNo);
        form.Save();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text,
                  "The Database structure has been modified. You have to reorganize your data.\n"
                  "This will initialize all vbdefault settings for this database. \n"
                  "Plot configurations (grf files) that have been saved with the former database\n"
                  "structure might become unusuable\nDo you want to continue ?");
        EXPECT_EQ(ui->messages[0].style, mb::YesNo + mb::Exclamation);
        EXPECT_EQ(files(), before);
        EXPECT_TRUE(form.Structure.Changed);
    }
}

// As a new user would: a parameter dropped in, one made with "+", one renamed, one moved, one
// removed, then Save and Yes. Every value stays with its parameter, deleted records stay deleted
// under their numbers, the record-list columns show the same parameters, and reopening shows the
// new structure.
TEST_F(DataStructureFormTest, TheRebuildKeepsEveryValueWithItsParameter) {
    {
        // Record 3 deleted, the record list showing four columns, a setting of the user's own.
        CloseDatabase();
        std::string bytes = ReadFileBytes(path);
        PutInteger(bytes, static_cast<std::size_t>(2 * RecordLengthOf(YangDataset()) + 266), -999);
        WriteFileBytes(path, bytes);
        open();
        PreferencesForm form = PreferencesForm::Load();
        form.Columns.Rows = {{"SITE", "12"}, {"Ca", "8"}, {"Mg", "8"}, {"HCO3", "8"}, {"", ""}};
        form.Leave(PrefBox::SchoellerParNo, "7");
        ASSERT_TRUE(form.Save());
    }
    tmp.write("default.rpt", "sheet");
    tmp.write("MINE.RPT", "sheet");
    const StoredValues before = ReadStoredValues(path);
    const std::string oldSettings = tmp.read("YANG.CFG");

    PreferencesForm form = formOn(group::Anions);
    ASSERT_TRUE(form.DropParameter({"Nitrate", "NO3", "62.004", "1", "", "", "", "", "", ""}, group::Anions));
    form.Structure.ChooseGroup(group::Varia);
    form.Structure.New();
    form.Structure.Fields.Label = "Boron";
    form.Structure.Fields.Name = "B";
    ASSERT_TRUE(form.ApplyParameter());
    form.Structure.ChooseGroup(group::Cations);
    form.Structure.Fields.Label = "Calcium";
    form.Structure.Fields.Name = "Calcium";
    ASSERT_TRUE(form.ApplyParameter());
    form.Structure.Click(lineOf(form, "Mg"));
    form.Structure.Move(-1);
    form.Structure.Click(lineOf(form, "K"));
    form.RemoveParameter();
    ui->messages.clear();
    ui->answers.push_back(vbYes);
    ASSERT_TRUE(form.Save());
    ASSERT_EQ(ui->messages.size(), 1u) << ui->messages.back().text;  // the question alone

    const StoredValues after = ReadStoredValues(path);
    EXPECT_EQ(after.Names, (std::vector<std::string>{"X", "Y", "PH", "MG", "CALCIUM", "NA", "FE", "NH4", "CL", "SO4",
                                                     "HCO3", "F", "NO3", "B"}));
    EXPECT_EQ(after.Headers, before.Headers);
    EXPECT_EQ(GetInteger(after.Headers[2], 266), -999);
    for (const char* kept : {"X", "Y", "PH", "MG", "NA", "FE", "NH4", "CL", "SO4", "HCO3", "F"})
        EXPECT_EQ(after.Slots.at(kept), before.Slots.at(kept)) << kept;
    EXPECT_EQ(after.Slots.at("CALCIUM"), before.Slots.at("CA"));
    for (const char* added : {"NO3", "B"})
        EXPECT_EQ(after.Slots.at(added), std::vector<std::string>(before.Headers.size(), MissingSlotBytes)) << added;

    // The columns, the settings made from the defaults with the old ones kept, the default
    // spreadsheet settings gone but the user's own, and nothing else left beside the database.
    std::vector<std::string> columns;
    for (const RecListColumn& c : Database().RecListColumns)
        columns.push_back(Database().Parameters[static_cast<std::size_t>(c.Code)].Name);
    EXPECT_EQ(columns, (std::vector<std::string>{"SITE", "Calcium", "Mg", "HCO3"}));
    EXPECT_EQ(Settings().CurrentSettings.SchoellerParamCount, 10);
    EXPECT_EQ(tmp.read("YANG.CFG.BAK"), oldSettings);
    EXPECT_FALSE(tmp.exists("default.rpt"));
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"MINE.RPT", "YANG.CFG", "YANG.CFG.BAK", "YANG.MSK", "YANG.QX3"}));

    // The dialog stays open on the new structure, the flag cleared, the values now at their codes.
    EXPECT_FALSE(form.Structure.Changed);
    EXPECT_EQ(form.Structure.Group(), group::Cations);
    EXPECT_EQ(form.Structure.Lines(), (std::vector<std::string>{"Mg", "Calcium", "Na", "Fe", "NH4"}));
    EXPECT_EQ(Database().MaskParameters[13].Origin, 14);

    CloseDatabase();
    open();
    EXPECT_EQ(ReadStoredValues(path).Names, after.Names);
    EXPECT_EQ(Database().Parameters[14].Name, "Calcium");
    EXPECT_EQ(Records().RecordTable[3].ListState, list_state::Deleted);
}

}  // namespace
}  // namespace tembrel
