/*
 * Checks a table of cell texts against a simple model that does the same edits, and then its
 * behaviour at and beyond its edges. The model is a pair of nested vectors, one for the texts and
 * one for whether a cell holds a text, and both change in step with the table. After each random
 * edit the whole table is compared, so a failure names the step that caused it.
 */
#include "platform/CellTable.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tembrel {
namespace {

// The compact table against a plain table of strings, through random edits of every kind; which
// cells hold a text set (an empty one included) follows too.
TEST(CellTable, AgreesWithAPlainTableThroughRandomEdits) {
    CellTable table;
    std::vector<std::vector<std::string>> plain;
    // Elements are char because a vector of bool has no real references, and the loop that clears
    // a row needs them.
    std::vector<std::vector<char>> held;
    auto resizePlain = [&](int rows, int cols) {
        plain.resize(static_cast<size_t>(rows));
        for (auto& row : plain) row.resize(static_cast<size_t>(cols));
        held.resize(static_cast<size_t>(rows));
        for (auto& row : held) row.resize(static_cast<size_t>(cols));
    };
    // A fixed seed, with plain remainders in pick(), gives the same edits on every run, so a
    // failing step can be repeated.
    std::mt19937 random(7);
    // Gives 0 to n - 1 and needs n above 0, which is why the branches below test rows and cols
    // first.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // The empty text stands twice, so 2 of 7 picks set a cell to it. The last text is split
    // because C is a hex digit and would otherwise be read as part of the escape.
    const std::vector<std::string> texts{"",
                                         "",
                                         "5",
                                         "Ca",
                                         "123.456",
                                         "a longer text of a cell",
                                         "\xB0"
                                         "C"};
    table.Resize(6, 5);
    resizePlain(6, 5);
    for (int step = 0; step < 5000; ++step) {
        // Of 20 values, 0 to 4 change rows or the whole table, 5 to 7 forget a cell and 8 to 19
        // set one. An edit that needs rows does nothing on an empty table.
        int action = pick(20);
        int rows = table.Rows(), cols = table.Cols();
        if (action == 0) {
            int r = pick(9), c = pick(8);
            table.Resize(r, c);
            resizePlain(r, c);
        } else if (action == 1) {
            // May equal the number of rows, which appends.
            int at = pick(rows + 1);
            table.InsertRow(at);
            plain.insert(plain.begin() + at, std::vector<std::string>(static_cast<size_t>(cols)));
            held.insert(held.begin() + at, std::vector<char>(static_cast<size_t>(cols)));
        } else if (action == 2 && rows > 0) {
            int at = pick(rows);
            table.RemoveRow(at);
            plain.erase(plain.begin() + at);
            held.erase(held.begin() + at);
        } else if (action == 3 && rows > 0) {
            int at = pick(rows);
            table.ClearRow(at);
            for (auto& cell : plain[static_cast<size_t>(at)]) cell.clear();
            for (auto& cell : held[static_cast<size_t>(at)]) cell = 0;
        } else if (action == 4) {
            table.ClearTexts();
            // Shrinking to nothing first drops all the old content; the second call brings back
            // the size with empty cells.
            resizePlain(0, 0);
            resizePlain(rows, cols);
        } else if (action < 8 && rows > 0 && cols > 0) {
            int r = pick(rows), c = pick(cols);
            table.Forget(r, c);
            plain[static_cast<size_t>(r)][static_cast<size_t>(c)].clear();
            held[static_cast<size_t>(r)][static_cast<size_t>(c)] = 0;
        } else if (rows > 0 && cols > 0) {
            int r = pick(rows), c = pick(cols);
            const std::string& text = texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))];
            table.Set(r, c, text);
            plain[static_cast<size_t>(r)][static_cast<size_t>(c)] = text;
            held[static_cast<size_t>(r)][static_cast<size_t>(c)] = 1;
        }
        ASSERT_EQ(table.Rows(), static_cast<int>(plain.size()));
        for (int r = 0; r < table.Rows(); ++r)
            for (int c = 0; c < table.Cols(); ++c) {
                ASSERT_EQ(table.Get(r, c), plain[static_cast<size_t>(r)][static_cast<size_t>(c)])
                    << "step " << step << " cell " << r << "," << c;
                // Get() gives an empty text both for a cell set to "" and for one never set; only
                // Holds() tells them apart.
                ASSERT_EQ(table.Holds(r, c), held[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0)
                    << "step " << step << " cell " << r << "," << c;
            }
    }
}

TEST(CellTable, OutsideTheTableReadsEmptyAndWritesNothing) {
    CellTable table;
    table.Resize(2, 2);
    table.Set(2, 0, "x");
    table.Set(0, 2, "x");
    table.Set(-1, 0, "x");
    EXPECT_EQ(table.Get(2, 0), "");
    EXPECT_EQ(table.Get(0, -1), "");
    // The cells written to above now lie inside the table, so a text wrongly kept from then would
    // show up here.
    table.Resize(3, 3);
    EXPECT_EQ(table.Get(2, 0), "");
    EXPECT_EQ(table.Get(0, 2), "");
    table.Set(1, 1, "kept");
    table.ClearTexts();
    EXPECT_EQ(table.Get(1, 1), "");
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Cols(), 3);
}

}  // namespace
}  // namespace tembrel
