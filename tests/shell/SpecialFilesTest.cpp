// A FIFO under the name of a file the program reads or replaces: the command never waits on it,
// refuses it with one message, and leaves it as it is (no file of defaults takes its place). Each
// case runs in a child process, so that a reader that would wait on the FIFO fails the test
// instead of holding it up.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "phreeqc/InputFile.h"
#include "phreeqc/SolutionList.h"
#include "printing/PageTemplates.h"
#include "records/SelectionFile.h"
#include "records/SheetSettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(SpecialFiles, AFifoNamedAsAFileIsRefusedWithOneMessageAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> use;
    };
    const std::vector<Case> cases = {
        {"UNTITLED.SEL", [](const std::string& path) { OpenSelectionProc(path); }},
        {"DEFAULT.RPT", [](const std::string& path) { ReadSheetSettingsFile(path, 1, 1); }},
        {"TEMPLATES.TXT",
         [](const std::string& path) {
             Templates templates;
             templates.Read(path);
         }},
        {"UNTIT1.IN",
         [](const std::string& path) {
             SolutionList solutions;
             OpenFile(path, solutions);
         }},
        {"RUN.IN", [](const std::string& path) { AppendInputBlock(path, "SOLUTION 1\nEND\n"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const std::string fifo = tmp.file(c.name);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::optional<int> status = ExitStatusWithin(5, [&] {
            ScopedScriptedUI ui;
            c.use(fifo);
            if (ui->messages.size() != 1) return 1;
            const std::string expected = fifo + " is a FIFO, not a regular file: it was neither read nor replaced.";
            return ui->messages[0].text.rfind(expected, 0) == 0 ? 0 : 2;
        });
        EXPECT_EQ(status, 0) << "1: not one message, 2: another message, none: waited or crashed";
        EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tmp.path())) ++files;
        EXPECT_EQ(files, 1u) << "a file was left beside the FIFO";
    }
}

}  // namespace
}  // namespace tembrel
