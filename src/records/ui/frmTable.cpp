/*
 * Shows the shared sheet, reached through Sheet(), in an editable grid window with its own menus.
 * Menu items run numbered commands that plugCommands ties to this window; they change the sheet
 * through sheet_, the adapter over the grid, and then bring menu items and toolbar buttons up to
 * date. Commands that touch cells first commit the open cell editor, because typed text is not in
 * the sheet until then. Init fills the window for given settings, and closing it saves its place,
 * closes the sheet and unloads the settings dialog.
 */
#include "records/ui/frmTable.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "chemistry/ui/frmCalculator.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "records/GridFile.h"
#include "records/SheetBlock.h"
#include "records/SheetSettingsFile.h"
#include "records/Spreadsheet.h"
#include "records/ui/FlexGridSheet.h"
#include "records/ui/frmTableSettings.h"
#include "window/ShellLink.h"
#include "window/ui/ChildHostLink.h"
#include "window/ui/ChildMenus.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"
#include "window/ui/WindowListMenu.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

QPointer<frmTable>& loadedTable() {
    static QPointer<frmTable> table;
    return table;
}

using Item = ChildMenuItem;

// The number is the index under which the command is plugged, not the position in the menu.
// Separators take a number too, which is why Quit is 4 and 3 has no command.
constexpr Item FileItems[] = {{1, "&Export", ""}, {2, "Se&ttings", ""}, {3, "-", ""}, {4, "&Quit", "Ctrl+Q"}};
constexpr Item EditItems[] = {{1, "&Cut", "Ctrl+X"}, {2, "C&opy", "Ctrl+C"}, {3, "&Paste", "Ctrl+V"}};
constexpr Item RecordItems[] = {{1, "&New", ""}, {2, "&Delete", ""}};
constexpr Item WindowItems[] = {{1, "Tile &Horizontal", ""}, {2, "Tile &Vertical", ""}, {3, "&Cascade", ""}};
constexpr Item HelpItems[] = {{1, "&Contents", ""}, {2, "&Using Help", ""}, {3, "-", ""}, {4, "&About", ""}};
// Units are numbered from 1 to 3 and index these tables directly; the empty entry 0 only fills the
// gap.
constexpr const char* UnitKeys[] = {"", "mgpl", "mmolpl", "meqpl"};
constexpr const char* UnitCaptions[] = {"", "mg/l", "mmol/l", "meq/l"};

// The clipboard may return no data object at all, so the pointer is tested before it is asked for
// text.
bool clipboardHoldsText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

}  // namespace

// A table that is already open keeps its contents and place and is only brought to the front;
// position and registration are done once, for a new one.
frmTable& frmTable::Open(QMdiArea& area) {
    frmTable* table = Loaded();
    if (!table) {
        table = new frmTable(area);
        QMdiSubWindow* sub = area.addSubWindow(table);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        GetFormPosition("table", *table);
        CenterForm(*table);
        loadedTable() = table;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(table->parentWidget())) {
        sub->show();
        area.setActiveSubWindow(sub);
    }
    return *table;
}

frmTable* frmTable::Loaded() { return loadedTable().data(); }

frmTable::frmTable(QMdiArea& area) : area_(area), plugs_(ChildCommands()) {
    setObjectName("frmTable");
    setWindowTitle("Table");
    setAttribute(Qt::WA_DeleteOnClose);
    ResetSheet();
    grid_ = new FlexGrid(this);
    grid_->setObjectName("Grid");
    grid_->SetRows(50);
    grid_->SetCols(50);
    // The grid reads its cells from this member from now on, so the destructor has to detach it
    // before the member goes.
    grid_->SetCellSource(&cells_);
    SetGridDefaults(*grid_);
    sheet_ = std::make_unique<FlexGridSheet>(*grid_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);

    editor_ = new QLineEdit(this);
    editor_->setObjectName("Text1");
    editor_->setFrame(false);
    editor_->hide();
    cellEditor_ = new GridCellEditor(editor_, this);
    cellEditor_->Attach(grid_);
    // Typed text and the Delete key both end in CommitSheetCell, so cell edits follow one path
    // into the sheet.
    cellEditor_->SetCommit(
        [this](FlexGrid&, int row, int col, const std::string& text) { CommitSheetCell(*sheet_, row, col, text); });
    connect(editor_, &QLineEdit::textChanged, this, [] { Sheet().CellChanged = true; });
    connect(grid_, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        // The Delete key empties the cell, and the file follows what the cell shows.
        if (keyCode == vbkey::Delete && !cellEditor_->Editing())
            CommitSheetCell(*sheet_, grid_->Row(), grid_->Col(), "");
    });
    connect(grid_, &FlexGrid::Click, this, &frmTable::selectionChanged);
    connect(grid_, &FlexGrid::SelChange, this, &frmTable::selectionChanged);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);

    buildMenus();
    plugCommands();
    // The position is relative to the grid's viewport, so it is the viewport that maps it to the
    // screen. exec() raises aboutToShow as the menu bar does, so Paste is enabled or disabled here
    // as well.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editMenu_->exec(grid_->viewport()->mapToGlobal(at)); });
    // The area reports each change of window, with null when none is active, so the handler has to
    // work out whether this table is meant.
    connect(&area_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* sub) { activated(sub != nullptr && sub->widget() == this); });
    MainShell().SetMenuCondition(menu_condition::SpreadsheetClosed, false);
}

frmTable::~frmTable() {
    // Members are destroyed before the child widgets, so for a moment the grid outlives cells_.
    // Detaching the source keeps it from reading a dead object.
    grid_->SetCellSource(nullptr);
    if (loadedTable() == this) loadedTable() = nullptr;
}

void frmTable::buildMenus() {
    auto menu = [this](const char* title, const char* name, const char* command, std::span<const Item> items) {
        QMenu* m = AddChildMenu(*this, *this, title, name, command, items);
        menus_ << m;
        return m;
    };
    menu("&File", "mnu_File", "File", FileItems);
    editMenu_ = menu("&Edit", "mnu_Edit", "Edit", EditItems);
    connect(editMenu_, &QMenu::aboutToShow, this, [this] {
        // The clipboard can change while another program is in use, so Paste, number 3, is checked
        // each time the menu opens.
        for (QAction* action : editMenu_->actions())
            if (action->data().toInt() == 3) action->setEnabled(clipboardHoldsText());
    });
    QMenu* record = menu("&Record", "mnu_Record", "Record", RecordItems);
    // actions() counts from 0, so position 1 is the second entry of RecordItems, Delete. It stays
    // disabled until selectionChanged finds a selection that can be deleted.
    deleteItem_ = record->actions().at(1);
    deleteItem_->setEnabled(false);

    auto* tools = new QMenu("&Tools", this);
    tools->setObjectName("mnu_Tools");
    QMenu* units = tools->addMenu("&Unit");
    units->setObjectName("mnu_Unit");
    for (int u = 1; u <= 3; ++u) {
        QAction* action = units->addAction(UnitCaptions[u]);
        action->setCheckable(true);
        action->setData(u);
        connect(action, &QAction::triggered, this, [this, u] { ChildCommands().Run("Unit", u); });
        unitItems_[static_cast<std::size_t>(u)] = action;
    }
    QAction* calculator = tools->addAction("&Calculator");
    connect(calculator, &QAction::triggered, this, [this] { ChildCommands().Run("Tools", 2); });
    menus_ << tools;

    QMenu* windows = menu("&Window", "mnu_Window", "Windows", WindowItems);
    auto* list = new WindowListMenu(*windows, area_);
    connect(windows, &QMenu::aboutToShow, list, &WindowListMenu::Refresh);
    menu("&Help", "mnu_Help", "Help", HelpItems);
}

void frmTable::plugCommands() {
    plugs_.Plug("File", {1}, [this](int) { SaveGridData(*sheet_); });
    plugs_.Plug("File", {2}, [this](int) { frmTableSettings::Show(area_); });
    plugs_.Plug("File", {4}, [this](int) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
    plugs_.Plug("Edit", {1, 2, 3}, [this](int index) { editCommand(index); });
    plugs_.Plug("Record", {1, 2}, [this](int index) { recordCommand(index); });
    plugs_.Plug("Unit", {1, 2, 3}, [this](int unit) { unitCommand(unit); });
    plugs_.Plug("Tools", {2}, [](int) { ShowCalculator(); });
    plugs_.Plug("Windows", {1, 2, 3}, [](int n) { ChildHost().ArrangeWindows(n); });
    plugs_.Plug("Help", {1, 2, 4}, [this](int n) { Helpmenu(n, window()); });
}

// An open edit is committed first, so it goes into the old sheet and not into a cell of the new
// one. Redraw is off while the grid is filled and the number column fitted. The cursor then moves
// to the first cell past the fixed rows and columns, (1, 1) with one of each; a grid without such
// cells keeps its cursor.
void frmTable::Init(const SheetSettings& settings) {
    cellEditor_->CommitEdit();
    grid_->SetRedraw(false);
    // The qualified name is needed: a plain Init here would find the member function and not the
    // one that fills the sheet.
    tembrel::Init(*sheet_, settings);
    fitRecordNumbers();
    grid_->SetRedraw(true);
    if (grid_->Rows() > grid_->FixedRows() && grid_->Cols() > grid_->FixedCols()) {
        grid_->SetRow(grid_->FixedRows());
        grid_->SetCol(grid_->FixedCols());
    }
    showUnit();
    selectionChanged();
}

// Row and Col are one corner of the selection, RowSel and ColSel the opposite one. A selection
// dragged upward can have Row 8 and RowSel 3, so the corners go through NormalBlock, together with
// the last row, before a command uses them.
SheetBlock frmTable::selectedBlock() const {
    return NormalBlock(grid_->Row(), grid_->Col(), grid_->RowSel(), grid_->ColSel(), grid_->Rows() - 1);
}

// The block is taken after the commit, so Cut and Copy include text just typed. Painting is held
// back so that a large block is drawn once, and the Paste button is set at the end because Cut and
// Copy have just filled the clipboard.
void frmTable::editCommand(int index) {
    cellEditor_->CommitEdit();
    const SheetBlock block = selectedBlock();
    if (block.Empty()) return;
    grid_->setUpdatesEnabled(false);
    QClipboard& clipboard = *QApplication::clipboard();
    if (index == 1) clipboard.setText(ToQt(CutBlock(*sheet_, block)));
    else if (index == 2) clipboard.setText(ToQt(BlockText(*sheet_, block)));
    else if (index == 3) PasteIntoBlock(*sheet_, block, FromQt(clipboard.text()));
    grid_->setUpdatesEnabled(true);
    MainShell().SetToolbarButtonEnabled("paste", clipboardHoldsText());
}

void frmTable::recordCommand(int index) {
    cellEditor_->CommitEdit();
    if (index == 1) {
        const int row = NewSheetRecord(*sheet_);
        // A row of 0 or less means that no record was added, and the cursor stays where it is.
        if (row <= 0) return;
        fitRecordNumbers();
        grid_->SetRow(row);
        // Goes to column 1, beside the record numbers, or to column 0 when that is the only one.
        grid_->SetCol(std::min(1, grid_->Cols() - 1));
        grid_->ShowCurrentCell();
    } else if (index == 2) {
        const SheetBlock block = selectedBlock();
        // The same test as in selectionChanged, repeated because the command can be run by other
        // ways than the menu item that it disables.
        if (!CanDeleteRows(block.left, block.right, grid_->Cols())) return;
        grid_->setUpdatesEnabled(false);
        DeleteSheetRows(*sheet_, block.top, block.bottom);
        grid_->setUpdatesEnabled(true);
    }
    selectionChanged();
}

// The commit must come before the change, so that a number typed in the old unit is stored while
// that unit still applies.
void frmTable::unitCommand(int unit) {
    cellEditor_->CommitEdit();
    grid_->setUpdatesEnabled(false);
    ChangeSheetUnit(*sheet_, unit);
    grid_->setUpdatesEnabled(true);
    // The value cells are produced anew in the new unit: every one of them has changed.
    grid_->viewport()->update();
    showUnit();
}

// The record numbers are numbers too, never shown cut: their column widens to the widest.
void frmTable::fitRecordNumbers() {
    // The largest number is measured as text, or 0 when there are no records. If 12345 takes 40
    // pixels, the margins make it 48, which at 96 dots per inch is 48 * 15 = 720 twips. Rounding
    // up avoids a column a fraction too narrow, and the comparison lets the column grow but never
    // shrink.
    const std::vector<int>& records = Sheet().RowRecords;
    const int widest = records.empty() ? 0 : *std::max_element(records.begin(), records.end());
    const int pixels = grid_->fontMetrics().horizontalAdvance(QString::number(widest)) + 8;  // the cell's margins
    const int twips = static_cast<int>(std::ceil(PixelsToTwipsX(pixels, grid_)));
    if (twips > grid_->ColWidth(0)) grid_->SetColWidth(0, twips);
}

// Menu marks and toolbar buttons are set in the same loop, so they agree; a unit outside 1 to 3
// clears them all.
void frmTable::showUnit() {
    const int unit = Sheet().SheetUnit;
    for (int u = 1; u <= 3; ++u) {
        unitItems_[static_cast<std::size_t>(u)]->setChecked(u == unit);
        MainShell().SetToolbarButtonValue(UnitKeys[u], u == unit ? 1 : 0);
    }
}

// Delete is offered only when CanDeleteRows accepts the selected columns and the block starts
// below the heading row 0. The menu item and the toolbar button get the same answer.
void frmTable::selectionChanged() {
    const SheetBlock block = selectedBlock();
    const bool whole = grid_->Rows() > 1 && CanDeleteRows(block.left, block.right, grid_->Cols()) && block.top >= 1;
    deleteItem_->setEnabled(whole);
    MainShell().SetToolbarButtonEnabled("delete", whole);
    MainShell().SetToolbarButtonEnabled("copy", true);
    MainShell().SetToolbarButtonEnabled("cut", true);
}

// The toolbar belongs to the main window, so the button states are set anew each time this table
// becomes the active window.
void frmTable::activated(bool active) {
    if (!active) return;
    showUnit();
    selectionChanged();
    MainShell().SetToolbarButtonEnabled("paste", clipboardHoldsText());
}

// The commit needs the sheet, so it comes before CloseSheet. A minimized window does not save its
// place, since its size is then that of the title bar and would be used at the next opening.
void frmTable::closeEvent(QCloseEvent* event) {
    cellEditor_->CommitEdit();
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!(sub && sub->isMinimized())) SaveFormPosition("table", *this);
    MainShell().SetMenuCondition(menu_condition::SpreadsheetClosed, true);
    CloseSheet();
    frmTableSettings::Unload();
    event->accept();
}

}  // namespace tembrel
