#pragma once
// Numbers shown to the user through a number pattern: display formats of the template, axis tick
// labels, grid cells and every report ("0.0##", "######0.0##", "0.000E+00", " 0000: ", "(00)",
// "0.0%    ", "0.0 \xB0C" ...). One formatter serves them all, and ValidFormat accepts exactly
// the patterns it understands.
//
// Pattern grammar (one section):
//   "0"  a digit that is always shown;  "#"  a digit shown only when significant.
//        Integer digits are never cut: the first integer place takes every digit beyond the
//        pattern's width. Every integer place from the first "0" on is shown ("#0" of 0 is "0",
//        "#" of 0 is ""); decimal places up to the last "0" are shown, optional ones ("#") that
//        would end in zeros are dropped.
//   "."  the decimal point, written as CurrentLocale().decimalSeparator. It is written even when
//        no decimal follows it ("0.#" of 3 gives "3.", "#.#" of 0 gives "."), as the platform's
//        formatting always did.
//   ","  between two integer places: thousands grouping ("#,##0" of 1234567 gives 1,234,567);
//        the group mark is "," or, where the decimal separator is ",", ".".
//   "%"  copied; the value is taken times 100 for each "%".
//   "E+", "E-", "e+", "e-" followed by "0"/"#" places: scientific form. The mantissa has as many
//        integer digits as the pattern has integer places (none: below 1); "E+" writes the
//        exponent's sign always, "E-" only when negative; each "0" after the sign is an exponent
//        digit always shown, and at least one exponent digit is written ("0.0E+##" of 2500 gives
//        2.5E+3, "0.000E+00" of 1234.5 gives 1.235E+03).
//   anything else (blanks, "(", ")", ":", letters, "\xB0C", "/km") is copied where it stands.
// The value is rounded half away from zero on its decimal text of 15 significant digits (7 for a
// Single), so 2.675 with "0.00" gives 2.68. A negative value gets "-" right before its first
// digit (or before the decimal point); a value that rounds to zero gets no sign.
// An empty pattern, "Auto" (in any case) and a pattern without digit places give the general
// number text: the shortest decimal text, "0" before the point of a fraction, the system's
// decimal separator.
#include <string>
#include <string_view>

namespace tembrel {

std::string FormatNumber(double value, std::string_view pattern);
// A Single value (a stored value slot) rounded on its own 7 significant digits.
std::string FormatSingle(float value, std::string_view pattern);

// What is wrong with a pattern; empty when the formatter accepts it ("" is accepted).
std::string FormatError(std::string_view pattern);

// True for exactly "Auto" or a pattern the formatter accepts; otherwise shows
// "Error in sub ValidFormat: " and the description, and gives False.
bool ValidFormat(std::string_view format);

}  // namespace tembrel
