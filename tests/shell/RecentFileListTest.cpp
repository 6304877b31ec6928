#include "shell/RecentFileList.h"

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

class RecentFileListTest : public ::testing::Test {
protected:
    void SetUp() override { ResetShellState(); }
    void TearDown() override { ResetShellState(); }
    static void store(std::vector<std::string> files) {
        for (size_t i = 0; i < files.size(); ++i)
            SaveSetting(RecentFileSection, "File" + std::to_string(i + 1), files[i]);
    }
    // What a start would show after the database was saved: the list read back.
    static std::vector<std::string> reloaded() {
        LoadRecentFileList();
        std::vector<std::string> out;
        for (const auto& f : Shell().RecentFiles)
            if (!f.empty()) out.push_back(f);
        return out;
    }

private:
    SettingsStoreSlot::Scope<> store_{std::make_unique<MemorySettingsStore>()};
};

TEST_F(RecentFileListTest, OpeningThreeDatabasesOneAfterTheOtherBuildsTheListNewestFirst) {
    for (const char* path : {"/d/A.QX3", "/d/B.QX3", "/d/C.QX3"}) {
        LoadRecentFileList();
        SaveRecentFileList(path);
    }
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"/d/C.QX3", "/d/B.QX3", "/d/A.QX3"}));
    EXPECT_EQ(RecentFileCaptions(), (std::vector<ShownText>{"&1 " + ShownPath("C.QX3"), "&2 " + ShownPath("B.QX3"),
                                                            "&3 " + ShownPath("A.QX3")}));
}

TEST_F(RecentFileListTest, KeepsFourEntriesAndDropsTheOldest) {
    store({"/d/4.QX3", "/d/3.QX3", "/d/2.QX3", "/d/1.QX3"});
    LoadRecentFileList();
    SaveRecentFileList("/d/5.QX3");
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"/d/5.QX3", "/d/4.QX3", "/d/3.QX3", "/d/2.QX3"}));
}

// Paths that must not enter the list or disturb it; the stored list stays byte for byte.
TEST_F(RecentFileListTest, AnEmptyPathOrTheUntitledFallbackNeverEntersTheList) {
    const std::vector<std::string> before{"/d/WELLS.QX3", "/d/SPRINGS.QX3"};
    for (const char* path : {"", "Untitled.QX3", "/home/u/.local/share/Tembrel/untitled.qx3", "/d/WELLS.QX3"}) {
        store(before);
        LoadRecentFileList();
        SaveRecentFileList(path);
        EXPECT_EQ(reloaded(), before) << "path \"" << path << "\"";
    }
}

TEST_F(RecentFileListTest, ExitingTwiceWithoutADatabaseKeepsTheHistory) {
    store({"/d/WELLS.QX3"});
    for (int start = 0; start < 2; ++start) {
        LoadRecentFileList();
        SaveRecentFileList("");
    }
    EXPECT_EQ(reloaded(), std::vector<std::string>{"/d/WELLS.QX3"});
}

TEST_F(RecentFileListTest, APathFurtherDownMovesToTheTopInsteadOfAppearingTwice) {
    store({"/d/A.QX3", "/d/B.QX3", "/d/C.QX3", "/d/D.QX3"});
    LoadRecentFileList();
    SaveRecentFileList("/d/C.QX3");
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"/d/C.QX3", "/d/A.QX3", "/d/B.QX3", "/d/D.QX3"}));
    EXPECT_EQ(GetSetting(RecentFileSection, "File4"), "/d/D.QX3");
}

TEST_F(RecentFileListTest, AnEmptyEntryEndsTheMenu) {
    store({"/d/A.QX3", "", "/d/C.QX3"});
    LoadRecentFileList();
    EXPECT_EQ(RecentFileCaptions(), std::vector<ShownText>{"&1 " + ShownPath("A.QX3")});
    // Saving writes the list without the gap.
    SaveRecentFileList("/d/B.QX3");
    EXPECT_EQ(reloaded(), (std::vector<std::string>{"/d/B.QX3", "/d/A.QX3"}));
}

TEST_F(RecentFileListTest, SavingLeavesTheListInMemoryAsItWas) {
    store({"/d/A.QX3"});
    LoadRecentFileList();
    SaveRecentFileList("/d/B.QX3");
    EXPECT_EQ(Shell().RecentFiles[0], "/d/A.QX3");
}

}  // namespace
}  // namespace tembrel
