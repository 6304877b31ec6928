/*
 * Drives text windows, printing and the header listing, and checks what reaches the view, the
 * printer, the linked modules and the disk. A test first queues the user's answers (file names,
 * search texts, printer choices), then runs a command on the document and looks at the recorded
 * calls and written bytes. The view holds text with bare line feeds; line ends are converted when
 * files are read and written. Reports, printing and listings share a scratch file under
 * XDG_DATA_HOME, so the fixtures point that variable at a temporary folder.
 */
#include <gtest/gtest.h>

#include "RecordListTestSupport.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "TextWindowTestSupport.h"
#include "base/ScratchFile.h"
#include "database/DatabaseState.h"
#include "records/HeaderListing.h"
#include "records/OneSampleReportLink.h"
#include "records/PhreeqcInputLink.h"
#include "records/RecordList.h"
#include "records/SelectionCommands.h"
#include "records/TextPrinting.h"
#include "records/TextWindows.h"

namespace tembrel {
namespace {

using testing::NotingTextView;
using testing::ScopedTextScreens;
using Pages = std::vector<TextPage>;

// Keeps the pages of each print job in order instead of printing them, so a test can count the
// jobs and compare their lines.
class NotingPrinter final : public TextPrinter {
public:
    TextPageFit Fit() override { return fit; }
    std::string Print(const std::vector<TextPage>& p) override {
        printed.push_back(p);
        return {};
    }
    // Three lines to a page and ten characters to a line, so "page one" with its eight characters
    // is not cut.
    TextPageFit fit{3, 10};
    std::vector<Pages> printed;
};

// Notes each path it is told, which shows both whether a save was announced and how often.
class NotingPhreeqcInput final : public PhreeqcInputLink {
public:
    void SetInputfile(const std::string& path) override { paths.push_back(path); }
    std::vector<std::string> paths;
};

// Turns each call into one text with its arguments, such as "General 3,0", so that one comparison
// covers the kind of report, the record and the number of calls.
class NotingReports final : public OneSampleReportLink {
public:
    void General_Output(int record, int mode) override { calls.push_back("General " + std::to_string(record) + "," + std::to_string(mode)); }
    void quality_Output(int record) override { calls.push_back("quality " + std::to_string(record)); }
    void Isotope_Output(int record) override { calls.push_back("Isotope " + std::to_string(record)); }
    void Thermometer_Output(int record) override { calls.push_back("Thermometer " + std::to_string(record)); }
    std::vector<std::string> calls;
};

// A text window made through NewTextScreen, its program folder a fresh temporary one.
class TextWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scratch path depends on this variable, so it is set before the window is made;
        // otherwise the tests would write into the user's own data folder.
        setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
        std::filesystem::create_directories(tmp.path() / "Tembrel");
        n = NewTextScreen();
        doc = TextWindow(n);
        ASSERT_NE(doc, nullptr);
        // screens owns the view; this pointer is borrowed and holds as long as screens keeps it.
        view = screens->views.back().get();
    }
    // The environment belongs to the whole process, so the next test must not inherit the path of
    // this temporary folder.
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    std::string Scratch() const { return ReportScratchPath(); }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;
    ScopedTextScreens screens;
    TextPrinterSlot::Scope<NotingPrinter> printer{std::make_unique<NotingPrinter>()};
    int n = 0;
    TextDocument* doc = nullptr;
    NotingTextView* view = nullptr;
};

TEST_F(TextWindowTest, TheKindSetsTheButtonsAndWhetherTheCaptionFollowsTheFile) {
    tmp.write("a.in", "TITLE a\r\n");
    doc->SetCaption("mine");
    // Whether the caption follows is decided when the file is named, by the kind set at that
    // moment. The same call after SetDocType replaces "mine" with the path.
    doc->SetFilename(tmp.file("a.in"));
    doc->SetDocType(doc_type::PhreeqcInput);
    EXPECT_EQ(view->caption, "mine") << "a file named before the kind leaves the caption";
    EXPECT_EQ(view->text, "TITLE a\n");
    doc->SetFilename(tmp.file("a.in"));
    EXPECT_EQ(view->caption, tmp.file("a.in"));
    EXPECT_FALSE(view->navigation);
    for (int kind : {0, 1, 2, 3, 4, 6, -1}) {
        doc->SetDocType(kind);
        EXPECT_FALSE(view->navigation) << kind;
    }
    doc->SetDocType(doc_type::OneSample);
    EXPECT_TRUE(view->navigation);
    EXPECT_EQ(TextWindowCount(), 1);
    EXPECT_EQ(ActiveTextWindow(), doc);
}

TEST_F(TextWindowTest, FindSelectsFromTheCaretOnCaseAsideAndBeepsWhenAbsent) {
    doc->ReplaceText("Alpha beta\nALPHA");
    // One answer for each Find below, taken in order; nullopt is the user cancelling.
    ui->inputs = {"alpha", "alpha", "alpha", "gamma", std::nullopt};
    doc->Find();
    EXPECT_EQ(view->selStart, 0);
    EXPECT_EQ(view->selLength, 5);
    doc->Find();
    // "Alpha beta" and its line feed are 11 characters, so the second match begins at 11. The
    // search starts at the end of the first match and does not wrap round to the top.
    EXPECT_EQ(view->selStart, 11) << "the search goes on after the match";
    doc->Find();
    EXPECT_EQ(ui->beeps, 1) << "nothing after the last match";
    doc->Find();
    EXPECT_EQ(ui->beeps, 2);
    doc->Find();
    EXPECT_EQ(ui->beeps, 2) << "a cancelled question searches nothing";
}

// Save asks for a name when there is none, and when the program chose the file (the scratch
// file of a report): that file is never written over by a Save.
TEST_F(TextWindowTest, SaveAsksForANameUnlessTheUserNamedTheFile) {
    WriteScratchFile(Scratch(), "report\r\n");
    doc->SetFilename(Scratch());
    doc->ReplaceText("my notes");
    // The user cancels the dialog, so the scratch file stays the window's file and the next Save
    // asks again.
    ui->files = {std::nullopt};
    doc->FileSave();
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, "Save file...");
    EXPECT_EQ(ui->fileRequests[0].fileName, Scratch());
    EXPECT_EQ(ui->fileRequests[0].flags, fd::OverwritePrompt);
    EXPECT_EQ(ui->fileRequests[0].filter, "All Files (*.*)|*.*|TextFile (*.TXT)|*.TXT");
    // Filters are counted from 1, so 2 preselects the TXT entry.
    EXPECT_EQ(ui->fileRequests[0].filterIndex, 2);
    EXPECT_EQ(testing::ReadFileBytes(Scratch()), "my notes") << "Save As first keeps the changed text in the scratch file";
    ui->files = {tmp.file("notes.txt")};
    doc->FileSave();
    EXPECT_EQ(tmp.read("notes.txt"), "my notes");
    doc->ReplaceText("my notes, longer");
    doc->FileSave();
    EXPECT_EQ(ui->fileRequests.size(), 2u) << "a file the user named is saved to without asking";
    EXPECT_EQ(tmp.read("notes.txt"), "my notes, longer");
}

TEST_F(TextWindowTest, NewNamesTheFileWithoutDeletingItAndTheNextSaveWritesThere) {
    tmp.write("old.txt", "kept until saved");
    doc->ReplaceText("shown text\nsecond");
    ui->files = {tmp.file("old.txt")};
    // New takes over only the name: the text stays in the window and the chosen file is untouched
    // until the next Save.
    doc->FileNew();
    EXPECT_EQ(ui->fileRequests[0].title, "New File...");
    EXPECT_EQ(tmp.read("old.txt"), "kept until saved");
    EXPECT_EQ(view->text, "shown text\nsecond");
    EXPECT_EQ(doc->Filename(), tmp.file("old.txt"));
    doc->FileSave();
    EXPECT_EQ(tmp.read("old.txt"), "shown text\r\nsecond");
    // A name picked through New counts as the user's own, so Save does not ask a second time.
    EXPECT_EQ(ui->fileRequests.size(), 1u);
}

// A user's file comes back as it was: its encoding and its line ends; a file the window cannot
// show is named in a message and the window stays as it was.
TEST_F(TextWindowTest, AUsersFileIsSavedInTheFormItCameIn) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string shown;
    };
    // The view holds Windows-1252, so the degree sign C2 B0 becomes B0 and the euro sign E2 82 AC
    // becomes 80. The literals are split after such escapes because C++ reads each following hex
    // digit into the escape, and the C of "C\n" is one.
    const std::vector<Case> cases = {
        {"UTF-8 with LF", "Temp. 12 \xC2\xB0" "C\nCa \xE2\x82\xAC\n", "Temp. 12 \xB0" "C\nCa \x80\n"},
        {"UTF-8 with a byte-order mark and CR LF", "\xEF\xBB\xBF" "caf\xC3\xA9\r\nx", "caf\xE9\nx"},
        {"Windows-1252 with CR", "caf\xE9\rend\r", "caf\xE9\nend\n"},
        {"plain ASCII without a line end", "one line", "one line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tmp.write("in.txt", c.bytes);
        ASSERT_TRUE(doc->OpenUserFile(tmp.file("in.txt")));
        EXPECT_EQ(view->text, c.shown);
        ui->files = {tmp.file("out.txt")};
        // Saved unedited under another name. The same window serves each case, so the encoding and
        // line ends remembered from the previous file must be replaced on opening.
        doc->FileSaveAs();
        EXPECT_EQ(tmp.read("out.txt"), c.bytes);
    }
    const std::string before = view->text;
    // The length is given because a string made from the literal alone would end at the zero byte,
    // the very byte that makes this file unfit to show.
    tmp.write("binary.dat", std::string("ab\0cd", 5));
    // A file that does not exist, one with a zero byte, and a folder.
    for (const std::string& bad : {tmp.file("missing.txt"), tmp.file("binary.dat"), tmp.path().string()}) {
        ui->messages.clear();
        EXPECT_FALSE(doc->OpenUserFile(bad));
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_NE(ui->messages[0].text.find(bad), std::string::npos);
    }
    EXPECT_EQ(view->text, before);
    EXPECT_EQ(doc->Filename(), tmp.file("out.txt"));
}

TEST_F(TextWindowTest, SaveAsOfAPhreeqcInputTellsTheInputBuilder) {
    PhreeqcInputSlot::Scope<NotingPhreeqcInput> builder{std::make_unique<NotingPhreeqcInput>()};
    doc->SetDocType(doc_type::PhreeqcInput);
    doc->ReplaceText("TITLE x");
    ui->files = {tmp.file("run.in")};
    doc->FileSaveAs();
    EXPECT_EQ(builder->paths, std::vector<std::string>{tmp.file("run.in")});
    EXPECT_EQ(view->caption, tmp.file("run.in"));
    // With the kind changed to output, the same Save As must not reach the input builder, so the
    // count stays at 1.
    doc->SetDocType(doc_type::PhreeqcOutput);
    ui->files = {tmp.file("run2.in")};
    doc->FileSaveAs();
    EXPECT_EQ(builder->paths.size(), 1u);
}

TEST_F(TextWindowTest, PrintReplacesTheScratchFileAndPrintsItUnlessTheDialogIsCancelled) {
    WriteScratchFile(Scratch(), "earlier report");
    doc->ReplaceText("page one\n\f\npage two");
    // A cancelled printer dialog must leave the scratch file alone as well as the printer.
    ui->printers = {false};
    doc->FilePrint();
    EXPECT_TRUE(printer->printed.empty());
    EXPECT_EQ(testing::ReadFileBytes(Scratch()), "earlier report");
    ui->printers = {true};
    doc->FilePrint();
    EXPECT_EQ(testing::ReadFileBytes(Scratch()), "page one\r\n\f\r\npage two");
    ASSERT_EQ(printer->printed.size(), 1u);
    // The line with the form feed separates the two pages and appears on neither.
    EXPECT_EQ(printer->printed[0], (Pages{{"page one"}, {"page two"}}));
}

TEST(PaginateText, FormFeedsFullPagesAndLongLines) {
    struct Case {
        const char* what;
        std::string text;
        Pages pages;
    };
    const TextPageFit fit{2, 4};
    // Pages have two lines of four characters. A line holding a form feed is dropped whole, so the
    // b before it is lost too. The rest of a wide line is cut off and not carried to the next
    // line.
    const std::vector<Case> cases = {
        {"a form-feed line starts a page and is not printed", "a\r\nb\x0c\r\nc", {{"a"}, {"c"}}},
        {"a full page goes on to the next", "1\n2\n3\n4\n5", {{"1", "2"}, {"3", "4"}, {"5"}}},
        {"a line wider than the page is cut", "abcdefg\nxy", {{"abcd", "xy"}}},
        {"a form feed at the end leaves no empty page", "a\n\f", {{"a"}}},
        {"form feeds in a row leave an empty page between", "a\n\f\n\f\nb", {{"a"}, {}, {"b"}}},
        {"no text, one empty page", "", {{}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PaginateText(c.text, fit), c.pages) << c.what;
}

// The header listing: the database line, an empty line and the list's lines, in a listing
// window "Print Records..."; with an empty list only the first two lines.
class HeaderListingTest : public testing::RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
        std::filesystem::create_directories(tmp.path() / "Tembrel");
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        RecordListFixture::TearDown();
    }
    ScopedTextScreens screens;
};

TEST_F(HeaderListingTest, ListsTheDatabaseAndTheRecordListInAListingWindow) {
    OpenRecords({Site("Delta"), Site("alpha")});
    const std::string scratch = ReportScratchPath();
    PrintHeaders(scratch);
    // Lines() gives the list in its shown order, which ignores case: alpha stands before Delta
    // although Delta is record 1.
    const std::string expected = " Database: " + DatabasePath() + "\r\n\r\n" + Lines()[0] + "\r\n" + Lines()[1] + "\r\n";
    EXPECT_EQ(testing::ReadFileBytes(scratch), expected);
    TextDocument* window = ActiveTextWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->DocType(), doc_type::Listing);
    EXPECT_EQ(window->Caption(), "Print Records...");
    EXPECT_EQ(window->Text(), " Database: " + DatabasePath() + "\n\n" + Lines()[0] + "\n" + Lines()[1] + "\n");
    EXPECT_FALSE(screens->views.back()->navigation);

    OmitAllRecords();
    // The second listing overwrites the scratch file but opens a window of its own, so two windows
    // are open afterwards.
    PrintHeaders(scratch);
    EXPECT_EQ(ActiveTextWindow()->Text(), " Database: " + DatabasePath() + "\n\n");
    EXPECT_EQ(TextWindowCount(), 2);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(HeaderListingTest, AWindowOnAFileIsMadeOnlyWhenTheFileCanBeShown) {
    tmp.write("out.txt", "PHREEQC output");
    // Window numbers start at 1, so 0 means that none was made.
    EXPECT_EQ(NewTextScreenOnFile(tmp.file("missing.out"), doc_type::PhreeqcOutput, "x"), 0);
    EXPECT_EQ(TextWindowCount(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The file " + tmp.file("missing.out") + " does not exist.");
    // The third argument becomes the caption as given; the path does not replace it.
    const int n = NewTextScreenOnFile(tmp.file("out.txt"), doc_type::PhreeqcOutput, "ignored");
    ASSERT_EQ(n, 1);
    EXPECT_EQ(TextWindow(n)->Text(), "PHREEQC output");
    EXPECT_EQ(TextWindow(n)->Caption(), "ignored");
    // From here on no view can be made, so NewTextScreen has to give 0 and a message.
    screens->canMake = false;
    EXPECT_EQ(NewTextScreen(), 0);
    EXPECT_EQ(ui->messages.back().text, "Error in Sub NewTextScreen: the text window could not be made");
    CloseTextWindows();
    EXPECT_EQ(TextWindowCount(), 0);
    // screens still holds the view after the window is gone, so its closed mark can be read.
    EXPECT_TRUE(screens->views[0]->closed);
}

// The stepping buttons of a report of one sample: the report of the next or previous listed
// sample, under the caption of its kind; the first and last lines stop.
TEST_F(HeaderListingTest, AReportWindowStepsThroughTheListByItsCaption) {
    OpenRecords({Site("Delta"), Site("alpha"), Site("bravo")});  // lines: alpha 2, bravo 3, Delta 1
    OneSampleReportSlot::Scope<NotingReports> reports{std::make_unique<NotingReports>()};
    struct Case {
        const char* caption;
        std::string next;
        std::string call;
    };
    // The leading words of the caption choose the report. The new caption is written afresh, not
    // edited, which is why "Isotopes: 2" turns into "Isotopes:3" without the blank.
    const std::vector<Case> cases = {
        {"General Information: 2", "General Information: 3", "General 3,0"},
        {"Water Quality Regulations: 2", "Water Quality Regulations: 3", "quality 3"},
        {"Isotopes: 2", "Isotopes:3", "Isotope 3"},
        {"Chemical Thermometers: sample 2", "Chemical Thermometers: sample3", "Thermometer 3"},
    };
    for (const Case& c : cases) {
        const int n = NewTextScreen();
        TextDocument& window = *TextWindow(n);
        window.SetDocType(doc_type::OneSample);
        window.SetCaption(c.caption);
        // The step starts from CurrentRecord and goes by list lines. Record 2 is on the first
        // line, so Next gives record 3, and each case starts from there again.
        Database().CurrentRecord = 2;
        reports->calls.clear();
        window.Navigate(move_to::Next);
        EXPECT_EQ(window.Caption(), c.next);
        EXPECT_EQ(reports->calls, std::vector<std::string>{c.call});
        EXPECT_EQ(ActiveTextWindow(), &window);
    }
    TextDocument& window = *TextWindow(1);
    // Record 1, Delta, is on the last line. The window's caption names record 3, which has a line
    // after it, so stopping here shows that the caption's number is not the starting point.
    Database().CurrentRecord = 1;
    reports->calls.clear();
    window.Navigate(move_to::Next);
    EXPECT_TRUE(reports->calls.empty()) << "the last line stops";
    // The first line is alpha, record 2, so First goes by the list and not by the lowest record
    // number.
    window.Navigate(move_to::First);
    EXPECT_EQ(window.Caption(), "General Information: 2");
    TextDocument& listing = *TextWindow(NewTextScreen());
    listing.SetDocType(doc_type::Listing);
    // The caption begins like a report's, so only the kind of the window can keep it from
    // stepping.
    listing.SetCaption("General Information: list");
    listing.Navigate(move_to::Next);
    EXPECT_EQ(listing.Caption(), "General Information: list") << "only a report of one sample steps";
}

}  // namespace
}  // namespace tembrel
