#pragma once
// The numbers of DXF value lines. The library runs inside a program that sets the user's locale,
// so numbers are read with "." whatever the locale says.
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

// A decimal real at the start of the text (after white space, with an optional sign, fraction
// and exponent). Text that does not start with a finite number gives 0.
double ParseReal(std::string_view text);

// An optional sign and the decimal digits up to the first other character. No digits, or a
// value outside the 32-bit range, gives 0.
std::int32_t ParseInteger(std::string_view text);

// The number with six decimals, as "%f" writes it in the C locale ("2.500000", "-0.000000").
void AppendFixed(std::string& out, double value);
// The integer as "%d" writes it.
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace kestrin
