/*
 * Lets the user edit an ordered list of column names in the grid itself: column 1 below the
 * heading row is where the list is stored. The list commands copy the names into a vector, change
 * it and have showNames rebuild the grid. Text in an open cell editor is not in the grid yet, so
 * the commands commit that edit before they read the names. One dialog exists at a time; OK and
 * Cancel merely hide it, so its contents last until it is closed. The toolbar is switched off when
 * the dialog becomes active and restored when it hides or closes.
 */
#include "records/ui/frmTableSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/ParameterPickerFillers.h"
#include "chemistry/ui/frmParamList.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "records/SheetSettingsFile.h"
#include "records/SheetSettingsForm.h"
#include "records/ui/frmTable.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr int SettingsHelpContext = 22;
constexpr const char* SettingsFilter = "All Files (*.*)|*.*|Spreadsheet Settings Input (*.RPT)|*.RPT|";
constexpr int GridWidthTwips = 3300;

// The pointer turns null by itself when the closed dialog is deleted (WA_DeleteOnClose), so a null
// here means "not loaded" and nobody has to reset it.
QPointer<frmTableSettings>& instance() {
    static QPointer<frmTableSettings> dialog;
    return dialog;
}

// Null when the widget does not sit in an MDI frame, so callers test the result before using it.
QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

QPushButton* button(const QString& caption, const char* name, const char* tip = nullptr) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    if (tip) b->setToolTip(tip);
    return b;
}

}  // namespace

frmTableSettings& frmTableSettings::Show(QMdiArea& area) {
    QPointer<frmTableSettings>& dialog = instance();
    // Taken before the dialog is made, because afterwards the pointer is set and a first showing
    // could not be told from bringing back a hidden dialog.
    const bool loading = !dialog;
    if (loading) {
        dialog = new frmTableSettings(area);
        AddFixedDialog(area, *dialog);
    }
    if (QMdiSubWindow* sub = frameOf(dialog)) {
        ShowFixedDialog(*sub, loading);
    }
    dialog->grd_SelPar->setFocus();
    return *dialog;
}

frmTableSettings* frmTableSettings::Loaded() { return instance().data(); }

void frmTableSettings::Unload() {
    frmTableSettings* dialog = Loaded();
    if (!dialog) return;
    if (QMdiSubWindow* sub = frameOf(dialog)) sub->close();
    else dialog->close();
}

// The order matters: connectControls and showSettings use the controls that build makes.
frmTableSettings::frmTableSettings(QMdiArea& area) : area_(area) {
    setObjectName("frmTableSettings");
    setWindowTitle("Spreadsheet Settings");
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    connectControls();
    SetHelpContextID(*this, SettingsHelpContext);
    showSettings(ReadSheetSettingsFile(Database().SheetSettingsPath, 1, 1));
    // Activation can also report a null window, hence the first test. The counterpart is the
    // SetCurrentToolbar call in hideDialog and closeEvent; without it the toolbar would stay off
    // after the dialog has gone.
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this) MainShell().EnableToolbar(false);
    });
}

// Most controls are made without a parent. They get one when their layout is attached to a widget,
// and from then on Qt deletes them with the dialog.
void frmTableSettings::build() {
    for (int i = 0; i < 2; ++i) {
        TB[static_cast<std::size_t>(i)] = new QLineEdit("1");
        TB[static_cast<std::size_t>(i)]->setObjectName(QString("TB%1").arg(i));
        TB[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    CB_Unit = new QComboBox;
    CB_Unit->setObjectName("CB_Unit");
    Fillcombo(*CB_Unit, combo::Units);
    auto* options = new QGroupBox("Options");
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->addWidget(new QLabel("Fixed Columns:"), 0, 0);
    optionsLayout->addWidget(TB[0], 0, 1);
    optionsLayout->addWidget(new QLabel("Fixed Rows:"), 1, 0);
    optionsLayout->addWidget(TB[1], 1, 1);
    optionsLayout->addWidget(new QLabel("Unit:"), 2, 0);
    optionsLayout->addWidget(CB_Unit, 2, 1);

    grd_SelPar = new FlexGrid;
    grd_SelPar->setObjectName("grd_SelPar");
    grd_SelPar->SetCols(3);
    SetGridDefaults(*grd_SelPar);
    grd_SelPar->setFixedWidth(TwipsToPixelsX(GridWidthTwips, grd_SelPar));
    grd_SelPar->setMinimumHeight(TwipsToPixelsY(3000, grd_SelPar));
    grd_SelPar->SetColWidth(0, 300);
    grd_SelPar->SetColWidth(1, GridWidthTwips - 600);
    // The third column has no width and holds no text. It is a parking place for the current cell
    // after a deletion, see remove().
    grd_SelPar->SetColWidth(2, 0);
    grd_SelPar->SetColAlignment(1, 1);
    grd_SelPar->installEventFilter(this);
    // The combo box is the grid's cell editor and belongs to no layout, so it needs its parent
    // here and stays hidden until an edit.
    CB1 = new QComboBox(this);
    CB1->setObjectName("CB1");
    CB1->setEditable(true);
    CB1->hide();
    const DatabaseState& db = Database();
    // The parameters count from 1, so entry 0 is skipped. The second bound keeps the index inside
    // the vector should ParameterCount be larger than it.
    for (int p = 1; p <= db.ParameterCount && p < static_cast<int>(db.Parameters.size()); ++p)
        CB1->addItem(ToQt(db.Parameters[static_cast<std::size_t>(p)].Name));

    cmdParams = button("P", "cmdParams");
    cmdAdd = button("+", "cmdAdd", "Add Parameter(s)");
    cmdInsert = button("Insert", "cmdInsert", "Insert Parameter(s)");
    cmdRemove = button("-", "cmdRemove", "Delete Parameters");
    cmdOrder[0] = button(QString::fromUtf8("\u2193"), "cmdOrder0");
    cmdOrder[1] = button(QString::fromUtf8("\u2191"), "cmdOrder1");
    // Both wait for cmdParams, whose handler enables them once it has shown the parameter list
    // they take names from.
    cmdAdd->setEnabled(false);
    cmdInsert->setEnabled(false);
    auto* settings = new QGroupBox("Settings");
    auto* settingsLayout = new QHBoxLayout(settings);
    settingsLayout->addWidget(grd_SelPar);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {cmdParams, cmdAdd, cmdInsert, cmdRemove, cmdOrder[1], cmdOrder[0]}) side->addWidget(b);
    side->addStretch(1);
    settingsLayout->addLayout(side);

    cmdOK = button("OK", "cmdOK");
    cmdCancel = button("Cancel", "cmdCancel");
    EscapeClicks(*this, *cmdCancel);
    cmdSave = button("Save", "cmdSave");
    cmdLoad = button("Load", "cmdLoad");
    auto* foot = new QHBoxLayout;
    for (QPushButton* b : {cmdOK, cmdCancel, cmdSave, cmdLoad}) foot->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(settings, 1);
    layout->addLayout(foot);
}

void frmTableSettings::connectControls() {
    cellEditor_ = new GridCellEditor(CB1, this);
    cellEditor_->Attach(grd_SelPar, [](int row, int col) { return row >= 1 && col == 1; });
    cellEditor_->SetCommit([](FlexGrid& grid, int row, int col, const std::string& text) {
        // A name the parameter codes do not know leaves the cell as it was.
        if (ValidPar(text)) grid.SetTextMatrix(row, col, text);
    });
    // While a cell is being edited, Delete belongs to the text in the editor and must not take
    // whole rows away.
    connect(grd_SelPar, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == vbkey::Delete && !cellEditor_->Editing()) remove();
    });
    AcceptParameterDrops(*grd_SelPar,
                         [this](const ParameterNames& names, int row, int col) { dropped(names, row, col); });
    connect(cmdOK, &QPushButton::clicked, this, &frmTableSettings::ok);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTableSettings::hideDialog);
    connect(cmdSave, &QPushButton::clicked, this, &frmTableSettings::save);
    connect(cmdLoad, &QPushButton::clicked, this, &frmTableSettings::load);
    connect(cmdParams, &QPushButton::clicked, this, [this] {
        ShowfrmParamList(param_list::All);
        cmdAdd->setEnabled(true);
        cmdInsert->setEnabled(true);
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { add(false); });
    connect(cmdInsert, &QPushButton::clicked, this, [this] { add(true); });
    connect(cmdRemove, &QPushButton::clicked, this, &frmTableSettings::remove);
    connect(cmdOrder[0], &QPushButton::clicked, this, [this] { move(true); });
    connect(cmdOrder[1], &QPushButton::clicked, this, [this] { move(false); });
}

// Serves the two count boxes; events of the grid, which is filtered too, pass straight through.
// Enter moves on to the next control and is swallowed. On leaving a box, text that gives a
// negative count is cleared, and the event still goes on so that the box can finish losing the
// focus.
bool frmTableSettings::eventFilter(QObject* watched, QEvent* event) {
    for (QLineEdit* box : TB) {
        if (watched != box) continue;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && SheetCountOfText(FromQt(box->text())) < 0) {
            box->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

SheetSettings frmTableSettings::Settings() const {
    SheetSettings settings;
    settings.fixedColumns = SheetCountOfText(FromQt(TB[0]->text()));
    settings.fixedRows = SheetCountOfText(FromQt(TB[1]->text()));
    // Units count from 1 and the combo box from 0: its first entry is unit 1, and no selection
    // (-1) gives 0. showSettings makes the opposite step, so unit 3 selects index 2.
    settings.unit = CB_Unit->currentIndex() + 1;
    settings.codes = SheetColumnCodes(ColumnNames());
    return settings;
}

// Entry k of the result is grid row k + 1, the offset on which the row arithmetic of add, remove
// and move rests. Blank rows are included, since dropping them would shift that offset.
std::vector<std::string> frmTableSettings::ColumnNames() const {
    std::vector<std::string> names;
    for (int r = 1; r < grd_SelPar->Rows(); ++r) names.push_back(grd_SelPar->TextMatrix(r, 1));
    return names;
}

void frmTableSettings::showSettings(const SheetSettings& settings) {
    TB[0]->setText(ToQt(PlainNumberText(static_cast<long long>(settings.fixedColumns))));
    TB[1]->setText(ToQt(PlainNumberText(static_cast<long long>(settings.fixedRows))));
    CB_Unit->setCurrentIndex(settings.unit - 1);
    showNames(SheetColumnNames(settings.codes), 1);
}

// Rebuilds the grid from the names and makes currentRow current, clamped to the rows there are.
// Three names give four rows with the heading, so a currentRow of 4, as after deleting the last of
// four names, becomes 3. With no names just the heading is left and no cell is chosen.
void frmTableSettings::showNames(const std::vector<std::string>& names, int currentRow) {
    FlexGrid& grid = *grd_SelPar;
    grid.Clear();
    grid.SetRows(static_cast<int>(names.size()) + 1);
    grid.SetTextMatrix(0, 1, "Columns");
    for (std::size_t k = 0; k < names.size(); ++k) grid.SetTextMatrix(static_cast<int>(k) + 1, 1, names[k]);
    Renumber(grid);
    if (grid.Rows() > 1) {
        grid.SetRow(std::clamp(currentRow, 1, grid.Rows() - 1));
        grid.SetCol(1);
        grid.ShowCurrentCell();
    }
}

void frmTableSettings::ok() {
    cellEditor_->CommitEdit();
    UnloadParamList();
    std::vector<std::string> names = ColumnNames();
    RemoveBlankColumns(names);
    // Settings() reads the grid, not this vector, so the list without blanks must be shown before
    // the settings are taken.
    showNames(names, 1);
    const SheetSettings settings = Settings();
    hideDialog();
    frmTable::Open(area_).Init(settings);
}

// Cancel comes here directly and OK by way of ok(). Nothing is put back: the next Show brings up
// the list as it was left, while a closed dialog reads the settings file again.
void frmTableSettings::hideDialog() {
    cellEditor_->CommitEdit();
    UnloadParamList();
    // The buttons come back as the current set has them.
    MainShell().SetCurrentToolbar(MainShell().CurrentToolbar());
    if (QMdiSubWindow* sub = frameOf(this)) sub->hide();
    else hide();
}

// Unload and the frame's own close do not pass through hideDialog, so the parameter list and the
// toolbar are dealt with here as well.
void frmTableSettings::closeEvent(QCloseEvent* event) {
    UnloadParamList();
    MainShell().SetCurrentToolbar(MainShell().CurrentToolbar());
    QWidget::closeEvent(event);
}

void frmTableSettings::save() {
    cellEditor_->CommitEdit();
    std::string name = Database().SheetSettingsPath;
    if (!ShowFileDialog("Save Settings...", 2, SettingsFilter, fd::OverwritePrompt, fd::Save, name)) return;
    // The name is settled before it is stored, so the path kept for the next load is that of the
    // file written. A cancelled file dialog has returned by now and leaves the stored path alone.
    name = SheetSettingsFileName(name);
    Database().SheetSettingsPath = name;
    WriteSheetSettingsFile(name, Settings());
}

void frmTableSettings::load() {
    cellEditor_->CommitEdit();
    std::string name = Database().SheetSettingsPath;
    if (!ShowFileDialog("Load Settings...", 2, SettingsFilter, fd::FileMustExist, fd::Open, name)) return;
    Database().SheetSettingsPath = name;
    // The counts now in the boxes go along with the file name; the constructor, having none yet,
    // passes 1 and 1.
    const SheetSettings current = Settings();
    showSettings(ReadSheetSettingsFile(name, current.fixedColumns, current.fixedRows));
}

// Puts the names selected in the parameter list before the current row (insert) or at the end.
// With nothing selected there it adds blank rows to be filled in: one at the end, or as many as
// the grid selection spans, so rows 2 to 4 give 4 - 2 + 1 = 3.
void frmTableSettings::add(bool insert) {
    cellEditor_->CommitEdit();
    std::vector<std::string> names = ColumnNames();
    std::vector<std::string> added = ParamListSelection();
    const int row = std::max(1, grd_SelPar->Row());
    if (added.empty())
        added.assign(insert ? static_cast<std::size_t>(std::abs(grd_SelPar->RowSel() - row) + 1) : 1, "");
    const auto at = insert
                        ? names.begin() + std::min<std::ptrdiff_t>(row - 1, static_cast<std::ptrdiff_t>(names.size()))
                        : names.end();
    // Worked out before the insertion, which invalidates the iterator. Inserting at row 3 gives
    // index 2 and so first = 3: the new names start there and the old row 3 moves down.
    const int first = static_cast<int>(at - names.begin()) + 1;
    names.insert(at, added.begin(), added.end());
    showNames(names, first);
}

void frmTableSettings::remove() {
    cellEditor_->CommitEdit();
    if (grd_SelPar->Col() == 2 || grd_SelPar->Rows() <= 1) return;
    std::vector<std::string> names = ColumnNames();
    // A selection may have been drawn upwards, with RowSel above Row, so the two ends are sorted
    // first. Rows 2 to 4 then stand for entries 1 to 3.
    const int top = std::min(grd_SelPar->Row(), grd_SelPar->RowSel());
    const int bottom = std::max(grd_SelPar->Row(), grd_SelPar->RowSel());
    RemoveColumns(names, top - 1, bottom - 1);
    showNames(names, top);
    // Parks the current cell in the hidden column, where the test above ends a further call.
    // Another Delete thus removes nothing until a cell is chosen again or the list is rebuilt.
    grd_SelPar->SetCol(2);
}

void frmTableSettings::move(bool down) {
    cellEditor_->CommitEdit();
    std::vector<std::string> names = ColumnNames();
    const int row = grd_SelPar->Row();
    if (row < 1) return;
    // MoveColumn counts from 0 and the grid's names from row 1, hence the step down and up again.
    // The current row follows the result, so repeated clicks carry the same name along.
    const int to = MoveColumn(names, row - 1, down) + 1;
    showNames(names, to);
}

// A drop on a name cell changes that cell alone, and leaves it as it was when DragToGrid gives no
// text. Dropped anywhere else, the names go to the end of the list and the last one becomes
// current.
void frmTableSettings::dropped(const std::vector<std::string>& names, int row, int col) {
    if (names.empty()) return;
    if (row >= 1 && col == 1) {
        if (std::optional<std::string> text =
                DragToGrid({row, col, grd_SelPar->FixedRows(), grd_SelPar->FixedCols()}, names))
            grd_SelPar->SetTextMatrix(row, col, *text);
        return;
    }
    std::vector<std::string> list = ColumnNames();
    list.insert(list.end(), names.begin(), names.end());
    showNames(list, static_cast<int>(list.size()));
}

}  // namespace tembrel
