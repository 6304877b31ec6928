/*
 * Lays out the columns of the results grid from the open template, then resolves a file's headings
 * against that layout. The first five columns have fixed places, so headings such as pH are mapped
 * by position; master species and result parameters follow and are found by their parameter code.
 * A layout must therefore be built before a heading can be mapped.
 */
#include "phreeqc/ResultColumns.h"

#include <string>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseState.h"
#include "phreeqc/ElementMapping.h"

namespace tembrel {
namespace {

// A bare prefix does not count: "si_" with no name after it is looked up as "#si_".
bool startsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

ColumnTarget value(int column) { return column >= 0 ? ColumnTarget{ColumnRole::Value, column} : ColumnTarget{}; }

}  // namespace

// Codes of 0 or less are turned away first, or they would match a fixed column whose parameter the
// template lacks.
int ResultColumns::ColumnOf(int code) const {
    if (code <= 0) return -1;
    for (int c = result_column::Temp; c < Count(); ++c)
        if (Columns[static_cast<std::size_t>(c)].Code == code) return c;
    return -1;
}

ResultColumns BuildResultColumns(const DatabaseState& db, const WellKnownCodeSet& known,
                                 const PhreeqcTableSet& tables) {
    ResultColumns out;
    auto valueCode = [&db](int code) { return db.IsValueCode(code) ? code : 0; };
    // The order must match the result_column constants. A parameter the template lacks leaves its
    // column in place with code 0, so later columns do not shift.
    out.Columns = {{"solution", 0},
                   {"sim", 0},
                   {"temp", valueCode(known.TWA)},
                   {"ph", valueCode(known.PH)},
                   {"pe", valueCode(known.PE) ? known.PE : valueCode(known.EH)}};
    // When two master species share a parameter, the first in the table gets the column.
    for (const MasterSpecies& m : tables.MasterSpeciesTable)
        if (valueCode(m.Code) && out.ColumnOf(m.Code) < 0) out.Columns.push_back({m.Element, m.Code, true});
    const int first = db.ParameterGroups[group::PhreeqcDescription].First;
    const int last = db.ParameterGroups[group::PhreeqcActivities].Last;
    for (int code = first; code <= last; ++code) {
        if (!valueCode(code) || out.ColumnOf(code) >= 0) continue;
        const ParameterDef& p = db.Parameters[static_cast<std::size_t>(code)];
        std::string title = TrimBlanks(p.Label);
        out.Columns.push_back({title.empty() ? TrimBlanks(p.Name) : title, code});
    }
    return out;
}

ColumnTarget MapResultHeading(std::string_view heading, const ResultColumns& columns, const PhreeqcTableSet& tables) {
    using namespace result_column;
    if (heading.empty()) return {};
    if (EqualsNoCase(heading, "soln")) return {ColumnRole::Soln};
    if (EqualsNoCase(heading, "step")) return {ColumnRole::Step};
    if (EqualsNoCase(heading, "state")) return {ColumnRole::State};
    if (EqualsNoCase(heading, "sim")) return {ColumnRole::Sim};
    // The temperature is kept without a parameter too: it converts pe to Eh.
    if (EqualsNoCase(heading, "temp")) return value(Temp);
    if (EqualsNoCase(heading, "ph")) return value(columns.Columns[PH].Code ? PH : -1);
    if (EqualsNoCase(heading, "pe")) return value(columns.Columns[Pe].Code ? Pe : -1);
    // A matching element settles the heading even when its parameter has no column; the "#" names
    // below are not tried then.
    for (const MasterSpecies& m : tables.MasterSpeciesTable)
        if (m.Code > 0 && SameElementName(m.Element, heading)) return value(columns.ColumnOf(m.Code));
    std::string name;
    if (startsNoCase(heading, "si_")) name = "#" + std::string(heading.substr(3)) + "_si";
    else if (startsNoCase(heading, "la_")) name = "#" + std::string(heading.substr(3)) + "_la";
    else name = "#" + std::string(heading);
    return value(columns.ColumnOf(Parindex(name)));
}

}  // namespace tembrel
