#include "records/ui/RecordListModel.h"

#include "database/RecordTable.h"
#include "platform/ui/QtText.h"
#include "records/ListBox.h"

namespace tembrel {

int RecordListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : LineCount(); }

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const RecordTable& table = Records().RecordTable;
    const int n = RecordOfLine(index.row() + 1);
    return table.Contains(n) ? QVariant(ToQt(table[n].ListText())) : QVariant();
}

void RecordListModel::Reset() {
    beginResetModel();
    endResetModel();
}

void RecordListModel::LinesChanged(int first, int last) {
    if (first < 1 || last < first) return;
    emit dataChanged(index(first - 1), index(last - 1), {Qt::DisplayRole});
}

}  // namespace tembrel
