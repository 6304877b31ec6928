#include "graph/SymbolGroupEditor.h"

#include <cmath>
#include <cstdio>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"

namespace tembrel {

std::string GroupListEntry(std::string_view legend, int index) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", index);
    return TrimBlanks(legend) + " (" + number + ")";
}

std::string StoredLegend(std::string_view text) {
    std::string legend(text.substr(0, SymbolLegendWidth));
    legend.resize(SymbolLegendWidth, ' ');
    return legend;
}

SymbolGroupEditor::SymbolGroupEditor(std::vector<SymbolGroup>& groups, bool withUndefined) : groups_(groups) {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        SymbolGroup& g = groups_[i];
        if (!withUndefined && g.Symbol == -999) continue;
        g.Legend = StoredLegend(TrimBlanks(g.Legend));
        positions_.push_back(static_cast<int>(i));
    }
    if (!positions_.empty()) current_ = 0;
}

std::string SymbolGroupEditor::Entry(int position) const {
    const int group = GroupAt(position);
    return GroupListEntry(groups_[static_cast<std::size_t>(group)].Legend, group);
}

bool SymbolGroupEditor::Checked(int position) const {
    return groups_[static_cast<std::size_t>(GroupAt(position))].Visible != 0;
}

SymbolGroup* SymbolGroupEditor::Group() {
    return current_ >= 0 ? &groups_[static_cast<std::size_t>(GroupAt(current_))] : nullptr;
}

void SymbolGroupEditor::Click(int position, bool checked) {
    if (position < 0 || position >= Count()) return;
    current_ = position;
    Group()->Visible = checked ? 1 : 0;
}

void SymbolGroupEditor::SetSymbol(int shape) {
    if (SymbolGroup* g = Group()) g->Symbol = static_cast<std::int16_t>(shape);
}
void SymbolGroupEditor::SetFill(int fill) {
    if (SymbolGroup* g = Group()) g->Fill = static_cast<std::int16_t>(fill);
}
void SymbolGroupEditor::SetLineStyle(int style) {
    if (SymbolGroup* g = Group()) g->LineStyle = static_cast<std::int16_t>(style);
}
void SymbolGroupEditor::SetSymbolColor(std::uint32_t color) {
    if (SymbolGroup* g = Group()) g->SymbolColor = static_cast<std::int32_t>(color);
}
void SymbolGroupEditor::SetLineColor(std::uint32_t color) {
    if (SymbolGroup* g = Group()) g->LineColor = static_cast<std::int32_t>(color);
}

std::string SymbolGroupEditor::LeaveLegend(std::string_view text) {
    SymbolGroup* g = Group();
    if (!g) return {};
    g->Legend = StoredLegend(text);
    return GroupListEntry(text, GroupAt(current_));
}

std::string SymbolGroupEditor::LeaveSize(std::string_view text, std::string_view remembered, char decimalSeparator) {
    std::optional<double> v = LeadingUserNumber(text, decimalSeparator);
    if (!v || !(*v > 0) || *v > MaxSymbolSize) v = LeadingUserNumber(remembered, decimalSeparator);
    const float size = static_cast<float>(v.value_or(0));
    if (SymbolGroup* g = Group(); g && v) g->Size = size;
    return UserNumberText(size, decimalSeparator);
}

std::string SymbolGroupEditor::LeaveLineWidth(std::string_view text, std::string_view remembered,
                                              char decimalSeparator) {
    std::optional<double> v = LeadingUserNumber(text, decimalSeparator);
    if (v) v = std::trunc(*v);
    if (!v || !(*v > 0) || *v > MaxGroupLineWidth) v = LeadingUserNumber(remembered, decimalSeparator);
    const int width = static_cast<int>(std::trunc(v.value_or(0)));
    if (SymbolGroup* g = Group(); g && v) g->LineWidth = static_cast<std::int16_t>(width);
    return PlainNumberText(static_cast<long long>(width));
}

void IdentifyGroupRecords(int group) {
    int& mode = graphWindows().IdentifyMode;
    const int kept = mode;
    mode = identify_mode::None;
    {
        GraphModeScope selecting("SELECTING");
        const RecordTable& table = Records().RecordTable;
        for (int p = 1; p <= LineCount(); ++p) {
            const int r = RecordOfLine(p);
            SelectLines(p, p, table.Contains(r) && table[r].GroupNumber == group);
        }
    }
    mode = kept;
    RefreshAllWindows();
}

void AssignSelectedRecords(int group) {
    RecordTable& table = Records().RecordTable;
    auto& groups = graphTables().SymbolGroups;
    for (int p = 1; p <= LineCount(); ++p) {
        const int r = RecordOfLine(p);
        if (!LineSelected(p) || !table.Contains(r)) continue;
        table[r].GroupNumber = static_cast<std::int16_t>(group);
        if (group >= 0 && static_cast<std::size_t>(group) < groups.size()) groups[static_cast<std::size_t>(group)].Visible = 1;
    }
    UpdateRecListForSymbol();
    RefreshAllWindows();
}

}  // namespace tembrel
