#include "chemistry/WaterType.h"

#include <array>
#include <string>

#include "chemistry/RecordQuantities.h"

namespace tembrel {
namespace {

constexpr std::size_t MostIonsNamed = 9;

// The ions of one side taken for the name, kept in order of falling amount; equal amounts keep
// template order (a new ion goes after those at least as large).
struct Side {
    std::array<const WaterTypeIon*, MostIonsNamed> ions{};
    std::size_t count = 0;
    void Take(const WaterTypeIon& ion) {
        std::size_t at = count++;
        for (; at > 0 && ions[at - 1]->Meq < ion.Meq; --at) ions[at] = ions[at - 1];
        ions[at] = &ion;
    }
};

}  // namespace

std::string EvaluateWaterType(const std::vector<WaterTypeIon>& ions) {
    std::string name;
    EvaluateWaterType(ions, name);
    return name;
}

void EvaluateWaterType(const std::vector<WaterTypeIon>& ions, std::string& name) {
    name.clear();
    double total = 0;
    for (const WaterTypeIon& ion : ions)
        if (ion.Meq > 0) total += ion.Meq;
    if (total <= 0) return;

    Side cations, anions;
    const float threshold = static_cast<float>(total / 10);
    for (const WaterTypeIon& ion : ions) {
        if (ion.Meq < threshold) continue;
        (ion.Cation ? cations : anions).Take(ion);
        if (cations.count + anions.count == MostIonsNamed) break;
    }
    for (const Side* side : {&cations, &anions})
        for (std::size_t i = 0; i < side->count; ++i) {
            if (!name.empty()) name += '-';
            name += side->ions[i]->Name;
        }
}

std::string WaterType(int record) {
    QuantityCalculator calculator;
    return calculator.WaterTypeOf(RecordRead(record, calculator.Layout()).View());
}

}  // namespace tembrel
