#pragma once
// The list box of parameter names that parameters are dragged from: extended multiple selection,
// items in one column or flowing top to bottom through several side by side (scrolling
// sideways), and a drag that carries the selected names in list order. A press without a move
// only selects.
#include <QListWidget>
#include <string>
#include <vector>

namespace tembrel {

class ParameterListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ParameterListBox(QWidget* parent = nullptr);

    int Columns() const { return columns_; }
    void SetColumns(int columns);

    // The texts of the selected items, in list order.
    std::vector<std::string> SelectedNames() const;
    // What a drag from the list carries now (the caller owns it); nullptr while nothing is
    // selected.
    QMimeData* DragData() const;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumns();

    int columns_ = 1;
};

}  // namespace tembrel
