#include "database/UnitFactor.h"

#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

// mg/l in one unit of u for a parameter of weight w and charge z; 0 when there is none.
double massOfUnit(int u, bool target, double w, int z, int record) {
    switch (u) {
    case unit::MgPerL: return 1;
    case unit::MmolPerL: return w > 0 ? w : 0;
    case unit::MeqPerL: return w > 0 && z > 0 ? w / z : 0;
    case unit::MolPerL: return w > 0 ? w * 1000 : 0;
    case unit::Ppm: {
        float d = Element(record, WellKnownCode("DENSITY"));
        return d > 0 ? d : 1;
    }
    case unit::MicrogramPerL: return target ? 0 : 0.001;
    default: return 0;
    }
}

}  // namespace

bool getFactor(int from, int to, int code, float& factor, int record) {
    const DatabaseState& db = Database();
    if (code <= 0 || code > db.ParameterCount) return false;
    if (code < db.ParameterGroups[2].First) {
        factor = 1;
        return true;
    }
    const ParameterDef& p = db.Parameters[static_cast<std::size_t>(code)];
    double a = massOfUnit(from, false, p.FMW, p.Charge, record);
    double b = massOfUnit(to, true, p.FMW, p.Charge, record);
    if (a <= 0 || b <= 0) return false;
    factor = static_cast<float>(a / b);
    return true;
}

}  // namespace tembrel
