#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tembrel {
namespace {

TEST(SignedNumberText, DoublesTakeTheShortestTextWithALeadingBlank) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, " 0"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {12, " 12"},
        {-3, "-3"},
        {2.25, " 2.25"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1.5e-7, " 1.5E-07"},
        {123456789012345.0, " 123456789012345"},
        {1e15, " 1E+15"},
        {1.5e20, " 1.5E+20"},
        {0.1 + 0.2, " .3"},
        {-999, "-999"},
        {1e100, " 1E+100"},
        {-99999, "-99999"},
        {3.6, " 3.6"},
    };
    for (const auto& c : cases) EXPECT_EQ(SignedNumberText(c.value), c.text) << c.value;
}

TEST(SignedNumberText, SinglesKeepSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, " .1"},     {3.6f, " 3.6"},     {1234567.0f, " 1234567"}, {12345678.0f, " 1.234568E+07"},
        {-999.0f, "-999"}, {40.08f, " 40.08"}, {61.017f, " 61.017"},
        // Halfway at the eighth digit: to the even neighbour.
        {1234567.5f, " 1234568"}, {1234568.5f, " 1234568"}, {12345675.0f, " 1.234568E+07"},
        {12345665.0f, " 1.234566E+07"},
        // Rounding up into the next decade; the ends of the range worked out with integers.
        {9999999.5f, " 1E+07"},
        // 1 - 2^-24 = 0.99999994039...; 1E-10 lies between two Singles, the nearer 1.00000001E-10.
        {0.99999994f, " .9999999"}, {1e-10f, " 1E-10"}, {16777215.0f, " 1.677722E+07"},
        {16777216.0f, " 1.677722E+07"}, {-0.00012345678f, "-.0001234568"}, {0.000012345678f, " 1.234568E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(SignedNumberText(c.value), c.text) << c.value;
}

std::string writtenText(float value) {
    char out[49];
    return std::string(out, WriteSignedNumberText(value, out));
}

// The text written for list lines takes a road of its own through 64-bit integers where nearly
// every value lies; it must give the bytes of the general signed-number text of a Single.
TEST(SignedNumberText, WrittenSinglesMatchTheGeneralTextAtTiesCarriesAndPowersOfTen) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        // Powers of ten: 0.01f and 0.0001f lie just below theirs and carry into the next decade.
        {0.0001f, " .0001"}, {0.001f, " .001"}, {0.01f, " .01"}, {0.1f, " .1"}, {1.0f, " 1"}, {1e6f, " 1000000"},
        // Carries: 2 - 2^-23 and 4 - 2^-22 round up to whole numbers at the seventh digit.
        {1.99999988f, " 2"}, {-3.99999976f, "-4"},
        // Exact ties at the eighth digit go to the even neighbour.
        {0.00048828125f, " .0004882812"}, {1234567.5f, " 1234568"}, {1234568.5f, " 1234568"},
        {0.000732421875f, " .0007324219"},
        // Either side of the ends of the road: whole numbers from 2^23 up, exponent forms.
        {8388607.0f, " 8388607"}, {8388608.0f, " 8388608"}, {9999999.0f, " 9999999"}, {16777215.0f, " 1.677722E+07"},
        {0.00009999999f, " 9.999999E-05"}, {1.5e-7f, " 1.5E-07"}, {0.0f, " 0"}, {-0.0f, " 0"},
        {-999.0f, "-999"}, {35.5f, " 35.5"}, {0.99999994f, " .9999999"}, {123.45f, " 123.45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writtenText(c.value), c.text) << c.value;
        EXPECT_EQ(SignedNumberText(c.value), c.text) << c.value;
    }
}

TEST(SignedNumberText, WrittenSinglesMatchTheGeneralTextOnRandomValues) {
    std::mt19937 random(61);
    int differ = 0;
    for (int i = 0; i < 600000 && differ < 10; ++i) {
        float v = 0;
        switch (i % 3) {
        case 0:  // any finite bit pattern, either sign
            do v = std::bit_cast<float>(static_cast<std::uint32_t>(random())); while (!std::isfinite(v));
            break;
        case 1:  // measured values: a few decimals, from traces to brines
            v = static_cast<float>(static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 10));
            break;
        default:  // every Single from 1E-07 to 1E+08, where the integer road ends
            v = std::bit_cast<float>(static_cast<std::uint32_t>((random() % (0x4CC00000u - 0x33D00000u)) + 0x33D00000u));
        }
        if (writtenText(v) != SignedNumberText(v)) {
            ++differ;
            ADD_FAILURE() << std::hexfloat << v << ": " << writtenText(v) << " against " << SignedNumberText(v);
        }
    }
}

// The significant digits of a number text, without the sign, the point, leading and trailing zeros,
// and the power of ten of the first of them.
std::pair<std::string, int> digitsOf(std::string_view text) {
    const std::size_t e = text.find_first_of("Ee");
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        if (power.front() == '+') power.remove_prefix(1);
        std::from_chars(power.data(), power.data() + power.size(), exponent);
        text = text.substr(0, e);
    }
    std::string digits;
    int point = -1, firstDigit = -1;
    for (char c : text) {
        if (c == '.') point = static_cast<int>(digits.size());
        if (c < '0' || c > '9') continue;
        if (firstDigit < 0 && c == '0') {
            if (point >= 0) --exponent;
            continue;
        }
        if (firstDigit < 0) firstDigit = static_cast<int>(digits.size());
        digits += c;
    }
    const int whole = point >= 0 ? point : static_cast<int>(digits.size());
    exponent += whole - 1;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

// The exact text of a Single must hold the shortest digits that read back, as std::to_chars finds
// them, also where a Single's spacing is wider than a unit of its seventh digit (just above 2^-10,
// 2^13 and 2^23) and where the spacing halves below a power of two.
TEST(ExactSignedNumberText, HoldsTheShortestDigitsThatReadBack) {
    std::vector<float> values;
    for (float power : {0.0009765625f, 0.5f, 1.0f, 8.0f, 1024.0f, 8192.0f, 8388608.0f, 0.000125f, 16777216.0f}) {
        const auto bits = std::bit_cast<std::uint32_t>(power);
        for (std::uint32_t d = 0; d < 20000; ++d) {
            values.push_back(std::bit_cast<float>(bits + d));
            values.push_back(std::bit_cast<float>(bits - d));
        }
    }
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i)  // 1E-05 to 1E+08
        values.push_back(
            std::bit_cast<float>(static_cast<std::uint32_t>(random() % (0x4CC00000u - 0x3727C5ACu)) + 0x3727C5ACu));
    for (float v : {0.2f, 6.3f, 1.3333f, 0.6666667f, 0.8666667f, 13.875f, 7.8f, 0.1f, 1e-4f, 9999999.0f})
        values.push_back(v);
    int differ = 0;
    for (const float v : values) {
        const std::string text = ExactSignedNumberText(v);
        char shortest[32];
        const char* end =
            std::to_chars(shortest, shortest + sizeof shortest, std::fabs(v), std::chars_format::scientific).ptr;
        float back = 0;
        std::from_chars(text.data() + (text.front() == ' '), text.data() + text.size(), back);
        if ((digitsOf(text) != digitsOf(std::string_view(shortest, end))) || back != v) {
            ADD_FAILURE() << std::hexfloat << v << ": " << text << " against " << std::string_view(shortest, end);
            if (++differ == 10) break;
        }
    }
}

TEST(NumberText, PlainAndPrintForms) {
    EXPECT_EQ(PlainNumberText(32767LL), "32767");
    EXPECT_EQ(PlainNumberText(-4LL), "-4");
    EXPECT_EQ(PrintNumberText(2.5), " 2.5 ");
}

TEST(ParseNumber, AcceptsOnlyAWholeNumberWithAPoint) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" 3.6", 3.6},           {"-.5", -0.5},          {"+2", 2.0},           {" 1E-05 ", 1e-5},
        {"12\r\n", 12.0},        {"", std::nullopt},     {"  ", std::nullopt},  {"1,5", std::nullopt},
        {"abc", std::nullopt},   {"1.5x", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

// Plain decimals are read without from_chars; each must still give from_chars' own Double, at
// the edges of exactness too (15 and 16 digits, 15 decimals, a zero with a sign).
TEST(ParseNumber, PlainDecimalsGiveTheDoubleFromCharsGives) {
    std::vector<std::string> texts = {"0",   "-0",  "-0.0", ".1", "5.",  "999999999999999", "9999999999999999",
                                      "0.000000000000001", "123456789012345.", "-.000000000000005",
                                      "0.30000000000000004", "16777217", "3.4028235e38"};
    std::minstd_rand random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string digits(1 + random() % 17, '0');
        for (char& c : digits) c = static_cast<char>('0' + random() % 10);
        digits.insert(random() % (digits.size() + 1), ".");
        texts.push_back((random() % 3 == 0 ? "-" : "") + digits);
    }
    for (const std::string& text : texts) {
        double expected = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
        const std::optional<double> read = ParseNumber(text);
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"  12.5 mg/l", 12.5}, {"-3abc", -3}, {"abc", 0},   {"", 0},        {".5", 0.5},
        {"1E3x", 1000},        {"1E", 1},     {"7D2", 700}, {"1E99999", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(ReadUserNumber, TakesTheSystemSeparatorOrAPointAndRejectsTheRest) {
    EXPECT_EQ(ReadUserNumber("1,5", ','), 1.5);
    EXPECT_EQ(ReadUserNumber("1.5", ','), 1.5);
    EXPECT_EQ(ReadUserNumber("1.234,5", ','), std::nullopt);
    EXPECT_EQ(ReadUserNumber("1,5", '.'), std::nullopt);
    EXPECT_EQ(ReadUserNumber("n.d.", '.'), std::nullopt);
    EXPECT_EQ(ReadUserNumber("", ','), std::nullopt);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
}

}  // namespace
}  // namespace tembrel
