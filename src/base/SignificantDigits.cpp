#include "base/SignificantDigits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace tembrel {
namespace {

using u128 = unsigned __int128;

constexpr int MostTenPower = 22;  // 10^22 times a 53-bit significand stays below 2^128

constexpr std::array<u128, MostTenPower + 1> tenPowers() {
    std::array<u128, MostTenPower + 1> p{};
    p[0] = 1;
    for (int k = 1; k <= MostTenPower; ++k) p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k) - 1] * 10;
    return p;
}
constexpr auto TenPowers = tenPowers();

// magnitude = m x 2^e2 scaled by 10^(precision - 1 - e10) into an integer of `precision` digits
// and a remainder, all in 128 bits; false where they do not fit (very large, very small and
// subnormal magnitudes).
bool exactDigits(double magnitude, int precision, SignificantDigits& d) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || biased == 0x7FF || precision > 17) return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = biased - 1075;
    // floor(log10 of 2^(e2 + 52)): the power of ten of the first digit or one below it.
    int e10 = ((e2 + 52) * 78913) >> 18;
    const u128 low = TenPowers[static_cast<std::size_t>(precision - 1)];
    const u128 high = TenPowers[static_cast<std::size_t>(precision)];
    for (int tries = 0; tries < 3; ++tries, ++e10) {
        const int q = precision - 1 - e10;
        u128 truncated = 0, twiceRemainder = 0, divisor = 0;
        if (q >= 0 && e2 < 0) {
            // magnitude x 10^q = m x 10^q / 2^-e2
            if (q > MostTenPower || -e2 > 127) return false;
            const u128 scaled = m * TenPowers[static_cast<std::size_t>(q)];
            const int shift = -e2;
            truncated = scaled >> shift;
            twiceRemainder = (scaled - (truncated << shift)) << 1;
            divisor = u128{1} << shift;
        } else if (q < 0) {
            // magnitude / 10^-q = (m x 2^e2) / 10^-q: a division, for the rare large values
            if (-q > 19 || e2 > 64 || e2 < -64) return false;
            const u128 numerator = e2 >= 0 ? u128{m} << e2 : u128{m};
            divisor =
                e2 >= 0 ? TenPowers[static_cast<std::size_t>(-q)] : TenPowers[static_cast<std::size_t>(-q)] << -e2;
            truncated = numerator / divisor;
            twiceRemainder = (numerator - truncated * divisor) << 1;
        } else {
            return false;
        }
        if (truncated >= high) continue;
        if (truncated < low) return false;  // the estimate is never above the first digit's power
        auto value = static_cast<std::uint64_t>(truncated);
        if (twiceRemainder > divisor || (twiceRemainder == divisor && (value & 1))) ++value;
        int exponent = e10;
        if (value == high) {
            value = static_cast<std::uint64_t>(low);
            ++exponent;
        }
        WriteDigits(value, precision, d.digits.data());
        d.count = precision;
        d.exponent = exponent;
        return true;
    }
    return false;
}

}  // namespace

SignificantDigits DigitsOf(double magnitude, int precision) {
    SignificantDigits d;
    if (exactDigits(magnitude, precision, d)) return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
    // "D.DDDe+XX": the first digit, the point, precision - 1 digits, the exponent.
    d.digits[0] = buf[0];
    std::memcpy(d.digits.data() + 1, buf + 2, static_cast<std::size_t>(precision - 1));
    d.count = precision;
    const char* c = buf + (precision > 1 ? precision + 2 : 2);  // after "e"
    const bool negativeExponent = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    int exponent = 0;
    for (; c < res.ptr; ++c) exponent = exponent * 10 + (*c - '0');
    d.exponent = negativeExponent ? -exponent : exponent;
    return d;
}

}  // namespace tembrel
