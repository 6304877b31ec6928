/*
 * Serves a stored list of lines to a Qt view, which asks for the row count and then for single
 * texts.
 */
#include "phreeqc/ui/RecordLineModel.h"

#include <utility>

#include "platform/ui/QtText.h"

namespace tembrel {

RecordLineModel::RecordLineModel(QObject* parent) : QAbstractListModel(parent) {}

int RecordLineModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant RecordLineModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return ToQt(lines_[static_cast<std::size_t>(index.row())].Text);
}

void RecordLineModel::SetLines(std::vector<RecordLine> lines) {
    // Bracketing the move makes attached views drop old indexes and reread the row count.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

}  // namespace tembrel
