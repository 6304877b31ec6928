#include "records/ListBox.h"

#include <utility>

#include "database/RecordTable.h"

namespace tembrel {

ListBoxState& ListBox() {
    static ListBoxState state;
    return state;
}

void ResetListBox() {
    ListBoxState& box = ListBox();
    ListSortOrder order = std::move(box.Order);
    order.Forget();
    ListBoxState::LayoutMemory layout = std::move(box.Layout);
    box = ListBoxState{};
    box.Order = std::move(order);
    box.Layout = std::move(layout);
}

int LineCount() { return static_cast<int>(Records().ListOrder.size()) - 1; }

bool LineSelected(int p) {
    const std::vector<char>& selected = ListBox().Selected;
    return p >= 1 && p < static_cast<int>(selected.size()) && p <= LineCount() && selected[static_cast<size_t>(p)];
}

int RecordOfLine(int p) {
    const std::vector<int>& order = Records().ListOrder;
    return p >= 1 && p < static_cast<int>(order.size()) ? order[static_cast<size_t>(p)] : 0;
}

int LineOfRecord(int n) {
    const RecordTable& table = Records().RecordTable;
    if (!table.Contains(n)) return 0;
    int p = table[n].ListPosition;
    return RecordOfLine(p) == n ? p : 0;
}

void SetLineState(int p, std::int16_t state) {
    RecordTable& table = Records().RecordTable;
    const int n = RecordOfLine(p);
    if (table.Contains(n)) table[n].ListState = state;
}

}  // namespace tembrel
