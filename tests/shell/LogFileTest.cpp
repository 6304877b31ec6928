#include "shell/LogFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace tembrel {
namespace {

TEST(LogFile, AppendsLinesAfterWhatEarlierRunsWrote) {
    testing::TempFolder tmp;
    const std::string path = tmp.file("Tembrel.LOG");
    tmp.write("Tembrel.LOG", "Date format error in sample  3\r\n");
    LogFile log;
    EXPECT_FALSE(log.WriteLine("lost"));
    ASSERT_TRUE(log.Open(path));
    EXPECT_TRUE(log.WriteLine("Date format error in sample  7"));
    LogFile moved = std::move(log);
    EXPECT_FALSE(log.IsOpen());
    EXPECT_TRUE(moved.WriteLine("Date format error in sample  9"));
    EXPECT_EQ(tmp.read("Tembrel.LOG"),
              "Date format error in sample  3\r\nDate format error in sample  7\r\nDate format error in sample  9\r\n");
    // A folder that does not exist: the log stays closed and nothing else happens.
    EXPECT_FALSE(LogFile().Open(tmp.file("missing/Tembrel.LOG")));
}

}  // namespace
}  // namespace tembrel
