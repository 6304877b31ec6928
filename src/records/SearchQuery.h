#pragma once
// The criterion lines of a search query, read before anything is evaluated. A line joins a
// criterion to the ones before it with AND (narrow) or OR (widen), and names a field, an
// operator and a value:  "AND CL > 100",  "OR SITE LIKE SPRING",  "AND DATE = 12.05.1997".
//
// The query is upper-cased and split into lines (CR LF, LF or CR). A line read before the first
// accepted one gets "AND " (clear the selection first) or "OR " (add to it) in front unless it
// begins with a logical word of its own, so the first criterion needs no word. Blank lines and lines of only "AND" or "OR" are
// skipped. Every line is checked before any record is looked at: the first bad line stops the
// query with its reason, and nothing has changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

enum class QueryLogic { And, Or };
enum class QueryOperator { Less, Greater, Equal, Like };

// How a field is compared, by the kind of its code.
enum class QueryFieldKind {
    Date,     // the sampling date: as a day, or by a month and year wildcard
    Time,     // the sampling time: as a time of day
    Text,     // the header texts, WTYPE and COMMENT: trimmed, upper-cased, by character code
    Numeric,  // stored values, DBINDEX, calculated quantities, geothermometers, expressions
};

struct QueryLine {
    int lineNumber = 0;  // the line of the query text, from 1
    QueryLogic logic = QueryLogic::And;
    std::string field;  // trimmed and upper-cased, as Parindex left it
    int code = 0;
    QueryFieldKind kind = QueryFieldKind::Text;
    QueryOperator op = QueryOperator::Equal;
    std::string value;  // trimmed, upper-cased

    // What the value reads as, by kind (the others stay empty):
    std::optional<double> day;        // Date: the whole day number of a date text
    int month = 0, year = 0;          // Date, when the value is no date: the wildcard's parts
    std::optional<int> secondOfDay;   // Time with <, >, =
    std::optional<float> number;      // Numeric with <, >, =
};

struct ParsedQuery {
    // The lines to evaluate, in order.
    std::vector<QueryLine> lines;
    // The first bad line: the number of lines accepted before it and why; none when all are good.
    std::optional<int> badAfter;
    std::string reason;

    bool ok() const { return !badAfter; }
    // "Error in query line " + the count in signed-number text + ": " + the reason.
    std::string Message() const;
};

// Reads the query against the open template (parameter codes through Parindex). clearFirst:
// "Clear current selection before query" is chosen, so the first criterion is an AND line.
ParsedQuery ParseQuery(std::string_view criteria, bool clearFirst);

}  // namespace tembrel
