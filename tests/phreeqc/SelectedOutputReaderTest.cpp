// The selected-output reader on the published examples' files and on small files that show how it
// splits, what it keeps and what it refuses. Headings are placed by a map that gives every new
// name its own column, so each file column can be checked against an independent reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "base/TextHelpers.h"
#include "phreeqc/SelectedOutputReader.h"

namespace tembrel::testing {
namespace {

constexpr int Columns = 64;

// Each heading its own column in order of first sight; soln, step and state keep their roles.
struct OwnColumns {
    std::vector<std::string> names;
    ColumnTarget operator()(std::string_view heading) {
        if (EqualsNoCase(heading, "soln")) return {ColumnRole::Soln};
        if (EqualsNoCase(heading, "step")) return {ColumnRole::Step};
        if (EqualsNoCase(heading, "state")) return {ColumnRole::State};
        if (heading.starts_with("d_")) return {};  // a column that finds nothing
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == heading) return {ColumnRole::Value, static_cast<int>(i)};
        names.emplace_back(heading);
        return {ColumnRole::Value, static_cast<int>(names.size()) - 1};
    }
};

SelectedOutput read(std::string_view bytes, OwnColumns& map) {
    return ReadSelectedOutput(bytes, Columns, [&map](std::string_view h) { return map(h); });
}

// The cells of every row, by heading name; "" for an empty cell.
std::vector<std::vector<std::string>> grid(const SelectedOutput& out, const OwnColumns& map) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 0; r < out.Rows.size(); ++r) {
        std::vector<std::string> cells;
        for (std::size_t c = 0; c < map.names.size(); ++c) {
            const float v = out.Value(r, static_cast<int>(c));
            cells.push_back(std::isnan(v) ? "" : map.names[c] + "=" + std::to_string(v));
        }
        rows.push_back(cells);
    }
    return rows;
}

TEST(SelectedOutputReader, BlanksAndLineEndsGiveTheGridOfTheTabOriginal) {
    const std::string tabs =
        "        sim\t       state\t        soln\t        step\t          pH\t  si_Calcite\t\n"
        "           1\t      i_soln\t           1\t         -99\t     7.06823\t   -999.9990\t\n"
        "           1\t       react\t           1\t           1\t           7\t     -0.2342\t\n";
    std::string blanks = tabs, crlf = tabs, cr = tabs;
    std::replace(blanks.begin(), blanks.end(), '\t', ' ');
    crlf = std::regex_replace(tabs, std::regex("\n"), "\r\n");
    std::replace(cr.begin(), cr.end(), '\n', '\r');

    OwnColumns tabMap;
    const SelectedOutput original = read(tabs, tabMap);
    ASSERT_EQ(original.Error, "");
    ASSERT_EQ(original.Rows.size(), 2u);
    EXPECT_EQ(original.Rows[0].State, RowState::InitialSolution);
    EXPECT_EQ(original.Rows[1].State, RowState::Other);
    EXPECT_EQ(original.Rows[1].Step, 1);
    EXPECT_EQ(original.Rows[0].Soln, 1);
    EXPECT_EQ(original.Rows[1].Line, 3);
    EXPECT_EQ(tabMap.names, (std::vector<std::string>{"sim", "pH", "si_Calcite"}));
    EXPECT_TRUE(std::isnan(original.Value(0, 2))) << "-999.999 is PHREEQC's none";
    EXPECT_FLOAT_EQ(original.Value(1, 2), -0.2342f);
    EXPECT_EQ(original.ShortRows + original.ExtraFields + original.RefusedFields, 0);

    for (const std::string& copy : {blanks, crlf, cr}) {
        OwnColumns map;
        const SelectedOutput same = read(copy, map);
        EXPECT_EQ(map.names, tabMap.names);
        EXPECT_EQ(grid(same, map), grid(original, tabMap));
        EXPECT_EQ(same.Rows.size(), original.Rows.size());
    }
}

TEST(SelectedOutputReader, ARepeatedHeadingLineMapsTheColumnsAnewFromThere) {
    OwnColumns map;
    const SelectedOutput out = read(
        "soln\tpH\tCa\n"
        "1\t7.1\t0.001\n"
        "soln\tCa\td_Calcite\tpH\n"  // the selected output changed: new order, one column dropped
        "2\t0.002\t0.5\t8.2\n",
        map);
    ASSERT_EQ(out.Rows.size(), 2u);
    EXPECT_EQ(out.HeadingLines, 2);
    EXPECT_EQ(map.names, (std::vector<std::string>{"pH", "Ca"}));
    EXPECT_FLOAT_EQ(out.Value(1, 0), 8.2f);
    EXPECT_FLOAT_EQ(out.Value(1, 1), 0.002f);
    EXPECT_EQ(out.Rows[1].Soln, 2);
    EXPECT_EQ(out.NotImported, (std::vector<std::string>{"d_Calcite"}));
}

TEST(SelectedOutputReader, FieldsThatAreNoStoredNumberLeaveTheirCellEmpty) {
    OwnColumns map;
    const SelectedOutput out = read(
        "soln\tstate\tpH\tCa\tMg\n"
        "1\ti_soln\tnan\t1e39\t-998\n"   // no number, beyond a Single, PHREEQC's none
        "2\treact\ttext\tinf\t-997.5\n"  // text and infinity in mapped columns
        "x\tdone\t+7.5\t1.5e-40\t0\n",   // soln that is no number; a tiny value stays
        map);
    ASSERT_EQ(out.Rows.size(), 3u);
    for (int c = 0; c < 2; ++c) {
        EXPECT_TRUE(std::isnan(out.Value(0, c)));
        EXPECT_TRUE(std::isnan(out.Value(1, c)));
    }
    EXPECT_TRUE(std::isnan(out.Value(0, 2)));
    EXPECT_FLOAT_EQ(out.Value(1, 2), -997.5f);
    EXPECT_FLOAT_EQ(out.Value(2, 0), 7.5f);
    EXPECT_TRUE(std::isnan(out.Rows[2].Soln));
    EXPECT_EQ(out.RefusedFields, 5);  // nan, 1e39, text, inf, x
    EXPECT_EQ(out.Rows[2].State, RowState::Other);
}

TEST(SelectedOutputReader, ShortAndLongRowsKeepTheirValuesInTheirColumns) {
    OwnColumns map;
    const SelectedOutput out = read(
        "a\tb\tc\n"
        "1\t2\n"            // short: c stays empty
        "1\t\t3\n"          // an empty field in the middle
        "1\t2\t3\t4\t5\n",  // two fields beyond the headings
        map);
    ASSERT_EQ(out.Rows.size(), 3u);
    EXPECT_TRUE(std::isnan(out.Value(0, 2)));
    EXPECT_TRUE(std::isnan(out.Value(1, 1)));
    EXPECT_FLOAT_EQ(out.Value(1, 2), 3);
    EXPECT_FLOAT_EQ(out.Value(2, 2), 3);
    EXPECT_EQ(out.ShortRows, 1);
    EXPECT_EQ(out.ExtraFields, 2);
}

TEST(SelectedOutputReader, AFileThatCannotBeReadSaysWhyAndGivesNoRows) {
    struct Case {
        std::string bytes, error;
    };
    const std::vector<Case> cases = {
        {"", "the file is empty"},
        {"\n  \r\n\t\n", "the file is empty"},
        {"soln\tpH\n", "the file holds headings but no rows of results"},
        {std::string("soln\tpH\n1\t7\0\n", 13), "the file is not a text file"},
        {"soln\tpH\n1\t7\x01\n", "the file is not a text file"},
    };
    for (const Case& c : cases) {
        OwnColumns map;
        const SelectedOutput out = read(c.bytes, map);
        EXPECT_EQ(out.Error, c.error) << c.bytes;
        EXPECT_TRUE(out.Rows.empty());
        EXPECT_TRUE(out.Values.empty());
    }
}

// An independent reading of a file PHREEQC wrote: lines at LF, fields at TAB, each trimmed.
std::vector<std::vector<std::string>> fieldsOf(const std::string& bytes) {
    std::vector<std::vector<std::string>> lines;
    for (std::string_view line : SplitLines(bytes)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (start <= line.size()) {
            std::size_t tab = line.find('\t', start);
            if (tab == std::string_view::npos) tab = line.size();
            std::string f(line.substr(start, tab - start));
            f.erase(0, f.find_first_not_of(' '));
            f.erase(f.find_last_not_of(' ') + 1);
            if (tab < line.size() || !f.empty()) fields.push_back(f);
            start = tab + 1;
        }
        lines.push_back(fields);
    }
    return lines;
}

TEST(SelectedOutputReader, EveryPublishedExampleReadsRowForRowAndFieldForField) {
    const std::filesystem::path folder = std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/selected-output";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes));
        const auto lines = fieldsOf(bytes);
        OwnColumns map;
        const SelectedOutput out = read(bytes, map);
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_EQ(out.Error, "");
        EXPECT_EQ(out.HeadingLines, 1);
        ASSERT_EQ(out.Rows.size(), lines.size() - 1);
        const std::vector<std::string>& headings = lines[0];
        for (std::size_t r = 0; r < out.Rows.size(); ++r) {
            const std::vector<std::string>& fields = lines[r + 1];
            for (std::size_t i = 0; i < headings.size(); ++i) {
                const std::string field = i < fields.size() ? fields[i] : "";
                if (headings[i] == "state") {
                    EXPECT_NE(out.Rows[r].State, RowState::Absent);
                    EXPECT_EQ(out.Rows[r].State == RowState::InitialSolution, field == "i_soln");
                    continue;
                }
                if (headings[i] == "soln" || headings[i] == "step" || headings[i].starts_with("d_")) continue;
                const int c = map(headings[i]).Column;
                double expected = std::nan("");
                std::from_chars(field.data(), field.data() + field.size(), expected);
                if (expected <= -998) expected = std::nan("");
                const float got = out.Value(r, c);
                if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << "row " << r << " " << headings[i];
                else EXPECT_FLOAT_EQ(got, static_cast<float>(expected)) << "row " << r << " " << headings[i];
            }
        }
    }
    EXPECT_EQ(files, 17);
}

}  // namespace
}  // namespace tembrel::testing
