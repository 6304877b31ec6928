#pragma once
// The list of available parameters that a new template is made from: the file ParList.dat in the
// program folder (six groups, header to varia, of parameters with their formula weights, charges,
// limits and references).
#include <string>
#include <string_view>
#include <vector>

#include "database/ParameterDefs.h"

namespace tembrel {

// The groups of ParList.dat: header, general, cations, anions, uncharged, varia.
inline constexpr int ParameterListGroups = 6;

struct ParameterListParse {
    bool ok = false;
    std::string error;                   // what is wrong and on which line
    std::vector<MaskParameter> entries;  // what was read, up to the error
};

// The first line is skipped; then per group a title line, parameter lines of nine items (label,
// short name, formula weight, charge, recommended upper and lower, tolerated upper and lower
// limit, reference) and a line whose first item contains "#END". The end of the file ends the
// list wherever it comes.
ParameterListParse ParseParameterList(std::string_view bytes);

// ParList.dat in the program folder.
std::string ParameterListPath();

}  // namespace tembrel
