#include "database/GroupGridLayout.h"

#include <algorithm>

#include "base/NumberText.h"
#include "database/UnitFactor.h"

namespace tembrel {

int GroupGridRowCount(int parameters) { return std::max(GroupGridRows, parameters + 1); }

std::string GroupValueHeading(int g, int unit) {
    switch (g) {
    case group::Cations:
    case group::Anions:
    case group::Uncharged: return unit >= 1 && unit <= 5 ? UnitNames[static_cast<std::size_t>(unit)] : "";
    case group::PhreeqcMinerals: return "log(IAP/KT)";
    case group::PhreeqcActivities: return "-log(M)";
    default: return "";
    }
}

std::array<int, 2> GroupGridColumnWidths(int g, int gridWidth) {
    const double share = GroupGridLooks[static_cast<std::size_t>(std::clamp(g, 0, GroupCount - 1))].LabelShare;
    const double usable = std::max(0, gridWidth - 300);
    return {static_cast<int>(RoundHalfEven(usable * share)), static_cast<int>(RoundHalfEven(usable * (1 - share)))};
}

}  // namespace tembrel
