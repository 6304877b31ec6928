#pragma once
// The significant decimal digits of a number, as the number texts and the pattern formatter show
// them. Worked out exactly with integers for the magnitudes where nearly every value lies, which
// is several times faster than the general conversion and gives the same digits.
#include <array>
#include <cstdint>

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

// The last `count` decimal digits of v into out, zeros in front.
void WriteDigits(std::uint64_t v, int count, char* out);

}  // namespace tembrel
