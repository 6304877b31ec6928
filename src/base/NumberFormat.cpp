#include "base/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "base/SignificantDigits.h"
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

// A value's significant digits: value = 0.digits x 10^point. At most 15 digits, one more after
// rounding up past the first.
struct Digits {
    std::array<char, 24> digits;
    int count = 0;
    int point = 0;
    bool negative = false;
    bool zero = false;
};

Digits decompose(double value, int precision) {
    Digits d;
    d.negative = value < 0;
    d.zero = value == 0;
    if (d.zero) return d;
    const SignificantDigits s = DigitsOf(std::fabs(value), precision);
    std::copy(s.digits.begin(), s.digits.begin() + s.count, d.digits.begin());
    d.count = s.count;
    d.point = s.exponent + 1;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void roundTo(Digits& d, int keep) {
    if (keep < 0) {
        d.count = 0;
        return;
    }
    if (keep >= d.count) return;
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.count = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
        std::copy_backward(d.digits.begin(), d.digits.begin() + d.count, d.digits.begin() + d.count + 1);
        d.digits[0] = '1';
        ++d.count;
        ++d.point;
    } else {
        ++d.digits[static_cast<size_t>(i)];
    }
}

// Digit k of the digit string, "0" beyond its ends.
char digitAt(const Digits& d, int k) { return k >= 0 && k < d.count ? d.digits[static_cast<size_t>(k)] : '0'; }

// Whether digits [from, from + count) hold one that is not "0".
bool anyNonZero(const Digits& d, int from, int count) {
    for (int k = std::max(from, 0); k < std::min(from + count, d.count); ++k)
        if (d.digits[static_cast<size_t>(k)] != '0') return true;
    return false;
}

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

// The integer digits as the placeholders show them: the digits [from, from + count) with leading
// zeros dropped, then zeros put back up to the places that are always shown. Read in place.
struct ShownInteger {
    const Digits& d;
    int from;      // digit index of the first significant integer digit
    int length;    // digits shown
    int padding;   // zeros put in front

    ShownInteger(const Digits& digits, int start, int count, int shown) : d(digits) {
        int lead = 0;
        while (lead < count && digitAt(d, start + lead) == '0') ++lead;
        from = start + lead;
        length = std::max(count - lead, shown);
        padding = length - (count - lead);
    }
    char operator[](int k) const { return k < padding ? '0' : digitAt(d, from + k - padding); }
};

// Writes the exponent and gives the end of what it wrote.
char* writeExponent(char* out, const Pattern& p, char letter, int exponent) {
    *out++ = letter;
    if (exponent < 0) *out++ = '-';
    else if (p.exponentSignAlways) *out++ = '+';
    char e[16];
    const auto res = std::to_chars(e, e + sizeof e, std::abs(exponent));
    const int written = static_cast<int>(res.ptr - e);
    for (int k = written; k < std::max(p.exponentShown, 1); ++k) *out++ = '0';
    return std::copy(e, res.ptr, out);
}

// Writes the value through the pattern into out, which has room for all of it; gives the end.
char* formatInto(char* out, const Pattern& p, const Digits& d, int exponent, const ShownInteger& integer,
                 int fractionFrom, int fractionLength, bool negative) {
    const int length = integer.length;
    const char separator = CurrentLocale().decimalSeparator;
    const char mark = separator == ',' ? '.' : ',';
    bool signWritten = !negative;
    auto writeSign = [&] {
        if (!signWritten) *out++ = '-';
        signWritten = true;
    };
    auto writeDigits = [&](int from, int to) {
        for (int k = std::max(from, 0); k < to; ++k) {
            *out++ = integer[k];
            const int fromRight = length - 1 - k;
            if (p.grouping && fromRight > 0 && fromRight % 3 == 0) *out++ = mark;
        }
    };
    int place = 0, decimal = 0;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
        case Kind::Literal: *out++ = t.ch; break;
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
            *out++ = separator;
            break;
        case Kind::Fraction:
            if (decimal < fractionLength) *out++ = digitAt(d, fractionFrom + decimal);
            ++decimal;
            break;
        case Kind::Exponent: out = writeExponent(out, p, t.ch, exponent); break;
        }
    }
    return out;
}

std::string format(const Pattern& p, double value, int precision) {
    if (!std::isfinite(value)) return generalText(value, precision);
    Digits d = decompose(value, precision);
    d.point += 2 * p.percent;

    int exponent = 0, integerCount = 0, fractionFrom = 0;
    if (p.exponent) {
        if (!d.zero) {
            roundTo(d, p.intPlaces + p.fracPlaces);
            exponent = d.point - p.intPlaces;
        }
        integerCount = p.intPlaces;
        fractionFrom = p.intPlaces;
    } else {
        roundTo(d, d.point + p.fracPlaces);
        integerCount = std::max(d.point, 0);
        fractionFrom = d.point;
    }
    const bool negative =
        d.negative && (anyNonZero(d, 0, integerCount) || anyNonZero(d, fractionFrom, p.fracPlaces));
    const ShownInteger integer(d, 0, integerCount, p.intShown);
    int fractionLength = p.fracPlaces;
    while (fractionLength > p.fracShown && digitAt(d, fractionFrom + fractionLength - 1) == '0') --fractionLength;

    // Every token writes one char, but the integer places write the digits, their group marks and
    // the sign, and the exponent its sign and digits.
    const std::size_t bound = p.tokens.size() + 2 * static_cast<std::size_t>(integer.length) + 24 +
                              static_cast<std::size_t>(p.exponentShown);
    std::array<char, 256> small;
    if (bound <= small.size()) {
        char* end = formatInto(small.data(), p, d, exponent, integer, fractionFrom, fractionLength, negative);
        return std::string(small.data(), end);
    }
    std::string out(bound, '\0');
    char* end = formatInto(out.data(), p, d, exponent, integer, fractionFrom, fractionLength, negative);
    out.resize(static_cast<std::size_t>(end - out.data()));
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
