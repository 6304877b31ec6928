#pragma once
// The input builder's copy of the record list, for its QListView: row i shows the text line i was
// copied with. A text becomes a Qt string only when its row is drawn, so the builder opens on
// tens of thousands of samples about as fast as a bare view of them.
#include <QAbstractListModel>
#include <vector>

#include "phreeqc/SolutionBlocks.h"

namespace tembrel {

class RecordLineModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // lines outlives the model (both belong to the builder window).
    RecordLineModel(const std::vector<RecordLine>& lines, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The lines were copied anew.
    void Reset();

private:
    const std::vector<RecordLine>& lines_;
};

}  // namespace tembrel
