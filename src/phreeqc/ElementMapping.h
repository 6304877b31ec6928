#pragma once
// How the elements of a thermodynamic database without annotations are tied to the parameters of
// a sample database: the usual major and minor ions by their usual short names.
#include <optional>
#include <string_view>

namespace tembrel {

struct ElementMapping {
    std::string_view Element;    // as a database spells it, e.g. "S(6)"
    std::string_view Parameter;  // the short name of the sample database's parameter
    std::string_view AsFormula;  // the formula a mass concentration is given as; "" for the element
};

// The mapping of an element of SOLUTION_MASTER_SPECIES, its valence compared by number ("N(+5)"
// finds "N(5)"); none for an element that is not mapped. Its position in the table is index.
std::optional<ElementMapping> MappedElement(std::string_view element, int* index = nullptr);
// The number of entries of the table.
int ElementMappingCount();

// True when two spellings name one element or valence state: the element without regard to case,
// the valence by number ("Fe(2)" is "fe(+2)").
bool SameElementName(std::string_view a, std::string_view b);

// True when the element is the alkalinity of PHREEQC (any case).
bool IsAlkalinity(std::string_view element);

}  // namespace tembrel
