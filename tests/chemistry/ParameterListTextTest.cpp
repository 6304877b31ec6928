#include "chemistry/ParameterListText.h"
#include "graph/SchoellerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeothermalDatabase.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

namespace geo = testing::geo;

TEST(ParameterListText, CountsItemsAndDropsATrailingComma) {
    struct Case {
        const char* text;
        int count;
        const char* after;
    };
    const Case cases[] = {
        {"Na, Ca, Mg", 3, "Na, Ca, Mg"},
        {"Na,Ca,", 2, "Na,Ca"},
        {"Na,,Ca", 2, "Na,,Ca"},  // two commas in a row separate once
        {",Na", 1, ",Na"},
        {"Na", 1, "Na"},
        {"", 7, ""},  // the count is left as it was
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        int count = 7;
        GetElNumb(text, count);
        EXPECT_EQ(count, c.count) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
}

class ParameterListOfADatabase : public testing::GeothermalDatabase {};

TEST_F(ParameterListOfADatabase, SplitsIntoTrimmedNamesAndTheirCodes) {
    std::string text = "  Na, Ca ,XX, ";
    std::vector<std::string> names;
    std::vector<int> codes;
    EXPECT_FALSE(FillParameterArr(3, text, names, codes));
    EXPECT_EQ(names, (std::vector<std::string>{"", "Na", "Ca", "XX"}));
    EXPECT_EQ(codes, (std::vector<int>{0, geo::Na, geo::Ca, 0}));
    EXPECT_EQ(text, "Na, Ca ,XX");

    text = "k/mg, SQR(MG),,SiO2 Qz,SAR";
    EXPECT_TRUE(FillParameterArr(4, text, names, codes));
    EXPECT_EQ(names, (std::vector<std::string>{"", "k/mg", "SQR(MG)", "SiO2 Qz", "SAR"}));
    EXPECT_EQ(codes, (std::vector<int>{0, 30000 + 100 * geo::K + geo::Mg, 50000 + 100 * geo::Mg, 305, 212}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ParameterListOfADatabase, ACountBeyondTheItemsIsReported) {
    std::string text = "Na, Ca";
    std::vector<std::string> names;
    std::vector<int> codes;
    EXPECT_FALSE(FillParameterArr(3, text, names, codes));
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in sub FillParameterArr: the list holds 2 items, not 3"});
}

TEST_F(ParameterListOfADatabase, ChecksEveryItemUpToTheFirstInvalidOne) {
    EXPECT_TRUE(ParamStringCheck(" Na, ca/mg , SAR, SiO2 Qz,"));
    EXPECT_TRUE(ui->messages.empty());

    EXPECT_FALSE(ParamStringCheck("Na, XX, YY"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "XX: Parameter not valid");
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    EXPECT_EQ(ui->messages[0].title, ProductName);

    EXPECT_FALSE(ParamStringCheck("   "));
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(ParameterListOfADatabase, BuildsTheLabelsOfAGraphsSchoellerCodes) {
    graphTables().ResizeSlots(2, 10);
    graphTables().SchoellerElements[1] = {0, geo::Na, geo::Ca, 305, 0, geo::K, 0, 0, 0, 0, 0};
    std::string text;
    BuildSchoellerParstring(1, text);
    EXPECT_EQ(text, "Na,Ca,SiO2 Qz");
    std::string empty = "kept";
    BuildSchoellerParstring(2, empty);  // a row of zeros adds nothing and takes nothing away
    EXPECT_EQ(empty, "kept");
    BuildSchoellerParstring(3, empty);
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Error in sub BuildSchoellerParstring: there is no graph 3"});
}

}  // namespace
}  // namespace tembrel
