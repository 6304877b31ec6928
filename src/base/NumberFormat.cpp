#include "base/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

enum class Kind : unsigned char { Literal, Integer, Point, Fraction, Exponent };

struct Token {
    Kind kind;
    char ch;  // the literal, the placeholder ("0" or "#"), or the exponent letter
};

// A pattern taken apart. Parsing never fails: what the grammar does not know is copied as a
// literal, and error says why ValidFormat rejects the pattern.
struct Pattern {
    std::vector<Token> tokens;
    int intPlaces = 0;
    int intShown = 0;  // integer places always shown: from the first "0" on
    int fracPlaces = 0;
    int fracShown = 0;  // decimal places always shown: up to the last "0"
    bool grouping = false;
    int percent = 0;
    bool exponent = false;
    bool exponentSignAlways = false;
    int exponentShown = 0;
    std::string error;
};

bool isPlace(char c) { return c == '0' || c == '#'; }

void fail(Pattern& p, const char* why) {
    if (p.error.empty()) p.error = why;
}

Pattern parse(std::string_view text) {
    Pattern p;
    enum { IntegerPart, FractionPart, AfterExponent } part = IntegerPart;
    int firstZero = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isPlace(c)) {
            if (part == IntegerPart) {
                if (c == '0' && firstZero < 0) firstZero = p.intPlaces;
                ++p.intPlaces;
                p.tokens.push_back({Kind::Integer, c});
                continue;
            }
            if (part == FractionPart) {
                ++p.fracPlaces;
                if (c == '0') p.fracShown = p.fracPlaces;
                p.tokens.push_back({Kind::Fraction, c});
                continue;
            }
            fail(p, "a digit placeholder follows the exponent");
        } else if (c == '.') {
            if (part == IntegerPart) {
                part = FractionPart;
                p.tokens.push_back({Kind::Point, c});
                continue;
            }
            fail(p, part == FractionPart ? "the format has more than one decimal point"
                                         : "a decimal point follows the exponent");
        } else if (c == ',' && part == IntegerPart && !p.tokens.empty() && p.tokens.back().kind == Kind::Integer &&
                   i + 1 < text.size() && isPlace(text[i + 1])) {
            p.grouping = true;
            continue;
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() && (text[i + 1] == '+' || text[i + 1] == '-')) {
            size_t j = i + 2;
            int places = 0, zeros = 0;
            for (; j < text.size() && isPlace(text[j]); ++j, ++places)
                if (text[j] == '0') ++zeros;
            const bool digitsBefore = p.intPlaces + p.fracPlaces > 0;
            if (places > 0 && digitsBefore && part != AfterExponent) {
                p.exponent = true;
                p.exponentSignAlways = text[i + 1] == '+';
                p.exponentShown = zeros;
                p.tokens.push_back({Kind::Exponent, c});
                part = AfterExponent;
                i = j - 1;
                continue;
            }
            if (part == AfterExponent) fail(p, "the format has more than one exponent");
            else fail(p, "an exponent (E+ or E-) needs digit placeholders before and after it");
        } else if (c == '%') {
            ++p.percent;
        } else if (c == ';') {
            fail(p, "a format has one section; \";\" is not allowed");
        }
        p.tokens.push_back({Kind::Literal, c});
    }
    if (p.intPlaces + p.fracPlaces == 0) fail(p, "the format has no digit placeholder (0 or #)");
    p.intShown = firstZero < 0 ? 0 : p.intPlaces - firstZero;
    return p;
}

// A value's significant digits: value = 0.digits x 10^point.
struct Digits {
    std::string digits;
    int point = 0;
    bool negative = false;
    bool zero = false;
};

Digits decompose(double value, int precision) {
    Digits d;
    d.negative = value < 0;
    d.zero = value == 0;
    if (d.zero) return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision - 1);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits += c;
    int exponent = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exponent);
    d.point = exponent + 1;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void roundTo(Digits& d, int keep) {
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (static_cast<size_t>(keep) >= d.digits.size()) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    } else {
        ++d.digits[static_cast<size_t>(i)];
    }
}

// Digit k of the digit string, "0" beyond its ends.
char digitAt(const Digits& d, int k) {
    return k >= 0 && static_cast<size_t>(k) < d.digits.size() ? d.digits[static_cast<size_t>(k)] : '0';
}

std::string digitRange(const Digits& d, int from, int count) {
    std::string s;
    for (int k = 0; k < count; ++k) s += digitAt(d, from + k);
    return s;
}

bool allZero(std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; }

char groupMark() { return CurrentLocale().decimalSeparator == ',' ? '.' : ','; }

std::string generalText(double value, int precision) {
    if (std::isnan(value)) return "NaN";
    std::string t = precision == 7 ? SignedNumberText(static_cast<float>(value)) : SignedNumberText(value);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    const size_t dot = t.find('.');
    if (dot != std::string::npos) {
        if (dot == 0 || t[dot - 1] == '-') t.insert(dot, "0");
        t[t.find('.')] = CurrentLocale().decimalSeparator;
    }
    return t;
}

// The integer digits as the placeholders show them: leading zeros dropped, then zeros put back
// up to the places that are always shown.
std::string shownInteger(std::string digits, int shown) {
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
    if (static_cast<int>(digits.size()) < shown) digits.insert(0, static_cast<size_t>(shown) - digits.size(), '0');
    return digits;
}

void appendExponent(std::string& out, const Pattern& p, char letter, int exponent) {
    out += letter;
    if (exponent < 0) out += '-';
    else if (p.exponentSignAlways) out += '+';
    std::string e = std::to_string(std::abs(exponent));
    const size_t width = static_cast<size_t>(std::max(p.exponentShown, 1));
    if (e.size() < width) e.insert(0, width - e.size(), '0');
    out += e;
}

std::string format(const Pattern& p, double value, int precision) {
    if (!std::isfinite(value)) return generalText(value, precision);
    Digits d = decompose(value, precision);
    d.point += 2 * p.percent;

    std::string integer, fraction;
    int exponent = 0;
    if (p.exponent) {
        if (!d.zero) {
            roundTo(d, p.intPlaces + p.fracPlaces);
            exponent = d.point - p.intPlaces;
        }
        integer = digitRange(d, 0, p.intPlaces);
        fraction = digitRange(d, p.intPlaces, p.fracPlaces);
    } else {
        roundTo(d, d.point + p.fracPlaces);
        integer = d.point > 0 ? digitRange(d, 0, d.point) : "";
        fraction = digitRange(d, d.point, p.fracPlaces);
    }
    const bool negative = d.negative && !(allZero(integer) && allZero(fraction));
    integer = shownInteger(std::move(integer), p.intShown);
    while (static_cast<int>(fraction.size()) > p.fracShown && fraction.back() == '0') fraction.pop_back();

    const int length = static_cast<int>(integer.size());
    const char mark = groupMark();
    std::string out;
    bool signWritten = !negative;
    auto writeSign = [&] {
        if (!signWritten) out += '-';
        signWritten = true;
    };
    auto writeDigits = [&](int from, int to) {
        for (int k = std::max(from, 0); k < to; ++k) {
            out += integer[static_cast<size_t>(k)];
            const int fromRight = length - 1 - k;
            if (p.grouping && fromRight > 0 && fromRight % 3 == 0) out += mark;
        }
    };
    int place = 0, decimal = 0;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
        case Kind::Literal: out += t.ch; break;
        case Kind::Integer: {
            writeSign();
            // The first place takes every digit beyond the pattern's width; the others one each,
            // counted from the right.
            const int end = length - (p.intPlaces - 1 - place);
            writeDigits(place == 0 ? 0 : end - 1, end);
            ++place;
            break;
        }
        case Kind::Point:
            writeSign();
            if (p.intPlaces == 0) writeDigits(0, length);  // integer digits are never cut
            out += CurrentLocale().decimalSeparator;
            break;
        case Kind::Fraction:
            if (static_cast<size_t>(decimal) < fraction.size()) out += fraction[static_cast<size_t>(decimal)];
            ++decimal;
            break;
        case Kind::Exponent: appendExponent(out, p, t.ch, exponent); break;
        }
    }
    return out;
}

// Reports, lists and grids format thousands of values through a handful of patterns: each is
// taken apart once and kept among the last few used.
const Pattern& parsed(std::string_view text) {
    struct Entry {
        std::string text;
        Pattern pattern;
        bool used = false;
    };
    thread_local std::array<Entry, 16> kept;
    thread_local std::size_t next = 0;
    for (const Entry& e : kept)
        if (e.used && e.text == text) return e.pattern;
    Entry& e = kept[next];
    next = (next + 1) % kept.size();
    e.text.assign(text);
    e.pattern = parse(text);
    e.used = true;
    return e.pattern;
}

std::string formatValue(double value, std::string_view pattern, int precision) {
    const Pattern& p = parsed(pattern);
    // "", "Auto" and patterns of literals alone show the number in its general form.
    if (p.intPlaces + p.fracPlaces == 0) return generalText(value, precision);
    return format(p, value, precision);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) { return formatValue(value, pattern, 15); }

std::string FormatSingle(float value, std::string_view pattern) {
    return formatValue(static_cast<double>(value), pattern, 7);
}

std::string FormatError(std::string_view pattern) {
    if (pattern.empty()) return "";
    return parse(pattern).error;
}

bool ValidFormat(std::string_view format) {
    if (format == "Auto") return true;
    const std::string error = FormatError(format);
    if (error.empty()) return true;
    ShowError("sub", "ValidFormat", error);
    return false;
}

}  // namespace tembrel
