#include "base/SignificantDigits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace tembrel {
namespace {

// The digits and exponent std::to_chars gives in scientific form, as "DDDDe-5".
std::string referenceDigits(double magnitude, int precision) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    const std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    return digits + "e" + std::to_string(std::stoi(text.substr(e + 1)));
}

std::string ours(double magnitude, int precision) {
    const SignificantDigits d = DigitsOf(magnitude, precision);
    return std::string(d.digits.data(), static_cast<std::size_t>(d.count)) + "e" + std::to_string(d.exponent);
}

TEST(SignificantDigits, TiesCarriesAndPowersOfTenAsTheStandardConversion) {
    const double cases[] = {
        std::ldexp(1.0, -22),   // 2.384185791015625E-07: an exact tie at the 16th digit, rounded to even
        std::ldexp(3.0, -23),   // 3.5762786865234375E-07
        std::ldexp(1.0, -24),   // 5.9604644775390625E-08
        2.675, 0.1 + 0.2, 1.0 / 3.0, 0.5, 1, 9.5, 10, 99.99999999999999, 999999999999999.9,
        9.999999999999999e14,   // rounds up to 1E+15 at 15 digits
        1e15, 1e15 + 2, 4503599627370495.5, 1e16, 1e22, 1.5e300, 1e-8, 1e-9, 1e-300,
        5e-324,                 // subnormal
        16777215, 16777216, 1e7, 9999999.5, 0.0001, 123.456, 35.0, 19831.885,
    };
    for (double v : cases)
        for (int precision : {1, 7, 15, 17}) EXPECT_EQ(ours(v, precision), referenceDigits(v, precision)) << v;
}

TEST(SignificantDigits, RandomValuesOfEveryRangeAsTheStandardConversion) {
    std::mt19937_64 random(45);
    int differ = 0;
    for (int i = 0; i < 400000 && differ < 10; ++i) {
        double v = 0;
        switch (i % 4) {
        case 0:  // any finite bit pattern
            do v = std::fabs(std::bit_cast<double>(random())); while (!std::isfinite(v) || v == 0);
            break;
        case 1:  // measured values: a few decimals, from traces to brines
            v = static_cast<double>(random() % 100000000) / std::pow(10.0, static_cast<int>(random() % 12));
            break;
        case 2:  // k / 2^n: exact binary fractions with ties at many places
            v = std::ldexp(static_cast<double>(random() % 100000 + 1), -static_cast<int>(random() % 60));
            break;
        default:  // Singles, as the value slots hold them
            v = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(random() % 0x7F000000 + 1)));
        }
        for (int precision : {7, 15})
            if (ours(v, precision) != referenceDigits(v, precision)) {
                ++differ;
                ADD_FAILURE() << std::hexfloat << v << " precision " << precision << ": " << ours(v, precision)
                              << " against " << referenceDigits(v, precision);
            }
    }
}

}  // namespace
}  // namespace tembrel
