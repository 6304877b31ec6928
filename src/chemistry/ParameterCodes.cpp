/*
 * Translates between parameter names, numeric codes, labels and record values. A name goes through
 * Parindex, which tries template and header names, then calculated quantities, then
 * geothermometers, and last splits the text as an expression whose operands go back to the
 * template lookup. GetElLabel and KnownElLabel run the other way, and Fillvalue takes a code to a
 * number through valueOf. The template is tested before the two catalogues, so a code it covers is
 * not read as one of their entries. Results depend on the open database and the shared chemistry
 * state, so one code can mean something else after another database opens.
 */
#include "chemistry/ParameterCodes.h"

#include <cmath>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ThermometerRecord.h"
#include "chemistry/ThermometerTemperature.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

std::string normalised(std::string_view text) { return UpperCase(TrimBlanks(text)); }

bool sameName(std::string_view name, std::string_view upperPart) { return EqualsNoCase(TrimBlanks(name), upperPart); }

// The code of a name as the template and the three header codes know it; part is upper-cased.
int lookupName(std::string_view part) {
    // The header codes come before the template, and the > 0 test lets a code that is not set fall
    // through to the search by name.
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    if (part == "WTYPE" && known.WTYPE > 0) return known.WTYPE;
    if (part == "COMMENT" && known.COMMENT > 0) return known.COMMENT;
    if (part == "DBINDEX" && known.DBINDEX > 0) return known.DBINDEX;
    const DatabaseState& db = Database();
    // When two parameters have the same name, the lower code wins.
    for (int code = 1; code <= db.ParameterCount; ++code)
        if (sameName(db.Parameters[static_cast<std::size_t>(code)].Name, part)) return code;
    return 0;
}

// An operand of an expression: a template parameter whose code the two-digit encoding holds.
int operandCode(std::string_view part) {
    // The lookup can also return a header code; one past ParameterCount becomes 0 here, as does a
    // parameter at position 100 or above.
    int code = lookupName(normalised(part));
    return code >= 1 && code <= Database().ParameterCount && code <= expression::MaxOperand ? code : 0;
}

// The exponent after "^": the leading number, rounded; none beyond the encoding's two digits.
std::optional<int> exponentOf(std::string_view text) {
    double n = Val(text);
    // Written as a negated range so that a NaN fails too. The limits admit what rounds into 0 to
    // 99: 99.4 gives 99, while 99.5 would round to 100 and carry into the operand's digits.
    if (!(n > -0.5 && n < expression::MaxOperand + 0.5)) return std::nullopt;
    return static_cast<int>(RoundHalfEven(n));
}

// The text between the first "(" and the first ")" after it; none without such a pair.
std::optional<std::string_view> bracketed(std::string_view text) {
    std::size_t open = text.find('(');
    std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    return text.substr(open + 1, close - open - 1);
}

struct Operator {
    char sign;
    int base;
};
// The order decides the split: a text with several signs is cut at its first "+", failing that at
// its first "-", and failing that at its first "/".
constexpr Operator BinaryOperators[] = {
    {'+', expression::Sum}, {'-', expression::Difference}, {'/', expression::Quotient}};

// Expects text already upper-cased by Parindex. With CA at 12 and MG at 13, "CA/MG" gives 30000 +
// 1200 + 13 = 31213. The first sign found settles the form: if an operand then fails, the result
// is 0 and no later form is tried. Operands are looked up as plain names, so "CA+MG+NA" has no
// code unless "MG+NA" is itself a parameter name.
int expressionCode(std::string_view text) {
    for (const Operator& op : BinaryOperators) {
        std::size_t at = text.find(op.sign);
        if (at == std::string_view::npos) continue;
        int a = operandCode(text.substr(0, at));
        int b = operandCode(text.substr(at + 1));
        return a && b ? op.base + 100 * a + b : 0;
    }
    if (std::size_t at = text.find('^'); at != std::string_view::npos) {
        int a = operandCode(text.substr(0, at));
        std::optional<int> n = exponentOf(text.substr(at + 1));
        // The exponent is tested for presence, not for zero, because 0 is a valid exponent.
        return a && n ? expression::Power + 100 * a + *n : 0;
    }
    if (text.find("SQR") != std::string_view::npos) {
        std::optional<std::string_view> inner = bracketed(text);
        int a = inner ? operandCode(*inner) : 0;
        return a ? expression::SquareRoot + 100 * a : 0;
    }
    return 0;
}

// Indexes without a range check, so callers must test isTemplateCode first.
const std::string& shortName(int code) { return Database().Parameters[static_cast<std::size_t>(code)].Name; }

bool isTemplateCode(int code) { return code >= 1 && code <= Database().ParameterCount; }

// The label of an expression code, or none when an operand lies outside the template.
std::optional<std::string> expressionLabel(int code) {
    // For 31213, 31213 / 100 is 312 and 312 % 100 gives a = 12; 31213 % 100 gives b = 13.
    int a = code / 100 % 100, b = code % 100;
    if (!isTemplateCode(a)) return std::nullopt;
    // The ranges are tested from the highest down, so each needs just its lower bound. In a power
    // b is the exponent, so that case must return before b is tested as a template code.
    if (code > expression::SquareRoot) return "SQR(" + shortName(a) + ")";
    if (code > expression::Power) return shortName(a) + "^" + PlainNumberText(static_cast<long long>(b));
    if (!isTemplateCode(b)) return std::nullopt;
    const char* sign = code > expression::Quotient ? "/" : code > expression::Difference ? "-" : "+";
    return shortName(a) + sign + shortName(b);
}

// A bare range start has 0 for its first operand, which no parameter has as its code. Sum is not
// listed because the callers already treat codes up to and including it as no expression.
bool isExactRangeStart(int code) {
    return code == expression::Difference || code == expression::Quotient || code == expression::Power ||
           code == expression::SquareRoot;
}

// Relies on GetElLabel having dealt with codes up to Sum. A bare range start or a code from End on
// leaves label untouched in silence; an operand outside the template leaves it untouched too, but
// shows an error.
void labelOfExpression(int code, std::string& label) {
    if (isExactRangeStart(code) || code >= expression::End) return;
    if (std::optional<std::string> text = expressionLabel(code)) label = *text;
    else
        ShowError("function", "GetElLabel",
                  "code " + PlainNumberText(static_cast<long long>(code)) + " names a parameter beyond the template");
}

// The name of the calculated quantity or geothermometer of a code beyond the template; none when
// the open database has no such entry.
std::optional<std::string> entryName(int code) {
    ChemistryState& chemistry = Chemistry();
    // Item counts from 1, so 201 asks for entry 1, and 200 asks for entry 0, which does not exist.
    // The whole block up to 299 is reserved for calculated quantities, although the standard
    // catalogue fills 20 places.
    if (code >= 200 && code <= 299) {
        if (const cGeoFunction* f = chemistry.GeoFunctions.Item(code - 200)) return f->mName;
    } else if (code >= FirstThermometerCode && code <= LastThermometerCode) {
        if (const cThermometer* t = chemistry.Thermometers.Item(code - 300)) return t->mShortName;
    }
    return std::nullopt;
}

// True means that the code lies in one of the two blocks and has been dealt with, not that a name
// was found. An empty place shows an error and still gives true, so that GetElLabel does not add a
// second message.
bool labelOfEntry(int code, std::string& label) {
    const bool calculated = code >= 200 && code <= 299;
    if (!calculated && (code < FirstThermometerCode || code > LastThermometerCode)) return false;
    if (std::optional<std::string> name = entryName(code)) {
        label = *name;
        return true;
    }
    ShowError("function", "GetElLabel",
              (calculated ? "no calculated quantity has the code " : "no geothermometer has the code ") +
                  PlainNumberText(static_cast<long long>(code)));
    return true;
}

// A stored value of a template code in unit; -999 when it has none.
float storedValueIn(int record, int code, int unitCode) {
    float v = Element(record, code);
    float factor = 1;
    // When no factor can be had, the value counts as missing rather than being returned
    // unconverted.
    if (v <= -998 || !getFactor(unit::MgPerL, unitCode, code, factor, record)) return MissingValue;
    return v * factor;
}

// The whole-day number of the record's DATE (-99999 when it has none).
float dateOf(int record) {
    SampleHeader header;
    return GetHeader(record, header) ? static_cast<float>(std::floor(header.DATE)) : MissingValue;
}

float thermometerValue(int record, int code) { return ThermometerTemperatureAt(record, code - 300); }

// Each operand is converted before the two are combined, because their factors can differ: 80 and
// 24 mg/l with factors 0.5 and 0.25 add up to 40 + 6 = 46.
float binaryValue(int record, int code, int unitCode) {
    int a = code / 100 % 100, b = code % 100;
    float va = Element(record, a), vb = Element(record, b);
    float fa = 1, fb = 1;
    if (va <= -990 || vb <= -990) return MissingValue;
    if (!getFactor(unit::MgPerL, unitCode, a, fa, record) || !getFactor(unit::MgPerL, unitCode, b, fb, record))
        return MissingValue;
    // Upper bounds are enough here, since isBinaryExpression has kept out the bare range starts
    // and the codes from Power on.
    if (code < expression::Difference) return va * fa + vb * fb;
    if (code < expression::Quotient) return va * fa - vb * fb;
    return vb * fb != 0 ? va * fa / (vb * fb) : MissingValue;
}

float squareRootValue(int record, int code, int unitCode) {
    int a = code / 100 % 100;
    float v = Element(record, a), f = 1;
    // Missing values are negative, so one test covers them and zero; a stored 0 therefore gives no
    // value instead of a root of 0.
    if (v <= 0 || !getFactor(unit::MgPerL, unitCode, a, f, record) || v * f <= 0) return MissingValue;
    // The factor belongs under the root: 16 mg/l with a factor of 0.25 gives 2, not 4 * 0.25 = 1.
    return std::sqrt(v * f);
}

bool isBinaryExpression(int code) {
    return code > expression::Sum && code < expression::Power && !isExactRangeStart(code);
}

bool isSquareRoot(int code) { return code > expression::SquareRoot && code < expression::End; }

// Fillvalue of every code after the record and code checks; value -999 when there is none.
float valueOf(int record, int code, int unitCode) {
    const DatabaseState& db = Database();
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    // DATE must precede the template test, which would otherwise take its code when the template
    // holds it.
    if (code == known.DATE) return dateOf(record);
    if (isTemplateCode(code)) return db.IsValueCode(code) ? storedValueIn(record, code, unitCode) : MissingValue;
    // Past this line the code lies beyond the header codes. With 200 template parameters, 201 to
    // 203 stop here and 204 is the first calculated quantity that can be reached.
    if (code == known.WTYPE || code == known.COMMENT || !CodeBeyondTemplate(code)) return MissingValue;
    if (code >= FirstCalculatedCode && code < FirstCalculatedCode + CalculatedCount)
        return CalculatedValue(record, code, unitCode);
    if (code >= FirstThermometerCode && code <= LastThermometerCode) return thermometerValue(record, code);
    if (isBinaryExpression(code)) return binaryValue(record, code, unitCode);
    if (isSquareRoot(code)) return squareRootValue(record, code, unitCode);
    return MissingValue;
}

}  // namespace

bool CodeBeyondTemplate(int code) { return code > Database().ParameterCount + 3; }

std::optional<int> GeoFunctionIndex(std::string_view name) {
    std::string wanted = normalised(name);
    // Inactive entries are counted as well, because the position fixes the code; skipping one
    // would shift every code after it.
    int position = 0;
    for (const cGeoFunction& f : Chemistry().GeoFunctions) {
        ++position;
        if (sameName(f.mName, wanted)) return position;
    }
    return std::nullopt;
}

std::optional<int> ThermometerIndex(std::string_view name) {
    auto find = [](std::string_view wanted) -> std::optional<int> {
        int position = 0;
        for (const cThermometer& t : Chemistry().Thermometers) {
            ++position;
            if (sameName(t.mShortName, wanted)) return position;
        }
        return std::nullopt;
    };
    std::string wanted = normalised(name);
    // The full name is tried on the whole list first, so an exact match further down beats a
    // shortened one nearer the top.
    if (std::optional<int> position = find(wanted)) return position;
    // A settings file keeps a short name only as far as its field reaches: a longer name, typed
    // or stored elsewhere before, names the geothermometer by what the field kept.
    if (wanted.size() <= ShortNameWidth) return std::nullopt;
    // Trimmed again because the cut may fall just after a blank inside the name.
    return find(TrimBlanks(std::string_view(wanted).substr(0, ShortNameWidth)));
}

// Whole names are tried before the text is split, so an entry with a "/" in its own name is found
// as that entry and not taken for a quotient.
int Parindex(std::string& name) {
    name = normalised(name);
    // The first trim cannot reach blanks in front of a line end, hence the second one: "ca \r\n"
    // ends as "CA".
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
        if (!name.empty() && name.back() == '\r') name.pop_back();
        name = TrimBlanks(name);
    }
    if (name.empty()) return 0;
    if (int code = lookupName(name)) return code;
    if (std::optional<int> k = GeoFunctionIndex(name)) {
        int code = FirstCalculatedCode - 1 + *k;
        // A matching name whose code the template covers ends the search with 0; it is not tried
        // as an expression.
        return CodeBeyondTemplate(code) ? code : 0;
    }
    if (std::optional<int> k = ThermometerIndex(name)) {
        int code = FirstThermometerCode - 1 + *k;
        // Position 100 has code 400, the last of the block, so a geothermometer after it gets 0.
        return *k <= MaxThermometerCodes && CodeBeyondTemplate(code) ? code : 0;
    }
    return expressionCode(name);
}

int Parindex(std::string_view name) {
    // The copy takes the normalising, so the caller's text stays as it was.
    std::string text(name);
    return Parindex(text);
}

bool GetElLabel(int code, std::string& label) {
    if (code == 0) return false;
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    // labelOfEntry gives false for codes outside its two blocks, and these go on to the message or
    // to the expressions. That message shows the text the caller passed in label, not the code.
    if (isTemplateCode(code)) label = shortName(code);
    else if (code == known.WTYPE) label = "WTYPE";
    else if (code == known.COMMENT) label = "COMMENT";
    else if (code == known.DBINDEX) label = "DBINDEX";
    else if (CodeBeyondTemplate(code) && labelOfEntry(code, label)) return true;
    else if (code <= expression::Sum) Message("Parameter " + label + " unknown", mb::Critical);
    else labelOfExpression(code, label);
    return true;
}

// Follows the branches of GetElLabel and must be kept in step with it; where that one shows a
// message or leaves label alone, this one gives none.
std::optional<std::string> KnownElLabel(int code) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    if (code == 0) return std::nullopt;
    if (isTemplateCode(code)) return shortName(code);
    if (code == known.WTYPE) return "WTYPE";
    if (code == known.COMMENT) return "COMMENT";
    if (code == known.DBINDEX) return "DBINDEX";
    if (!CodeBeyondTemplate(code)) return std::nullopt;
    if (std::optional<std::string> name = entryName(code)) return name;
    if (code <= expression::Sum || isExactRangeStart(code) || code >= expression::End) return std::nullopt;
    return expressionLabel(code);
}

bool ValidPar(std::string_view text) {
    std::string s = normalised(text);
    auto position = [&](char c) {
        std::size_t at = s.find(c);
        return at == std::string::npos ? std::size_t{0} : at + 1;
    };
    std::size_t sum = position('+') + position('/') + position('-');
    // Positions count from 1 and 0 means absent, so this stops an empty text (0 = 0) and a text
    // whose one sign comes last: in "CA+" the sign is at 3 and the length is 3.
    if (sum == s.size()) return false;
    // The backslashes on both sides force a match on a whole entry, so "CA" is not found inside
    // "CACO3".
    if (Database().ParameterNameList.find("\\" + s + "\\") != std::string::npos) return true;
    std::string name = s;
    int code = Parindex(name);
    if (code >= FirstCalculatedCode && code <= LastThermometerCode) return true;
    if (GeoFunctionIndex(s) || ThermometerIndex(s)) return false;  // covered by the template
    return code > expression::Sum;
}

bool Fillvalue(int record, int code, int unit, float& value) {
    if (record == 0 || code == 0) return false;
    value = MissingValue;
    if (record < 0 || code < 0) return false;
    // DBINDEX has to be answered before valueOf, which gives no value for the header codes after
    // the template. Its value is the record number itself.
    if (code == Chemistry().WellKnownCodes.DBINDEX) {
        value = static_cast<float>(record);
        return true;
    }
    value = valueOf(record, code, unit);
    return value != MissingValue;
}

bool TemplateSizeAccepted(int count) {
    if (count <= MaxTemplateParameters) return true;
    Message("A template may hold at most " + PlainNumberText(static_cast<long long>(MaxTemplateParameters)) +
                " parameters, so that their codes stay below 201, where the calculated quantities and "
                "geothermometers begin. This template holds " +
                PlainNumberText(static_cast<long long>(count)) + ".",
            mb::Exclamation);
    return false;
}

}  // namespace tembrel
