#pragma once
// Numbers as text. The program's own files hold numbers as signed-number text with "." as the
// decimal point, whatever the user's locale; what the user types may use the system separator.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

// The signed-number text: the shortest decimal text of the value (at most 15 significant digits,
// 7 for a Single), a leading blank unless negative, no zero before the point (" .5"), no point
// for whole numbers, exponent form with "E", a sign and two or more digits for very large or
// very small values (below 1E-04: " 1E-05"; from 1E+15 up: " 1E+15").
std::string SignedNumberText(double value);
std::string SignedNumberText(float value);
// The signed-number text of a Single with as many significant digits as it needs to read back as
// the same Single (7 as a rule, up to 9): for files that are read back, where a value must not
// move.
std::string ExactSignedNumberText(float value);
// The same written into out, which has room for 49 characters; its length. For files of many
// numbers.
std::size_t WriteExactSignedNumberText(float value, char* out);
// The same for a Single written into out, which has room for 49 characters; its length. For long
// lists, which write one number a line.
std::size_t WriteSignedNumberText(float value, char* out);
// The same without the leading blank, for whole numbers such as record numbers and counters.
std::string PlainNumberText(long long value);
std::string PlainNumberText(double value);

// A number written to a text file: the signed-number text and one blank after it.
std::string PrintNumberText(double value);
std::string PrintNumberText(float value);
// A number as a report shows it (a number item): the signed-number text with the system's
// decimal separator, and one blank after it.
std::string NumberItemText(double value);
std::string NumberItemText(float value);

// A plain decimal at the start of a text ("12.5", "-.05", "7" of "7 mg"): an optional "-", then at
// most 15 digits with at most one "." among them; its value (as ParseNumber reads those
// characters) and how many characters it takes. Nothing when the text does not start with one.
struct PlainDecimal {
    double value;
    std::size_t length;
};
std::optional<PlainDecimal> PlainDecimalPrefix(std::string_view text);

// A whole text read as a number written with "." (blanks around it allowed, "+" allowed, ".5"
// allowed); nullopt when it is not exactly one number.
std::optional<double> ParseNumber(std::string_view text);

// The leading number of a text, as the platform's Val reads it: blanks skipped, digits up to the
// first character that cannot continue a number; 0 when the text does not begin with one.
double Val(std::string_view text);

// A number typed by the user: the system's decimal separator or "." as the decimal point;
// nullopt (missing, to be reported by the caller) when the text is not a number.
std::optional<double> ReadUserNumber(std::string_view text, char decimalSeparator);

// The number of a box that reads the leading number of its text (as Val does, "12 km" gives 12),
// with the system's decimal separator or "." as the decimal point; nullopt when the text does not
// begin with a number.
std::optional<double> LeadingUserNumber(std::string_view text, char decimalSeparator);

// A number shown to the user: the signed-number text without its blank, with the system's decimal
// separator and a zero before it ("0,5", "-0,5"). ReadUserNumber gives back the same value.
std::string UserNumberText(float value, char decimalSeparator);

// Round to the nearest whole number, halves to the even neighbour, as every conversion of a
// fractional value to a whole number does unless a caller says otherwise.
long long RoundHalfEven(double value);

}  // namespace tembrel
