#pragma once
// The isotope report of one sample: 18O and 2H, the deuterium excess against the local meteoric
// water line, the infiltration heights and temperatures of the database's isotope settings, and
// the 34S value beside the ranges of evaporite sulphate.
#include <string>

namespace tembrel {

// Isotope_Output: the report of record n into the scratch file at scratchPath, replacing the
// active text window's text. A record that cannot be read gives one message and no report; a
// line whose coefficients are not finite numbers (a damaged settings file) is left out.
void Isotope_Output(int record, const std::string& scratchPath);

// Reports > "&Isotopes": for the record list's current record, a new report window "Isotopes:"
// and the sample ID, showing the report with the busy pointer meanwhile.
void ShowIsotopeReport(const std::string& scratchPath);

}  // namespace tembrel
