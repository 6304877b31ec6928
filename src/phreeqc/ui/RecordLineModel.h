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
    explicit RecordLineModel(QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The model keeps the lines itself: the view asks for rows while the window that copied
    // them is being torn down, after the window's own members are gone.
    void SetLines(std::vector<RecordLine> lines);
    const std::vector<RecordLine>& Lines() const { return lines_; }

private:
    std::vector<RecordLine> lines_;
};

}  // namespace tembrel
