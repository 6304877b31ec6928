/*
 * Drives the template editor form through its own fields and methods and compares three views of
 * the result: the entries in Database().MaskParameters, the lines the form shows for the chosen
 * group, and the messages and beeps recorded by ui. A step usually runs in a fixed order: choose a
 * group, select source lines or click a template line, fill Destination, then Add, Drop, Apply,
 * Move or Remove. Template lines are numbered within the chosen group, while MaskParameters holds
 * all groups in one row, so the two indexes differ once more than one group has entries. The
 * database is shared state that the form changes directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "LifecycleTestSupport.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/SettingsRecords.h"
#include "database/TemplateEditing.h"
#include "database/TemplateText.h"
#include "workspace/TemplateEditorForm.h"

namespace tembrel {
namespace {

using namespace testing;

// A parameter list of the six groups, small enough to read at a glance.
constexpr const char* ParList =
    "AVAILABLE PARAMETERS\r\n"
    "HEADER\r\n"
    "\"Site\"\t\"SITE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\r\n"
    "#END\r\n"
    "GENERAL\r\n"
    "\"Temperature\"\t\"TEMP\"\t-999\t-999\t25\t-999\t-999\t-999\t\"\"\r\n"
    "\"pH\"\t\"PH\"\t-999\t-999\t9.5\t6.5\t-999\t-999\t\"WHO\"\r\n"
    "#END\r\n"
    "CATIONS\r\n"
    "\"Sodium\"\t\"Na\"\t 22.98977\t 1\t200\t-999\t-999\t-999\t\"WHO 2017\"\r\n"
    "\"Potassium\"\t\"K\"\t 39.0983\t 1\t-999\t-999\t-999\t-999\t\"\"\r\n"
    "\"Calcium\"\t\"Ca\"\t 40.078\t 2\t-999\t-999\t-999\t-999\t\"\"\r\n"
    "#END\r\n"
    "ANIONS\r\n"
    "\"Chloride\"\t\"Cl\"\t 35.453\t 1\t250\t-999\t-999\t-999\t\"\"\r\n"
    "#END\r\n"
    "UNCHARGED\r\n"
    "\"Silica\"\t\"SiO2\"\t 60.08\t-999\t-999\t-999\t-999\t-999\t\"\"\r\n"
    "#END\r\n"
    "VARIA\r\n"
    "\"Remark\"\t\"REMARK\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\r\n"
    "#END\r\n";

class TemplateEditorFormTest : public LifecycleFixture {
protected:
    // The parameter list must be on disk before form.Load(), since the source lines of groups 0 to
    // 5 are taken from it. A test that needs other source data has to set it up and call Load()
    // again, as the PHREEQC test does.
    void SetUp() override {
        LifecycleFixture::SetUp();
        std::filesystem::create_directories(DataFolder());
        WriteFileBytes(DataFolder() + "/ParList.dat", ParList);
        form.Load();
    }
    // The names of the template's entries in template order.
    static std::vector<std::string> templateNames() {
        std::vector<std::string> names;
        for (const MaskParameter& p : Database().MaskParameters) names.push_back(p.Name);
        return names;
    }
    // Selects every source index, 0 to n-1, and adds them in list order. The group stays chosen
    // afterwards, so a following ClickTemplateLine(0) means the first entry of group g. Names
    // already in use are refused in the normal way, with their messages.
    void addAll(int g) {
        form.ChooseGroup(g);
        std::vector<int> lines(form.SourceLines().size());
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<int>(i);
        form.SelectSourceLines(lines);
        form.Add();
    }
    // A "+" entry of group g with the fields given.
    bool applyNew(int g, const std::string& name, const std::string& fmw, const std::string& charge) {
        // Follows the order a user would: New opens an unapplied line, the fields are filled,
        // DestinationEdited reports the typing, and Apply decides. When Apply returns false the
        // line stays open as the last one of the group, so a caller can still correct it.
        form.ChooseGroup(g);
        form.New();
        form.Destination.Name = name;
        form.Destination.Label = name + " label";
        form.Destination.FMW = fmw;
        form.Destination.Charge = charge;
        form.DestinationEdited();
        return form.Apply();
    }
    TemplateEditorForm form;
};

// Pins which inputs each group allows. Group 0 shows its list but its entries cannot be edited,
// groups 2 and 3 take weight and charge, and group 4 takes a weight without a charge.
TEST_F(TemplateEditorFormTest, TheGroupsShowTheirListsAndTheirRules) {
    struct Case {
        int group;
        std::vector<std::string> source;
        bool editable, weight, charge, limits;
    };
    // The source lists hold the internal names, not the labels, in the order of ParList. Groups 7
    // and 8 are empty here because the settings name no PHREEQC database.
    const std::vector<Case> cases = {
        {0, {"SITE"}, false, false, false, true},       {1, {"TEMP", "PH"}, true, false, false, true},
        {2, {"Na", "K", "Ca"}, true, true, true, true}, {3, {"Cl"}, true, true, true, true},
        {4, {"SiO2"}, true, true, false, true},         {5, {"REMARK"}, true, false, false, true},
        {7, {}, true, false, false, false},             {8, {}, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        form.ChooseGroup(c.group);
        EXPECT_EQ(form.SourceLines(), c.source);
        EXPECT_EQ(form.DestinationEditable(), c.editable);
        EXPECT_EQ(form.WeightEnabled(), c.weight);
        EXPECT_EQ(form.ChargeEnabled(), c.charge);
        EXPECT_EQ(form.LimitsShown(), c.limits);
    }
    // Two name tables exist and differ in capitals: "compounds" in the one, "Compounds" in the
    // other. Code that looks a group up by its text must use the matching table.
    EXPECT_STREQ(ParameterGroupNames[4], "Uncharged compounds");
    EXPECT_EQ(AvailableListGroupName(4), "Uncharged Compounds");
    EXPECT_EQ(AvailableListGroupName(8), "PHREEQC Activities");
}

TEST_F(TemplateEditorFormTest, AddingTakesTheSelectedParametersThatAreNotYetInTheTemplate) {
    // "NA" made by hand first: the list's "Na" is the same name for every lookup.
    ASSERT_TRUE(applyNew(2, "NA ", "22.99", "1"));
    // Indexes 0 and 2 of Na, K, Ca are Na and Ca. Na meets the "NA " made above, since neither
    // case nor the trailing blank makes a name different, so Ca alone goes in and one message with
    // one beep is left.
    form.SelectSourceLines({0, 2});
    form.ClickSourceLine(0);
    EXPECT_EQ(form.Source.Name, "Na");
    EXPECT_EQ(form.Source.Reference, "WHO 2017");
    form.Add();
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"NA ", "Ca"}));
    EXPECT_EQ(ui->beeps, 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Parameter Na is already in use");
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
    // The reference is good only until the template grows again, because a further entry can move
    // the vector's elements. It is not used after the Drop below.
    const MaskParameter& ca = Database().MaskParameters[1];
    EXPECT_EQ(ca.Group, 2);
    EXPECT_EQ(ca.Format, "Auto");
    EXPECT_FLOAT_EQ(ca.FMW, 40.078f);

    // A drop is held to the same rule and leaves the reference behind.
    form.SelectSourceLines({0, 1, 2});
    // Na and Ca are in use by now, so K is the one entry added. It lands behind Ca although the
    // list has it before Ca: new entries are appended. The two refusals bring the messages from
    // one to three.
    form.Drop();
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"NA ", "Ca", "K"}));
    EXPECT_EQ(ui->messages.size(), 3u);
    form.ChooseGroup(3);
    form.SelectSourceLines({0});
    form.Drop();
    EXPECT_EQ(Database().MaskParameters.back().Reference, "");
    form.ChooseGroup(2);
    form.SelectSourceLines({0});
    form.Add();  // nothing new, but the reference of an added one is kept
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"NA ", "Ca", "K"}));
}

TEST_F(TemplateEditorFormTest, ApplyingNeedsWhatTheGroupNeeds) {
    struct Case {
        int group;
        std::string fmw, charge;
        bool applied;
    };
    // A charge of "0" counts as missing, just like an empty one, and a weight that is no number is
    // refused like no weight. Groups 1, 5 and 7 pass with both boxes empty.
    const std::vector<Case> cases = {
        {2, "22.99", "1", true}, {2, "22.99", "0", false}, {2, "", "1", false},   {2, "x", "1", false},
        {3, "35.45", "1", true}, {3, "35.45", "", false},  {4, "60.08", "", true}, {4, "", "", false},
        {1, "", "", true},       {5, "", "", true},        {7, "", "", true},
    };
    // The counter rises for refused cases too, so no name comes twice and a refusal can't be
    // caused by a name already in use.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.group << " " << c.fmw << " " << c.charge);
        ui->messages.clear();
        EXPECT_EQ(applyNew(c.group, "P" + std::to_string(++n), c.fmw, c.charge), c.applied);
        if (c.applied) {
            EXPECT_TRUE(ui->messages.empty());
            EXPECT_EQ(form.TemplateLines().back(), "P" + std::to_string(n));
            // Applying closes the new entry: another can be started or added, and SaveEnabled is
            // off.
            EXPECT_TRUE(form.NewEnabled && form.AddEnabled);
            EXPECT_FALSE(form.SaveEnabled);
        } else {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text,
                      "Parameter input is not complete. Please check for valid Internal Name and Display Label\n"
                      "Ions need formula weigth and valence state input.");
            EXPECT_EQ(ui->messages[0].style, mb::Information);
            // The refused entry keeps its placeholder line, so what was typed can be completed
            // instead of being lost.
            EXPECT_EQ(form.TemplateLines().back(), NewParameterLine);
        }
    }
    // A label is needed too, and an applied entry takes the group, the charge rounded and the
    // format; an empty limit is -999.
    form.ChooseGroup(2);
    form.New();
    form.Destination.Name = "Mg";
    // The name alone is not enough. The entry stays open after this refusal, and the fields set
    // below complete the same one.
    EXPECT_FALSE(form.Apply());
    form.Destination.Label = "Magnesium";
    form.Destination.FMW = "24.305";
    form.Destination.Charge = "1.6";
    form.Destination.RecommendedUpper = "50";
    form.Destination.Format = "0.00";
    ASSERT_TRUE(form.Apply());
    // Taken after Apply, since adding the entry can move the vector's elements and would leave an
    // earlier reference dangling.
    const MaskParameter& mg = Database().MaskParameters.back();
    EXPECT_EQ(mg.Group, 2);
    EXPECT_EQ(mg.Charge, 2);
    EXPECT_FLOAT_EQ(mg.RecommendedUpper, 50.0f);
    EXPECT_EQ(mg.RecommendedLower, UnsetNumber);
    EXPECT_EQ(mg.Format, "0.00");
}

TEST_F(TemplateEditorFormTest, ARenameToANameInUseIsRefused) {
    addAll(2);
    form.ClickTemplateLine(1);
    form.Destination.Name = "na";
    EXPECT_FALSE(form.Apply());
    EXPECT_EQ(ui->messages.back().text, "Parameter na is already in use");
    // Its own name in other capitals is no conflict; the reference stays, the rest is applied.
    form.Destination.Name = "k";
    form.Destination.Label = "Kalium";
    ASSERT_TRUE(form.Apply());
    // The renamed entry keeps its place in the middle and takes the new capitals.
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"Na", "k", "Ca"}));
    EXPECT_EQ(Database().MaskParameters[1].Label, "Kalium");
}

TEST_F(TemplateEditorFormTest, AnUnappliedNewEntryGoesWithItsLine) {
    addAll(2);
    form.New();
    EXPECT_EQ(form.TemplateLines().back(), NewParameterLine);
    // While a new entry is open, neither New nor Add may start another. The negated "or" demands
    // that both are off.
    EXPECT_FALSE(form.NewEnabled || form.AddEnabled);
    // Clicking another line gives up the open entry: its line goes and one beep tells the user.
    form.ClickTemplateLine(0);
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"Na", "K", "Ca"}));
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_TRUE(form.NewEnabled && form.AddEnabled);
    // Another group drops it too; the group after Activities is never taken.
    form.ChooseGroup(8);
    form.New();
    form.ChooseGroup(2);
    form.ChooseGroup(8);
    EXPECT_TRUE(form.TemplateLines().empty());
    // The three entries of addAll are all there is. Neither of the two abandoned entries has
    // reached the database.
    EXPECT_EQ(Database().MaskParameters.size(), 3u);
}

TEST_F(TemplateEditorFormTest, MovesStayInTheGroupAndCarryEveryField) {
    addAll(1);
    addAll(2);
    MaskParameter& na = Database().MaskParameters[2];
    na.ToleratedLower = 1.5f;
    na.Extra = 7;
    // This has to be a copy. The reference names a place in the vector, and after the move K
    // stands there.
    const MaskParameter naBefore = na;
    form.ClickTemplateLine(0);
    form.Move(-1);  // the top stays where it is
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"Na", "K", "Ca"}));
    form.Move(+1);
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"K", "Na", "Ca"}));
    // The selection follows the moved entry, which lets the next Move act on Na again.
    EXPECT_EQ(form.SelectedTemplateLine(), 1);
    EXPECT_EQ(Database().MaskParameters[3], naBefore);
    form.Move(+1);
    form.Move(+1);  // the bottom stays where it is
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"K", "Ca", "Na"}));
    // Moving swaps places inside group 2 only; TEMP and PH are still in front.
    EXPECT_EQ(templateNames(), (std::vector<std::string>{"TEMP", "PH", "K", "Ca", "Na"}));
    EXPECT_EQ(form.Destination.Name, "Na");
}

TEST_F(TemplateEditorFormTest, RemovingTheSecondOfFiveKeepsTheOthersInOrder) {
    for (const char* name : {"A", "B", "C", "D", "E"}) ASSERT_TRUE(applyNew(1, name, "", ""));
    std::vector<MaskParameter> before = Database().MaskParameters;
    form.ClickTemplateLine(1);
    form.Remove();
    // The same erase on a copy gives the expected list, so every field of the four remaining
    // entries is compared and not just their names.
    before.erase(before.begin() + 1);
    EXPECT_EQ(Database().MaskParameters, before);
    // The selection stays on row 1, where C has moved up, and the boxes show C.
    EXPECT_EQ(form.SelectedTemplateLine(), 1);
    EXPECT_EQ(form.Destination.Name, "C");
    // Four lines are left, A, C, D, E, so row 3 is the last. Nothing moves up into its place, and
    // the selection becomes -1.
    form.ClickTemplateLine(3);
    form.Remove();
    EXPECT_EQ(form.SelectedTemplateLine(), -1);
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(TemplateEditorFormTest, TextsAFileCannotHoldAreRefusedWithTheCharacterNamed) {
    struct Case {
        std::string label, name;
        std::string why;
    };
    // One reason is given per refusal: "Two\r\nlines" holds both line characters and only the
    // carriage return is named. The line feed has a case without one. The last case shows that the
    // name is checked as well as the label.
    const std::vector<Case> cases = {
        {"Say \"hi\"", "X1", "The display label holds a double quote (\")"},
        {"Tab\there", "X2", "The display label holds a TAB"},
        {"Two\r\nlines", "X3", "The display label holds a carriage return"},
        {"Line\nfeed", "X4", "The display label holds a line feed"},
        {"Ends #END here", "X5", "The display label holds \"#END\""},
        {"Fine", "X\"6", "The internal name holds a double quote (\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ui->messages.clear();
        form.ChooseGroup(1);
        form.New();
        form.Destination.Label = c.label;
        form.Destination.Name = c.name;
        EXPECT_FALSE(form.Apply());
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.why + ", which a template file cannot hold.\nPlease remove it.");
    }
    // "#END" in a short name does not end a group.
    form.Destination.Label = "Fine";
    // The entry refused in the last case is still open, so replacing its two texts is enough to
    // apply it. The same "#END" was refused in a label above.
    form.Destination.Name = "#END";
    EXPECT_TRUE(form.Apply());
}

TEST_F(TemplateEditorFormTest, NoStepPassesTheLargestTemplate) {
    std::vector<MaskParameter>& mask = Database().MaskParameters;
    // Filling the vector directly gives 196 entries, one below the limit of 197, in group 5 so
    // that the lines of group 2 start empty.
    for (int i = 0; i < 196; ++i) {
        mask.emplace_back();
        mask.back().Group = 5;
        mask.back().Label = mask.back().Name = "V" + std::to_string(i);
    }
    addAll(2);  // the 197th goes in, the 198th not
    EXPECT_EQ(mask.size(), 197u);
    // Na fits and K does not. One message for K and Ca together means that Add stops at the limit
    // instead of complaining about each remaining line.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("at most 197 parameters"), std::string::npos);
    form.New();
    // New is refused at the limit without opening a line, so the last line is still Na.
    EXPECT_EQ(form.TemplateLines().back(), "Na");
    EXPECT_EQ(ui->messages.size(), 2u);
    // Puts in a 198th entry past the form's own checks, to show that saving tests the size again.
    mask.emplace_back();
    EXPECT_FALSE(form.SaveTemplate());
}

TEST_F(TemplateEditorFormTest, ANumberShownAndAppliedUnchangedStaysTheSameInAnyLocale) {
    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    addAll(2);
    form.ClickTemplateLine(0);
    // The value 22.98977 is written with the locale's comma. A stored -999 is shown as an empty
    // box, and an empty box is read back as -999.
    EXPECT_EQ(form.Destination.FMW, "22,98977");
    EXPECT_EQ(form.Destination.RecommendedLower, "");
    const MaskParameter before = Database().MaskParameters[0];
    form.DestinationEdited();
    ASSERT_TRUE(form.Apply());
    // The whole record is compared exactly, so the text shown must hold enough digits to give back
    // the same float.
    EXPECT_EQ(Database().MaskParameters[0], before);
    // "." is read too; a limit that is no number is refused, not lost.
    form.Destination.RecommendedLower = "0.5";
    ASSERT_TRUE(form.Apply());
    EXPECT_FLOAT_EQ(Database().MaskParameters[0].RecommendedLower, 0.5f);
    form.Destination.RecommendedLower = "half";
    EXPECT_FALSE(form.Apply());
    EXPECT_FLOAT_EQ(Database().MaskParameters[0].RecommendedLower, 0.5f);
}

TEST_F(TemplateEditorFormTest, ThePhreeqcGroupsOfferTheDatabasesSpeciesAndPhases) {
    // The names come from these two fixture lists; the database file written below is empty and
    // only has to exist.
    for (int i = 0; i < 40; ++i) species.push_back("S" + std::to_string(i));
    phases = {"Calcite", "Gypsum", "Quartz"};
    form.Load();
    form.ChooseGroup(7);
    EXPECT_TRUE(form.SourceLines().empty());  // no PHREEQC database in the settings
    WriteFileBytes(tmp.file("phreeqc.dat"), "");
    // The answer to the file dialog is queued before the call that opens it.
    ui->files.push_back(tmp.file("phreeqc.dat"));
    form.ChoosePhreeqcDatabase();
    EXPECT_EQ(ui->fileRequests.back().title, "Thermodynamic Database");
    EXPECT_EQ(PhreeqcDatabaseFile(), tmp.file("phreeqc.dat"));
    EXPECT_EQ(form.SourceLines(), (std::vector<std::string>{"#Calcite_si", "#Gypsum_si", "#Quartz_si"}));
    // Phases get the ending "_si" in group 7 and species "_la" in group 8. ParList gives nine
    // entries, indexes 0 to 8, so the first species is element 9 of AvailableParameters, ahead of
    // the phases.
    form.ChooseGroup(8);
    ASSERT_EQ(form.SourceLines().size(), 40u);
    EXPECT_EQ(form.SourceLines()[39], "#S39_la");
    // The ParList.dat entries come first.
    EXPECT_EQ(Database().AvailableParameters[9].Name, "#S0_la");
}

TEST_F(TemplateEditorFormTest, LoadingATemplateTheEditorRefusesKeepsTheWork) {
    addAll(2);
    const std::vector<MaskParameter> work = Database().MaskParameters;
    std::vector<MaskParameter> twice = work;
    // Renames K to "NA", which clashes with Na because case does not count.
    twice[1].Name = "NA";
    WriteFileBytes(tmp.file("twice.MSK"), TemplateFileText("3.6", twice, {}));
    WriteFileBytes(tmp.file("garbage.MSK"), "VERSION 3.6\r\nHEADER\r\n\"x\"\t\"y\"\r\n");
    // One entry more than the 197 allowed. Each copy gets its own name, otherwise the check for
    // repeated names could refuse the file in place of the size check.
    std::vector<MaskParameter> many(198, work[0]);
    for (std::size_t i = 0; i < many.size(); ++i) many[i].Name = "P" + std::to_string(i);
    WriteFileBytes(tmp.file("many.MSK"), TemplateFileText("3.6", many, {}));
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"twice.MSK", "uses the internal names Na more than once"},
                          Case{"garbage.MSK", "check maskfile format"}, Case{"many.MSK", "at most 197"}}) {
        SCOPED_TRACE(c.file);
        ui->messages.clear();
        ui->files.push_back(tmp.file(c.file));
        form.LoadTemplate();
        // A refused file must not leave a half-loaded template: the entries are exactly those from
        // before.
        EXPECT_EQ(Database().MaskParameters, work);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find(c.says), std::string::npos) << ui->messages[0].text;
        EXPECT_FALSE(form.SaveMenuEnabled);
    }
    std::vector<MaskParameter> other(work.begin(), work.begin() + 2);
    WriteFileBytes(tmp.file("good.MSK"), TemplateFileText("3.6", other, {}));
    ui->files.push_back(tmp.file("good.MSK"));
    form.LoadTemplate();
    EXPECT_EQ(form.TemplateLines(), (std::vector<std::string>{"Na", "K"}));
    EXPECT_TRUE(form.SaveMenuEnabled);
    // After a good load the first line of the chosen group is selected and its fields are in the
    // boxes.
    EXPECT_EQ(form.Destination.Name, "Na");
}

}  // namespace
}  // namespace tembrel
