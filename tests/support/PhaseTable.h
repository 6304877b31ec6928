#pragma once
// A phase table as the PHREEQC reader hands it to the formula parser: names and formulas typed
// by the test, such as those of ../shared/data/phreeqc/databases/phreeqc.dat.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chemistry/FormulaParser.h"

namespace tembrel::testing {

class PhaseTable final : public PhaseList {
public:
    explicit PhaseTable(std::vector<std::pair<std::string, std::string>> phases) : phases_(std::move(phases)) {}
    std::size_t PhaseCount() const override { return phases_.size(); }
    std::string_view PhaseName(std::size_t i) const override { return phases_.at(i - 1).first; }
    std::string_view PhaseFormula(std::size_t i) const override { return phases_.at(i - 1).second; }

private:
    std::vector<std::pair<std::string, std::string>> phases_;
};

// Four phases of phreeqc.dat: Calcite, Gypsum (a hydrate), Halite and Dolomite.
inline PhaseTable PhreeqcDatPhases() {
    return PhaseTable(
        {{"Calcite", "CaCO3"}, {"Gypsum", "CaSO4:2H2O"}, {"Halite", "NaCl"}, {"Dolomite", "CaMg(CO3)2"}});
}

}  // namespace tembrel::testing
