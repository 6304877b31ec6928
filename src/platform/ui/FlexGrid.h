#pragma once
// The program's grid control: a table of texts with fixed heading rows and columns, a current
// cell and a rectangular selection, addressed the way every grid window of the program
// addresses it (Rows, Cols, FixedRows, FixedCols, TextMatrix, Row, Col, RowSel, ColSel,
// ColWidth in twips, cell colours, redraw suspension). Texts are Windows-1252, as the core keeps
// them. Rows and columns count from 0, the fixed ones first.
//
// The grid does not edit cells itself: windows float an editor over the current cell with the
// shell's grid helpers, driven by the events below (KeyPress, DblClick, GotFocus, LeaveCell).
//
// The cells live in a compact table (see CellTable), so a grid of 32,767 rows by hundreds of
// columns fills quickly; suspend redrawing (SetRedraw(false)) while filling a large grid.
#include <QTableView>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FlexGridModel.h"

namespace tembrel {

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Shape. Fewer rows or columns drop the cells outside; the fixed counts stay within the shape.
    int Rows() const { return model_->Rows(); }
    void SetRows(int rows);
    int Cols() const { return model_->Cols(); }
    void SetCols(int cols);
    int FixedRows() const { return model_->FixedRows(); }
    void SetFixedRows(int count);
    int FixedCols() const { return model_->FixedCols(); }
    void SetFixedCols(int count);

    // Texts. Outside the grid a text reads empty and is not written.
    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string_view text);
    // Cells without a text of their own show what source gives for them when they are shown
    // (empty without one); the source outlives the grid or is taken away first. ForgetText gives
    // a cell back to the source.
    void SetCellSource(const GridCellSource* source) { model_->SetCellSource(source); }
    void ForgetText(int row, int col) { model_->ForgetText(row, col); }
    // The current cell's text.
    std::string Text() const { return TextMatrix(Row(), Col()); }
    void SetText(std::string_view text) { SetTextMatrix(Row(), Col(), text); }
    // A new row at `index` (at the end when -1), its cells filled from column 0 with the
    // tab-separated texts of item.
    void AddItem(std::string_view item, int index = -1);
    void RemoveItem(int row);
    // Empties every cell and drops the cell colours; the shape stays.
    void Clear();
    // The selected block as text: cells separated by tabs, rows by carriage returns. Setting it
    // fills the block from its top-left cell as far as both reach (rows may also be separated by
    // line feeds or carriage return and line feed).
    std::string Clip() const;
    void SetClip(std::string_view text);

    // The current cell; code may make a fixed cell current. Setting Row or Col collapses the
    // selection to the current cell and raises LeaveCell, EnterCell and RowColChange.
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    // The other corner of the selection.
    int RowSel() const;
    void SetRowSel(int row);
    int ColSel() const;
    void SetColSel(int col);
    // The first movable row and column in view.
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);
    // Scrolls the current cell into view.
    void ShowCurrentCell();

    // Sizes in twips. A width of 0 hides the column; -1 gives back the default width.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // Every row has the same height.
    int RowHeight() const;
    void SetRowHeight(int twips);
    // The current cell's box, in the grid's own pixel coordinates and in twips.
    QRect CellRect() const;
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    // Look. Colours are RGB Longs (red in the low byte).
    int ColAlignment(int col) const { return model_->Alignment(col); }
    void SetColAlignment(int col, int alignment) { model_->SetAlignment(col, alignment); }
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t color);
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t color);
    std::uint32_t BackColorFixed() const { return backColorFixed_; }
    void SetBackColorFixed(std::uint32_t color);
    std::uint32_t ForeColorFixed() const { return foreColorFixed_; }
    void SetForeColorFixed(std::uint32_t color);
    std::uint32_t BackColorSel() const { return backColorSel_; }
    void SetBackColorSel(std::uint32_t color);
    std::uint32_t ForeColorSel() const { return foreColorSel_; }
    void SetForeColorSel(std::uint32_t color);
    // The current cell's colours (the grid's own colours when it has none).
    std::uint32_t CellBackColor() const;
    void SetCellBackColor(std::uint32_t color);
    std::uint32_t CellForeColor() const;
    void SetCellForeColor(std::uint32_t color);
    // 0 none, 1 columns, 2 rows, 3 both.
    int AllowUserResizing() const { return resizing_; }
    void SetAllowUserResizing(int mode);

    // While false, changes are not shown; true shows them all at once.
    bool Redraw() const { return !model_->Suspended(); }
    void SetRedraw(bool redraw);

    const FlexGridModel& Model() const { return *model_; }
    int FixedRowHeightPixels(int row) const;
    int FixedColWidthPixels(int col) const;

signals:
    void KeyDown(int keyCode, int shift);
    // A key that types a character, with its code (13 Enter, 27 Esc, 8 Backspace, ...).
    void KeyPress(int keyAscii);
    void Click();
    void DblClick();
    // LeaveCell comes while Row and Col still name the cell being left.
    void LeaveCell();
    void EnterCell();
    void RowColChange();
    void SelChange();
    void Scroll();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void reshape(int rows, int cols, int fixedRows, int fixedCols);
    void setCurrent(int row, int col);
    void syncView();
    void selectBlock(int rowSel, int colSel);
    void applySectionSizes();
    void applyPalette();
    void fixedBandChanged();
    void columnResized(int section, int newSize);
    int colWidthPixels(int col) const;
    struct Block {
        int top, bottom, left, right;
    };
    Block selectedBlock() const;

    FlexGridModel* model_;
    int row_ = 0, col_ = 0;
    // The selection's other corner while a fixed cell is current (the view holds it otherwise).
    int rowSel_ = 0, colSel_ = 0;
    bool syncing_ = false;
    std::vector<int> colWidths_;  // pixels per column; -1 the default width
    int rowHeight_ = -1;          // pixels; -1 follows the font
    int resizing_ = 0;
    std::uint32_t backColor_ = 0xFFFFFF, foreColor_ = 0, backColorFixed_ = 0xC0C0C0, foreColorFixed_ = 0,
                  backColorSel_ = 0x800000, foreColorSel_ = 0xFFFFFF;
    QWidget* corner_ = nullptr;
};

}  // namespace tembrel
