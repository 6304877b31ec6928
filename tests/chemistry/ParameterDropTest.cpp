#include "chemistry/ParameterDrop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tembrel {
namespace {

using Names = std::vector<std::string>;
constexpr int List = drop_target::ParameterList, One = drop_target::OneParameter;

TEST(ParameterDrop, TextBoxesTakeTheNamesIntoTheirSelectionOrAtTheirEnd) {
    struct Case {
        const char* why;
        DropTextBox box;
        Names names;
        int flag;
        std::optional<std::string> text;  // nothing: the box stays as it was
        int caret = 0;
    };
    const Case cases[] = {
        {"a list gets a comma, then the names", {"Na"}, {"Ca", "Mg"}, List, "Na,Ca,Mg", 8},
        {"no second comma after one that is there", {"Na, Ca,"}, {"Mg"}, List, "Na, Ca,Mg", 9},
        {"an empty list gets no comma", {""}, {"Ca", "Mg"}, List, "Ca,Mg", 5},
        {"blanks around the text go first", {"  Na  "}, {"K"}, List, "Na,K", 4},
        {"a fully selected single box is replaced", {"Na", 0, 2}, {"Ca"}, One, "Ca", 2},
        {"a single box takes a name at its end", {"NA/"}, {"CL"}, One, "NA/CL", 5},
        {"a selection inside a list is replaced", {"Na, Ca, K", 4, 2}, {"Mg"}, List, "Na, Mg, K,", 6},
        {"the selection keeps to its characters when blanks go", {"  Na Ca", 5, 2}, {"Mg"}, One, "Na Mg", 5},
        {"a selection among the trimmed blanks selects nothing", {"Na  ", 3, 1}, {"K"}, One, "NaK", 3},
        {"several names onto a single box", {"Na", 0, 2}, {"Ca", "Mg"}, One, std::nullopt},
        {"no name at all", {"Na", 0, 2}, {}, List, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DroppedText> dropped = DragParameter(c.box, c.names, c.flag);
        ASSERT_EQ(dropped.has_value(), c.text.has_value()) << c.why;
        if (!dropped) continue;
        EXPECT_EQ(dropped->text, *c.text) << c.why;
        EXPECT_EQ(dropped->caret, c.caret) << c.why;
    }
}

TEST(ParameterDrop, AGridCellEndsWithTheLastNameAndAFixedCellTakesNone) {
    struct Case {
        const char* why;
        DropGridCell cell;
        Names names;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"each name in turn, so the last stays", {2, 1, 1, 1}, {"Ca", " Mg "}, "Mg"},
        {"a grid without fixed cells", {0, 0, 0, 0}, {"Na"}, "Na"},
        {"a cell of the fixed row", {0, 1, 1, 1}, {"Na"}, std::nullopt},
        {"a cell of the fixed column", {3, 0, 1, 1}, {"Na"}, std::nullopt},
        {"no cell under the drop", {-1, -1, 0, 0}, {"Na"}, std::nullopt},
        {"no name at all", {2, 1, 1, 1}, {}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DragToGrid(c.cell, c.names), c.text) << c.why;
}

}  // namespace
}  // namespace tembrel
