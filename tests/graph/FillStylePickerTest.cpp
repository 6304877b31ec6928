// The fill-pattern picker: which box a click lands in, the mark round it, and the choice kept
// for the callers.
#include "graph/FillStylePicker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tembrel {
namespace {

TEST(FillStylePicker, AClickChoosesItsBoxAndTheMarkLiesTenTwipsOutsideIt) {
    struct Case {
        float x, y;
        int box;
    };
    // Boxes 900 x 600 twips, 150 apart, from (150, 150).
    const Case cases[] = {{150, 150, 0}, {1050, 750, 0}, {1100, 300, -1}, {1200, 300, 1},
                          {3900, 1400, 7}, {160, 900, 4}, {100, 100, -1}};
    for (const Case& c : cases) EXPECT_EQ(FillBoxAt(c.x, c.y), c.box) << c.x << " " << c.y;

    FillStylePicker() = {};
    EXPECT_FALSE(ClickFillBox(1100, 300));
    EXPECT_EQ(FillStylePicker().SelStyle, 0);
    EXPECT_TRUE(ClickFillBox(2300, 1000));
    EXPECT_EQ(FillStylePicker().SelStyle, 6);

    const std::string plain = FillStyleSheet(-1).Dump();
    const std::string marked = FillStyleSheet(6).Dump();
    ASSERT_EQ(marked.substr(0, plain.size()), plain) << "the eight boxes, then the mark";
    const std::string mark = marked.substr(plain.size());
    EXPECT_NE(mark.find("2240"), std::string::npos) << mark;  // box 6: 2250 .. 3150, 900 .. 1500
    EXPECT_NE(mark.find("3160"), std::string::npos) << mark;
    EXPECT_NE(mark.find("890"), std::string::npos) << mark;
    EXPECT_NE(mark.find("1510"), std::string::npos) << mark;
    std::istringstream lines(plain);
    int boxes = 0;
    for (std::string line; std::getline(lines, line);) boxes += line.find("box") != std::string::npos;
    EXPECT_EQ(boxes, 8);
}

}  // namespace
}  // namespace tembrel
