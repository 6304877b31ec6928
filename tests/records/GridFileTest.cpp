/*
 * Checks the text of a saved grid and the saving itself. One test passes small grids held in
 * memory to GridFileText and compares whole files, tabs and line ends included. The other calls
 * SaveGridData with scripted answers to its file dialog: each answer is queued in ui->files before
 * the call, and the request and the file in the temporary folder are looked at afterwards.
 */
#include "records/GridFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "DatabaseTestSupport.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

class Cells final : public GridCells {
public:
    explicit Cells(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
    int Rows() const override { return static_cast<int>(rows_.size()); }
    // The width is that of the first row and Text() checks no bounds, so the rows of a case must
    // be equally long.
    int Cols() const override { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }
    std::string Text(int row, int col) const override { return rows_[row][col]; }

private:
    std::vector<std::vector<std::string>> rows_;
};

TEST(GridFileTextTest, HeadingsFirstEveryColumnWithTextAndUpToTheFirstEmptyRow) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        std::string file;
    };
    const Case cases[] = {
        {"all rows filled, cells trimmed",
         {{"DBINDEX", "Ca", "Cl"}, {"1", " 12.5 ", "3"}, {"2", "<0.5", ""}},
         "DBINDEX\tCa\tCl\t\r\n1\t12.5\t3\t\r\n2\t<0.5\t\t\r\n"},
        {"an unmatched column keeps the columns after it",
         {{"DBINDEX", "", "Cl"}, {"1", "", "3"}},
         "DBINDEX\t\tCl\t\r\n1\t\t3\t\r\n"},
        {"a column with text under an empty heading is written",
         {{"DBINDEX", "Ca", ""}, {"1", "2", "x"}},
         "DBINDEX\tCa\t\t\r\n1\t2\tx\t\r\n"},
        {"empty columns at the end are left out",
         {{"DBINDEX", "Ca", "", ""}, {"1", "2", "", ""}},
         "DBINDEX\tCa\t\r\n1\t2\t\r\n"},
        {"the first empty row is written and ends the file",
         {{"DBINDEX", "Ca"}, {"1", "2"}, {"", " "}, {"3", "4"}},
         "DBINDEX\tCa\t\r\n1\t2\t\r\n\t\t\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(GridFileText(Cells(c.rows)), c.file) << c.what;
}

class SaveGridDataTest : public testing::DatabaseFixture {};

TEST_F(SaveGridDataTest, WritesTheChosenFileAndNothingWhenCancelled) {
    Database().WorkPath = tmp.path().string();
    const Cells grid({{"DBINDEX", "Ca"}, {"1", "2"}});
    // An empty answer is a cancelled dialog: Untitled.DAT is proposed in the work path but not
    // made.
    ui->files.push_back(std::nullopt);
    EXPECT_FALSE(SaveGridData(grid));
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, "Save Data...");
    EXPECT_EQ(ui->fileRequests[0].fileName, tmp.file("Untitled.DAT"));
    EXPECT_FALSE(tmp.exists("Untitled.DAT"));

    // The old text has 32 bytes and the new file 19, so a rest left behind would show.
    tmp.write("OUT.TXT", "old and longer than the new file");
    ui->files.push_back(tmp.file("OUT.TXT"));
    EXPECT_TRUE(SaveGridData(grid));
    EXPECT_EQ(tmp.read("OUT.TXT"), "DBINDEX\tCa\t\r\n1\t2\t\r\n");
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
