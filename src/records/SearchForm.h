#pragma once
// What the search dialog shows and lets the user press, and the query its OK runs. The window
// only mirrors this: each handler of the dialog calls the rule of the same name.
#include <string>

#include "records/SearchRecords.h"

namespace tembrel {

struct SearchForm {
    // "Logical": the empty entry, "AND" or "OR"; usable once the first line exists.
    std::string Logical;
    bool LogicalEnabled = false;
    std::string Fieldname;
    // "Operator": "<", ">", "=", "LIKE" by index; the first at start.
    int Operator = 0;
    std::string Value;
    // "Units": the list index (unit code - 1); -1 while none is chosen.
    int Unit = -1;
    bool OnePerSite = false;
    bool AddEnabled = false;
    bool OkEnabled = false;
    // "Search Criterion": the criterion lines, each ended by CR LF when added here.
    std::string Criteria;
    // "Select Mode": 0 clear the selection first, 1 add the hits to it.
    int Mode = 0;

    // The value changed: a line can be added once field and operator are there too.
    void ValueChanged();
    // "Add to Criteria": a line after the first needs AND or OR ("Specify a valid logical
    // operator", and nothing is added). Then the logical word becomes AND, field and value are
    // emptied and the operator is the first again; the caller sets the criteria box's text,
    // which runs CriteriaChanged.
    bool Add();
    // The criteria changed (typed, added, dropped or emptied by OK).
    void CriteriaChanged();
    // The option ticked: OK may run it without criteria.
    void OnePerSiteClicked();
    // Leaving "Fieldname": its text trimmed; a text that names no parameter beeps and gives the
    // text it had when it got the focus back. False when refused.
    bool LeaveFieldname(const std::string& textOnFocus);

    SearchOptions Options() const;
    // OK: runs the query; after a query that ran, the criteria are emptied. False when a bad line
    // was reported (the criteria stay for mending).
    bool Ok(const std::string& scratchPath);
};

// The operators as "Operator" lists them.
inline constexpr const char* SearchOperators[] = {"<", ">", "=", "LIKE"};

}  // namespace tembrel
