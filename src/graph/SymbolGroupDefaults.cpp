#include "graph/SymbolGroupDefaults.h"

#include "base/NumberText.h"

namespace tembrel {
namespace {

std::string paddedLegend(std::string text) {
    text.resize(SymbolLegendWidth, ' ');
    return text;
}

}  // namespace

void NewDataSet(SymbolGroup& group, int i) {
    group.Legend = paddedLegend("Group" + SignedNumberText(static_cast<double>(i)));
    group.Symbol = static_cast<std::int16_t>(i <= 8 ? i + 1 : i % 7 + 1);
    group.Size = 0.1f;
    group.SymbolColor = 0;
    group.Fill = 1;
    group.LineWidth = 1;
    group.LineStyle = 0;
    group.Visible = 1;
}

std::vector<SymbolGroup> DefaultSymbolGroups() {
    std::vector<SymbolGroup> groups(DefaultSymbolGroupUpper + 1);
    // Group 0 looks like any new group (shape 1) but for its legend, and is in use.
    NewDataSet(groups[0], 0);
    groups[0].Legend = paddedLegend("Default");
    for (int i = 1; i <= DefaultSymbolGroupUpper; ++i) {
        NewDataSet(groups[i], i);
        groups[i].Visible = 0;
    }
    return groups;
}

}  // namespace tembrel
