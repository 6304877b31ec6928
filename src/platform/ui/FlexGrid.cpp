/*
 * Presents a QTableView as a grid whose row and column numbers include the fixed ones, while the
 * view and its headers hold the movable cells alone; sections are therefore offset by FixedRows()
 * or FixedCols(). row_ and col_ hold the current cell, which may be a fixed one. Changes made in
 * code go from these fields to the view through syncView, and the user's moves come back through
 * currentChanged; syncing_ keeps the first from being taken for the second. While the model is
 * suspended the view is not synchronised, and SetRedraw(true) catches up.
 */
#include "platform/ui/FlexGrid.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/FlexGridDelegate.h"
#include "platform/ui/FlexGridHeader.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

namespace tembrel {
namespace {

constexpr int DefaultColumnPixels = 64;

// An empty text gives one empty part, and neighbouring separators give an empty part between them:
// "a", tab, tab, "b" yields "a", "" and "b". AddItem and SetClip count columns by these parts, so
// none may be dropped. The parts point into text and are valid as long as it is.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Rows of a clip text: carriage return, line feed, or both together end a row.
std::vector<std::string_view> clipRows(std::string_view text) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        rows.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A row end closes a row without opening another: "a", CR, LF, "b", CR gives two rows, and an
    // empty text gives none.
    if (start < text.size()) rows.push_back(text.substr(start));
    return rows;
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this)) {
    setHorizontalHeader(new FlexGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new FlexGridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new FlexGridDelegate(*model_, this));
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(ContiguousSelection);
    setSelectionBehavior(SelectItems);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    horizontalHeader()->setDefaultSectionSize(DefaultColumnPixels);
    // QTableView has no accessor for its corner button, so it is looked up among the direct
    // children. The filter lets eventFilter paint the fixed cells there.
    for (QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        corner_ = button;
        corner_->installEventFilter(this);
    }
    connect(model_, &FlexGridModel::FixedCellsChanged, this, &FlexGrid::fixedBandChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { columnResized(section, size); });
    connect(this, &QAbstractItemView::clicked, this, &FlexGrid::Click);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::Click);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::Click);
    connect(this, &QAbstractItemView::doubleClicked, this, &FlexGrid::DblClick);
    // Each setter reshapes with the other three numbers as they stand, so the grid is 2 by 2
    // before a row and a column of it are fixed.
    SetRows(2);
    SetCols(2);
    SetFixedRows(1);
    SetFixedCols(1);
    SetAllowUserResizing(0);
    applyPalette();
    applySectionSizes();
}

FlexGrid::~FlexGrid() = default;

// ---- shape

void FlexGrid::SetRows(int rows) { reshape(rows, Cols(), FixedRows(), FixedCols()); }
void FlexGrid::SetCols(int cols) { reshape(Rows(), cols, FixedRows(), FixedCols()); }
void FlexGrid::SetFixedRows(int count) { reshape(Rows(), Cols(), count, FixedCols()); }
void FlexGrid::SetFixedCols(int count) { reshape(Rows(), Cols(), FixedRows(), count); }

// The four shape setters all end here. The model changes first, because the counts are read again
// afterwards; then the widths, where a new column starts at -1 (the default width) and a dropped
// one loses its own; then the sections, which are sized from those widths; and last the current
// cell, which setCurrent reports if it moved.
void FlexGrid::reshape(int rows, int cols, int fixedRows, int fixedCols) {
    int oldFixedRows = FixedRows(), oldFixedCols = FixedCols();
    syncing_ = true;  // the view's own moves of its current cell are not taken over
    model_->SetShape(rows, cols, fixedRows, fixedCols);
    syncing_ = false;
    colWidths_.resize(static_cast<size_t>(Cols()), -1);
    applySectionSizes();
    // The current cell stays inside the grid; new fixed rows or columns push it out of them.
    int row = std::min(row_, std::max(Rows() - 1, 0)), col = std::min(col_, std::max(Cols() - 1, 0));
    // With 10 rows and current row 1, going from 1 fixed row to 3 gives 1 < 3 < 10, so the current
    // row becomes 3. If all rows are fixed there is none to move to. When the count is unchanged,
    // a current cell that was put in a fixed row stays there.
    if (FixedRows() != oldFixedRows && row < FixedRows() && FixedRows() < Rows()) row = FixedRows();
    if (FixedCols() != oldFixedCols && col < FixedCols() && FixedCols() < Cols()) col = FixedCols();
    setCurrent(row, col);
}

// ---- texts

std::string FlexGrid::TextMatrix(int row, int col) const { return model_->Text(row, col); }

void FlexGrid::SetTextMatrix(int row, int col, std::string_view text) { model_->SetText(row, col, text); }

// Rows added or removed leave Row and Col as numbers where they are (the cell under them may
// change); the view's own moves of its current cell are not taken over.
void FlexGrid::AddItem(std::string_view item, int index) {
    // An index equal to Rows() is the end as well; a negative or larger one also appends.
    int row = index < 0 || index > Rows() ? Rows() : index;
    syncing_ = true;
    model_->InsertRow(row);
    syncing_ = false;
    int col = 0;
    for (std::string_view text : split(item, '\t')) model_->SetText(row, col++, text);
    // The selection shrinks to the current cell. syncView works under syncing_, so no cell or
    // selection signal is emitted for it.
    rowSel_ = row_;
    colSel_ = col_;
    syncView();
    fixedBandChanged();
}

void FlexGrid::RemoveItem(int row) {
    if (row < 0 || row >= Rows()) return;
    syncing_ = true;
    model_->RemoveRow(row);
    syncing_ = false;
    // Removing one of 5 rows while row_ is 4 leaves 4 rows and brings row_ to 3; with no rows left
    // it is 0. Unlike setCurrent, this emits neither LeaveCell nor EnterCell.
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
    rowSel_ = row_;
    colSel_ = col_;
    syncView();
    fixedBandChanged();
}

void FlexGrid::Clear() { model_->ClearAll(); }

// Asks RowSel() and ColSel() instead of reading the fields, because a selection dragged by the
// user is held in the view. The far end may lie before the current cell, hence min and max.
FlexGrid::Block FlexGrid::selectedBlock() const {
    int rowSel = RowSel(), colSel = ColSel();
    return {std::min(row_, rowSel), std::max(row_, rowSel), std::min(col_, colSel), std::max(col_, colSel)};
}

// Separators stand between cells and rows, with none after the last: a 2 by 2 block gives "a",
// tab, "b", CR, "c", tab, "d".
std::string FlexGrid::Clip() const {
    Block block = selectedBlock();
    std::string text;
    for (int r = block.top; r <= block.bottom; ++r) {
        if (r > block.top) text += '\r';
        for (int c = block.left; c <= block.right; ++c) {
            if (c > block.left) text += '\t';
            text += model_->Text(r, c);
        }
    }
    return text;
}

// The selected block bounds what is written: rows and cells of the text beyond it are dropped, and
// cells the text does not reach keep their own. "x", tab, "y" put on a block one column wide
// writes "x" alone.
void FlexGrid::SetClip(std::string_view text) {
    Block block = selectedBlock();
    int r = block.top;
    for (std::string_view line : clipRows(text)) {
        if (r > block.bottom) break;
        int c = block.left;
        for (std::string_view cell : split(line, '\t')) {
            if (c > block.right) break;
            model_->SetText(r, c++, cell);
        }
        ++r;
    }
}

// ---- current cell and selection

void FlexGrid::SetRow(int row) {
    if (row >= 0 && row < Rows()) setCurrent(row, col_);
}

void FlexGrid::SetCol(int col) {
    if (col >= 0 && col < Cols()) setCurrent(row_, col);
}

// LeaveCell is emitted while row_ and col_ still name the old cell, EnterCell and RowColChange
// once they name the new one, so a slot that reads them gets the cell its signal is about. Setting
// the cell that is already current emits none of these, but still shrinks the selection to it.
void FlexGrid::setCurrent(int row, int col) {
    if (row != row_ || col != col_) {
        emit LeaveCell();
        row_ = row;
        col_ = col;
        rowSel_ = row;
        colSel_ = col;
        syncView();
        emit EnterCell();
        emit RowColChange();
        return;
    }
    rowSel_ = row;
    colSel_ = col;
    syncView();
}

void FlexGrid::syncView() {
    // The view is told at the end of a suspension; until then it may not know the new shape.
    if (model_->Suspended()) return;
    syncing_ = true;
    QModelIndex index = model_->CellIndex(row_, col_);
    // A fixed cell has no index in the view, which then shows no current cell; row_ and col_ alone
    // remember it.
    if (index.isValid()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (rowSel_ != row_ || colSel_ != col_) selectBlock(rowSel_, colSel_);
    } else {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
    syncing_ = false;
}

// The view cannot select fixed cells, so the block is cut to its movable part: with 1 fixed row,
// current row 3 and rowSel 0, rows 1 to 3 are selected, and RowSel() then answers 1.
void FlexGrid::selectBlock(int rowSel, int colSel) {
    int top = std::max(std::min(row_, rowSel), FixedRows()), bottom = std::min(std::max(row_, rowSel), Rows() - 1);
    int left = std::max(std::min(col_, colSel), FixedCols()), right = std::min(std::max(col_, colSel), Cols() - 1);
    if (top > bottom || left > right) return;
    selectionModel()->select(QItemSelection(model_->CellIndex(top, left), model_->CellIndex(bottom, right)),
                             QItemSelectionModel::ClearAndSelect);
}

int FlexGrid::RowSel() const {
    // During a suspension, or with a fixed cell current, the view cannot answer for the selection
    // and the stored end counts.
    if (model_->Suspended() || !model_->CellIndex(row_, col_).isValid()) return rowSel_;
    QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return row_;
    int top = selection.first().top(), bottom = selection.first().bottom();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    top += FixedRows();
    bottom += FixedRows();
    // The end farther from the current row is the other end of the selection: rows 3 to 7 give 7
    // when the current row is 3, and 3 when it is 7.
    return row_ - top <= bottom - row_ ? bottom : top;
}

// Follows the same steps as RowSel along the columns; selectedBlock pairs the two, so a change to
// one belongs in the other.
int FlexGrid::ColSel() const {
    if (model_->Suspended() || !model_->CellIndex(row_, col_).isValid()) return colSel_;
    QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return col_;
    int left = selection.first().left(), right = selection.first().right();
    for (const QItemSelectionRange& range : selection) {
        left = std::min(left, range.left());
        right = std::max(right, range.right());
    }
    left += FixedCols();
    right += FixedCols();
    return col_ - left <= right - col_ ? right : left;
}

void FlexGrid::SetRowSel(int row) {
    if (row < 0 || row >= Rows()) return;
    // Read before syncView rebuilds the selection from both fields. Otherwise, after a drag across
    // columns 2 to 5, the columns would fall back to whatever colSel_ last held.
    colSel_ = ColSel();
    rowSel_ = row;
    syncView();
    emit SelChange();
}

void FlexGrid::SetColSel(int col) {
    if (col < 0 || col >= Cols()) return;
    rowSel_ = RowSel();
    colSel_ = col;
    syncView();
    emit SelChange();
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moves caused by syncView or by a change of the model's shape arrive here too, and taking
    // them over would overwrite row_ and col_. The moves that remain are reported in the same
    // order as in setCurrent.
    if (syncing_ || model_->Suspended() || !current.isValid()) return;
    int row = model_->GridRow(current), col = model_->GridCol(current);
    if (row == row_ && col == col_) return;
    emit LeaveCell();
    row_ = row;
    col_ = col;
    rowSel_ = row;
    colSel_ = col;
    emit EnterCell();
    emit RowColChange();
}

void FlexGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (!syncing_) emit SelChange();
}

int FlexGrid::TopRow() const {
    int section = verticalHeader()->logicalIndexAt(0);
    // logicalIndexAt gives -1 when no section lies at the edge, as in a grid without movable rows.
    // Otherwise section 4 under 1 fixed row is row 5.
    return (section < 0 ? 0 : section) + FixedRows();
}

void FlexGrid::SetTopRow(int row) {
    // The column is the one already at the left edge, so that going to the row does not scroll
    // sideways. A fixed row has no index and is ignored.
    QModelIndex index = model_->CellIndex(row, std::max(LeftCol(), FixedCols()));
    if (index.isValid()) scrollTo(index, PositionAtTop);
}

int FlexGrid::LeftCol() const {
    int section = horizontalHeader()->logicalIndexAt(0);
    return (section < 0 ? 0 : section) + FixedCols();
}

void FlexGrid::SetLeftCol(int col) {
    if (col < FixedCols() || col >= Cols()) return;
    // The bar's value is a column count without the fixed ones, which suits a view that scrolls
    // item by item: with 2 fixed columns, column 5 gives 3.
    horizontalScrollBar()->setValue(col - FixedCols());
}

void FlexGrid::ShowCurrentCell() {
    QModelIndex index = model_->CellIndex(row_, col_);
    if (index.isValid() && !model_->Suspended()) scrollTo(index);
}

// ---- sizes

int FlexGrid::colWidthPixels(int col) const {
    // A negative stored width, or a column outside the grid, means the default; 0 is a width like
    // any other.
    int width = col >= 0 && col < static_cast<int>(colWidths_.size()) ? colWidths_[static_cast<size_t>(col)] : -1;
    return width < 0 ? DefaultColumnPixels : width;
}

int FlexGrid::FixedColWidthPixels(int col) const { return colWidthPixels(col); }

int FlexGrid::FixedRowHeightPixels(int) const { return verticalHeader()->defaultSectionSize(); }

int FlexGrid::ColWidth(int col) const {
    return static_cast<int>(std::lround(PixelsToTwipsX(colWidthPixels(col), this)));
}

void FlexGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    colWidths_[static_cast<size_t>(col)] = twips < 0 ? -1 : TwipsToPixelsX(twips, this);
    applySectionSizes();
}

void FlexGrid::columnResized(int section, int newSize) {
    // applySectionSizes resizes sections as well, and recording that would replace -1 with 64, so
    // the column would no longer be marked as having the default width. Sections leave out the
    // fixed columns: with 1 of them, section 2 is column 3.
    if (syncing_) return;
    auto col = static_cast<size_t>(section + FixedCols());
    if (col < colWidths_.size()) colWidths_[col] = newSize;
}

int FlexGrid::RowHeight() const {
    return static_cast<int>(std::lround(PixelsToTwipsY(verticalHeader()->defaultSectionSize(), this)));
}

void FlexGrid::SetRowHeight(int twips) {
    // One height serves all rows. A negative value goes back to the height taken from the font;
    // anything else is at least 1 pixel.
    rowHeight_ = twips < 0 ? -1 : std::max(TwipsToPixelsY(twips, this), 1);
    applySectionSizes();
}

void FlexGrid::applySectionSizes() {
    if (model_->Suspended()) return;
    syncing_ = true;
    int height = rowHeight_ >= 0 ? rowHeight_ : fontMetrics().height() + 4;
    // Lowered to the least height SetRowHeight stores, so that the header's own minimum does not
    // stand above a small row height.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    for (int c = FixedCols(); c < Cols(); ++c) horizontalHeader()->resizeSection(c - FixedCols(), colWidthPixels(c));
    horizontalHeader()->setVisible(FixedRows() > 0);
    verticalHeader()->setVisible(FixedCols() > 0);
    syncing_ = false;
    updateGeometries();
    fixedBandChanged();
}

QRect FlexGrid::CellRect() const {
    QModelIndex index = model_->CellIndex(row_, col_);
    // visualRect counts from the viewport, while this method answers in the grid widget's
    // coordinates, headers and frame included.
    if (index.isValid()) return visualRect(index).translated(viewport()->geometry().topLeft());
    // A fixed cell: measured along the fixed bands or the movable sections.
    int x = frameWidth(), y = frameWidth();
    // In a frame 1 pixel wide with two fixed columns of 64, fixed column 1 starts at 1 + 64 = 65.
    // A movable column under a fixed row takes its place from the header, so it follows the
    // scrolling.
    if (col_ < FixedCols())
        for (int c = 0; c < col_; ++c) x += colWidthPixels(c);
    else x = viewport()->geometry().left() + horizontalHeader()->sectionViewportPosition(col_ - FixedCols());
    if (row_ < FixedRows())
        for (int r = 0; r < row_; ++r) y += FixedRowHeightPixels(r);
    else y = viewport()->geometry().top() + verticalHeader()->sectionViewportPosition(row_ - FixedRows());
    return {x, y, colWidthPixels(col_), verticalHeader()->defaultSectionSize()};
}

int FlexGrid::CellLeft() const { return static_cast<int>(std::lround(PixelsToTwipsX(CellRect().left(), this))); }
int FlexGrid::CellTop() const { return static_cast<int>(std::lround(PixelsToTwipsY(CellRect().top(), this))); }
int FlexGrid::CellWidth() const { return static_cast<int>(std::lround(PixelsToTwipsX(CellRect().width(), this))); }
int FlexGrid::CellHeight() const { return static_cast<int>(std::lround(PixelsToTwipsY(CellRect().height(), this))); }

// ---- look

void FlexGrid::applyPalette() {
    QPalette p = palette();
    // The disabled group is left out and keeps the colours it had.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, FromVbColor(backColor_));
        p.setColor(group, QPalette::Text, FromVbColor(foreColor_));
        p.setColor(group, QPalette::Highlight, FromVbColor(backColorSel_));
        p.setColor(group, QPalette::HighlightedText, FromVbColor(foreColorSel_));
    }
    setPalette(p);
    fixedBandChanged();
}

void FlexGrid::SetBackColor(std::uint32_t color) {
    backColor_ = color;
    applyPalette();
}
void FlexGrid::SetForeColor(std::uint32_t color) {
    foreColor_ = color;
    applyPalette();
}
void FlexGrid::SetBackColorFixed(std::uint32_t color) {
    // The fixed colours are not in the palette, so repainting the bands is enough.
    backColorFixed_ = color;
    fixedBandChanged();
}
void FlexGrid::SetForeColorFixed(std::uint32_t color) {
    foreColorFixed_ = color;
    fixedBandChanged();
}
void FlexGrid::SetBackColorSel(std::uint32_t color) {
    backColorSel_ = color;
    applyPalette();
}
void FlexGrid::SetForeColorSel(std::uint32_t color) {
    foreColorSel_ = color;
    applyPalette();
}

std::uint32_t FlexGrid::CellBackColor() const {
    // A cell without a colour of its own takes that of its band; being in a fixed row or a fixed
    // column is enough to count as fixed.
    bool fixed = row_ < FixedRows() || col_ < FixedCols();
    return model_->CellBackColor(row_, col_).value_or(fixed ? backColorFixed_ : backColor_);
}

void FlexGrid::SetCellBackColor(std::uint32_t color) { model_->SetCellBackColor(row_, col_, color); }

std::uint32_t FlexGrid::CellForeColor() const {
    bool fixed = row_ < FixedRows() || col_ < FixedCols();
    return model_->CellForeColor(row_, col_).value_or(fixed ? foreColorFixed_ : foreColor_);
}

void FlexGrid::SetCellForeColor(std::uint32_t color) { model_->SetCellForeColor(row_, col_, color); }

void FlexGrid::SetAllowUserResizing(int mode) {
    resizing_ = std::clamp(mode, 0, 3);
    // Bit 1 lets the user resize columns and bit 2 rows, so 3 allows both and 0 neither.
    horizontalHeader()->setSectionResizeMode(resizing_ & 1 ? QHeaderView::Interactive : QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(resizing_ & 2 ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void FlexGrid::SetRedraw(bool redraw) {
    // Calls are not counted: after two calls with false, a single true resumes.
    if (redraw == Redraw()) return;
    if (!redraw) {
        model_->Suspend();
        setUpdatesEnabled(false);
        return;
    }
    // Resume comes first because applySectionSizes and syncView do nothing while the model is
    // suspended. Updates are enabled last, so that no half-restored state is painted.
    model_->Resume();
    // A reset view has lost its section sizes and selection; give them back in every case.
    applySectionSizes();
    syncView();
    setUpdatesEnabled(true);
    viewport()->update();
}

void FlexGrid::fixedBandChanged() {
    if (model_->Suspended()) return;
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    if (corner_) corner_->update();
}

// ---- events

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    // KeyDown goes out for each key that arrives here. The movement keys then go to the view and
    // give no KeyPress; other keys never reach the view's own handling, such as its search by
    // typed letters.
    emit KeyDown(VbKeyCode(*event), VbShift(*event));
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: QTableView::keyPressEvent(event); return;
    default: break;
    }
    int ascii = VbKeyAscii(*event);
    if (ascii == 0) {
        // A key without a character is left to the parent widget.
        event->ignore();
        return;
    }
    emit KeyPress(ascii);
    // Esc starts nothing in a grid: it goes on to the window, whose Cancel it is.
    event->setAccepted(ascii != vbkey::Escape);
}

void FlexGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    emit LostFocus();
}

void FlexGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Matters while the row height comes from the font; a height set through SetRowHeight stays.
    if (event->type() == QEvent::FontChange) applySectionSizes();
}

void FlexGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Emitted after the view has moved, so a slot that asks TopRow() or LeftCol() gets the new
    // position.
    emit Scroll();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != corner_ || event->type() != QEvent::Paint) return QTableView::eventFilter(watched, event);
    // The corner holds the cells that are in a fixed row and a fixed column at once.
    QPainter painter(corner_);
    // Positions start at 0 in the corner's own coordinates, without the frame that CellRect adds.
    int y = 0;
    for (int r = 0; r < FixedRows(); ++r) {
        int x = 0, height = FixedRowHeightPixels(r);
        for (int c = 0; c < FixedCols(); ++c) {
            FlexGridHeader::PaintFixedCell(&painter, *this, QRect(x, y, colWidthPixels(c), height), r, c);
            x += colWidthPixels(c);
        }
        y += height;
    }
    // Stops the event here, or the button would paint itself over the cells.
    return true;
}

}  // namespace tembrel
