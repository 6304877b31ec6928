// The preferences dialog without a screen: what each box takes, the geothermometer copies, the
// record-list column grid, and "Save" on a database the program wrote.
#include "shell/PreferencesForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LifecycleTestSupport.h"
#include "base/FileFaults.h"
#include "base/LocaleSettings.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/SettingsRecords.h"
#include "phreeqc/PhreeqcRun.h"
#include "platform/SettingsStore.h"
#include "records/ListLineText.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

class PreferencesFormTest : public LifecycleFixture {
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
    void reopen() {
        CloseDatabase();
        open();
    }
    std::string settingsBytes() const { return ReadFileBytes(tmp.file("YANG.CFG")); }
    std::string templateBytes() const { return ReadFileBytes(tmp.file("YANG.MSK")); }
    const cThermometer& thermometer(std::string_view name) const {
        const cThermometer* t = Chemistry().Thermometers.Item(name);
        EXPECT_NE(t, nullptr) << name;
        static const cThermometer none;
        return t ? *t : none;
    }
    int line(const PreferencesForm& form, std::string_view name) const {
        const std::vector<std::string> lines = form.ThermometerLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << name << " is not listed";
        return -1;
    }
    std::string path;
};

// A box keeps what it takes and gets its previous text back when it refuses; the settings and the
// selected geothermometer change at once, and only for a text taken.
TEST_F(PreferencesFormTest, EachBoxTakesWhatItAcceptsAndRestoresItsTextOtherwise) {
    WriteFileBytes(tmp.file("thermo.dat"), "");
    PreferencesForm form = PreferencesForm::Load();
    form.ClickThermometer(line(form, "Na/K FOUR79"));
    const auto surface = [] { return Settings().CurrentGradient.SurfaceTemperature; };
    const auto gradient = [] { return Settings().CurrentGradient.Gradient; };
    const auto t = [&] { return thermometer("Na/K FOUR79"); };
    struct Case {
        PrefBox box;
        const char* text;
        bool taken;
        std::function<bool()> changed;  // memory holds the taken value
    };
    const Case cases[] = {
        {PrefBox::T0, "0", false, [&] { return surface() == 10.0f; }},
        {PrefBox::T0, "50", false, [&] { return surface() == 10.0f; }},
        {PrefBox::T0, "warm", false, [&] { return surface() == 10.0f; }},
        {PrefBox::T0, "49.9", true, [&] { return surface() == 49.9f; }},
        {PrefBox::T0, "12 C", true, [&] { return surface() == 12.0f; }},  // its leading number
        {PrefBox::Gradient, "0", false, [&] { return gradient() == 33.3f; }},
        {PrefBox::Gradient, "500", false, [&] { return gradient() == 33.3f; }},
        {PrefBox::Gradient, "499", true, [&] { return gradient() == 499.0f; }},
        {PrefBox::ThermoX, "0", false, [&] { return t().mX == 1217.0f; }},
        {PrefBox::ThermoX, "1200.5", true, [&] { return t().mX == 1200.5f; }},
        {PrefBox::ThermoY, "-0.25", true, [&] { return t().mY == -0.25f; }},
        {PrefBox::ThermoPlus, "*", false, [&] { return t().mPlus == 1; }},
        {PrefBox::ThermoPlus, "-", true, [&] { return t().mPlus == -1; }},
        {PrefBox::ThermoN1, "3", false, [&] { return t().mN1 == 1.0f; }},
        {PrefBox::ThermoN2, "-3", false, [&] { return t().mN2 == 1.0f; }},
        {PrefBox::ThermoN1, "-2.5", true, [&] { return t().mN1 == -2.5f; }},
        {PrefBox::ThermoPar1, "UNOBTAINIUM", false, [&] { return t().mPar1 == "NA"; }},
        {PrefBox::ThermoPar1, " ca ", true, [&] { return t().mPar1 == "CA" && t().mPar1Ind > 0; }},
        {PrefBox::ThermoRange, "20-300", true, [&] { return t().mRange == "20-300"; }},
        {PrefBox::PhrThermoFile, "/nowhere/phreeqc.dat", false, [] { return PhreeqcDatabaseFile() != "/nowhere/phreeqc.dat"; }},
        {PrefBox::SchoellerParNo, "-1", false, [] { return true; }},
        {PrefBox::SchoellerParNo, "2.5", false, [] { return true; }},
        {PrefBox::SchoellerParNo, "50", true, [] { return true; }},
        {PrefBox::MWLa, "eight", false, [] { return Settings().CurrentIsotopeSettings.MWLa == 8.2f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const std::string before = form.Text(c.box);
        EXPECT_EQ(form.Leave(c.box, c.text), c.taken);
        EXPECT_EQ(form.Text(c.box), c.taken ? std::string(c.text) : before);
        EXPECT_TRUE(c.changed());
    }
    // A Schoeller count that no stored list could hold is refused with a word.
    ui->messages.clear();
    EXPECT_FALSE(form.Leave(PrefBox::SchoellerParNo, "51"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("At most 50"), std::string::npos);
    EXPECT_EQ(form.Text(PrefBox::SchoellerParNo), "50");
}

TEST_F(PreferencesFormTest, ANumberIsShownAndReadInTheSystemsFormUnderACommaLocale) {
    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    PreferencesForm form = PreferencesForm::Load();
    EXPECT_EQ(form.Text(PrefBox::Gradient), "33,3");
    EXPECT_EQ(form.Text(PrefBox::MWLa), "8,2");
    EXPECT_EQ(form.Text(PrefBox::DTempa), "0,3207");
    EXPECT_TRUE(form.Leave(PrefBox::T0, "12,5"));
    EXPECT_EQ(Settings().CurrentGradient.SurfaceTemperature, 12.5f);
    EXPECT_TRUE(form.Leave(PrefBox::T0, "13.5"));  // "." is taken too
    EXPECT_EQ(Settings().CurrentGradient.SurfaceTemperature, 13.5f);
}

// The short name of a geothermometer is its key: box 0 takes only a name no other one has.
TEST_F(PreferencesFormTest, AShortNameMustBeNewShortAndNotEmpty) {
    PreferencesForm form = PreferencesForm::Load();
    form.ClickThermometer(line(form, "Na/K TR76"));
    for (const char* refused : {"", "   ", "na/k four79", "A name too long"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(form.Leave(PrefBox::ThermoShortName, refused));
        EXPECT_EQ(form.Text(PrefBox::ThermoShortName), "Na/K TR76");
    }
    EXPECT_TRUE(form.Leave(PrefBox::ThermoShortName, "Na/K T&R"));
    EXPECT_EQ(form.ThermometerLines()[static_cast<std::size_t>(form.SelectedThermometer())], "Na/K T&R");
    EXPECT_EQ(Chemistry().Thermometers.Item("NA/K T&R")->mX, 856.0f);
    EXPECT_EQ(Chemistry().Thermometers.Item("Na/K TR76"), nullptr);
}

TEST_F(PreferencesFormTest, ACopyCountsItsEndingUpStaysWithinTwelveCharactersAndUnique) {
    struct Case {
        const char* source;
        const char* copy;
    };
    const Case cases[] = {
        {"Na/Li KA89", "Na/Li KA90"},
        {"Na-K-Ca", "Na-K-Ca01"},          // no numeric ending: "01" appended
        {"Na/Li Cl<10g", "Na/Li Cl<101"},  // twelve characters already: the name gives way
        {"SO4-H2O KUS7", "SO4-H2O KU01"},
    };
    for (const Case& c : cases) EXPECT_EQ(CopiedThermometerName(c.source), c.copy) << c.source;

    PreferencesForm form = PreferencesForm::Load();
    const int count = Chemistry().Thermometers.Count();
    for (const char* source : {"Na/Li Cl<10g", "Na/Li Cl<10g", "Na/K FOUR79", "Na/K FOUR79"}) {
        form.ClickThermometer(line(form, source));
        form.CopyThermometer();
    }
    const std::vector<std::string> lines = form.ThermometerLines();
    ASSERT_EQ(static_cast<int>(lines.size()), count + 4);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"Na/Li Cl<101", "Na/Li Cl<102", "Na/K FOUR80", "Na/K FOUR81"}));
    const cThermometer& copy = thermometer("Na/K FOUR81");
    EXPECT_TRUE(copy.mActive);
    EXPECT_EQ(copy.mX, 1217.0f);
    EXPECT_EQ(copy.mY, 1.483f);
    EXPECT_EQ(copy.mPar2, "K");
    EXPECT_EQ(copy.mRange, "");  // range and reference are the original's own
    // A copy of "02" is "03": the copy of a copy.
    form.ClickThermometer(line(form, "Na/Li Cl<102"));
    form.CopyThermometer();
    EXPECT_EQ(form.ThermometerLines().back(), "Na/Li Cl<103");

    // The copies survive "Save" and the next opening, with their equations.
    ASSERT_TRUE(form.Save());
    reopen();
    EXPECT_EQ(Chemistry().Thermometers.Count(), count + 5);
    EXPECT_EQ(thermometer("Na/Li Cl<102").mX, 1000.0f);
    EXPECT_EQ(thermometer("Na/K FOUR80").mY, 1.483f);
}

TEST_F(PreferencesFormTest, TheHundredthGeothermometerIsTheLastAndTheLastRemovedLeavesNoneDefined) {
    PreferencesForm form = PreferencesForm::Load();
    form.ClickThermometer(0);
    while (Chemistry().Thermometers.Count() < 100) form.CopyThermometer();
    EXPECT_TRUE(ui->messages.empty());
    form.CopyThermometer();
    EXPECT_EQ(Chemistry().Thermometers.Count(), 100);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("at most 100"), std::string::npos);

    // "-" selects the line before the one removed, or the first.
    form.ClickThermometer(5);
    form.RemoveThermometer();
    EXPECT_EQ(form.SelectedThermometer(), 4);
    EXPECT_EQ(form.Text(PrefBox::ThermoShortName), form.ThermometerLines()[4]);
    EXPECT_EQ(form.ThermometerTicks.size(), 99u);
    form.ClickThermometer(0);
    form.RemoveThermometer();
    EXPECT_EQ(form.SelectedThermometer(), 0);
    while (Chemistry().Thermometers.Count() > 0) form.RemoveThermometer();
    EXPECT_EQ(form.SelectedThermometer(), -1);
    EXPECT_FALSE(Shell().Menus.GeothermometerDefined);
    form.CopyThermometer();  // nothing selected: nothing to copy
    EXPECT_EQ(Chemistry().Thermometers.Count(), 0);
}

TEST_F(PreferencesFormTest, TheColumnGridEditsMovesAndRemovesRows) {
    PreferencesForm form = PreferencesForm::Load();
    ColumnGrid& grid = form.Columns;
    ASSERT_EQ(grid.Rows.size(), 9u);
    EXPECT_EQ(grid.Rows[0].Name, "SITE");
    EXPECT_EQ(grid.Rows[0].Length, "12");
    EXPECT_EQ(grid.Rows[3].Name, "");
    // The names column 0 offers: header fields, WTYPE, the values.
    EXPECT_EQ(grid.Names[static_cast<std::size_t>(HeaderParameters)], "WTYPE");

    // Typed names are the combo's in its spelling; an unknown name or width is refused.
    EXPECT_TRUE(grid.SetCell(3, ColumnGrid::Name, " cl "));
    EXPECT_EQ(grid.Rows[3].Name, "Cl");
    EXPECT_FALSE(grid.SetCell(3, ColumnGrid::Name, "CHLORIDE"));
    EXPECT_FALSE(grid.SetCell(3, ColumnGrid::Length, "51"));
    EXPECT_FALSE(grid.SetCell(3, ColumnGrid::Length, "ten"));
    EXPECT_EQ(grid.Rows[3].Name, "Cl");
    // Enter on a name without a length gives 10, and keeps a length already there.
    grid.Row = 3;
    grid.EnterOnName();
    EXPECT_EQ(grid.Rows[3].Length, "10");
    EXPECT_TRUE(grid.SetCell(3, ColumnGrid::Length, "8"));
    grid.EnterOnName();
    EXPECT_EQ(grid.Rows[3].Length, "8");
    // A drop writes the last name dragged and 15 into the current row.
    grid.Row = 4;
    EXPECT_TRUE(grid.Drop({"NA", "K"}));
    EXPECT_EQ(grid.Rows[4].Name, "K");
    EXPECT_EQ(grid.Rows[4].Length, "15");
    EXPECT_FALSE(grid.Drop({"SUMCAT"}));  // no column of the record list

    // Up stops at the first row, down at the last parameter; an empty cell beeps.
    grid.Row = 0;
    grid.Move(-1);
    EXPECT_EQ(grid.Rows[0].Name, "SITE");
    grid.Row = 4;
    grid.Move(+1);
    EXPECT_EQ(grid.Row, 4);
    grid.Move(-1);
    EXPECT_EQ(grid.Row, 3);
    EXPECT_EQ(grid.Rows[3].Name, "K");
    EXPECT_EQ(grid.Rows[4].Name, "Cl");
    EXPECT_EQ(ui->beeps, 0);
    grid.Row = 6;
    grid.Move(-1);
    EXPECT_EQ(ui->beeps, 1);

    // Delete: the rows below move up and an empty row comes at the end.
    grid.Row = 1;
    grid.DeleteRow();
    ASSERT_EQ(grid.Rows.size(), 9u);
    EXPECT_EQ(grid.Rows[1].Name, grid.Names[2]);
    EXPECT_EQ(grid.Rows[8].Name, "");
}

// The new user's road: a column in by drop, one out, one moved, a change on every tab, "Save".
TEST_F(PreferencesFormTest, SaveWritesEveryChangeTheRecordListShowsItAndReopeningKeepsIt) {
    PreferencesForm form = PreferencesForm::Load();
    ColumnGrid& grid = form.Columns;
    grid.Row = 3;
    ASSERT_TRUE(grid.Drop({"CL"}));
    grid.Row = 1;
    grid.DeleteRow();  // the location goes
    grid.Row = 2;
    grid.Move(-1);  // CL before the date
    form.IndexColumnFirst = 1;
    ASSERT_TRUE(form.Leave(PrefBox::SchoellerParNo, "12"));
    form.ThermometerTicks[0] = false;
    ASSERT_TRUE(form.Leave(PrefBox::DAltb, "-3800.5"));
    form.FunctionTicks[2] = false;
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(ListTitle().substr(0, 5), "Index");
    EXPECT_NE(ListTitle().find("Cl "), std::string::npos);

    reopen();
    const std::vector<RecListColumn> expected = {{1, 12}, {Chemistry().WellKnownCodes.Cl, 15}, {3, 12}};
    EXPECT_EQ(Database().RecListColumns, expected);
    EXPECT_EQ(Settings().CurrentSettings.IndexColumnFirst, 1);
    EXPECT_EQ(Settings().CurrentSettings.SchoellerParamCount, 12);
    EXPECT_FALSE(Chemistry().Thermometers.Item(1)->mActive);
    EXPECT_EQ(Settings().CurrentIsotopeSettings.DAltb, -3800.5f);
    EXPECT_FALSE(Chemistry().GeoFunctions.Item(3)->mActive);
}

TEST_F(PreferencesFormTest, OpeningAndSavingAtOnceChangesNoByteUnderEitherSeparator) {
    for (char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        LocaleSettings settings;
        settings.decimalSeparator = separator;
        ScopedLocale locale(settings);
        // Values whose shortest text has every digit a Single keeps.
        Settings().CurrentIsotopeSettings.OTempa = 2.63f / 3.0f;
        Settings().CurrentGradient.Gradient = 31.0f / 7.0f;
        ASSERT_TRUE(WriteDatasetDefaults());
        const std::string settingsBefore = settingsBytes(), templateBefore = templateBytes();
        PreferencesForm form = PreferencesForm::Load();
        ASSERT_TRUE(form.Save());
        EXPECT_EQ(settingsBytes(), settingsBefore);
        EXPECT_EQ(templateBytes(), templateBefore);
    }
}

// "Close" keeps what the boxes took; the next settings write (closing the database) stores it.
TEST_F(PreferencesFormTest, WhatTheBoxesTookReachesTheFileWhenTheDatabaseCloses) {
    const std::string before = settingsBytes();
    {
        PreferencesForm form = PreferencesForm::Load();
        ASSERT_TRUE(form.Leave(PrefBox::Gradient, "41.5"));
        form.ClickThermometer(line(form, "Na/K TR76"));
        ASSERT_TRUE(form.Leave(PrefBox::ThermoY, "0.9"));
    }
    EXPECT_EQ(settingsBytes(), before);
    reopen();
    EXPECT_EQ(Settings().CurrentGradient.Gradient, 41.5f);
    EXPECT_EQ(thermometer("Na/K TR76").mY, 0.9f);
}

TEST_F(PreferencesFormTest, ALongPhreeqcPathIsStoredRelativeToTheDatabaseOrRefused) {
    // Inside the database's folder, a path longer than the field's 50 characters.
    const std::string inside = tmp.file("thermo data/phreeqc-2024.dat");
    std::filesystem::create_directories(std::filesystem::path(inside).parent_path());
    WriteFileBytes(inside, "");
    ASSERT_GT(inside.size(), 50u);
    PreferencesForm form = PreferencesForm::Load();
    ui->files = {inside};
    form.ChoosePhreeqcFile();
    EXPECT_EQ(ui->fileRequests.back().title, "Thermodynamic Database");
    EXPECT_EQ(ui->fileRequests.back().filterIndex, 2);
    EXPECT_EQ(form.Text(PrefBox::PhrThermoFile), inside);
    ASSERT_TRUE(form.Save());
    EXPECT_TRUE(ui->messages.empty());
    reopen();
    EXPECT_EQ(StoredText(Settings().CurrentSettings.PhreeqcDatabasePath),
              "thermo data/phreeqc-2024.dat");
    EXPECT_EQ(PhreeqcDatabaseFile(), inside);

    // Outside it, too long to keep: refused with the limit, and the path stays.
    TempFolder elsewhere;
    const std::string outside = elsewhere.file("a folder with a long name for the thermodynamic data/x.dat");
    std::filesystem::create_directories(std::filesystem::path(outside).parent_path());
    WriteFileBytes(outside, "");
    form = PreferencesForm::Load();
    ui->files = {outside};
    form.ChoosePhreeqcFile();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("longer than the 50 characters"), std::string::npos);
    EXPECT_EQ(form.Text(PrefBox::PhrThermoFile), inside);
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(PhreeqcDatabaseFile(), inside);
}

// A settings or template file that cannot be written: one message, the old file as it was, and
// memory keeping what the boxes took.
TEST_F(PreferencesFormTest, AFailedWriteKeepsTheOldFileAndWhatMemoryHolds) {
    for (const char* failing : {"YANG.CFG", "YANG.MSK"}) {
        SCOPED_TRACE(failing);
        const std::string settings = settingsBytes(), mask = templateBytes();
        PreferencesForm form = PreferencesForm::Load();
        ASSERT_TRUE(form.Leave(PrefBox::Gradient, "45"));
        form.Columns.Row = 3;
        ASSERT_TRUE(form.Columns.Drop({"Cl"}));
        const std::string target = tmp.file(failing);
        SetFileFaultHook([target](FileStep step, const std::string& p) -> std::optional<std::string> {
            if (step == FileStep::Rename && p == target) return "injected failure";
            return std::nullopt;
        });
        ui->messages.clear();
        EXPECT_FALSE(form.Save());
        SetFileFaultHook({});
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find("injected failure"), std::string::npos);
        EXPECT_EQ(templateBytes(), mask);
        if (std::string(failing) == "YANG.CFG") {
            EXPECT_EQ(settingsBytes(), settings);
        }
        EXPECT_EQ(Settings().CurrentGradient.Gradient, 45.0f);
    }
}

TEST_F(PreferencesFormTest, ThePhreeqcProgramIsTheUsersAndNotTheDatabases) {
    SettingsStoreSlot::Scope<> store(std::make_unique<MemorySettingsStore>());
    PreferencesForm form = PreferencesForm::Load();
    EXPECT_EQ(form.PhreeqcProgram, "phreeqc");
    form.PhreeqcProgram = tmp.file("bin/phreeqc");
    EXPECT_EQ(form.PhreeqcProgramFound().Bytes(), "The PHREEQC program " + tmp.file("bin/phreeqc") + " does not exist.");
    ui->files.push_back(tmp.file("YANG.MSK"));
    form.ChoosePhreeqcProgram();
    EXPECT_EQ(form.PhreeqcProgram, tmp.file("YANG.MSK"));
    ASSERT_TRUE(form.Save());
    EXPECT_EQ(PhreeqcProgramSetting(), tmp.file("YANG.MSK"));
    EXPECT_EQ(settingsBytes().find("YANG.MSK"), std::string::npos);
    reopen();
    EXPECT_EQ(PreferencesForm::Load().PhreeqcProgram, tmp.file("YANG.MSK"));
}

}  // namespace
}  // namespace tembrel
