#include "records/SearchQuery.h"

#include <array>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

constexpr std::string_view NotValid = " not valid";

struct OperatorWord {
    std::string_view word;
    QueryOperator op;
};
constexpr std::array<OperatorWord, 4> Operators = {
    {{"<", QueryOperator::Less}, {">", QueryOperator::Greater}, {"=", QueryOperator::Equal}, {"LIKE", QueryOperator::Like}}};

struct FoundOperator {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
    QueryOperator op = QueryOperator::Equal;
};

// The operator that stands first after the field's start, so that a value holding "<", ">" or
// "=" ("COMMENT LIKE <0.1") is not taken for the operator.
FoundOperator firstOperator(std::string_view line, std::size_t from) {
    FoundOperator found;
    for (const OperatorWord& o : Operators) {
        const std::size_t at = line.find(o.word, from);
        if (at < found.at) found = {at, o.word.size(), o.op};
    }
    return found;
}

QueryFieldKind kindOf(int code) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    if (code == known.DATE) return QueryFieldKind::Date;
    if (code == known.TIME) return QueryFieldKind::Time;
    if (code < Database().FirstValueParameter || code == known.WTYPE || code == known.COMMENT)
        return QueryFieldKind::Text;
    return QueryFieldKind::Numeric;
}

// Two characters of the wildcard (from position at, counted from 0) as a number: 0 when they do
// not begin with digits.
int wildcardPart(std::string_view value, std::size_t at) {
    if (at >= value.size()) return 0;
    const double n = Val(value.substr(at, 2));
    return n > 0 ? static_cast<int>(n) : 0;
}

// A two-digit year as the program reads every typed one: 30-99 in the 1900s, 0-29 in the 2000s.
int fullYear(int twoDigits) { return twoDigits < 30 ? 2000 + twoDigits : 1900 + twoDigits; }

// What the value reads as for the field's kind; false (with reason) when it cannot be compared.
bool readValue(QueryLine& line, std::string& reason) {
    const bool comparing = line.op != QueryOperator::Like;
    switch (line.kind) {
    case QueryFieldKind::Date:
        if (std::optional<double> date = ReadDate(line.value)) {
            line.day = std::floor(*date);
        } else {
            line.month = wildcardPart(line.value, 3);
            const int y = wildcardPart(line.value, 6);
            line.year = y > 0 ? fullYear(y) : 0;
        }
        return true;
    case QueryFieldKind::Time:
        if (!comparing) return true;
        if (std::optional<double> time = ReadTime(line.value)) {
            line.secondOfDay = static_cast<int>(std::lround(*time * 86400));
            return true;
        }
        break;
    case QueryFieldKind::Numeric:
        if (!comparing) return true;
        if (std::optional<double> n = ReadUserNumber(line.value, GetDecimalSeparator())) {
            line.number = static_cast<float>(*n);
            return true;
        }
        break;
    case QueryFieldKind::Text: return true;
    }
    reason = "Value " + line.value + std::string(NotValid);
    return false;
}

// One line: the query line, or the reason it cannot be one.
std::optional<QueryLine> parseLine(std::string_view text, std::string& reason) {
    QueryLine line;
    std::size_t fieldStart = 0;
    if (text.substr(0, 3) == "AND") {
        line.logic = QueryLogic::And;
        fieldStart = 3;
    } else if (std::size_t at = text.find("OR"); at != std::string_view::npos) {
        line.logic = QueryLogic::Or;
        fieldStart = at + 3;
    } else {
        reason = "Logical operator not valid";
        return std::nullopt;
    }
    fieldStart = std::min(fieldStart, text.size());
    const FoundOperator op = firstOperator(text, fieldStart);
    if (op.at == std::string_view::npos) {
        reason = "Parameter " + TrimBlanks(text.substr(fieldStart)) + std::string(NotValid);
        return std::nullopt;
    }
    line.op = op.op;
    line.field = std::string(text.substr(fieldStart, op.at - fieldStart));
    line.code = Parindex(line.field);
    line.value = std::string(TrimBlanks(text.substr(op.at + op.length)));
    if (line.code == 0) {
        reason = "Parameter " + line.field + std::string(NotValid);
        return std::nullopt;
    }
    if (line.value.empty()) {
        reason = "Value field empty";
        return std::nullopt;
    }
    line.kind = kindOf(line.code);
    if (!readValue(line, reason)) return std::nullopt;
    return line;
}

// A line that begins with its own logical word (a blank after it: "ORP > 5" names a field).
bool hasLogicalWord(std::string_view line) { return line.substr(0, 4) == "AND " || line.substr(0, 3) == "OR "; }

bool skipped(std::string_view userLine) {
    const std::string t = TrimBlanks(userLine);
    return t.empty() || t == "AND" || t == "OR";
}

}  // namespace

std::string ParsedQuery::Message() const {
    return "Error in query line " + SignedNumberText(static_cast<double>(badAfter.value_or(0))) + ": " + reason;
}

ParsedQuery ParseQuery(std::string_view criteria, bool clearFirst) {
    ParsedQuery query;
    const std::string upper = UpperCase(criteria);
    int number = 0;
    for (std::string_view userLine : SplitLines(upper)) {
        ++number;
        std::string text(TrimBlanks(userLine));
        if (query.lines.empty() && !hasLogicalWord(text)) text.insert(0, clearFirst ? "AND " : "OR ");
        std::string reason;
        std::optional<QueryLine> line = parseLine(text, reason);
        if (!line) {
            if (skipped(userLine)) continue;
            query.badAfter = static_cast<int>(query.lines.size());
            query.reason = std::move(reason);
            query.lines.clear();
            return query;
        }
        line->lineNumber = number;
        query.lines.push_back(std::move(*line));
    }
    return query;
}

}  // namespace tembrel
