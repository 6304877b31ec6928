/*
 * Checks how a number is turned into text by a pattern of 0 and # places, literals, percent, group
 * marks and exponents, and how such patterns are validated. Most tests hand a table of value,
 * pattern and expected text to one helper that calls FormatNumber. FormatSingle appears where the
 * shorter precision of a float changes the result. The ValidFormat tests put a scripted user
 * interface in place first, then look at the messages it collected. Outside the one test that sets
 * a decimal comma, the expected texts assume the default decimal point.
 */
#include "base/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ScriptedUserInterface.h"
#include "base/LocaleSettings.h"

namespace tembrel {
namespace {

// One row of a table: text is exactly what value must give under pattern, blanks included.
struct Case {
    double value;
    const char* pattern;
    const char* text;
};

// A failure is reported at the line inside this helper, whichever test called it, so the message
// carries the value and the pattern to identify the row.
void expectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with \"" << c.pattern << '"';
}

// The patterns of the reports, grids and dialogs with the values their callers show.
TEST(FormatNumber, FixedPatternsOfTheProgram) {
    // Each 0 place is always filled and each # only when a digit is left: under "0.0##" 3 gives
    // 3.0 and 1.23456 gives 1.235. Halves go away from zero, so 2.5 becomes 3 and -0.5 becomes -1,
    // unlike rounding to the even neighbour.
    expectAll({
        // one to three decimals, one or two, exactly four
        {3, "######0.0##", "3.0"},
        {2.25, "######0.0##", "2.25"},
        {1.5, "######0.0##", "1.5"},
        {1.23456, "######0.0##", "1.235"},
        {12345678.9, "######0.0##", "12345678.9"},
        {2.5, "##0.0#", "2.5"},
        {2.567, "##0.0#", "2.57"},
        {7, "##0.0#", "7.0"},
        {3.14159, "####0.0000", "3.1416"},
        {0, "####0.0000", "0.0000"},
        {0.5, "0.0####", "0.5"},
        {1.1234567, "0.0####", "1.12346"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {-2.675, "0.00", "-2.68"},
        {151.6, "0", "152"},
        {-3.2, "0", "-3"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-0.5, "0", "-1"},
        {0.1234, "0.000", "0.123"},
        {1.5, "0.0000", "1.5000"},
        {57.35, "#####0.0##", "57.35"},
        {3.0, "###0.00", "3.00"},
        {-1.234, "###0.0", "-1.2"},
        {15.25, "##0.0", "15.3"},
        {12.345, "##0.00", "12.35"},
        {0.857, "#0.0##", "0.857"},
        {1234.5678, "#######0.0###", "1234.5678"},
        {2.0 / 3, "#####0.0###", "0.6667"},
    });
}

TEST(FormatNumber, LiteralsPercentAndLeadingZeros) {
    // Too few places never cut the whole part: 12345 under four zeros keeps five digits. Percent
    // multiplies before rounding, so 0.305 becomes 30.5 and then 31. The minus sign stands next to
    // the digits, after a leading literal. The degree sign is split from the C because a hex
    // escape swallows every hex digit that follows, and C is one.
    expectAll({
        {1, " 0000", " 0001"},
        {12345, " 0000", " 12345"},
        {1, " 0000: ", " 0001: "},
        {7, " (00)", " (07)"},
        {123, "(00)", "(123)"},
        {1, "00: ", "01: "},
        {0.34, "0 %", "34 %"},
        {0.305, "0 %", "31 %"},
        {0.2345, "0.0%    ", "23.5%    "},
        {0.2, "0.#%    ", "20.%    "},
        {12.25,
         "0.0 \xB0"
         "C",
         "12.3 \xB0"
         "C"},
        {31.4,
         "0.0 \xB0"
         "C/km",
         "31.4 \xB0"
         "C/km"},
        {-2.5,
         "0.0 \xB0"
         "C",
         "-2.5 \xB0"
         "C"},
        {12.34, " 0.0", " 12.3"},
        {-5.34, " 0.0", " -5.3"},
        {0.5, "0.00 ", "0.50 "},
        {1234567, "#,##0", "1,234,567"},
        {999, "#,##0", "999"},
        {-1234.5, "#,##0.0", "-1,234.5"},
        {0, "#,##0", "0"},
    });
}

// Optional places, as the platform's formatting wrote them: the decimal point stays even when no
// decimal follows it, "#" shows no zero of its own.
TEST(FormatNumber, OptionalPlaces) {
    // Before the point, a # to the right of a 0 counts as a 0 itself: "000###" pads 1 to six
    // digits, and "#00##00#0" to eight, since only its first place is still optional. A value that
    // rounds away leaves just what the pattern forces, so 0.000004 under five optional decimals
    // gives "0." and 0.4 under "#" gives nothing.
    expectAll({
        {0, "#.#", "."},
        {1, "#.#", "1."},
        {3, "0.#", "3."},
        {2.54, "0.#", "2.5"},
        {0.5, "#.###", ".5"},
        {0.1234, "#.###", ".123"},
        {1.7, "#.00", "1.70"},
        {0.17, "#.00", ".17"},
        {0, "#", ""},
        {20, "##", "20"},
        {0, "##", ""},
        {0.4, "#", ""},
        {5, "#", "5"},
        {12.3, "#####.###", "12.3"},
        {0.00001, "0.#####", "0.00001"},
        {0.000004, "0.#####", "0."},
        {-0.1, ".#", "-.1"},
        {17, ".0", "17.0"},
        {1, "#0", "1"},
        {1, "000###", "000001"},
        {1, "#00##00#0", "00000001"},
    });
}

// The places before the point set how many digits stand there: 250 is 3e+2 with one place and
// 25e+1 with two. Rounding can carry into the next decade, so 9.9996 becomes 1.000E+01, not
// 10.000E+00. E+ shows the sign of every exponent, E- only a negative one, and at least one
// exponent digit is written even if all its places are #.
TEST(FormatNumber, ScientificForms) {
    expectAll({
        {1234.5, "0.000E+00", "1.235E+03"},
        {0.000123, "0.000E+00", "1.230E-04"},
        {0, "0.000E+00", "0.000E+00"},
        {-0.5, "0.000E+00", "-5.000E-01"},
        {9.9996, "0.000E+00", "1.000E+01"},
        {1e100, "0.0E+00", "1.0E+100"},
        {2500, "0.0E+##", "2.5E+3"},
        {0.05, "0.0E-##", "5.0E-2"},
        {2500, "0.0E-##", "2.5E3"},
        {1, "0.0E+##", "1.0E+0"},
        {1e-8, "0.0#E+00", "1.0E-08"},
        {1e-10, "0.#E+00", "1.E-10"},
        {123456, "#.###E+###", "1.235E+5"},
        {0.00005, "#.###E+###", "5.E-5"},
        {0, "#.###E+###", ".E+0"},
        {12345, "#.###E+00", "1.235E+04"},
        {250000, "0.###e+0", "2.5e+5"},
        {0, "0.###e+0", "0.e+0"},
        {250, "0e+0", "3e+2"},
        {250, "00e+0", "25e+1"},
        {47.11, ".0000E+0", ".4711E+2"},
        {86.936849, "#0.000000000000e-000", "86.936849000000e000"},
        {1.7, "0.0000e+0#", "1.7000e+0"},
        {0.5, "0.0%E+00", "5.0%E+01"},
    });
}

TEST(FormatNumber, DecimalSeparatorOfTheSystem) {
    LocaleSettings comma;
    // Only the decimal separator is changed, yet the group mark must come out as a point, or the
    // two could not be told apart. In the pattern itself the point and the comma keep their roles
    // in every locale.
    comma.decimalSeparator = ',';
    ScopedLocale locale(comma);
    expectAll({
        {2.25, "######0.0##", "2,25"},
        {1234.5, "0.000E+00", "1,235E+03"},
        {1234567.5, "#,##0.0", "1.234.567,5"},
        {0.5, "", "0,5"},
        {1.1, "0.0", "1,1"},
    });
}

// A pattern without a digit place falls back to the general form instead of printing its literals,
// so "abc" shows 3 as "3".
TEST(FormatNumber, GeneralFormForEmptyAutoAndLiteralPatterns) {
    expectAll({
        {0.5, "", "0.5"},
        {-0.25, "Auto", "-0.25"},
        {12, "AUTO", "12"},
        {1e-5, "", "1E-05"},
        {3, "abc", "3"},
    });
}

// The sign is settled after rounding: -0.001 with two decimals is 0.00, without a minus.
TEST(FormatNumber, NoSignOnAValueThatRoundsToZero) {
    expectAll({{-0.001, "0.00", "0.00"}, {-0.4, "0", "0"}, {-0.0, "0.0", "0.0"}, {-0.004, "#.##", "."}});
}

TEST(FormatNumber, RoundsOnTheDecimalTextOfTheValue) {
    // 15 significant digits for a Double, 7 for a Single: the binary noise never decides a tie.
    expectAll({{0.125, "0.00", "0.13"},
               {1.0005, "0.000", "1.001"},
               {8.345, "0.00", "8.35"},
               {0.045, "0.0#", "0.05"},
               {99.95, "0.0", "100.0"},
               {0.95, "#.#", "1."},
               {9.6, "#", "10"}});
    // The same float gives two results. It holds about 2.67499995: cut to seven digits that is
    // 2.675, which rounds up to 2.68, while the 15 digits of a double keep it below the tie and
    // give 2.67.
    EXPECT_EQ(FormatSingle(2.675f, "0.00"), "2.68");
    EXPECT_EQ(FormatNumber(static_cast<double>(2.675f), "0.00"), "2.67");
    // Ten optional decimals would expose the float's noise as 0.1000000015 if the digits were not
    // limited first.
    EXPECT_EQ(FormatSingle(0.1f, "0.##########"), "0.1");
    EXPECT_EQ(FormatSingle(61.017f, "0.0####"), "61.017");
    EXPECT_EQ(FormatSingle(0.1f, ""), "0.1");
}

TEST(FormatNumber, HugeAndOddValuesGiveText) {
    EXPECT_EQ(FormatNumber(1e20, "0"), "100000000000000000000");
    EXPECT_EQ(FormatNumber(-1.5e300, "0.0E+00"), "-1.5E+300");
    EXPECT_EQ(FormatNumber(1e-300, "0.00"), "0.00");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.0"), "NaN");
    // Texts of hundreds of chars: every digit and group mark kept, the percent shifting the point.
    std::string grouped = "-1";
    // A hundred groups of three zeros make the 300 zeros of 1e300.
    for (int k = 0; k < 100; ++k) grouped += ",000";
    EXPECT_EQ(FormatNumber(-1e300, "#,##0.00"), grouped + ".00");
    // The percent adds two places to the 298 zeros of the value, hence 300.
    EXPECT_EQ(FormatNumber(1e298, "0%"), "1" + std::string(300, '0') + "%");
}

// The empty pattern is valid although it has no digit place, because it asks for the general form.
// One interface serves the whole loop, so a message from any of the patterns fails the check at
// the end.
TEST(ValidFormat, AcceptsAutoAndEveryPatternOfTheFormatLists) {
    testing::ScopedScriptedUI ui;
    for (const char* f : {"Auto",
                          "0",
                          "0.0",
                          "0.00",
                          "0.000",
                          "0.0000",
                          "0.00000",
                          "0.0E+00",
                          "0.00E+00",
                          "0.000E+00",
                          "0.#",
                          "0.##",
                          "0.###",
                          "0.####",
                          "0.#####",
                          "0.######",
                          "0.#E+00",
                          "0.##E+00",
                          "0.###E+00",
                          "",
                          "#,##0",
                          " 0000: ",
                          "(00)",
                          "0.0%    ",
                          "0 %",
                          "0.0 \xB0"
                          "C/km",
                          "#.###E+###",
                          "0.0E-##",
                          "00e+0",
                          "#.#"})
        EXPECT_TRUE(ValidFormat(f)) << f;
    EXPECT_TRUE(ui->messages.empty());
}

TEST(ValidFormat, RejectsWhatTheFormatterCannotReadWithAMessage) {
    struct Bad {
        const char* format;
        const char* description;
    };
    // Auto is matched by its exact spelling here, so "auto" counts as a pattern without digit
    // places. Each row must give precisely the description beside it, which also fixes which
    // complaint wins when a pattern could draw several.
    const Bad bad[] = {
        {"auto", "the format has no digit placeholder (0 or #)"},
        {"abc", "the format has no digit placeholder (0 or #)"},
        {"0.0.0", "the format has more than one decimal point"},
        {"0.0E+", "an exponent (E+ or E-) needs digit placeholders before and after it"},
        {"E+00", "an exponent (E+ or E-) needs digit placeholders before and after it"},
        {"0.0E+00 0", "a digit placeholder follows the exponent"},
        {"0.0E+00E+00", "the format has more than one exponent"},
        {"0;-0", "a format has one section; \";\" is not allowed"},
    };
    for (const auto& b : bad) {
        // A new interface for each pattern starts the message count at zero, so the check for
        // exactly one message holds row by row.
        testing::ScopedScriptedUI ui;
        EXPECT_FALSE(ValidFormat(b.format)) << b.format;
        // Stops the test if no message came, since the next lines index the first one.
        ASSERT_EQ(ui->messages.size(), 1u) << b.format;
        EXPECT_EQ(ui->messages[0].text, std::string("Error in sub ValidFormat: ") + b.description);
        EXPECT_EQ(ui->messages[0].title, "Tembrel");
        // The formatter still shows the number rather than nothing.
        EXPECT_FALSE(FormatNumber(100, b.format).empty()) << b.format;
    }
}

}  // namespace
}  // namespace tembrel
