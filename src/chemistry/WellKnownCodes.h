#pragma once
// The codes of sixty parameters of fixed names (header fields, temperatures, major ions, gases,
// isotopes), resolved after every template read, so that calculations, reports, diagrams and the
// PHREEQC interface never look them up by name again. A code is 0 when the open template has no
// such parameter; before any template has been read every code is 0.
#include <array>
#include <string_view>

namespace tembrel {

struct WellKnownCodeSet {
    int SITE = 0, Location = 0, DATE = 0, TIME = 0, GEOLOGY = 0, LITHOLOGY = 0, REFERENCE = 0, PROJECT = 0,
        SAMPLEID = 0;
    // WTYPE is the template's WTYPE parameter or, when it has none, ParameterCount + 1; COMMENT is
    // ParameterCount + 2 and DBINDEX ParameterCount + 3.
    int WTYPE = 0, COMMENT = 0, DBINDEX = 0;
    int EH = 0, PE = 0, COND = 0, TDS = 0, DENSITY = 0, PH = 0;
    int DEPTH = 0, TWA = 0, TFor = 0;  // DEPTH, T(WA), T(For)
    int X = 0, Y = 0, Z = 0;
    int Li = 0, Na = 0, K = 0, Ca = 0, Mg = 0, FE = 0, Mn = 0, Sr = 0, BA = 0, AL = 0, NH4 = 0;
    int F = 0, Cl = 0, BR = 0, SO4 = 0, NO3 = 0, HCO3 = 0, CO3 = 0;
    int SIO2 = 0, CO2 = 0, O2 = 0, N2 = 0, HE = 0, H2 = 0, AR = 0, CH4 = 0, H2S = 0;
    // 18O, 2H, 34S, 13C(Csol), 18O(Csol), 87Sr/86Sr, 18O(SO4), 14C, TRIT
    int O18 = 0, H2Isotope = 0, S34 = 0, C13Csol = 0, O18Csol = 0, Sr87Sr86 = 0, O18SO4 = 0, C14 = 0, TRIT = 0;

    // The code of a name as the table below spells it (compared without regard to case), 0 for a
    // name that is none of the sixty.
    int ByName(std::string_view name) const;
};

struct WellKnownName {
    const char* name;
    int WellKnownCodeSet::*code;
};

// The sixty names in their lookup order, each with its field.
extern const std::array<WellKnownName, 60> WellKnownNames;

// Resolves every code of Chemistry().WellKnownCodes from the open template: each name through
// Parindex, except WTYPE (looked up in the template only, else ParameterCount + 1), COMMENT and
// DBINDEX. Run after every template read and once more at start-up. A template whose codes reach
// the calculated quantities is told to the user once per template file.
void FillElementIndexes();

}  // namespace tembrel
