#pragma once
// What the parameter pickers offer: the items of the combo boxes that dialogs fill by kind, the
// items of the floating parameter list by list type, and the group test of a code. The windows
// only show these lists.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

namespace combo {
inline constexpr int Units = 1, HeaderParameters = 2, Cations = 3, Operators = 4, NumberFormats = 5, Minerals = 6,
                     PhreeqcUnits = 7;
}

namespace param_list {
inline constexpr int All = 0, Measured = 1, Modeled = 2, Calculated = 3, Geothermometers = 4;
}

// The captions of the list types in the order of the parameter list's type box.
inline constexpr std::array<std::string_view, 5> ParameterListTypeCaptions = {
    "All database parameters", "Measured parameters", "Modeled parameters", "Calculated parameters", "Geothermometers"};

// The items of a combo box of the given kind, in order (the box selects the first); none for an
// unknown kind. The units' position + 1 is the unit code.
std::vector<std::string> ComboItems(int kind);

// The items of the parameter list of a list type 0 .. 4 from the open database; none for any
// other type.
std::vector<std::string> ParameterListItems(int type);

// Whether code lies in the cation group (kind 0), the anion group (kind 1), or from the first
// cation to the last uncharged parameter (kind 2); false for any other kind.
bool ChemPar(long code, int kind);

}  // namespace tembrel
