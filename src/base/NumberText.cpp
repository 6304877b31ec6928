#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tembrel {
namespace {

// digits: the significant digits without trailing zeros; exponent: the power of ten of the first.
struct Decimal {
    bool negative = false;
    std::string digits;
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
        if (c != '.') d.digits += c;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string layout(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0) return "0";
    Decimal d = decompose(value, precision);
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= precision || d.exponent < -4) {
        out += d.digits[0];
        if (n > 1) out += "." + d.digits.substr(1);
        out += d.exponent < 0 ? "E-" : "E+";
        int e = std::abs(d.exponent);
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (d.exponent < 0) {
        out += '.';
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else if (n <= d.exponent + 1) {
        out += d.digits;
        out.append(static_cast<size_t>(d.exponent + 1 - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<size_t>(d.exponent + 1));
        out += '.';
        out += d.digits.substr(static_cast<size_t>(d.exponent + 1));
    }
    return out;
}

std::string withSign(std::string text) { return text[0] == '-' ? text : " " + text; }

bool isSpace(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string SignedNumberText(double value) { return withSign(layout(value, 15)); }
std::string SignedNumberText(float value) { return withSign(layout(static_cast<double>(value), 7)); }
std::string PlainNumberText(long long value) { return std::to_string(value); }
std::string PlainNumberText(double value) { return layout(value, 15); }
std::string PrintNumberText(double value) { return SignedNumberText(value) + " "; }
std::string PrintNumberText(float value) { return SignedNumberText(value) + " "; }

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

long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace tembrel
