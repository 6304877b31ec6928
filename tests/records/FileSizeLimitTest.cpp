// Without the test seam: a writer in a child process whose file size limit is below the new file's
// size (the signal that would end it ignored, as a full quota does) meets the kernel's refusal;
// the old file stays whole, no temporary file is left and the user is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "FileSizeLimit.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/AtomicFile.h"
#include "records/SheetSettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(FileSizeLimit, AWriterBeyondTheLimitKeepsTheOldFileAndSaysWhy) {
    TempFolder tmp;
    const std::string path = tmp.file("DEFAULT.RPT");
    SheetSettings small = DefaultSheetSettings(1, 1);
    small.codes = {1, 2};
    ASSERT_TRUE(WriteFileAtomically(path, SheetSettingsBytes(small)).ok);
    const std::string old = ReadFileBytes(path);
    SheetSettings large = small;
    large.codes.assign(4000, 7);  // 16 kB, four times the limit
    const std::optional<int> status = ExitStatusWithin(20, [&] {
        ScopedScriptedUI ui;
        const FileSizeLimit limit(4096);
        if (WriteSheetSettingsFile(path, large)) return 1;
        if (ui->messages.size() != 1) return 2;
        if (ui->messages[0].text.find("File too large") == std::string::npos) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: reported as written, 2: not one message, 3: the message does not say why";
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace tembrel
