#include "chemistry/WaterType.h"

#include <algorithm>
#include <vector>

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/SampleRecord.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

constexpr std::size_t MostIonsNamed = 9;

struct Ion {
    int code;
    float meq;
};

}  // namespace

std::string WaterType(int record) {
    const DatabaseState& db = Database();
    int firstCation = db.ParameterGroups[2].First, firstAnion = db.ParameterGroups[3].First;
    int lastAnion = db.ParameterGroups[3].Last;

    // One pass over the major ions: their meq/l and their sum, as Calcsum of all major ions.
    std::vector<Ion> ions;
    double total = 0;
    for (int code = firstCation; code <= lastAnion; ++code) {
        float v = MissingValue;
        if (!Fillvalue(record, code, unit::MeqPerL, v)) continue;
        ions.push_back({code, v});
        if (v > 0) total += v;
    }
    if (total <= 0) return "";

    std::vector<Ion> cations, anions;
    float threshold = static_cast<float>(total / 10);
    for (const Ion& ion : ions) {
        if (ion.meq < threshold) continue;
        (ion.code < firstAnion ? cations : anions).push_back(ion);
        if (cations.size() + anions.size() == MostIonsNamed) break;
    }
    // Falling amounts; equal amounts keep template order.
    auto larger = [](const Ion& a, const Ion& b) { return a.meq > b.meq; };
    std::stable_sort(cations.begin(), cations.end(), larger);
    std::stable_sort(anions.begin(), anions.end(), larger);

    std::string name;
    for (const std::vector<Ion>* side : {&cations, &anions})
        for (const Ion& ion : *side) {
            if (!name.empty()) name += '-';
            name += TrimBlanks(db.Parameters[static_cast<std::size_t>(ion.code)].Name);
        }
    return name;
}

}  // namespace tembrel
