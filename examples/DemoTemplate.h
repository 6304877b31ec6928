#pragma once
// The template of the demo database: a standard hydrochemical template that a new user can also
// start a database of their own from. Short names are the well-known names, so that the
// calculations, reports and diagrams find the ions; formula weights come from the program's
// element table; drinking-water limits are those of the WHO guidelines of 2017 where they give one.
#include <vector>

#include "database/ParameterDefs.h"

namespace tembrel::demo {

// The parameters in template order, groups 0 .. 5 (the PHREEQC groups stay empty).
std::vector<MaskParameter> DemoTemplate();

// The record-list columns: sample ID, location and the water type (the code after the template's
// parameters, as the template has no WTYPE of its own).
std::vector<RecListColumn> DemoRecListColumns();

}  // namespace tembrel::demo
