#include "base/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "base/LocaleSettings.h"

namespace tembrel {
namespace {

TEST(TextHelpers, IsNumChar) {
    const std::pair<const char*, bool> cases[] = {
        {".", true}, {"5", true}, {"0x", true}, {"a", false}, {".5", false}, {"-1", false}, {"", false}, {" 1", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(IsNumChar(text), expected) << '"' << text << '"';
}

TEST(TextHelpers, NoOfDecimalsTrimsTheCallersText) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"  12.500  ", 3, "12.500"}, {"12", 0, "12"}, {"1.2.3", 3, "1.2.3"}, {"5.", 0, "5."}, {"", 0, ""},
    };
    for (const auto& [in, decimals, trimmed] : cases) {
        std::string text = in;
        EXPECT_EQ(NoOfDecimals(text), decimals) << in;
        EXPECT_EQ(text, trimmed);
    }
}

TEST(TextHelpers, ExpandTabs) {
    EXPECT_EQ(ExpandTabs(""), "");
    EXPECT_EQ(ExpandTabs("a\tb\t"), "a    b    ");
    EXPECT_EQ(ExpandTabs("x\ty\tz").size(), 5u + 6u);
}

TEST(TextHelpers, DecimalSeparatorComesFromTheLocale) {
    EXPECT_EQ(GetDecimalSeparator(), '.');
    LocaleSettings comma;
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    EXPECT_EQ(GetDecimalSeparator(), ',');
}

TEST(TextHelpers, Swap) {
    int a = 1, b = 2;
    SWAP(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "left", t = "right";
    SWAP(s, t);
    EXPECT_EQ(s, "right");
    EXPECT_EQ(t, "left");
}

TEST(TextHelpers, CaseFollowsWindows1252) {
    EXPECT_EQ(UpperCase("m\xFChle \xE9t\xE9 stra\xDF"
                        "e \xB5g \xF7 \xFF \x9A"),
              "M\xDCHLE \xC9T\xC9 STRA\xDF"
              "E \xB5G \xF7 \x9F \x8A");
    EXPECT_EQ(LowerCase("M\xDCHLE \xD7 \x8C"), "m\xFChle \xD7 \x9C");
    EXPECT_TRUE(EqualsNoCase("Na-K-Ca", "NA-K-CA"));
    EXPECT_TRUE(EqualsNoCase("\xC4rger", "\xE4RGER"));
    EXPECT_FALSE(EqualsNoCase("abc", "abcd"));
    EXPECT_LT(CompareNoCase("apple", "Banana"), 0);
    EXPECT_GT(CompareNoCase("b", "A"), 0);
    EXPECT_LT(CompareNoCase("ab", "AB c"), 0);
    EXPECT_EQ(CompareNoCase("Well 1", "WELL 1"), 0);
    // Upper and lower case are each other's inverse wherever a byte has a partner.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (UpperChar(c) != c) {
            EXPECT_EQ(LowerChar(UpperChar(c)), c) << b;
        }
        if (LowerChar(c) != c) {
            EXPECT_EQ(UpperChar(LowerChar(c)), c) << b;
        }
    }
}

}  // namespace
}  // namespace tembrel
