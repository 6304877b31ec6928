#include "reports/DissolvedMinerals.h"

namespace tembrel {

const std::array<MineralSalt, 7> MineralSalts = {{
    {"   Halite (NaCl)        :", "Halite (NaCl)", 58.5, "####0.0## ", "####0.0###", &DissolvedMinerals::Halite},
    {"   Sylvite (KCl)        :", "Sylvite (KCl)", 74.551, "####0.0## ", "####0.0### ", &DissolvedMinerals::Sylvite},
    {"   Carbonate (CaCo3)    :", "Carbonate (CaCo3)", 100.1, "####0.0## ", "####0.0###",
     &DissolvedMinerals::Carbonate},
    {"   Dolomite (CaMg(CO3)2):", "Dolomite (CaMg(CO3)2)", 184.1, "####0.0## ", "####0.0## ",
     &DissolvedMinerals::Dolomite},
    {"   Anhydrite (CaSO4)    :", "Anhydrite (CaSO4)", 136.2, "####0.0## ", "####0.0## ",
     &DissolvedMinerals::Anhydrite},
    {"   SiO2 as Quartz       :", "SiO2 as Quartz", 60, "####0.0## ", "####0.0## ", &DissolvedMinerals::Quartz},
    {"   or Feldspar (NaAlSi3O8):", "or Feldspar (NaAlSi3O8)", 262, "####0.0## ", "####0.0## ",
     &DissolvedMinerals::Feldspar},
}};

DissolvedMinerals AssignMinerals(double k, double na, double ca, double mg, double cl, double so4, double sio2) {
    DissolvedMinerals m;
    if (cl > 0) {
        m.Sylvite = k > cl ? cl : k;
        cl = k > cl ? 0 : cl - k;
    }
    if (cl > 0) m.Halite = na > cl ? cl : na;
    if (ca > 0 && so4 > 0) {
        m.Anhydrite = ca > so4 ? so4 : ca;
        ca = ca > so4 ? ca - so4 : 0;
    }
    if (ca > 0 && mg > 0) {
        m.Dolomite = ca > mg ? mg : ca;
        ca = ca > mg ? ca - mg : 0;
    }
    if (ca > 0) m.Carbonate = ca;
    if (sio2 > 0) {
        m.Quartz = sio2;
        m.Feldspar = sio2 / 3;
    }
    return m;
}

}  // namespace tembrel
