#pragma once
// The data behind a FlexGrid: every cell's text (all cells, the fixed ones included) in a
// compact table, the column alignments and the few cells that carry colours of their own.
// The table view sees only the movable cells; the fixed rows and columns are painted by the
// grid's headers.
//
// While redrawing is suspended, texts and the shape change without telling the view, and the
// view keeps seeing the shape it last knew; resuming tells it everything at once.
#include <QAbstractTableModel>
#include <QRect>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CellTable.h"
#include "platform/GridCellSource.h"

namespace tembrel {

// Cell alignments, numbered as the windows set them.
enum FlexAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,  // numbers to the right, other texts to the left
};

class FlexGridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int Rows() const { return cells_.Rows(); }
    int Cols() const { return cells_.Cols(); }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // Fixed counts are kept within the shape.
    void SetShape(int rows, int cols, int fixedRows, int fixedCols);

    // A cell's own text, or what the source gives for a cell that holds none.
    std::string Text(int row, int col) const;
    void SetText(int row, int col, std::string_view text);
    // The cell shows what the source gives for it again (empty without a source).
    void ForgetText(int row, int col);
    // Where the cells without a text of their own take theirs from; nullptr for none. The source
    // outlives the model or is taken away first.
    void SetCellSource(const GridCellSource* source);
    void InsertRow(int before);
    void RemoveRow(int row);
    // Empties every cell and drops the cell colours.
    void ClearAll();

    // The view's index of a movable cell; invalid for a fixed or outside cell.
    QModelIndex CellIndex(int row, int col) const;
    int GridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }
    int GridCol(const QModelIndex& index) const { return index.column() + fixedCols_; }

    int Alignment(int col) const;
    void SetAlignment(int col, int alignment);
    Qt::Alignment QtAlignment(int row, int col) const;
    // The same for the cell's text when the caller has it already.
    Qt::Alignment QtAlignment(int col, std::string_view text) const;

    std::optional<std::uint32_t> CellBackColor(int row, int col) const;
    std::optional<std::uint32_t> CellForeColor(int row, int col) const;
    void SetCellBackColor(int row, int col, std::optional<std::uint32_t> color);
    void SetCellForeColor(int row, int col, std::optional<std::uint32_t> color);

    bool Suspended() const { return suspended_; }
    void Suspend() { suspended_ = true; }
    // Tells the view what changed while suspended; a changed shape resets the view.
    void Resume();

signals:
    // A cell of the fixed rows or columns changed; the headers repaint.
    void FixedCellsChanged();

private:
    struct CellColors {
        std::optional<std::uint32_t> back, fore;
    };
    using CellKey = std::pair<int, int>;
    void setColor(int row, int col, std::optional<std::uint32_t> CellColors::*which,
                  std::optional<std::uint32_t> color);
    void shiftColors(int fromRow, int by);
    void cellChanged(int row, int col);
    void tellChanges();

    CellTable cells_;
    const GridCellSource* source_ = nullptr;
    int fixedRows_ = 0, fixedCols_ = 0;
    // The shape the view knows: what rowCount() and columnCount() report.
    int shownRows_ = 0, shownCols_ = 0;
    bool suspended_ = false;
    // Movable cells changed and not yet told to the view (x columns, y rows of the view).
    std::optional<QRect> pending_;
    std::vector<int> alignments_;  // per column; absent columns are flexAlignGeneral
    std::map<CellKey, CellColors> colors_;
};

}  // namespace tembrel
