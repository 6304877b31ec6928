#pragma once
// The normative salts of an analysis: the dissolved ions split, in a fixed order of assignment,
// into the salts that would give them, each in mmol/l.
#include <array>

namespace tembrel {

struct DissolvedMinerals {
    double Halite = 0, Sylvite = 0, Carbonate = 0, Dolomite = 0, Anhydrite = 0;
    // The same silica shown once as quartz and once as albite, which holds three Si a formula.
    double Quartz = 0, Feldspar = 0;
};

// The ions in mmol/l, missing ones 0. Sylvite takes chloride first, halite what is left of it
// (none without chloride), anhydrite takes calcium with sulfate, dolomite what calcium is left
// with magnesium, carbonate the rest of the calcium.
DissolvedMinerals AssignMinerals(double k, double na, double ca, double mg, double cl, double so4, double sio2);

// One salt as the reports show it: mg/l are its mmol/l times the factor (mg per mmol).
struct MineralSalt {
    const char* textLabel;
    const char* gridLabel;
    double factor;
    const char* mgPattern;
    const char* mmolPattern;
    double DissolvedMinerals::*amount;
};

// In the order of the text report: halite, sylvite, carbonate, dolomite, anhydrite, quartz, feldspar.
extern const std::array<MineralSalt, 7> MineralSalts;

}  // namespace tembrel
