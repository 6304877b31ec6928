#pragma once
// The columns of the results grid and where each heading of a selected-output file goes: the
// row's sample, the simulation mark, temperature, pH, pe, the totals of the master species tied to
// parameters, and every parameter of the three PHREEQC result groups of the template.
#include <string>
#include <string_view>
#include <vector>

#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/SelectedOutputReader.h"

namespace tembrel {

struct DatabaseState;
struct WellKnownCodeSet;

namespace result_column {
inline constexpr int Solution = 0, Sim = 1, Temp = 2, PH = 3, Pe = 4, FirstElement = 5;
}

struct ResultColumn {
    std::string Title;
    int Code = 0;          // the parameter the column holds; 0 for none
    bool Element = false;  // a master species' total, in mol/kgw
};

struct ResultColumns {
    std::vector<ResultColumn> Columns;

    int Count() const { return static_cast<int>(Columns.size()); }
    // The grid column of a parameter (from the temperature on), -1 when none holds it.
    int ColumnOf(int code) const;
};

// The grid's columns for the open template: temperature (T(WA)), pH (PH), pe (PE when the
// template has it, else EH), one per master species tied to a parameter in table order, then the
// parameters of groups 6 to 8 in code order; each parameter once.
ResultColumns BuildResultColumns(const DatabaseState& db, const WellKnownCodeSet& known, const PhreeqcTableSet& tables);

// Where a heading goes, compared without regard to case: soln, step, state and sim keep their
// roles; temp, pH and pe their columns; an element or valence state of the master table its
// parameter's column; "si_X" the column of "#X_si", "la_X" that of "#X_la", anything else that of
// "#" + heading. None when that finds no column.
ColumnTarget MapResultHeading(std::string_view heading, const ResultColumns& columns, const PhreeqcTableSet& tables);

}  // namespace tembrel
