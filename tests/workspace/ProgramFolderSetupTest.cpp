/*
 * Exercises SeedProgramFolder against a temporary tree that stands for an installation. It is run
 * on an absent data folder, on one that already holds files, and with no defaults to copy from.
 */
#include "workspace/ProgramFolderSetup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "LifecycleTestSupport.h"

namespace tembrel {
namespace {

using namespace testing;

using ProgramFolderSetup = LifecycleFixture;

// Two runs over the same folder show that copying is decided file by file: the edited file
// survives and the deleted one returns.
TEST_F(ProgramFolderSetup, TheDataFolderIsMadeAndGetsTheDefaultsItLacksButKeepsTheUsersFiles) {
    std::filesystem::create_directories(tmp.file("share/tembrel/sub"));
    WriteFileBytes(tmp.file("share/tembrel/ParList.dat"), "installed list");
    WriteFileBytes(tmp.file("share/tembrel/MapLimits.ini"), "installed views");
    WriteFileBytes(tmp.file("share/tembrel/sub/ignored"), "x");
    // The folder must be absent here, or the first run would not show that SeedProgramFolder
    // creates it.
    ASSERT_FALSE(std::filesystem::exists(DataFolder()));

    ASSERT_TRUE(SeedProgramFolder(tmp.file("share/tembrel")));
    EXPECT_EQ(ReadFileBytes(DataFolder() + "/ParList.dat"), "installed list");
    EXPECT_EQ(ReadFileBytes(DataFolder() + "/MapLimits.ini"), "installed views");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() + "/sub"));

    WriteFileBytes(DataFolder() + "/MapLimits.ini", "the user's views");
    std::filesystem::remove(DataFolder() + "/ParList.dat");
    ASSERT_TRUE(SeedProgramFolder(tmp.file("share/tembrel")));
    EXPECT_EQ(ReadFileBytes(DataFolder() + "/MapLimits.ini"), "the user's views");
    EXPECT_EQ(ReadFileBytes(DataFolder() + "/ParList.dat"), "installed list");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(DataFolder())) ++files;
    EXPECT_EQ(files, 2u);  // no temporary file left behind
}

TEST_F(ProgramFolderSetup, NoInstalledDefaultsStillMakesTheFolder) {
    EXPECT_TRUE(SeedProgramFolder(tmp.file("nothing here")));
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder()));
    // The suffix "/share/tembrel" is 14 characters long, hence the 14 below.
    const std::string installed = InstalledDefaultsFolder();
    EXPECT_EQ(installed.substr(installed.size() - 14), "/share/tembrel");
}

}  // namespace
}  // namespace tembrel
