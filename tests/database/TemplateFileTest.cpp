#include "database/TemplateFile.h"

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/TemplateText.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;
using testing::Fixture;
using testing::Param;
using testing::ReadFileBytes;
namespace wells = testing::wells;

std::string WellsTemplate() {
    std::string text = ReadFileBytes(Fixture("database_file/wells.MSK"));
    // The fixture names version 3.6; the program writes its own.
    return "VERSION " + ProgramVersionText() + text.substr(text.find("\r\n"));
}

class TemplateFile : public DatabaseFixture {
protected:
    // Writes text as WELLS.MSK beside an empty WELLS.QX3 and reads it as the open template.
    MaskReadResult ReadTemplate(std::string_view text) {
        tmp.write("WELLS.MSK", text);
        Database().DatabasePath = DatabasePath();
        Database().MaskPath = MaskPath();
        return ReadMaskFile();
    }
};

TEST_F(TemplateFile, ReadMaskFileFillsTheParameterTables) {
    ASSERT_EQ(ReadTemplate(WellsTemplate()), MaskReadResult::Read);
    const DatabaseState& db = Database();
    EXPECT_TRUE(db.TemplateComplete);
    EXPECT_EQ(db.ParameterCount, wells::ParameterCount);
    EXPECT_EQ(db.FirstValueParameter, wells::FirstValueParameter);
    EXPECT_EQ(db.RecordLength(), wells::RecordLength);
    std::array<ParameterGroup, 9> groups{
        {{1, 9}, {10, 12}, {13, 15}, {16, 17}, {18, 17}, {18, 18}, {19, 18}, {19, 19}, {20, 19}}};
    EXPECT_EQ(db.ParameterGroups, groups);
    const ParameterDef& na = db.Parameters[wells::Na];
    EXPECT_EQ(na.Label, "Sodium, dissolved");
    EXPECT_EQ(na.Name, "Na");
    EXPECT_FLOAT_EQ(na.FMW, 22.99f);
    EXPECT_EQ(na.Charge, 1);
    EXPECT_EQ(na.RecommendedUpper, 200);
    EXPECT_EQ(na.RecommendedLower, -999);
    EXPECT_EQ(na.ToleratedUpper, 250);
    EXPECT_EQ(na.ToleratedLower, 0.5f);
    EXPECT_EQ(na.Reference, "EU 98/83");
    EXPECT_EQ(na.Format, "0.0");
    EXPECT_EQ(db.Parameters[wells::SIO2].Extra, 3);
    EXPECT_EQ(db.ParameterNameList,
              "\\DBINDEX\\COMMENT\\SITE\\LOCATION\\DATE\\TIME\\GEOLOGY\\LITHOLOGY\\REFERENCE\\PROJECT\\SAMPLEID\\"
              "DENSITY\\PH\\T(WA)\\CA\\NA\\XION\\CL\\SO4\\SIO2\\#CALCITE_SI\\");
    EXPECT_EQ(db.RecListColumns, (std::vector<RecListColumn>{{9, 12}, {1, 20}, {3, 10}}));
    EXPECT_EQ(hooks->fills, 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(TemplateFile, ASavedTemplateReadsBackToTheSameTablesAndTheSameBytes) {
    ASSERT_EQ(ReadTemplate(WellsTemplate()), MaskReadResult::Read);
    ASSERT_TRUE(LoadMaskFile(MaskPath()));
    std::vector<MaskParameter> loaded = Database().MaskParameters;
    ASSERT_EQ(loaded.size(), 19u);
    EXPECT_EQ(loaded[13].Group, 2);
    std::string first = tmp.file("FIRST.MSK"), second = tmp.file("SECOND.MSK");
    ASSERT_TRUE(SaveMaskFile(first));
    EXPECT_EQ(tmp.read("FIRST.MSK"), WellsTemplate());  // quoting, TABs, numbers and trailer
    ASSERT_TRUE(LoadMaskFile(first));
    EXPECT_EQ(Database().MaskParameters, loaded);
    ASSERT_TRUE(SaveMaskFile(second));
    EXPECT_EQ(tmp.read("SECOND.MSK"), tmp.read("FIRST.MSK"));
}

TEST_F(TemplateFile, SaveMaskFileWritesGroupsInOrderAndLeavesOutUnappliedEntries) {
    DatabaseState& db = Database();
    db.MaskParameters = {Param(2, "Calcium", "Ca", 40.08f, 2), Param(0, "Site", "SITE"), Param(2, "", "unapplied"),
                         Param(9, "Nowhere", "X")};
    db.RecListColumns = {{1, 12}, {12345, 8}};
    ASSERT_TRUE(SaveMaskFile(tmp.file("NEW.MSK")));
    std::string expected =
        "VERSION " + ProgramVersionText() + "\r\nHEADER\r\n" +
        "\"Site\"\t\"SITE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n" +
        "#END HEADER\r\nGENERAL\r\n#END GENERAL\r\nCATIONS\r\n" +
        "\"Calcium\"\t\"Ca\"\t 40.08\t 2\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n" +
        "#END CATIONS\r\nANIONS\r\n#END ANIONS\r\nUNCHARGED\r\n#END UNCHARGED\r\nVARIA\r\n#END VARIA\r\n" +
        "PHREEQC DESCRIPTION\r\n#END PHREEQC DESCRIPTION\r\nPHREEQC MINERALS\r\n#END PHREEQC MINERALS\r\n" +
        "PHREEQC ACTIVITIES\r\n#END PHREEQC ACTIVITIES\r\n" + " 2 \r\n" + " 1            " + " 12 \r\n" +
        " 12345        " + " 8 \r\n";
    EXPECT_EQ(tmp.read("NEW.MSK"), expected);
}

TEST_F(TemplateFile, GroupSizesDecideTheRecordLayout) {
    // 12 header fields, an empty general group and 40 further parameters.
    DatabaseState& db = Database();
    for (int i = 1; i <= 12; ++i)
        db.MaskParameters.push_back(Param(0, "H" + std::to_string(i), "H" + std::to_string(i)));
    for (int i = 1; i <= 40; ++i)
        db.MaskParameters.push_back(Param(2 + i % 7, "P" + std::to_string(i), "P" + std::to_string(i), 10, 1));
    ASSERT_TRUE(SaveMaskFile(MaskPath()));
    ResetDatabaseState();
    ASSERT_EQ(ReadTemplate(tmp.read("WELLS.MSK")), MaskReadResult::Read);
    EXPECT_EQ(Database().ParameterCount, 52);
    EXPECT_EQ(Database().FirstValueParameter, 13);
    EXPECT_EQ(Database().ParameterGroups[1], (ParameterGroup{13, 12}));
    EXPECT_EQ(Database().RecordLength(), 470);
}

TEST_F(TemplateFile, TextsThatWouldMoveGroupBoundariesAreMadeStorable) {
    DatabaseState& db = Database();
    MaskParameter tricky = Param(2, "Ca \"total\" #END", "Ca\tX", 40.08f, 2);
    tricky.Reference = "EU 98/83\r\nsecond line";
    tricky.Format = "0.0\n";
    db.MaskParameters = {Param(0, "Site", "SITE"), tricky, Param(3, "Chloride", "Cl", 35.453f, 1)};
    ASSERT_TRUE(SaveMaskFile(MaskPath()));
    ResetDatabaseState();
    ASSERT_EQ(ReadTemplate(tmp.read("WELLS.MSK")), MaskReadResult::Read);
    EXPECT_EQ(Database().ParameterCount, 3);
    EXPECT_EQ(Database().ParameterGroups[3], (ParameterGroup{3, 3}));
    const ParameterDef& p = Database().Parameters[2];
    EXPECT_EQ(p.Label, "Ca 'total' # END");
    EXPECT_EQ(p.Name, "Ca X");
    EXPECT_EQ(p.Reference, "EU 98/83 second line");
    EXPECT_EQ(p.Format, "0.0 ");
    EXPECT_FALSE(IsStorableMaskText("a \"b\"", false));
    EXPECT_FALSE(IsStorableMaskText("x #END", true));
    EXPECT_TRUE(IsStorableMaskText("x #END", false));
    EXPECT_TRUE(IsStorableMaskText("Sodium, dissolved", true));
}

TEST_F(TemplateFile, VersionNumbersTellOldFormatsFromCurrentOnes) {
    struct Case {
        std::string firstLine;
        std::optional<float> version;
        bool old;
    } cases[] = {{"VERSION 3.5", 3.5f, true},      {"VERSION 3.6", 3.6f, false},       {"VERSION 3.7", 3.7f, false},
                 {"VERSION", std::nullopt, false}, {"VERSION x", std::nullopt, false}, {"3.6", 3.6f, false},
                 {"VERSION .5", 0.5f, true}};
    for (const Case& c : cases) {
        tmp.write("V.MSK", c.firstLine + "\r\nHEADER\r\n");
        Database().MaskPath = tmp.file("V.MSK");
        EXPECT_EQ(ReadMaskVersion(tmp.file("V.MSK")), c.version) << c.firstLine;
        EXPECT_EQ(GetMaskVersion(), c.version.value_or(0)) << c.firstLine;
        if (c.version) {
            EXPECT_EQ(IsOldFormatVersion(*c.version), c.old) << c.firstLine;
        }
    }
    Database().MaskPath = tmp.file("MISSING.MSK");
    EXPECT_EQ(GetMaskVersion(), 0.0f);
    EXPECT_EQ(ReadMaskVersion(tmp.file("MISSING.MSK")), std::nullopt);
}

// Damaged templates: each is refused with the Retry/Cancel message, nothing is written and the
// tables keep what they held.
TEST_F(TemplateFile, ADamagedTemplateFailsTheReadAndWritesNothing) {
    std::string good = WellsTemplate();
    auto replace = [&](std::string_view from, std::string_view to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"garbage",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         "line 1: the first line holds no version number"},
        {"no version", good.substr(good.find("\r\n") + 2), "line 1: the first line holds no version number"},
        {"cut in a group", good.substr(0, good.find("#END ANIONS")), "the file ends inside the group ANIONS"},
        {"cut in a line", good.substr(0, good.find("\"Sodium") + 30), "line 20: a number is missing"},
        {"cut before a group", good.substr(0, good.find("UNCHARGED")), "the file ends before the group UNCHARGED"},
        {"no columns", good.substr(0, good.find(" 3 \r\n")), "without the record-list columns"},
        {"cut in columns", good.substr(0, good.find(" 3    ")), "the file ends inside the record-list columns"},
        {"#END in a label", replace("\"Calcium\"", "\"Calcium #END\""),
         "line 20: the title line of the group ANIONS holds more than a title"},
        {"quote in a label", replace("\"Calcium\"", "\"Calcium \"total\"\""), "line 19: \"\"Ca\"\" is not a number"},
        {"line break in a reference", replace("EU 98/83\"\t\"0.0\"", "EU 98/83\r\nmore\"\t\"0.0\""),
         "line 20: a text has no closing double quote"},
        {"too many items", replace("\t 3\r\n", "\t 3\t 4\r\n"), "line 30: the line holds more items"},
        {"text after columns", good + "extra\r\n", "text follows the record-list columns"},
        {"charge not whole", replace("\t 40.08\t 2\t", "\t 40.08\t 70000\t"), "line 19: a whole number lies outside"},
        // One damaged byte, the line break after a title, would make the first parameter of the
        // group vanish into the title line and the records shrink by its slot.
        {"title joined to its first parameter", replace("CATIONS\r\n", "CATIONS\r "),
         "line 18: the title line of the group CATIONS holds more than a title"},
        {"end line joined to the next title", replace("#END CATIONS\r\n", "#END CATIONS\r "),
         "line 23: the title line of the group ANIONS holds more than a title"},
        // Counts a hostile file gives are refused before anything is made of that size.
        {"more than 1000 parameters",
         replace("#END VARIA",
                 [] {
                     std::string lines;
                     for (int k = 0; k < 1001; ++k)
                         lines += "\"P" + std::to_string(k) + "\"\t\"P" + std::to_string(k) +
                                  "\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n";
                     return lines + "#END VARIA";
                 }()),
         "a template holds at most 1000 parameters"},
        {"32767 record-list columns", replace("\r\n 3 \r\n", "\r\n 32767 \r\n"), "line 39: "},
        {"-1 record-list columns", replace("\r\n 3 \r\n", "\r\n-1 \r\n"), "line 39: "},
        {"title joined to a hand-written parameter",
         "VERSION 3.6\nHEADER Site, SITE, -999, -999, -999, -999, -999, -999, \"\", Auto, 0\n",
         "line 2: the title line of the group HEADER holds more than a title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetDatabaseState();
        ui->messages.clear();
        ui->answers.push_back(vbCancel);
        EXPECT_EQ(ReadTemplate(c.text), MaskReadResult::Cancelled);
        EXPECT_FALSE(Database().TemplateComplete);
        EXPECT_EQ(Database().ParameterCount, 0);
        EXPECT_EQ(tmp.read("WELLS.MSK"), c.text);
        ASSERT_EQ(ui->messages.size(), 1u);
        const auto& m = ui->messages[0];
        EXPECT_EQ(m.style, mb::RetryCancel + mb::Critical);
        EXPECT_EQ(m.title, "Tembrel");
        EXPECT_EQ(m.text.rfind("Error Reading mask file: ", 0), 0u);
        EXPECT_NE(m.text.find(c.error), std::string::npos) << m.text;
        EXPECT_NE(
            m.text.find("\nSearch for the file " + MaskPath() + " and copy it to the location of " + DatabasePath() +
                        "\nIf this file has been lost or corrupted you may copy"
                        "\nthe maskfile of a different database having the same parameters\nto the file " +
                        MaskPath()),
            std::string::npos);
    }
}

TEST_F(TemplateFile, RetryCopiesTheChosenTemplateOverTheDamagedOne) {
    tmp.write("GOOD.MSK", WellsTemplate());
    ui->answers.push_back(vbRetry);
    ui->files.push_back(tmp.file("GOOD.MSK"));
    ASSERT_EQ(ReadTemplate("VERSION 3.6\r\nHEADER\r\n"), MaskReadResult::Read);
    EXPECT_EQ(tmp.read("WELLS.MSK"), WellsTemplate());
    EXPECT_EQ(Database().ParameterCount, wells::ParameterCount);
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    const FileDialogRequest& r = ui->fileRequests[0];
    EXPECT_EQ(r.title, "Open Mask file...");
    EXPECT_EQ(r.fileName, "*.msk");
    EXPECT_EQ(r.filter, "All Files (*.*)|*.*|DB Template (*.MSK)|*.MSK");
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.flags & fd::FileMustExist, fd::FileMustExist);

    // Retry, then cancelling the choice, shuts the program down.
    ResetDatabaseState();
    ui->answers.push_back(vbRetry);
    ui->files.push_back(std::nullopt);
    EXPECT_EQ(ReadTemplate(""), MaskReadResult::Quit);
    EXPECT_FALSE(Database().TemplateComplete);
}

TEST_F(TemplateFile, LoadMaskFileAcceptsAnOpenLastGroupButNotAMissingGroup) {
    std::string good = WellsTemplate();
    std::string openEnd = good.substr(0, good.find("#END PHREEQC ACTIVITIES")) +
                          "\"Ca+2\"\t\"#Ca+2_la\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n";
    tmp.write("OPEN.MSK", openEnd);
    ASSERT_TRUE(LoadMaskFile(tmp.file("OPEN.MSK")));
    ASSERT_EQ(Database().MaskParameters.size(), 20u);
    EXPECT_EQ(Database().MaskParameters.back().Group, 8);
    EXPECT_TRUE(ui->messages.empty());

    tmp.write("SHORT.MSK", good.substr(0, good.find("PHREEQC ACTIVITIES")));
    EXPECT_FALSE(LoadMaskFile(tmp.file("SHORT.MSK")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
    EXPECT_EQ(ui->messages[0].text,
              "the file ends before the group PHREEQC ACTIVITIES (group 9 of 9)\ncheck maskfile format");
    EXPECT_EQ(Database().MaskParameters.size(), 20u);  // kept what it held

    // A label with "#END" moves the groups: what follows the ninth is no column list.
    std::string moved = good;
    moved.replace(moved.find("\"Calcium\""), 9, "\"Calcium #END\"");
    tmp.write("MOVED.MSK", moved);
    EXPECT_FALSE(LoadMaskFile(tmp.file("MOVED.MSK")));
    EXPECT_EQ(Database().MaskParameters.size(), 20u);
}

TEST_F(TemplateFile, AFailedSaveSaysSoAndKeepsTheOldFile) {
    Database().MaskParameters = {Param(0, "Site", "SITE")};
    EXPECT_FALSE(SaveMaskFile(tmp.file("no-such-folder/NEW.MSK")));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub SaveMaskFile: ", 0), 0u);
}

}  // namespace
}  // namespace tembrel
