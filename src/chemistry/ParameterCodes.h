#pragma once
// Parameter codes: one Long names every quantity a list, report, query or diagram can show.
//   1 .. ParameterCount      the template parameter at that position (header fields first)
//   ParameterCount + 1 .. 3  WTYPE (when the template has none), COMMENT, DBINDEX
//   201 .. 220               the calculated quantities (GeoFunctions.h)
//   301 .. 300 + n           the open database's geothermometers (n at most 100)
//   10000 + 100a + b         template parameter a plus b; 20000 minus, 30000 divided by
//   40000 + 100a + n         a to the power n (labelled, without a value)
//   50000 + 100a             the square root of a
// An operand a or b is a template code from 1 to 99 and an exponent a whole number from 0 to 99:
// the encoding holds two digits each, so a text whose operand lies beyond them has no code.
//
// A template that reaches code 201 (ParameterCount + 3 >= 201) would share codes with the
// calculated quantities and geothermometers. Codes are stored in graph and settings files, so they
// are never renumbered: the template keeps its positions and the calculated quantities and
// geothermometers whose codes it covers are unavailable for that database.
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

inline constexpr int FirstThermometerCode = 301;
inline constexpr int MaxThermometerCodes = 100;
inline constexpr int LastThermometerCode = FirstThermometerCode + MaxThermometerCodes - 1;

namespace expression {
inline constexpr int Sum = 10000, Difference = 20000, Quotient = 30000, Power = 40000, SquareRoot = 50000, End = 60000;
inline constexpr int MaxOperand = 99;
}  // namespace expression

// The most parameters a template may hold so that its codes and the three header codes after it
// stay below the calculated quantities' 201.
inline constexpr int MaxTemplateParameters = 197;

// The code of a parameter name or one-operator expression typed by the user; 0 when nothing
// matches. The caller's text is normalised in place (trimmed, upper-cased, a trailing line end
// removed), and callers rely on that.
int Parindex(std::string& name);
int Parindex(std::string_view name);

// Sets label to the label of code (a template short name, "WTYPE", "COMMENT", "DBINDEX", a
// calculated quantity's or geothermometer's name, or an expression built of short names). False
// only for code 0 (label untouched). An unknown code shows "Parameter <label> unknown", leaves
// label as it is and gives true.
bool GetElLabel(int code, std::string& label);

// The label GetElLabel gives a code the open database knows; none for code 0 and for a code it
// does not know, without a message. For labels drawn at every redraw.
std::optional<std::string> KnownElLabel(int code);

// True when the text (trimmed, upper-cased) names a template parameter, DBINDEX or COMMENT, an
// available calculated quantity or geothermometer, or a one-operator expression over template
// parameters that has a code.
bool ValidPar(std::string_view text);

// The value of code for record in unit (1 mg/l, 2 mmol/l, 3 meq/l, 4 mol/l, 5 ppm); true when a
// value was found. Record or code 0: false, value untouched; below 0: value -999 and false;
// otherwise value is -999 exactly when the result is false.
bool Fillvalue(int record, int code, int unit, float& value);

// The 1-based position of the first calculated quantity whose mName, or the first geothermometer
// whose short name, equals name when both are trimmed and upper-cased (a geothermometer's name
// longer than a settings file keeps also by its first 12 characters); none when nothing matches.
// The active switches play no part. Every lookup of a geothermometer by name goes through here.
std::optional<int> GeoFunctionIndex(std::string_view name);
std::optional<int> ThermometerIndex(std::string_view name);

// True when code names a calculated quantity or geothermometer that the open template leaves
// available (its code lies beyond the template and its three header codes).
bool CodeBeyondTemplate(int code);

// For the template editors: false, after a message saying why, when a template of count
// parameters cannot be stored because its codes would reach the calculated quantities.
bool TemplateSizeAccepted(int count);

}  // namespace tembrel
