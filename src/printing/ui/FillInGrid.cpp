/*
 * Shows the template's fields in a two-column grid and writes each change back to the session by
 * row number. Row 0 holds the headings, so grid row 1 is field 1 and lies at rows[0] in the
 * vector. Typing goes through one cell editor shared by the value cells, while Refill rebuilds the
 * whole grid from the session.
 */
#include "printing/ui/FillInGrid.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "printing/SheetSession.h"

namespace tembrel {
namespace {

constexpr std::uint32_t White = 0xFFFFFF;

}  // namespace

FillInGrid::FillInGrid(SheetSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    grid_ = new FlexGrid(this);
    grid_->setObjectName("grdTextboxes");
    // A child of the viewport, so that it lies over the cells and is placed in their coordinates.
    editor_ = new QLineEdit(grid_->viewport());
    editor_->setObjectName("txtTextValue");
    editor_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);

    cellEditor_ = new GridCellEditor(editor_, this);
    // Only values can be edited: the heading row and the field names in column 0 are refused.
    cellEditor_->Attach(grid_, [this](int row, int col) { return row >= 1 && row < grid_->Rows() && col == 1; });
    cellEditor_->SetCommit([this](FlexGrid& grid, int row, int col, const std::string& text) {
        session_.templates().UpdateTextBoxCaption(row, text);
        // The cell shows the value as the field keeps it (a line break or TAB became a blank).
        const std::vector<GridRow> rows = session_.templates().FillTextboxGrid();
        // The grid can have more rows than the template has fields, as with the 10 it starts with,
        // so the row is checked before it indexes the vector.
        if (row >= 1 && row <= static_cast<int>(rows.size()))
            grid.SetTextMatrix(row, col, rows[static_cast<std::size_t>(row - 1)].Value);
    });
    connect(grid_, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        // During an edit, Delete belongs to the text being typed and must not empty the whole
        // value.
        if (keyCode != vbkey::Delete || cellEditor_->Editing()) return;
        const int row = grid_->Row();
        if (row < 1 || row >= grid_->Rows()) return;
        grid_->SetTextMatrix(row, 1, "");
        session_.templates().UpdateTextBoxCaption(row, "");
    });
    grid_->SetRows(10);
    grid_->SetFixedRows(1);
    layOut();
}

void FillInGrid::layOut() {
    SetGridDefaults(*grid_);
    grid_->SetFixedCols(0);
    grid_->SetBackColor(White);
    grid_->SetTextMatrix(0, 0, GridHeadings[0]);
    grid_->SetTextMatrix(0, 1, GridHeadings[1]);
    sizeColumns();
}

void FillInGrid::sizeColumns() {
    const int width = static_cast<int>(PixelsToTwipsX(grid_->width(), grid_));
    grid_->SetColWidth(0, width / 3);
    // A width of 3000 twips gives columns of 1000 and 2000 - 300 = 1700, leaving 300 free; at 600
    // the second would get only 100, so it is held at 300.
    grid_->SetColWidth(1, std::max(width * 2 / 3 - 300, 300));
}

void FillInGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sizeColumns();
}

void FillInGrid::Refill() {
    // Comes before the rows are read, so that a value still being typed is among them.
    cellEditor_->CommitEdit();
    const std::vector<GridRow> rows = session_.templates().FillTextboxGrid();
    grid_->SetRedraw(false);
    grid_->Clear();
    grid_->SetCols(2);
    grid_->SetRows(static_cast<int>(rows.size()) + 1);
    grid_->SetFixedRows(1);
    // Needs the two columns set above, as it writes a heading and a width into each.
    layOut();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        grid_->SetTextMatrix(static_cast<int>(i) + 1, 0, rows[i].Field);
        grid_->SetTextMatrix(static_cast<int>(i) + 1, 1, rows[i].Value);
    }
    grid_->SetRedraw(true);
}

}  // namespace tembrel
