#include "base/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/LocaleSettings.h"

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
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.' && d.count < static_cast<int>(sizeof d.digits)) d.digits[d.count++] = c;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// 1E-10 .. 1E+08: entry j is 10^(j - 10), as near as a Double comes.
constexpr double PowersOfTenFrom1Em10[] = {1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1,
                                           1e0,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8};

constexpr std::uint64_t PowersOfTen[] = {1,         10,         100,         1000,         10000,         100000,
                                         1000000,   10000000,   100000000,   1000000000,   10000000000,   100000000000,
                                         1000000000000, 10000000000000, 100000000000000, 1000000000000000,
                                         10000000000000000};

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The seven digits of 1000000 .. 9999999 into out, without a loop.
void sevenDigits(std::uint32_t v, char* out) {
    out[0] = static_cast<char>('0' + v / 1000000);
    v %= 1000000;
    std::memcpy(out + 1, DigitPairs + 2 * (v / 10000), 2);
    v %= 10000;
    std::memcpy(out + 3, DigitPairs + 2 * (v / 100), 2);
    std::memcpy(out + 5, DigitPairs + 2 * (v % 100), 2);
}

// A Single's seven significant digits rounded half to even, worked out exactly with integers
// for the magnitudes from 1E-10 up to 2^24, where nearly every stored value lies; the same digits
// as the general road gives, several times faster. Nothing outside that range.
bool singleDigits(double value, Decimal& d) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-10 && magnitude < 16777216.0)) return false;
    // magnitude = m / 2^shift exactly: a Single's significand has 24 bits, the top 24 of the
    // Double's 53 (the range above holds no subnormal Double).
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int e2 = static_cast<int>(bits >> 52) - 1022;  // magnitude = fraction x 2^e2, fraction in [0.5, 1)
    const std::uint64_t m = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) >> 29;
    const int shift = 24 - e2;
    // floor((e2 - 1) x log10 2), one more when the magnitude reaches the next power of ten; a
    // guess that the loop below corrects by one either way where a power below 1 is inexact.
    int e10 = ((e2 - 1) * 1233) >> 12;
    if (e10 >= -11 && e10 <= 7 && magnitude >= PowersOfTenFrom1Em10[e10 + 11]) ++e10;
    for (int tries = 0; tries < 3; ++tries) {
        if (e10 > 7 || e10 < -10) return false;
        // truncated = floor(magnitude x 10^(6 - e10)); the remainder against the divisor rounds it.
        unsigned __int128 truncated = 0, twiceRemainder = 0, divisor = 0;
        if (e10 <= 6) {
            const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * PowersOfTen[6 - e10];
            truncated = scaled >> shift;
            twiceRemainder = (scaled - (truncated << shift)) << 1;
            divisor = static_cast<unsigned __int128>(1) << shift;
        } else {  // 1E+07 and up: a whole number, shift 0
            truncated = m / 10;
            twiceRemainder = (m % 10) * 2;
            divisor = 10;
        }
        if (truncated >= 10000000) {
            ++e10;
            continue;
        }
        if (truncated < 1000000) {
            --e10;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(truncated);
        if (twiceRemainder > divisor || (twiceRemainder == divisor && (digits & 1))) ++digits;
        if (digits == 10000000) {
            digits = 1000000;
            ++e10;
        }
        d.negative = std::signbit(value);
        sevenDigits(static_cast<std::uint32_t>(digits), d.digits);
        d.count = 7;
        d.exponent = e10;
        while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
        return true;
    }
    return false;
}

// The fewest significant digits that read back as the same Single (at most 9).
Decimal shortestSingleDigits(float value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits[d.count++] = c;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exponent);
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
    Decimal d;
    if (precision != 7 || !singleDigits(value, d)) d = decompose(value, precision);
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

}  // namespace

std::string SignedNumberText(double value) { return signedLayout(value, 15); }
std::string SignedNumberText(float value) { return signedLayout(static_cast<double>(value), 7); }
std::string ExactSignedNumberText(float value) {
    if (value == 0 || !std::isfinite(value)) return SignedNumberText(value);
    const Decimal d = shortestSingleDigits(value);
    char out[49];
    out[0] = ' ';
    const size_t length = layoutDigits(d, d.count > 7 ? d.count : 7, out + 1);
    return out[1] == '-' ? std::string(out + 1, length) : std::string(out, length + 1);
}
std::size_t WriteSignedNumberText(float value, char* out) { return signedLayoutInto(static_cast<double>(value), 7, out); }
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

std::optional<double> ParseNumber(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isSpace(text[b])) ++b;
    while (e > b && (isSpace(text[e - 1]) || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return std::nullopt;
    // from_chars takes "inf" and "nan"; a file's number never spells them.
    char first = text[b] == '-' && b + 1 < e ? text[b + 1] : text[b];
    if (!(first >= '0' && first <= '9') && first != '.') return std::nullopt;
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
