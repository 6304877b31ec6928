#pragma once
// Formula weights (g/mol) from chemical formulas such as "CaCO3", "Ca(OH)2", "CaMg(CO3)2" or the
// hydrates of the PHREEQC thermodynamic database ("CaSO4:2H2O"), and from the names of that
// database's phases. The program holds one parser (see ChemistryState.h).
#include <cstddef>
#include <string>
#include <string_view>

#include "chemistry/ElementTable.h"

namespace tembrel {

// The phases of the PHREEQC thermodynamic database as the parser reads them: entries 1 to
// PhaseCount(), each with a name and a formula. The PHREEQC interface provides it.
class PhaseList {
public:
    virtual ~PhaseList() = default;
    virtual std::size_t PhaseCount() const = 0;
    virtual std::string_view PhaseName(std::size_t position) const = 0;
    virtual std::string_view PhaseFormula(std::size_t position) const = 0;
};

class FormulaParser {
public:
    // Builds the standard element table.
    FormulaParser();

    // The formula weight of a formula, or of the formula of the phase the text names; 0 when it
    // cannot be weighed (an unknown symbol, a character that has no place in a formula such as a
    // blank, "+" or "-", a count directly after "(", brackets that do not pair, an empty part).
    // A count follows the element or the bracketed group it multiplies; brackets may nest; each
    // part after a ":" is a hydrate part, weighed with its leading count as multiplier.
    float Weight(std::string_view formula) const;

    // The 1-based position, as text, of the first phase whose name equals name without regard to
    // case; "" when there is none (or no phase list).
    std::string FindPhase(std::string_view name) const;

    // The element table the parser weighs with; it can be replaced.
    const elements::colElement& colElement() const { return elements_; }
    void SetColElement(elements::colElement table) { elements_ = std::move(table); }

    // The phase list that names are looked up in; nullptr for none. Not owned: the list must
    // outlive its use here.
    void SetPhaseList(const PhaseList* phases) { phases_ = phases; }
    const PhaseList* Phases() const { return phases_; }

private:
    float WeighFormula(std::string_view formula) const;
    std::size_t PhasePosition(std::string_view name) const;  // 0 for none

    elements::colElement elements_;
    const PhaseList* phases_ = nullptr;
};

// True when c is a letter from "A" to "Z" (IsUpperChar) or from "a" to "z" (IsLowerChar).
bool IsUpperChar(char c);
bool IsLowerChar(char c);

}  // namespace tembrel
