#pragma once
// The record list's lines for a QListView: line p shows the list text of the record ListOrder
// names for it. The model only mirrors the core's list; it never sorts and holds no copy.
#include <QAbstractListModel>

namespace tembrel {

class RecordListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Every line anew (the core rebuilt the list).
    void Reset();
    // Lines first .. last (from 1) show new texts.
    void LinesChanged(int first, int last);
};

}  // namespace tembrel
