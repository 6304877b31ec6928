// Template settings files (.TPL): the values of a template's fields saved and opened again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/FileFaults.h"
#include "database/DatabaseState.h"
#include "printing/PageTemplateSettings.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;
using testing::TempFolder;

// Saves and opens a template's field values through scripted file dialogs and checks the dialog
// requests, the file's text, the values and the messages. The file holds the template's name and
// then one value a line, text boxes first and headers after them; fill and valuesOf keep to that
// order. SetUp makes two templates, sheet with three fields and other with one, so a test can see
// whether opening a file switches from one to the other. A dialog's answer has to be pushed to
// ui->files before the call that asks for it.
class PageTemplateSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDatabaseState();
        // The save dialog's suggestion comes from this path: WELLS.QX3 leads to WELLS.TPL in the
        // same folder.
        Database().DatabasePath = folder.file("WELLS.QX3");
        Template a;
        a.mName = "SHEET";
        a.TextBoxes.Add(1, 1, "PROJECT", "ARIAL", 6, false, false, 0);
        a.TextBoxes.Add(1, 2, "CLIENT", "ARIAL", 6, false, false, 0);
        a.Headers.Add("PAGE", "ARIAL", 10, false, false, 0, 2, 1);
        // The pointer leads into the list, not to the local a, and is used after the second
        // AddUnique, so the list must not move its templates when it grows.
        sheet = all.AddUnique(a);
        Template b;
        b.mName = "OTHER";
        b.TextBoxes.Add(1, 1, "FIGURE", "ARIAL", 6, false, false, 0);
        other = all.AddUnique(b);
    }
    // The database state outlives the fixture; a path left in it would reach the next test.
    void TearDown() override { ResetDatabaseState(); }

    std::vector<std::string> valuesOf(const Template& t) {
        std::vector<std::string> values;
        for (const Text& x : t.TextBoxes.items()) values.push_back(x.mValue);
        for (const Text& x : t.Headers.items()) values.push_back(x.mValue);
        return values;
    }
    // Needs a value for every field of sheet, three as set up: the index is not checked.
    void fill(std::vector<std::string> values) {
        int i = 0;
        for (Text& x : sheet->TextBoxes.items()) x.mValue = values[i++];
        for (Text& x : sheet->Headers.items()) x.mValue = values[i++];
    }

    TempFolder folder;
    ScopedScriptedUI ui;
    Templates all;
    Template* sheet = nullptr;
    Template* other = nullptr;
};

TEST_F(PageTemplateSettingsTest, SavedValuesAreWrittenOneALineAndReadBack) {
    fill({"Project A", "", "Page 1"});
    // Typed without a suffix; the file written is VALLEY.TPL.
    ui->files.push_back(folder.file("VALLEY"));
    ASSERT_TRUE(SaveConfig(*sheet));
    const FileDialogRequest& asked = ui->fileRequests.at(0);
    EXPECT_EQ(asked.title, "Save Template Settings...");
    EXPECT_EQ(asked.filter, "All Files (*.*)|*.*|Template Settings (*.TPL)|*.TPL|");
    // Filters are counted from 1, so 2 is the *.TPL entry.
    EXPECT_EQ(asked.filterIndex, 2);
    EXPECT_EQ(asked.action, fd::Save);
    EXPECT_EQ(asked.fileName, folder.file("WELLS.TPL"));
    // Every value stands between two blanks, so the empty one still takes a line of its own and
    // "Page 1" stays third.
    EXPECT_EQ(folder.read("VALLEY.TPL"), "SHEET\r\n Project A \r\n  \r\n Page 1 \r\n");

    // Other values in the fields and the other template chosen: what is found afterwards can only
    // come from the file.
    fill({"x", "y", "z"});
    Template* chosen = other;
    ui->files.push_back(folder.file("VALLEY.TPL"));
    ASSERT_TRUE(OpenConfig(all, chosen));
    EXPECT_EQ(ui->fileRequests.at(1).title, "Open Template Settings...");
    EXPECT_EQ(ui->fileRequests.at(1).flags, fd::FileMustExist);
    EXPECT_EQ(chosen, sheet);  // the file names it
    EXPECT_EQ(valuesOf(*sheet), std::vector<std::string>({"Project A", "", "Page 1"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PageTemplateSettingsTest, TheSuffixIsAddedWhenTheNameLacksIt) {
    // A folder whose own name ends in .tpl: the suffix has to be looked for in the file's name,
    // not in the whole path.
    std::filesystem::create_directory(folder.path() / "x.tpl");
    struct Case {
        const char* typed;
        const char* written;
    };
    // The suffix counts in any case but only at the very end, so sheet4.TPL.bak gets another one.
    for (const Case& c : {Case{"SHEET1", "SHEET1.TPL"}, Case{"sheet2.tpl", "sheet2.tpl"},
                          Case{"x.tpl/sheet3", "x.tpl/sheet3.TPL"}, Case{"sheet4.TPL.bak", "sheet4.TPL.bak.TPL"}}) {
        ui->files.push_back(folder.file(c.typed));
        EXPECT_TRUE(SaveConfig(*sheet));
        EXPECT_TRUE(folder.exists(c.written)) << c.typed;
    }
}

TEST_F(PageTemplateSettingsTest, ValuesWithCommasAndQuotesStayWhole) {
    fill({"Smith, Jones & Co", "\"Quoted\" client", "\""});
    // Text to values without a file or dialog between, so only the format itself is tested.
    TemplateSettings read = ParseTemplateSettings(TemplateSettingsText(*sheet));
    EXPECT_EQ(read.name, "SHEET");
    EXPECT_EQ(read.values, std::vector<std::string>({"Smith, Jones & Co", "\"Quoted\" client", "\""}));
    // Files written before values could hold a comma read as they did.
    read = ParseTemplateSettings("SHEET\r\n\"A, B\",x\r\n   plain   \r\n\"open\r\n");
    // A line that starts with a quote is read up to the closing quote, and what follows is
    // dropped: "A, B",x gives A, B. Without a closing quote the rest of the line is taken. The
    // values above keep their quotes because the writer puts a blank in front of them.
    EXPECT_EQ(read.values, std::vector<std::string>({"A, B", "plain", "open"}));
}

TEST_F(PageTemplateSettingsTest, OpeningFillsTheFieldsOfWhateverTemplateIsChosen) {
    // Another template's name in any case and with blanks around it chooses that template.
    folder.write("a.TPL", "  other \r\n Figure 3 \r\n");
    // Starts on the template the file does not name, so the switch to OTHER can be seen.
    Template* chosen = sheet;
    ui->files.push_back(folder.file("a.TPL"));
    EXPECT_TRUE(OpenConfig(all, chosen));
    EXPECT_EQ(chosen, other);
    EXPECT_EQ(valuesOf(*other), std::vector<std::string>({"Figure 3"}));

    // A name the list lacks: the chosen template stays and takes the values in order; extra lines
    // are passed over.
    folder.write("b.TPL", "GONE\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    ui->files.push_back(folder.file("b.TPL"));
    chosen = sheet;
    // Four values for three fields still count as success; only too few are an error.
    EXPECT_TRUE(OpenConfig(all, chosen));
    EXPECT_EQ(chosen, sheet);
    EXPECT_EQ(valuesOf(*sheet), std::vector<std::string>({"1", "2", "3"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PageTemplateSettingsTest, FewerValuesThanFieldsSaySoAndKeepWhatWasRead) {
    fill({"old 1", "old 2", "old 3"});
    folder.write("short.TPL", "SHEET\r\n new 1 \r\n");
    ui->files.push_back(folder.file("short.TPL"));
    Template* chosen = sheet;
    // Values are stored as far as the file goes and not taken back: the result is false, yet the
    // first field already holds "new 1".
    EXPECT_FALSE(OpenConfig(all, chosen));
    EXPECT_EQ(valuesOf(*sheet), std::vector<std::string>({"new 1", "old 2", "old 3"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    // The three fields are two text boxes and one header; both kinds count.
    EXPECT_EQ(ui->messages[0].text,
              "Error reading template configuration: the file holds 1 value(s) for the 3 fields of the template "
              "\"SHEET\"");
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
    EXPECT_EQ(ui->messages[0].title, "Tembrel");
}

TEST_F(PageTemplateSettingsTest, CancelledDialogsDoNothing) {
    Template* chosen = sheet;
    // Nothing was pushed to ui->files, which the scripted interface treats as a cancelled dialog.
    // Both calls return false without a message, so false alone does not mean an error.
    EXPECT_FALSE(SaveConfig(*sheet));
    EXPECT_FALSE(OpenConfig(all, chosen));
    EXPECT_EQ(chosen, sheet);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PageTemplateSettingsTest, AFailingWriteLeavesTheOldFile) {
    folder.write("keep.TPL", "SHEET\r\n before \r\n");
    FileFaultHook previous = SetFileFaultHook([](FileStep step, const std::string&) -> std::optional<std::string> {
        // Only the rename is refused. That the old text survives shows the new one is first
        // written elsewhere and then moved over the file.
        if (step == FileStep::Rename) return "Read-only file system";
        return std::nullopt;
    });
    ui->files.push_back(folder.file("keep.TPL"));
    EXPECT_FALSE(SaveConfig(*sheet));
    // Put back before the checks, so the fault does not reach later file work.
    SetFileFaultHook(previous);
    EXPECT_EQ(folder.read("keep.TPL"), "SHEET\r\n before \r\n");
    ASSERT_EQ(ui->messages.size(), 1u);
    // rfind from position 0 finds the text only at the very start, so this checks how the message
    // begins.
    EXPECT_EQ(ui->messages[0].text.rfind("Error saving template configuration: ", 0), 0u);
    EXPECT_NE(ui->messages[0].text.find("Read-only file system"), std::string::npos);
}

// pass/: opened for the three fields of SHEET without a word; fail/: with exactly one message.
TEST_F(PageTemplateSettingsTest, FixturesOpenWithOneMessageAtMost) {
    for (const char* kind : {"pass", "fail"}) {
        const std::filesystem::path dir = testing::Fixture("fuzz_page_template_settings") / kind;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            SCOPED_TRACE(entry.path().string());
            ++files;
            // The interface lasts for the whole test here, so messages of the file before have to
            // go before this one's are counted.
            ui->messages.clear();
            ui->files.push_back(entry.path().string());
            Template* chosen = sheet;
            const bool clean = OpenConfig(all, chosen);
            EXPECT_EQ(clean, std::string(kind) == "pass");
            EXPECT_EQ(ui->messages.size(), clean ? 0u : 1u);
            // A fixture must name SHEET or a template the list lacks; one naming OTHER would
            // switch the choice and fail here.
            EXPECT_EQ(chosen, sheet);
        }
        // Guards against an empty folder, for which the loop would check nothing.
        EXPECT_GT(files, 0) << kind;
    }
}

}  // namespace
}  // namespace tembrel
