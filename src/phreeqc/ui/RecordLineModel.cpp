#include "phreeqc/ui/RecordLineModel.h"

#include "platform/ui/QtText.h"

namespace tembrel {

RecordLineModel::RecordLineModel(const std::vector<RecordLine>& lines, QObject* parent)
    : QAbstractListModel(parent), lines_(lines) {}

int RecordLineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant RecordLineModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return ToQt(lines_[static_cast<std::size_t>(index.row())].Text);
}

void RecordLineModel::Reset() {
    beginResetModel();
    endResetModel();
}

}  // namespace tembrel
