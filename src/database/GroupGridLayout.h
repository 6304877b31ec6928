#pragma once
// How the nine parameter groups of a template are shown as grids (the entry screen and the
// template editor's test screen): each grid's title, the share of the label column, and the
// heading of its value column.
#include <array>
#include <string>

#include "database/ParameterDefs.h"

namespace tembrel {

struct GroupGridLook {
    const char* Title;
    double LabelShare;  // column 0's share of the width (less 300 twips); column 1 gets the rest
};

inline constexpr std::array<GroupGridLook, GroupCount> GroupGridLooks = {{
    {"Header", 0.6},
    {"Physical Parameters", 0.6},
    {"Cations", 0.4},
    {"Anions", 0.4},
    {"Uncharged Compounds", 0.5},
    {"Varia", 0.5},
    {"General Parameters", 0.5},
    {"Sat. Indices", 0.5},
    {"Activities", 0.5},
}};

// A grid holds 99 parameters and grows for a group that has more.
inline constexpr int GroupGridRows = 100;
int GroupGridRowCount(int parameters);

// The heading of grid g's value column: the display unit's name for the ion groups,
// "log(IAP/KT)" and "-log(M)" for the saturation indices and activities, else "".
std::string GroupValueHeading(int g, int unit);

// The widths of the two columns in twips for a grid gridWidth twips wide.
std::array<int, 2> GroupGridColumnWidths(int g, int gridWidth);

}  // namespace tembrel
