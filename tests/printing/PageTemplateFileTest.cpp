// TEMPLATES.TXT: the default file, what survives writing and reading back, and what the reader
// does with files that were edited by hand or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "ScopedEnvironment.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/FileFaults.h"
#include "printing/PageTemplateFile.h"

namespace tembrel {
namespace {

using testing::ScopedEnvironmentVariable;
using testing::ScopedScriptedUI;
using testing::TempFolder;

// Runs the template list's text format from both ends: lists built in memory go through
// TemplateFileText and back through ParseTemplateFile, and hand-written text goes straight to the
// parser. Tests of Templates::Read and Save work on a real file in a fresh folder, so they also
// check the return value, the messages shown and what is left on disk. The scripted interface has
// to be in place before such a call, since it collects the messages. Templates are told apart by
// their names in list order, which namesOf gathers.
std::vector<std::string> namesOf(const Templates& all) {
    std::vector<std::string> names;
    for (const Template& t : all.items()) names.push_back(t.mName);
    return names;
}

// A missing file is not an error: Read returns true, shows nothing and leaves the default text on
// disk for the next start.
TEST(PageTemplateFileTest, WithoutAFileReadingWritesTheDefaultFileAndReadsItsTwoTemplates) {
    TempFolder folder;
    // Set before Read, because the default file's logo path is built from this folder; otherwise
    // the path would follow the machine the test runs on.
    ScopedEnvironmentVariable data("XDG_DATA_HOME", "/home/hydro/.local/share");
    ScopedScriptedUI ui;
    Templates all;
    EXPECT_TRUE(all.Read(folder.file("TEMPLATES.TXT")));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(testing::MatchesGoldenFile(folder.read("TEMPLATES.TXT"), "TEMPLATES.TXT", folder));

    EXPECT_EQ(namesOf(all), std::vector<std::string>({"NONE", "DEFAULT ZUK A4 PORTRAIT"}));
    // Item counts from 1, so this is the second of the two names above.
    const Template& block = *all.Item(2);
    EXPECT_EQ(block.Bitmaps.Count(), 1);
    EXPECT_EQ(block.Lines.Count(), 6);
    EXPECT_EQ(block.Texts.Count(), 5);
    EXPECT_EQ(block.TextBoxes.Count(), 4);
    EXPECT_EQ(block.Headers.Count(), 2);
    EXPECT_EQ(block.Bitmaps.Item(1)->mfile, "/home/hydro/.local/share/Tembrel/LOGO.BMP");
    // Compared exactly, without a tolerance: two thirds of a centimetre must come out of the
    // file's decimal text as the very same float.
    EXPECT_EQ(block.Lines.Item(5)->y1, 0.6666667f);
    EXPECT_EQ(block.mMarginTop, 2);
}

// The numbers within an element differ from one another, so two columns swapped in the writer or
// the reader would show up as a wrong field.
TEST(PageTemplateFileTest, EveryElementKindAndFieldSurvivesARoundTrip) {
    Templates all;
    Template t;
    t.mName = "Well Field";
    t.mSize = 8;
    t.mOrientation = 1;
    t.mMarginLeft = 0.5f;
    t.mMarginRight = 1.25f;
    t.mMarginTop = 2.75f;
    t.mMarginBottom = 0.1f;
    t.mBorder = 0;
    t.Bitmaps.Add(1.5f, 27.25f, 6.3f, 2, "/home/Hydro/Logos/Firm Logo.png");
    // A negative start and an end as small as 1e-5 must come back unchanged; writing a fixed four
    // decimals would turn the latter into 0.
    t.Lines.Add(-1, 0.2f, 19.5f, 1e-5f, 0.35f, 0x00FF00);
    t.Texts.Add(9.5f, 0.8666667f, "Project: Deep Wells", "Liberation Serif", 8.5f, true, false, 0x0000FF);
    // Bold and italic are the reverse of the text above, and the colour has its bytes the other
    // way round, so neither a swapped flag nor a swapped byte order passes.
    t.TextBoxes.Add(11.8f, 1.5f, "client", "arial", 7.8f, false, true, 0xFF0000);
    // The last two arguments are alignment 2 and position 1, which the page drawing puts in the
    // middle of the footer.
    t.Headers.Add("Appendix", "Courier", 12, true, true, 0x808080, 2, 1);
    all.AddUnique(t);
    // An untouched template goes in as well: it has to be written and read back under its default
    // name, NEW TEMPLATE.
    all.AddUnique(Template{});

    TemplateFileRead read = ParseTemplateFile(TemplateFileText(all));
    EXPECT_TRUE(read.clean());
    ASSERT_EQ(read.templates.Count(), 2);
    const Template& r = *read.templates.Item(1);
    EXPECT_EQ(r.mName, "WELL FIELD");  // texts come back in upper case
    EXPECT_EQ(read.templates.Item(2)->mName, "NEW TEMPLATE");
    EXPECT_EQ(std::vector<float>({r.mMarginLeft, r.mMarginRight, r.mMarginTop, r.mMarginBottom}),
              std::vector<float>({0.5f, 1.25f, 2.75f, 0.1f}));
    EXPECT_EQ(std::vector<int>({r.mSize, r.mOrientation, r.mBorder}), std::vector<int>({8, 1, 0}));

    const BitMap& b = *r.Bitmaps.Item(1);
    EXPECT_EQ(std::vector<float>({b.X1, b.y1, b.mWidth, b.mHeight}), std::vector<float>({1.5f, 27.25f, 6.3f, 2}));
    EXPECT_EQ(b.mfile, "/home/Hydro/Logos/Firm Logo.png");  // a path keeps its case

    const Line& l = *r.Lines.Item(1);
    EXPECT_EQ(std::vector<float>({l.X1, l.y1, l.X2, l.y2, l.mWidth}),
              std::vector<float>({-1, 0.2f, 19.5f, 1e-5f, 0.35f}));
    EXPECT_EQ(l.mColor, 0x00FF00);

    const Text& x = *r.Texts.Item(1);
    EXPECT_EQ(x.Caption, "PROJECT: DEEP WELLS");
    EXPECT_EQ(x.mFontName, "LIBERATION SERIF");
    EXPECT_EQ(std::vector<float>({x.X1, x.y1, x.mFontSize}), std::vector<float>({9.5f, 0.8666667f, 8.5f}));
    EXPECT_TRUE(x.mFontBold);
    EXPECT_FALSE(x.mFontItalic);
    EXPECT_EQ(x.mFontColor, 0x0000FF);  // from its own field, not the line's or another's

    const Text& box = *r.TextBoxes.Item(1);
    EXPECT_EQ(box.Caption, "CLIENT");
    EXPECT_FALSE(box.mFontBold);
    EXPECT_TRUE(box.mFontItalic);
    EXPECT_EQ(box.mFontColor, 0xFF0000);

    const Text& h = *r.Headers.Item(1);
    EXPECT_EQ(h.Caption, "APPENDIX");
    EXPECT_EQ(h.mFontSize, 12);
    EXPECT_EQ(h.mFontColor, 0x808080);
    EXPECT_EQ(h.Header.mAlignement, 2);
    EXPECT_EQ(h.Header.mPosition, 1);

    // What was read writes the same file again.
    EXPECT_EQ(TemplateFileText(read.templates),
              TemplateFileText(ParseTemplateFile(TemplateFileText(read.templates)).templates));
}

// Numbers are read as far as they make sense: "9 cm" gives 9, ".2" equals "0.2", and "x" gives 0.
// A flag is true for the word True in any case or for a number other than 0, such as -1 or 5;
// "yes" and an empty field are false. The keyword's case does not matter either.
TEST(PageTemplateFileTest, HandWrittenNumbersAndFlagsReadLeniently) {
    struct Case {
        const char* line;
        float x1;
        bool bold, italic;
    };
    for (const Case& c : {Case{"Text\t 9\t.2\tA\tARIAL\t6\tTrue\tfalse\t0", 9, true, false},
                          Case{"text\t9\t0.2\tA\tARIAL\t6\t-1\t0\t0", 9, true, false},
                          Case{"TEXT\t 9 cm\t.2\tA\tARIAL\t6\t5\tTRUE\t0", 9, true, true},
                          Case{"Text\tx\t.2\tA\tARIAL\t6\tyes\t\t0", 0, false, false}}) {
        SCOPED_TRACE(c.line);
        TemplateFileRead read = ParseTemplateFile(std::string("#T\r\n") + c.line + "\r\n#END\r\n");
        // Even the row with "x" and "yes" counts as clean: a field that is there but unreadable
        // falls back silently, while a missing field makes the line a bad one.
        ASSERT_TRUE(read.clean());
        const Text& t = *read.templates.Item(1)->Texts.Item(1);
        EXPECT_EQ(t.X1, c.x1);
        EXPECT_EQ(t.y1, 0.2f);
        EXPECT_EQ(t.mFontBold, c.bold);
        EXPECT_EQ(t.mFontItalic, c.italic);
    }
}

// Hand-edited files: nothing readable is lost, and what was changed is said.
TEST(PageTemplateFileTest, HandEditedFilesKeepEveryReadableTemplate) {
    // What one text should give: the names in list order, the number of lines refused, the first
    // of these counted from 1 over the whole file (0 when there is none), the blocks given a new
    // name, and the blocks without their own #END.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> names;
        long badLines, firstBad;
        std::size_t renamed, unclosed;
    };
    const std::vector<Case> cases = {
        {"blank lines anywhere, commas kept",
         "\r\n#A\r\n\r\n\r\nText\t1\t1\tNO., DATE\tARIAL\t6\tFalse\tFalse\t0\r\n#END\r\n\r\n\r\n#B\r\n#END\r\n",
         {"A", "B"},
         0,
         0,
         0,
         0},
        {"a second block of a used name", "#A\r\n#END\r\n#a\r\n#END\r\n#A\r\n#END\r\n", {"A", "A1", "A2"}, 0, 0, 2, 0},
        {"a last block without #END", "#A\r\n#END\r\n#B\r\nBorder\t0\r\n", {"A", "B"}, 0, 0, 0, 1},
        {"a name line inside an open block", "#A\r\nBorder\t0\r\n#B\r\n#END\r\n", {"A", "B"}, 0, 0, 0, 1},
        {"a name holding END", "#ENDPAPER\r\n#END\r\n", {"ENDPAPER"}, 0, 0, 0, 0},
        {"unknown keywords", "#A\r\nComment\tx\r\nNoTabAtAll\r\n#END\r\n", {"A"}, 0, 0, 0, 0},
        {"known keywords without their fields",
         "#A\r\nLine\t1\t2\r\nBorder\r\nLine\t0\t0\t1\t1\t.2\t0\r\n#END\r\n",
         {"A"},
         2,
         2,
         0,
         0},
        {"numbers that do not fit",
         "#A\r\nMarginTop\t1E39\r\nPageSize\t40000\r\nLine\t0\t0\t1\t1\t.2\t1E12\r\n#END\r\n",
         {"A"},
         3,
         2,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateFileRead read = ParseTemplateFile(c.text);
        EXPECT_EQ(namesOf(read.templates), c.names);
        EXPECT_EQ(read.badLines, c.badLines);
        EXPECT_EQ(read.firstBadLine, c.firstBad);
        EXPECT_EQ(read.renamed.size(), c.renamed);
        EXPECT_EQ(read.unclosed.size(), c.unclosed);
    }
    // Fields are parted by tabs alone, so a comma belongs to the caption.
    TemplateFileRead commas = ParseTemplateFile(cases[0].text);
    EXPECT_EQ(commas.templates.Item(1)->Texts.Item(1)->Caption, "NO., DATE");
    TemplateFileRead fields = ParseTemplateFile(cases[6].text);
    // The Line with two numbers adds no element at all, not one padded with zeros; the complete
    // one after it is still read.
    EXPECT_EQ(fields.templates.Item(1)->Lines.Count(), 1);
    // Border without its number leaves -1, which still frames the page; reading the gap as 0 would
    // drop the frame.
    EXPECT_EQ(fields.templates.Item(1)->mBorder, -1);
}

// A paper or orientation the program does not list is no damage: it is neither refused nor
// replaced, so saving does not change it.
TEST(PageTemplateFileTest, PageValuesOutsideTheirListsAreWrittenBackAsRead) {
    const std::string text = "#A\r\nPageSize\t 99\r\nOrientation\t 7\r\nLine\t0\t0\t1\t1\t-.5\t 0\r\n#END\r\n";
    TemplateFileRead read = ParseTemplateFile(text);
    ASSERT_TRUE(read.clean());
    EXPECT_EQ(read.templates.Item(1)->mSize, 99);
    EXPECT_EQ(read.templates.Item(1)->mOrientation, 7);
    const std::string again = TemplateFileText(read.templates);
    EXPECT_NE(again.find("PageSize\t 99\r\nOrientation\t 7\r\n"), std::string::npos);
    // The writer puts a blank where a minus sign would stand and leaves out the zero before the
    // point: the 0 read without a blank comes back as " 0", and -0.5 as "-.5".
    EXPECT_NE(again.find("Line\t 0\t 0\t 1\t 1\t-.5\t 0\r\n"), std::string::npos);
}

// Tabs and line ends are the format's own separators, so within a text the writer turns each into
// a blank; otherwise the rest of the text would be read as further fields or lines.
TEST(PageTemplateFileTest, TheWriterKeepsEveryTextOnItsOwnLine) {
    Templates all;
    Template t;
    t.mName = "TWO\tLINES\r\nHERE";
    t.Texts.Add(0, 0, "A\tB\nC", "ARIAL", 6, false, false, 0);
    all.AddUnique(t);
    TemplateFileRead read = ParseTemplateFile(TemplateFileText(all));
    EXPECT_TRUE(read.clean());
    // One blank for each character: the tab gives one, the \r\n pair two.
    EXPECT_EQ(namesOf(read.templates), std::vector<std::string>({"TWO LINES  HERE"}));
    EXPECT_EQ(read.templates.Item(1)->Texts.Item(1)->Caption, "A B C");
}

// The file's text is given room for lines of a usual length first: a far longer text makes the
// writer find more in the middle of a template, and what was written before it and after it stays.
TEST(PageTemplateFileTest, ATextFarLongerThanAUsualLineIsWrittenWhole) {
    Templates all;
    Template t;
    t.mName = "LONG";
    t.Texts.Add(1.5f, 2, "BEFORE", "ARIAL", 6, false, false, 0);
    // The tab comes after the 200000 letters, so its blank in the caption read back shows that
    // separators are replaced right to the end of a long text.
    t.Texts.Add(0, 0, std::string(200000, 'W') + "\tEND", "ARIAL", 6, false, false, 0);
    t.Texts.Add(3, 4.25f, "AFTER", "ARIAL", 6, true, false, 0);
    all.AddUnique(t);
    Template next;
    next.mName = "NEXT";
    all.AddUnique(next);
    TemplateFileRead read = ParseTemplateFile(TemplateFileText(all));
    EXPECT_TRUE(read.clean());
    ASSERT_EQ(namesOf(read.templates), std::vector<std::string>({"LONG", "NEXT"}));
    const Texts& texts = read.templates.Item(1)->Texts;
    ASSERT_EQ(texts.Count(), 3);
    EXPECT_EQ(texts.Item(1)->Caption, "BEFORE");
    EXPECT_EQ(texts.Item(2)->Caption, std::string(200000, 'W') + " END");
    EXPECT_EQ(texts.Item(3)->Caption, "AFTER");
    EXPECT_EQ(texts.Item(3)->y1, 4.25f);
    EXPECT_TRUE(texts.Item(3)->mFontBold);
}

// Three faults in one file: a Line with a single field, a second block named A, and that block's
// missing #END. They share one message, and Read returns false although both templates are loaded.
TEST(PageTemplateFileTest, ADamagedFileIsToldOnceAndKeptAsItWas) {
    TempFolder folder;
    ScopedScriptedUI ui;
    const std::string damaged = "#A\r\nLine\t1\r\n#END\r\n#A\r\nBorder\t0\r\n";
    folder.write("TEMPLATES.TXT", damaged);
    Templates all;
    EXPECT_FALSE(all.Read(folder.file("TEMPLATES.TXT")));
    EXPECT_EQ(namesOf(all), std::vector<std::string>({"A", "A1"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    const std::string& text = ui->messages[0].text;
    // The bad line is quoted with its tab shown as a blank.
    EXPECT_NE(text.find("line 2: \"Line 1\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"A1\""), std::string::npos) << text;
    EXPECT_NE(text.find("TEMPLATES.TXT.damaged"), std::string::npos) << text;
    EXPECT_EQ(folder.read("TEMPLATES.TXT.damaged"), damaged);

    // Read again before any save: the copy is there already, no second one is made.
    all.Read(folder.file("TEMPLATES.TXT"));
    EXPECT_FALSE(folder.exists("TEMPLATES.TXT.damaged2"));
    EXPECT_EQ(folder.read("TEMPLATES.TXT"), damaged);
}

TEST(PageTemplateFileTest, AFileThatCannotBeReadGivesTheBuiltInTemplates) {
    TempFolder folder;
    ScopedScriptedUI ui;
    // A folder under the file's name exists but cannot be read as a file, whatever rights the user
    // running the test has.
    std::filesystem::create_directory(folder.path() / "TEMPLATES.TXT");
    Templates all;
    // Unlike a missing file this returns false and shows a message, though the list ends up with
    // the same two templates.
    EXPECT_FALSE(all.Read(folder.file("TEMPLATES.TXT")));
    EXPECT_EQ(namesOf(all), std::vector<std::string>({"NONE", "DEFAULT ZUK A4 PORTRAIT"}));
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST(PageTemplateFileTest, AFailingWriteLeavesTheOldFile) {
    TempFolder folder;
    ScopedScriptedUI ui;
    const std::string before = "#OLD\r\n#END\r\n";
    folder.write("TEMPLATES.TXT", before);
    Templates all = DefaultTemplates("/data/LOGO.BMP");
    // Each step of a save is made to fail in turn; the file must hold its old bytes after every
    // one of them.
    for (FileStep failing : {FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        // The hook is asked at each step: a text makes that step fail with it as the reason,
        // nullopt lets it go ahead. It refers to the loop's variable, so it must not outlive the
        // round.
        FileFaultHook previous = SetFileFaultHook([&](FileStep step, const std::string&) -> std::optional<std::string> {
            if (step == failing) return "No space left on device";
            return std::nullopt;
        });
        EXPECT_FALSE(all.Save(folder.file("TEMPLATES.TXT")));
        SetFileFaultHook(previous);
        EXPECT_EQ(folder.read("TEMPLATES.TXT"), before);
    }
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_NE(ui->messages[0].text.find("No space left on device"), std::string::npos);
    // With the hook gone the same list saves, so the failures have not spoilt it.
    EXPECT_TRUE(all.Save(folder.file("TEMPLATES.TXT")));
    EXPECT_EQ(folder.read("TEMPLATES.TXT"), TemplateFileText(all));
    // TEMPLATES.TXT is the only entry in the folder: no save, failed or not, has left a working
    // file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
}

// The files come in whatever order the file system lists them, so no check may depend on an
// earlier file. A missing folder throws and so fails the test.
std::vector<std::filesystem::path> fixturesIn(const char* kind) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(testing::Fixture("fuzz_page_template_file") / kind))
        files.push_back(e.path());
    return files;
}

// pass/: read without a word; fail/: read with exactly one message. Neither loses the file.
TEST(PageTemplateFileTest, FixturesReadWithOneMessageAtMost) {
    for (const char* kind : {"pass", "fail"}) {
        const auto files = fixturesIn(kind);
        // Without this an empty folder would let the loop below pass with nothing checked.
        EXPECT_FALSE(files.empty()) << kind;
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.string());
            // Folder and interface are new for every fixture, so a message or a .damaged copy from
            // one file cannot be counted for the next.
            TempFolder folder;
            ScopedScriptedUI ui;
            const std::string bytes = testing::ReadFileBytes(file);
            folder.write("TEMPLATES.TXT", bytes);
            Templates all;
            const bool clean = all.Read(folder.file("TEMPLATES.TXT"));
            EXPECT_EQ(clean, std::string(kind) == "pass");
            EXPECT_EQ(ui->messages.size(), clean ? 0u : 1u);
            EXPECT_EQ(folder.read("TEMPLATES.TXT"), bytes);
        }
    }
}

}  // namespace
}  // namespace tembrel
