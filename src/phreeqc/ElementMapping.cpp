#include "phreeqc/ElementMapping.h"

#include <array>

#include "base/NumberText.h"
#include "base/TextHelpers.h"

namespace tembrel {

namespace {

constexpr std::array<ElementMapping, 20> Mappings = {{
    {"Ca", "Ca", ""},       {"Mg", "Mg", ""},        {"Na", "Na", ""},       {"K", "K", ""},
    {"Li", "Li", ""},       {"Sr", "Sr", ""},        {"Ba", "BA", ""},       {"Fe", "FE", ""},
    {"Mn", "Mn", ""},       {"Al", "AL", ""},        {"Cl", "Cl", ""},       {"F", "F", ""},
    {"Br", "BR", ""},       {"B", "B", ""},          {"Si", "SIO2", "SiO2"}, {"S(6)", "SO4", "SO4"},
    {"N(5)", "NO3", "NO3"}, {"N(-3)", "NH4", "NH4"}, {"O(0)", "O2", "O2"},   {"Alkalinity", "HCO3", "HCO3"},
}};

struct SplitElement {
    std::string_view base;
    std::optional<double> valence;  // none without a bracket
    bool valid = true;
};

SplitElement split(std::string_view element) {
    const std::size_t open = element.find('(');
    if (open == std::string_view::npos) return {element, std::nullopt};
    if (element.back() != ')' || open + 2 > element.size()) return {element, std::nullopt, false};
    const std::optional<double> valence = ParseNumber(element.substr(open + 1, element.size() - open - 2));
    return {element.substr(0, open), valence, valence.has_value()};
}

}  // namespace

std::optional<ElementMapping> MappedElement(std::string_view element, int* index) {
    const SplitElement asked = split(element);
    if (!asked.valid) return std::nullopt;
    for (std::size_t i = 0; i < Mappings.size(); ++i) {
        const SplitElement known = split(Mappings[i].Element);
        // Element symbols keep their case ("Co" is not "CO"); the alkalinity word is any case.
        const bool sameBase = IsAlkalinity(known.base) ? IsAlkalinity(asked.base) : known.base == asked.base;
        if (sameBase && known.valence == asked.valence) {
            if (index != nullptr) *index = static_cast<int>(i);
            return Mappings[i];
        }
    }
    return std::nullopt;
}

bool SameElementName(std::string_view a, std::string_view b) {
    const SplitElement x = split(a), y = split(b);
    return x.valid && y.valid && EqualsNoCase(x.base, y.base) && x.valence == y.valence;
}

int ElementMappingCount() { return static_cast<int>(Mappings.size()); }

bool IsAlkalinity(std::string_view element) { return EqualsNoCase(element, "Alkalinity"); }

}  // namespace tembrel
