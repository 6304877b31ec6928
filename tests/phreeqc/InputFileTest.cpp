// The builder's input file: the solutions found when a file is attached, the names of PHREEQC's
// output files, and appending a block that either lands whole on disk or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/FileFaults.h"
#include "phreeqc/InputFile.h"

namespace tembrel::testing {
namespace {

std::vector<std::string> names(const SolutionList& list) {
    std::vector<std::string> out;
    for (int i = 1; i <= list.Count(); ++i)
        out.push_back(list.Entry(i).name + "=" + std::to_string(list.Entry(i).number));
    return out;
}

TEST(OpenFile, ListsEveryLineThatNamesASolution) {
    TempFolder tmp;
    ScopedScriptedUI ui;
    const struct {
        const char* file;
        std::vector<std::string> found;
    } cases[] = {
        {"SOLUTION 1 Sea water\r\n\tpH 8.2\r\nEND\r\nUSE solution 1\r\nSAVE solution 2\r\n",
         {"Solution 1=1", "Solution 1=1", "Solution 2=2"}},
        {"SOLUTION  12 \x95Spring\n\tunits\tmmol/L\n", {"Solution 12=12"}},
        {"SOLUTION 7", {"Solution 7=7"}},
        {"SOLUTION 1-10 column\rINVERSE_MODELING 1\r\t-solutions\t 1  2\r", {"Solution 1-10=1", "Solution 1=1"}},
        {"solution\nTITLE no solution here\n", {"Solution here=0"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        tmp.write("in.IN", c.file);
        SolutionList list;
        list.Add("99", "", 0);
        OpenFile(tmp.file("in.IN"), list);
        EXPECT_EQ(names(list), c.found) << c.file;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST(OpenFile, CreatesAMissingFileAndRefusesOneThatIsNoText) {
    TempFolder tmp;
    ScopedScriptedUI ui;
    SolutionList list;
    OpenFile(tmp.file("UNTIT1.IN"), list);
    EXPECT_EQ(tmp.read("UNTIT1.IN"), "");
    EXPECT_EQ(list.Count(), 0);

    tmp.write("binary.IN", std::string("SOLUTION 1\0\x01\x02", 13));
    list.Add("5", "", 0);
    OpenFile(tmp.file("binary.IN"), list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error reading file " + tmp.file("binary.IN") +
                                                    ": the file is not a text file"});
}

// Large files are scanned in blocks of 1 MiB: a line, a CR LF pair or a zero byte where one
// block ends and the next begins must count as in a file read whole.
TEST(OpenFile, ReadsLinesAcrossTheBlocksOfALargeFile) {
    constexpr std::size_t block = std::size_t{1} << 20;
    // Lines without the word, up to exactly at bytes.
    auto filler = [](std::size_t at) {
        std::string text;
        while (text.size() + 8 < at) text += "\tpH\t7\n";
        text += std::string(at - text.size() - 1, 'x') + "\n";
        return text;
    };
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> found;
        bool refused = false;
    } cases[] = {
        {"a line cut by the block's end",
         filler(block - 5) + "SOLUTION 77 well\nUSE solution 2",
         {"Solution 77=77", "Solution 2=2"}},
        {"CR LF cut by the block's end",
         filler(block - 11) + "SOLUTION 8\r\nSOLUTION 9\r\n",
         {"Solution 8=8", "Solution 9=9"}},
        {"CR ends alone",
         "SOLUTION 1\r" + std::string(3 * block, 'x') + "\rSOLUTION 2 y\r",
         {"Solution 1=1", "Solution 2=2"}},
        {"a line longer than a block",
         std::string(3 * block, 'x') + " SOLUTION 4\nSOLUTION 5\n",
         {"Solution 4=4", "Solution 5=5"}},
        {"a zero byte in a later block", "SOLUTION 1\n" + filler(2 * block) + std::string(1, '\0') + "\n", {}, true},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        ScopedScriptedUI ui;
        tmp.write("big.IN", c.file);
        SolutionList list;
        OpenFile(tmp.file("big.IN"), list);
        EXPECT_EQ(names(list), c.found) << c.name;
        EXPECT_EQ(ui->messages.size(), c.refused ? 1u : 0u) << c.name;
    }
}

TEST(SetOutputFile, ReplacesTheLastExtensionInTheInputsFolder) {
    const struct {
        const char* input;
        const char* output;
        const char* selected;
    } cases[] = {
        {"/w/UNTIT1.IN", "/w/UNTIT1.out", "/w/UNTIT1.pun"},
        {"/w/a.b.IN", "/w/a.b.out", "/w/a.b.pun"},
        {"/w/INPUT", "/w/INPUT.out", "/w/INPUT.pun"},
        {"/w.d/run", "/w.d/run.out", "/w.d/run.pun"},
        {"/my data/deep well.in", "/my data/deep well.out", "/my data/deep well.pun"},
    };
    for (const auto& c : cases) {
        const OutputFiles files = SetOutputFile(c.input);
        EXPECT_EQ(files.Output, c.output);
        EXPECT_EQ(files.SelectedOutput, c.selected);
    }
}

TEST(AppendInputBlock, KeepsTheFilesLineEnds) {
    TempFolder tmp;
    ScopedScriptedUI ui;
    tmp.write("lf.IN", "TITLE a\n");
    tmp.write("crlf.IN", "TITLE a\r\nEND\r\n");
    tmp.write("empty.IN", "");
    ASSERT_TRUE(AppendInputBlock(tmp.file("lf.IN"), "SOLUTION 1\n\tpH\t7\n"));
    ASSERT_TRUE(AppendInputBlock(tmp.file("crlf.IN"), "SOLUTION 1\n\tpH\t7\n"));
    ASSERT_TRUE(AppendInputBlock(tmp.file("empty.IN"), "SOLUTION 1\n"));
    EXPECT_EQ(tmp.read("lf.IN"), "TITLE a\nSOLUTION 1\n\tpH\t7\n");
    EXPECT_EQ(tmp.read("crlf.IN"), "TITLE a\r\nEND\r\nSOLUTION 1\r\n\tpH\t7\r\n");
    EXPECT_EQ(tmp.read("empty.IN"), "SOLUTION 1\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST(AppendInputBlock, AFailedWriteLeavesTheFileAsItWasWithOneMessage) {
    TempFolder tmp;
    ScopedScriptedUI ui;
    const std::string before = "SOLUTION 1\n";
    tmp.write("in.IN", before);
    const std::string block(4096, 'x');
    {
        FileSizeLimit limit(before.size() + 100);
        EXPECT_FALSE(AppendInputBlock(tmp.file("in.IN"), block));
    }
    EXPECT_EQ(tmp.read("in.IN"), before);
    for (FileStep step : {FileStep::Write, FileStep::Sync}) {
        const FileFaultHook previous = SetFileFaultHook([step](FileStep s, const std::string&) {
            return s == step ? std::optional<std::string>("Disk full") : std::nullopt;
        });
        EXPECT_FALSE(AppendInputBlock(tmp.file("in.IN"), "SOLUTION 2\n"));
        SetFileFaultHook(previous);
        EXPECT_EQ(tmp.read("in.IN"), before);
    }
    EXPECT_FALSE(AppendInputBlock(tmp.file("gone.IN"), "SOLUTION 2\n"));
    EXPECT_FALSE(std::filesystem::exists(tmp.file("gone.IN")));
    ASSERT_EQ(ui->messages.size(), 4u);
    EXPECT_EQ(ui->messages[1].text, "The block could not be added to " + tmp.file("in.IN") + ": Disk full");
}

}  // namespace
}  // namespace tembrel::testing
