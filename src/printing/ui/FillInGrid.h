#pragma once
// The fill-in grid of the print options: one row per field of the chosen template (its text boxes,
// then its page header and footer) with the value filled in for this sheet. Values are typed with
// the shared cell editor; Delete empties the cell and the field's value together, so the grid and
// the page never disagree.
#include <QWidget>

class QLineEdit;

namespace tembrel {

class FlexGrid;
class GridCellEditor;
class SheetSession;

class FillInGrid final : public QWidget {
    Q_OBJECT
public:
    FillInGrid(SheetSession& session, QWidget* parent = nullptr);

    // Fills the grid from the chosen template's fields (FillTextboxGrid).
    void Refill();
    FlexGrid& grid() const { return *grid_; }
    QLineEdit& editor() const { return *editor_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void sizeColumns();

    SheetSession& session_;
    FlexGrid* grid_;
    QLineEdit* editor_;
    GridCellEditor* cellEditor_;
};

}  // namespace tembrel
