// Fuzz entry for the formula parser: formulas come from the user and from the phases of PHREEQC
// thermodynamic database files. The input is weighed as a formula and, through a phase list, as
// the formula of a named phase; a weight is 0 or a positive finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chemistry/FormulaParser.h"

namespace {

class OnePhase final : public tembrel::PhaseList {
public:
    explicit OnePhase(std::string_view formula) : formula_(formula) {}
    std::size_t PhaseCount() const override { return 1; }
    std::string_view PhaseName(std::size_t) const override { return "Fuzzite"; }
    std::string_view PhaseFormula(std::size_t) const override { return formula_; }

private:
    std::string_view formula_;
};

void Check(float weight) {
    if (!(weight == 0 || (weight > 0 && std::isfinite(weight)))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const tembrel::FormulaParser parser;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(parser.Weight(text));

    static tembrel::FormulaParser named;
    const OnePhase phase(text);
    named.SetPhaseList(&phase);
    Check(named.Weight("fuzzite"));
    named.SetPhaseList(nullptr);
    return 0;
}
