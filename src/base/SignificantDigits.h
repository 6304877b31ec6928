#pragma once
// The significant decimal digits of a number, as the number texts and the pattern formatter show
// them. Worked out exactly with integers for the magnitudes where nearly every value lies, which
// is several times faster than the general conversion and gives the same digits.
#include <array>
#include <cstdint>
#include <cstring>

namespace tembrel {

struct SignificantDigits {
    std::array<char, 24> digits;  // exactly `count` digit characters, trailing zeros kept
    int count = 0;
    int exponent = 0;  // the power of ten of the first digit
};

// The first `precision` (1 to 17) significant digits of a finite magnitude above 0, rounded half
// to even on its exact binary value: the digits of std::to_chars in scientific form with
// precision - 1 decimals.
SignificantDigits DigitsOf(double magnitude, int precision);

// Two decimal digits of 0 .. 99.
inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The last `count` decimal digits of v into out, zeros in front. Inline: with a count known where
// it is called, the loop unrolls, and long lists write a number a line.
inline void WriteDigits(std::uint64_t v, int count, char* out) {
    int at = count;
    while (at >= 2) {
        at -= 2;
        std::memcpy(out + at, DigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (at == 1) out[0] = static_cast<char>('0' + v % 10);
}

}  // namespace tembrel
