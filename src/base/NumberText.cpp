#include "base/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/LocaleSettings.h"
#include "base/SignificantDigits.h"

namespace tembrel {
namespace {

// The significant digits of a value without trailing zeros, and the power of ten of the first.
// Written into fixed buffers: number texts are made for every line of long lists.
struct Decimal {
    bool negative = false;
    char digits[24];
    int count = 0;
    int exponent = 0;
};

Decimal decompose(double value, int precision) {
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    const SignificantDigits s = DigitsOf(std::fabs(value), precision);
    std::copy(s.digits.begin(), s.digits.begin() + s.count, d.digits);
    d.count = s.count;
    d.exponent = s.exponent;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// The fewest significant digits that read back as the same Single (at most 9).
Decimal shortestSingleDigits(float value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buf[32];
    const char* const end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific).ptr;
    // "d.ddde+XX": the digits up to the "e", then the exponent's sign and digits, read in the
    // same pass (files of many numbers are written through here).
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    const bool negativeExponent = p + 1 < end && p[1] == '-';
    int exponent = 0;
    for (p += 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negativeExponent ? -exponent : exponent;
    return d;
}

// Writes the text of the digits into out (room for 48 characters); returns its length. Values
// from 10^precision up and below 1E-04 take the exponent form.
size_t layoutDigits(const Decimal& d, int precision, char* out) {
    char* const start = out;
    auto put = [&out, start](std::string_view text) {
        for (char c : text) *out++ = c;
        return static_cast<size_t>(out - start);
    };
    const std::string_view digits(d.digits, static_cast<size_t>(d.count));
    const int n = d.count;
    if (d.negative) *out++ = '-';
    if (d.exponent >= precision || d.exponent < -4) {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = '.';
            put(digits.substr(1));
        }
        put(d.exponent < 0 ? "E-" : "E+");
        int e = std::abs(d.exponent);
        if (e < 10) *out++ = '0';
        out = std::to_chars(out, out + 8, e).ptr;
    } else if (d.exponent < 0) {
        *out++ = '.';
        for (int i = 0; i < -d.exponent - 1; ++i) *out++ = '0';
        put(digits);
    } else if (n <= d.exponent + 1) {
        put(digits);
        for (int i = 0; i < d.exponent + 1 - n; ++i) *out++ = '0';
    } else {
        put(digits.substr(0, static_cast<size_t>(d.exponent + 1)));
        *out++ = '.';
        put(digits.substr(static_cast<size_t>(d.exponent + 1)));
    }
    return static_cast<size_t>(out - start);
}

// Writes the text of value into out (room for 48 characters); returns its length.
size_t layoutInto(double value, int precision, char* out) {
    auto put = [out](std::string_view text) {
        text.copy(out, text.size());
        return text.size();
    };
    if (std::isnan(value)) return put("NaN");
    if (std::isinf(value)) return put(value < 0 ? "-Inf" : "Inf");
    if (value == 0) return put("0");
    const Decimal d = decompose(value, precision);
    return layoutDigits(d, precision, out);
}

std::string layout(double value, int precision) {
    char out[48];
    return std::string(out, layoutInto(value, precision, out));
}

// A leading blank unless negative, into out (room for 49 characters); the length.
size_t signedLayoutInto(double value, int precision, char* out) {
    out[0] = ' ';
    const size_t length = layoutInto(value, precision, out + 1);
    if (out[1] != '-') return length + 1;
    std::memmove(out, out + 1, length);
    return length;
}

std::string signedLayout(double value, int precision) {
    char out[49];
    return std::string(out, signedLayoutInto(value, precision, out));
}

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The seven significant digits of a Single's magnitude from about 1E-06 to below 1E+07, where
// nearly every stored value lies, worked out exactly in 64 bits: the 24-bit significand times
// 10^q (q at most 12) stays below 2^64, and the shift below 64. The digits are those of DigitsOf,
// rounded half to even on the exact binary value. False for other magnitudes, zero, infinities and
// NaN.
bool singleDigitsIn64Bits(float magnitude, std::uint32_t& digits, int& exponent) {
    static constexpr std::uint64_t powers[] = {1,           10,           100,          1000,      10000,
                                               100000,      1000000,      10000000,     100000000, 1000000000,
                                               10000000000, 100000000000, 1000000000000};
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>(bits >> 23);
    if (biased == 0 || biased >= 0xFF) return false;
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int e2 = biased - 150;  // magnitude = m x 2^e2
    if (e2 >= 0) return false;    // from 2^23 up: whole numbers, rare in a value slot
    const int shift = -e2;
    if (shift > 63) return false;
    // floor(log10 of 2^(e2 + 23)): the power of ten of the first digit or one below it.
    int e10 = ((e2 + 23) * 78913) >> 18;
    for (int tries = 0; tries < 2; ++tries, ++e10) {
        const int q = 6 - e10;
        if (q < 0 || q > 12) return false;
        const std::uint64_t scaled = m * powers[q];
        std::uint64_t value = scaled >> shift;
        if (value >= 10000000) continue;
        if (value < 1000000) return false;  // the estimate is never above the first digit's power
        const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (remainder > half || (remainder == half && (value & 1))) ++value;
        exponent = e10;
        if (value == 10000000) {
            value = 1000000;
            ++exponent;
        }
        digits = static_cast<std::uint32_t>(value);
        return true;
    }
    return false;
}

// The signed-number text of a Single whose digits the 64-bit road gives and whose text has no
// exponent (1E-04 up to below 1E+07), into out; its length, or 0 for any other value.
std::size_t plainSingleText(float value, char* out) {
    std::uint32_t digits = 0;
    int exponent = 0;
    if (!singleDigitsIn64Bits(std::fabs(value), digits, exponent) || exponent < -4 || exponent >= 7) return 0;
    // All seven digits, then the trailing zeros dropped: the first digit is never 0. The digits
    // go on as one word of eight bytes, whatever their count: out has room for them and for what
    // follows, and a copy of a few bytes through a call costs more than the digits.
    char text[16] = {};
    WriteDigits(digits, 7, text);
    int count = 7;
    while (text[count - 1] == '0') --count;
    char* p = out;
    *p++ = std::signbit(value) ? '-' : ' ';
    const auto n = static_cast<std::size_t>(count);
    if (exponent < 0) {
        *p++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *p++ = '0';
        std::memcpy(p, text, 8);
        p += n;
    } else if (count <= exponent + 1) {
        std::memcpy(p, text, 8);
        p += n;
        for (int i = 0; i < exponent + 1 - count; ++i) *p++ = '0';
    } else {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        std::memcpy(p, text, 8);
        p += whole;
        *p++ = '.';
        std::memcpy(p, text + whole, 8);
        p += n - whole;
    }
    return static_cast<std::size_t>(p - out);
}

// Digits are laid out eight to a word below: written to memory, its lowest byte comes first.
static_assert(std::endian::native == std::endian::little);

// The seven digits of v (below 10^7) as characters in the first seven bytes of a word, the first
// digit in the lowest byte, and zero in the eighth: all worked out side by side, four to a half
// word, then two to a quarter, one to a byte, instead of one division after another.
std::uint64_t sevenDigitBytes(std::uint32_t v) {
    std::uint64_t w = (v / 10000) | (std::uint64_t{v % 10000} << 32);
    std::uint64_t high = ((w * 10486) >> 20) & 0x0000007F0000007Fu;  // / 100 below 10000
    w = high | ((w - high * 100) << 16);
    high = ((w * 103) >> 10) & 0x000F000F000F000Fu;  // / 10 below 100
    w = high | ((w - high * 10) << 8);
    return w >> 8;  // the eight digits of v began with a 0
}

constexpr std::uint64_t DigitZeros = 0x3030303030303030u;

// The part below the point of the magnitude m / 2^shift of a Single, times ten (10^D), rounded to
// the nearest whole number: the decimals of the one number of D decimals that can read back as the
// Single, where its spacing 1 / 2^shift is below 10^-D. ten when that number does not read back,
// or carries into the whole part. Worked out exactly in 64 bits.
std::uint64_t readableDecimals(std::uint64_t m, unsigned shift, std::uint64_t ten) {
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t below = (half << 1) - 1;
    const std::uint64_t scaled = (m & below) * ten + half;
    // In units of 1 / 2^shift, the value times ten lies this far above the nearest whole number,
    // which must lie within half the Single's spacing times ten; below a power of two the
    // spacing halves. Exactly half way (half off, more than ten / 2) never reads back.
    const auto off = static_cast<std::int64_t>(scaled & below) - static_cast<std::int64_t>(half);
    const auto reach = static_cast<std::int64_t>(m == 0x800000u && off > 0 ? ten / 4 : ten / 2);
    return off >= reach || off <= -reach ? ten : scaled >> shift;
}

// The shortest text of a Single from 2^-14 to below 1024 whose shortest text has at most four
// decimals, as most stored values (centimetres, points, millimetres) have, with a leading blank
// unless negative; its length, or 0 for any other value. Below 1024 a Single's spacing is below
// 1E-04, so at most one number of four decimals reads back as it, and when one does, no text of
// more decimals is shorter: with its trailing zeros dropped it is the shortest text. Written eight
// bytes at a time: out has room for the overhang.
std::size_t fourDecimalSingleText(float value, char* out) {
    const auto bits = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFFFu;
    const auto biased = bits >> 23;
    if (biased < 113 || biased > 136) return 0;
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const auto shift = 150 - biased;  // the magnitude is m / 2^shift
    const auto decimals = static_cast<std::uint32_t>(readableDecimals(m, shift, 10000));
    if (decimals == 10000) return 0;
    // Four digits before the point and four after, two at a time from the table of pairs, with
    // the zeros in front of the first and after the last dropped.
    const auto units = static_cast<std::uint32_t>(m >> shift);
    const std::uint32_t hundreds = (units * 5243) >> 19, hundredths = (decimals * 5243) >> 19;  // / 100
    auto pair = [](std::uint32_t v) {
        std::uint16_t two;
        std::memcpy(&two, DigitPairs + 2 * v, 2);
        return std::uint64_t{two};
    };
    const std::uint64_t text = pair(hundreds) | pair(units - hundreds * 100) << 16 | pair(hundredths) << 32 |
                               pair(decimals - hundredths * 100) << 48;
    const std::uint64_t digits = text - DigitZeros;
    const auto before = 4 - std::min(static_cast<unsigned>(std::countr_zero(digits)) / 8, 4u);
    const auto after = 4 - std::min(static_cast<unsigned>(std::countl_zero(digits)) / 8, 4u);
    char* p = out;
    *p++ = std::signbit(value) ? '-' : ' ';
    const std::uint64_t whole = text >> (8 * (4 - before));
    std::memcpy(p, &whole, 8);
    p += before;
    if (after == 0) return static_cast<std::size_t>(p - out);
    *p = '.';
    const std::uint64_t fraction = text >> 32;
    std::memcpy(p + 1, &fraction, 8);
    return static_cast<std::size_t>(p + 1 + after - out);
}

// The same for a Single from 2^-13 to below 1 whose shortest text has at most seven decimals, as
// thirds and the like have: below 1 a Single's spacing is below 1E-07, and at most one number of
// seven decimals reads back as it. From 2^-13 up the text needs no exponent.
std::size_t sevenDecimalFractionText(float value, char* out) {
    const auto bits = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFFFu;
    const auto biased = bits >> 23;
    if (biased < 114 || biased > 126) return 0;
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const auto decimals = static_cast<std::uint32_t>(readableDecimals(m, 150 - biased, 10000000));
    if (decimals == 10000000) return 0;
    // The digit bytes end in a zero byte and then one for each trailing zero of the decimals.
    const std::uint64_t digits = sevenDigitBytes(decimals);
    const auto count = 8 - static_cast<unsigned>(std::countl_zero(digits)) / 8;
    const std::uint64_t text = digits + DigitZeros;
    out[0] = std::signbit(value) ? '-' : ' ';
    out[1] = '.';
    std::memcpy(out + 2, &text, 8);
    return 2 + count;
}

// The shortest text of a Single from 1E-04 to below 2^24, where nearly every stored value lies,
// with a leading blank unless negative; its length, or 0 where it may not be the value rounded to
// seven significant digits without their trailing zeros, or lies outside. Worked out exactly in 64
// bits as singleDigitsIn64Bits rounds: the rounded value must read back as the same Single, and
// with fewer than seven digits left no other text of as few lies within a Single's spacing; with
// seven, that spacing must be below a unit of the seventh digit, or a farther text of seven digits
// may read back too. Written eight bytes at a time: out has room for the overhang.
std::size_t shortestPlainSingleText(float value, char* out) {
    static constexpr std::uint64_t powers[] = {1,           10,           100,          1000,      10000,
                                               100000,      1000000,      10000000,     100000000, 1000000000,
                                               10000000000, 100000000000, 1000000000000};
    const auto bits = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFFFu;
    const int biased = static_cast<int>(bits >> 23);
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int shift = 150 - biased;  // the magnitude is m / 2^shift
    if (shift <= 0 || shift > 40) return 0;
    // The first digit's power of ten or one below it; the scaled value then has seven digits or
    // eight, and the power one higher is taken without a branch that values of every size would
    // make hard to foresee.
    int e10 = ((23 - shift) * 78913) >> 18;
    int q = 6 - e10;
    if (q < 0 || q > 11) return 0;
    const bool eight = (m * powers[q]) >> shift >= 10000000;
    e10 += eight;
    q -= eight;
    if (q < 0) return 0;
    const std::uint64_t tenQ = powers[q];
    const std::uint64_t scaled = m * tenQ;
    std::uint64_t rounded = scaled >> shift;
    const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const bool up = remainder > half || (remainder == half && (rounded & 1));
    // In units of 1 / (10^q 2^shift) the magnitude is m 10^q, half its Single's spacing 10^q / 2
    // (a quarter below a power of two) and the rounded value's distance from it this.
    const std::uint64_t distance = up ? (std::uint64_t{1} << shift) - remainder : remainder;
    const std::uint64_t reach = !up && m == 0x800000u ? tenQ / 4 : tenQ / 2;
    // A text exactly half way reads back as the Single only when its significand is even.
    if (distance > reach || (distance == reach && tenQ % 2 == 0 && (m & 1))) return 0;
    rounded += up;
    if (rounded == 10000000) {
        rounded = 1000000;
        ++e10;
    }
    if (e10 < -4 || e10 > 6) return 0;
    const std::uint64_t digits = sevenDigitBytes(static_cast<std::uint32_t>(rounded));
    // The digit bytes end in a zero byte and then one for each trailing zero of the digits.
    const int zeros = std::countl_zero(digits) / 8 - 1;
    if (zeros == 0 && tenQ >= (std::uint64_t{1} << shift)) return 0;
    const int count = 7 - zeros;
    const std::uint64_t text = digits + DigitZeros;
    char* p = out;
    *p++ = std::signbit(value) ? '-' : ' ';
    if (e10 < 0) {
        std::memcpy(p, ".000", 4);
        p += -e10;
        std::memcpy(p, &text, 8);
        return static_cast<std::size_t>(p + count - out);
    }
    // The seven digits padded with zeros give a whole number's zeros before the point as well.
    const int whole = e10 + 1;
    std::memcpy(p, &text, 8);
    if (count <= whole) return static_cast<std::size_t>(1 + whole);
    p[whole] = '.';
    const std::uint64_t fraction = text >> (8 * whole);
    std::memcpy(p + whole + 1, &fraction, 8);
    return static_cast<std::size_t>(2 + count);
}

}  // namespace

std::string SignedNumberText(double value) { return signedLayout(value, 15); }
std::string SignedNumberText(float value) { return signedLayout(static_cast<double>(value), 7); }
std::string ExactSignedNumberText(float value) {
    char out[49];
    return std::string(out, WriteExactSignedNumberText(value, out));
}
namespace {

// The values the four-decimal road leaves, out of line: that road's own few registers are then
// all a file of many numbers pays for.
[[gnu::noinline]] std::size_t exactSignedTextOtherwise(float value, char* out) {
    if (const std::size_t length = sevenDecimalFractionText(value, out)) return length;
    if (const std::size_t length = shortestPlainSingleText(value, out)) return length;
    if (!std::isfinite(value)) return signedLayoutInto(static_cast<double>(value), 7, out);
    const Decimal d = shortestSingleDigits(value);
    if (d.negative) return layoutDigits(d, d.count > 7 ? d.count : 7, out);
    out[0] = ' ';
    return layoutDigits(d, d.count > 7 ? d.count : 7, out + 1) + 1;
}

}  // namespace

std::size_t WriteExactSignedNumberText(float value, char* out) {
    if (const std::size_t length = fourDecimalSingleText(value, out)) return length;
    if (value == 0) {
        std::memcpy(out, " 0", 2);
        return 2;
    }
    return exactSignedTextOtherwise(value, out);
}
std::size_t WriteSignedNumberText(float value, char* out) {
    if (const std::size_t length = plainSingleText(value, out)) return length;
    return signedLayoutInto(static_cast<double>(value), 7, out);
}
std::string PlainNumberText(long long value) { return std::to_string(value); }
std::string PlainNumberText(double value) { return layout(value, 15); }
std::string PrintNumberText(double value) { return SignedNumberText(value) + " "; }
std::string PrintNumberText(float value) { return SignedNumberText(value) + " "; }

namespace {
std::string withSystemSeparator(std::string text) {
    const char separator = CurrentLocale().decimalSeparator;
    if (separator != '.')
        for (char& c : text)
            if (c == '.') c = separator;
    return text;
}
}  // namespace

std::string NumberItemText(double value) { return withSystemSeparator(PrintNumberText(value)); }
std::string NumberItemText(float value) { return withSystemSeparator(PrintNumberText(value)); }

// Up to 15 digits hold exactly in a Double's 53 bits, and so does 10^k for k <= 15, so the one
// division rounds to the same Double as from_chars does.
std::optional<PlainDecimal> PlainDecimalPrefix(std::string_view text) {
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += negative;
    std::uint64_t mantissa = 0;
    const char* const first = p;
    while (p != end && static_cast<unsigned char>(*p - '0') < 10)
        mantissa = mantissa * 10 + static_cast<unsigned char>(*p++ - '0');
    std::ptrdiff_t digits = p - first, fraction = 0;
    if (p != end && *p == '.') {
        const char* const decimals = ++p;
        while (p != end && static_cast<unsigned char>(*p - '0') < 10)
            mantissa = mantissa * 10 + static_cast<unsigned char>(*p++ - '0');
        fraction = p - decimals;
        digits += fraction;
    }
    if (digits == 0 || digits > 15) return std::nullopt;
    const double value = static_cast<double>(mantissa) / powers[fraction];
    return PlainDecimal{negative ? -value : value, static_cast<std::size_t>(p - text.data())};
}

namespace {

// A plain decimal ("12.5", "-.05", "7"), most numbers of any file, read without from_chars.
// Anything else (more digits, an exponent, no digit at all) gives nothing, for from_chars to
// decide.
std::optional<double> plainDecimal(std::string_view text) {
    const std::optional<PlainDecimal> read = PlainDecimalPrefix(text);
    if (!read || read->length != text.size()) return std::nullopt;
    return read->value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && (isSpace(text[e - 1]) || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return std::nullopt;
    // from_chars takes "inf" and "nan"; a file's number never spells them.
    char first = text[b] == '-' && b + 1 < e ? text[b + 1] : text[b];
    if (!(first >= '0' && first <= '9') && first != '.') return std::nullopt;
    if (std::optional<double> plain = plainDecimal(text.substr(b, e - b))) return plain;
    double v = 0;
    auto res = std::from_chars(text.data() + b, text.data() + e, v);
    if (res.ec == std::errc::result_out_of_range) {
        // A value beyond a Double's range is not a number this program can hold.
        return std::nullopt;
    }
    if (res.ec != std::errc() || res.ptr != text.data() + e) return std::nullopt;
    return v;
}

double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
            digits = true;
        }
    }
    if (!digits) return 0;
    size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        size_t k = j;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
        if (k > j) i = k;
    }
    std::string number(text.substr(start, i - start));
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    double v = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), v);
    if (res.ec != std::errc()) {
        // An exponent too large to hold: read the mantissa alone rather than nonsense.
        std::from_chars(text.data() + start + (text[start] == '+'), text.data() + mantissaEnd, v);
    }
    return v;
}

std::optional<double> ReadUserNumber(std::string_view text, char decimalSeparator) {
    if (decimalSeparator == '.') return ParseNumber(text);
    std::string copy(text);
    if (decimalSeparator != '.') {
        size_t pos = copy.find(decimalSeparator);
        // A text with both separators is ambiguous ("1.234,5"): not a number we can trust.
        if (pos != std::string::npos) {
            if (copy.find('.') != std::string::npos || copy.find(decimalSeparator, pos + 1) != std::string::npos)
                return std::nullopt;
            copy[pos] = '.';
        }
    }
    return ParseNumber(copy);
}

std::optional<double> LeadingUserNumber(std::string_view text, char decimalSeparator) {
    // The longest beginning of the text that is a whole number by itself.
    for (std::size_t length = text.size(); length > 0; --length)
        if (std::optional<double> number = ReadUserNumber(text.substr(0, length), decimalSeparator)) return number;
    return std::nullopt;
}

std::string UserNumberText(float value, char decimalSeparator) {
    std::string text = SignedNumberText(value);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
    if (!text.empty() && text[0] == decimalSeparator) text.insert(0, "0");
    if (text.size() > 1 && text[0] == '-' && text[1] == decimalSeparator) text.insert(1, "0");
    return text;
}

long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace tembrel
