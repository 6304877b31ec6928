#include "records/ui/frmInputScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ui/frmCalculator.h"
#include "database/DatabaseState.h"
#include "database/ui/ParameterGroupGrids.h"
#include "platform/UserInterface.h"
#include "platform/ui/EditClipboard.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "records/EntryCells.h"
#include "records/EntryScreen.h"
#include "records/EntryScreenCommands.h"
#include "window/ShellLink.h"
#include "window/ui/WindowListMenu.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

QPointer<frmInputScreen>& loadedScreen() {
    static QPointer<frmInputScreen> screen;
    return screen;
}

struct MenuItem {
    int index;
    const char* caption;
    QKeySequence shortcut = {};
};

constexpr const char* UnitKeys[] = {"", "mgpl", "mmolpl", "meqpl"};

}  // namespace

class frmInputScreen::View final : public EntryScreenView {
public:
    explicit View(frmInputScreen& window) : window_(window) {}
    void Refresh() override {
        window_.showState();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window_.parentWidget())) {
            sub->show();
            window_.area_.setActiveSubWindow(sub);
        }
    }
    void CellChanged(int g, int r) override { window_.showCell(g, r); }
    void UnitChanged() override { window_.showUnit(); }
    void CloseScreen() override {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window_.parentWidget())) sub->close();
        else window_.close();
    }

private:
    frmInputScreen& window_;
};

frmInputScreen& frmInputScreen::Open(QMdiArea& area) {
    if (frmInputScreen* screen = Loaded()) return *screen;
    auto* screen = new frmInputScreen(area);
    QMdiSubWindow* sub = area.addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    GetFormPosition("inp", *screen);
    loadedScreen() = screen;
    return *screen;
}

frmInputScreen* frmInputScreen::Loaded() { return loadedScreen().data(); }

frmInputScreen::frmInputScreen(QMdiArea& area) : area_(area), plugs_(ChildCommands()) {
    setObjectName("frmInputScreen");
    setAttribute(Qt::WA_DeleteOnClose);
    ResetEntryScreen();
    editor_ = new QLineEdit(this);
    editor_->setObjectName("Text1");
    editor_->setFrame(false);
    cellEditor_ = new GridCellEditor(editor_, this);
    buildTabs();
    buildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs_, 1);
    auto* row = new QHBoxLayout();
    for (QPushButton* b : buttons_) row->addWidget(b);
    row->addStretch(1);
    layout->addLayout(row);
    buildMenus();
    plugCommands();
    Refresh_Labels();
    previousView_ = EntryScreenViewSlot::Install(std::make_unique<View>(*this));
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        activated(sub != nullptr && sub->widget() == this);
    });
    showState();
}

frmInputScreen::~frmInputScreen() {
    EntryScreenViewSlot::Install(std::move(previousView_));
}

void frmInputScreen::buildTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSTab1");
    grids_ = new ParameterGroupGrids(this);

    auto* measured = new QWidget(tabs_);
    auto* measuredLayout = new QVBoxLayout(measured);
    representative_ = new QCheckBox("Sample is representative for this site", measured);
    representative_->setObjectName("CB_OnePerSite");
    measuredLayout->addWidget(representative_);
    auto* gridLayout = new QGridLayout();
    for (int g = 0; g <= 5; ++g) gridLayout->addWidget(grids_->Grid(g), g / 3, g % 3);
    measuredLayout->addLayout(gridLayout, 1);
    measuredLayout->addWidget(new QLabel("Comment", measured));
    comment_ = new QPlainTextEdit(measured);
    comment_->setObjectName("TB_Comment");
    comment_->setFixedHeight(TwipsToPixelsY(600, comment_));
    measuredLayout->addWidget(comment_);
    tabs_->addTab(measured, "Measured values");

    auto* modeled = new QWidget(tabs_);
    auto* modeledLayout = new QHBoxLayout(modeled);
    for (int g = 6; g <= 8; ++g) modeledLayout->addWidget(grids_->Grid(g));
    tabs_->addTab(modeled, "Modeled values");

    calc_ = new FlexGrid(tabs_);
    calc_->setObjectName("grd_calc");
    calc_->SetRows(CalculatedRows);
    calc_->SetCols(CalculatedCols);
    calc_->SetFixedRows(0);
    calc_->SetFixedCols(1);
    SetGridDefaults(*calc_);
    calc_->setFont(QFont("Arial", 8));
    calc_->installEventFilter(this);
    tabs_->addTab(calc_, "Calculated values");

    for (int g = 0; g < EntryGridCount; ++g) {
        FlexGrid* grid = grids_->Grid(g);
        cellEditor_->Attach(grid, [g](int row, int col) { return col == 1 && row >= 1 && row <= EntryRows(g); });
        connect(grid, &FlexGrid::GotFocus, this, [this, grid] { lastGrid_ = grid; });
        connect(grid, &FlexGrid::KeyDown, this, [this, g, grid](int keyCode, int) {
            // The Delete key empties the cell at once; the change is saved like a typed one.
            if (keyCode == vbkey::Delete && grid->Col() == 1 && grid->Row() >= 1 && grid->Row() <= EntryRows(g))
                SetEntryCell(g, grid->Row(), "");
        });
    }
    cellEditor_->SetCommit([this](FlexGrid& grid, int row, int, const std::string& text) { commitCell(grid, row, text); });
    connect(editor_, &QLineEdit::textEdited, this, [] { SetEntryChanged(); });
    connect(comment_, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_) SetEntryComment(FromQt(comment_->toPlainText()));
    });
    connect(representative_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showing_) SetEntryRepresentative(on);
    });
}

void frmInputScreen::buildButtons() {
    const char* captions[] = {"<<", "<", ">", ">>", "&Save", "&Close"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("cmd%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { runButton(i); });
        buttons_[static_cast<std::size_t>(i)] = b;
    }
}

void frmInputScreen::buildMenus() {
    auto addMenu = [this](const char* caption, const char* name, const char* command,
                          std::initializer_list<MenuItem> items) {
        auto* menu = new QMenu(caption, this);
        menu->setObjectName(name);
        for (const MenuItem& item : items) {
            if (std::string_view(item.caption) == "-") {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(item.caption);
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(action);
            const std::string cmd = command;
            const int index = item.index;
            connect(action, &QAction::triggered, this, [this, cmd, index] { ChildCommands().Run(cmd, index); });
            action->setData(index);
        }
        menus_.append(menu);
        return menu;
    };
    using K = QKeySequence;
    QMenu* record = addMenu("&Record", "mnu_Record", "Record",
                            {{1, "&New", K(Qt::CTRL | Qt::Key_N)},
                             {2, "&Duplicate", K(Qt::CTRL | Qt::Key_D)},
                             {3, "&Save", K(Qt::CTRL | Qt::Key_S)},
                             {4, "De&lete"},
                             {5, "-"},
                             {6, "Next", K(Qt::Key_F9)},
                             {7, "Previous", K(Qt::Key_F8)},
                             {8, "-"},
                             {9, "&Print"},
                             {10, "-"},
                             {11, "&Quit"}});
    for (QAction* a : record->actions())
        if (a->data().toInt() == 9) print_ = a;
    addMenu("&Edit", "mnu_Edit", "Edit",
            {{0, "Cu&t", K(Qt::CTRL | Qt::Key_X)}, {1, "&Copy", K(Qt::CTRL | Qt::Key_C)}, {2, "&Paste", K(Qt::CTRL | Qt::Key_V)}});
    QMenu* units = addMenu("&Unit", "mnu_unit", "Unit",
                           {{1, "m&g/l", K(Qt::CTRL | Qt::Key_G)},
                            {2, "&mmol/l", K(Qt::CTRL | Qt::Key_M)},
                            {3, "m&eq/l", K(Qt::CTRL | Qt::Key_E)},
                            {4, "mol/l"},
                            {5, "&ppm"}});
    for (QAction* a : units->actions()) {
        a->setCheckable(true);
        unitItems_[static_cast<std::size_t>(a->data().toInt())] = a;
    }
    auto* calculate = new QMenu("&Calculate", this);
    calculate->setObjectName("mnu_Calc");
    QMenu* missing = calculate->addMenu("&Find missing");
    missing->setObjectName("mnu_missing");
    findMissing_ = missing->menuAction();
    const char* ions[] = {"Na", "Ca", "Mg", "Cl", "SO4", "HCO3"};
    for (int i = 1; i <= 6; ++i)
        connect(missing->addAction(ions[i - 1]), &QAction::triggered, this, [i] { mnu_missing_Click(i); });
    tds_ = calculate->addAction("TDS");
    connect(tds_, &QAction::triggered, this, [this] { ChildCommands().Run("Calculate", 2); });
    QAction* calculator = calculate->addAction("&Calculator");
    calculator->setShortcut(K(Qt::CTRL | Qt::Key_T));
    calculator->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(calculator);
    connect(calculator, &QAction::triggered, this, [this] { ChildCommands().Run("Calculate", 3); });
    menus_.append(calculate);

    auto* window = new QMenu("&Window", this);
    window->setObjectName("mnu_Arrange");
    const char* arrange[] = {"Tile &Horizontal", "Tile &Vertical", "&Cascade", "&Arrange Icons"};
    for (int i = 1; i <= 4; ++i)
        connect(window->addAction(arrange[i - 1]), &QAction::triggered, this,
                [i] { MainShell().RunMenuCommand(MenuArray::Arrange, i); });
    auto* list = new WindowListMenu(*window, area_);
    connect(window, &QMenu::aboutToShow, list, &WindowListMenu::Refresh);
    menus_.append(window);

    auto* help = new QMenu("&Help", this);
    help->setObjectName("mnu_Help");
    const char* helpItems[] = {"&Contents", "&Using Help", "-", "&About"};
    for (int i = 1; i <= 4; ++i) {
        if (i == 3) {
            help->addSeparator();
            continue;
        }
        connect(help->addAction(helpItems[i - 1]), &QAction::triggered, this,
                [i] { MainShell().RunMenuCommand(MenuArray::Help, i); });
    }
    menus_.append(help);
}

void frmInputScreen::plugCommands() {
    plugs_.Plug("Record", {1, 2, 3, 4, 6, 7, 11, 20, 21}, [](int index) { mnu_Record_Click(index); });
    if (PrintAvailable()) plugs_.Plug("Record", {9}, [](int index) { mnu_Record_Click(index); });
    plugs_.Plug("Edit", {0, 1, 2}, [this](int index) { editCommand(index); });
    plugs_.Plug("Unit", {1, 2, 3, 4, 5}, [](int u) { mnu_unit_Click(u); });
    if (TdsAvailable()) plugs_.Plug("Calculate", {2}, [](int) { CalculateTDS(); });
    plugs_.Plug("Calculate", {3}, [](int) { ShowCalculator(); });
    print_->setEnabled(PrintAvailable());
    findMissing_->setEnabled(FindMissingAvailable());
    tds_->setEnabled(TdsAvailable());
}

void frmInputScreen::Refresh_Labels() {
    grids_->Refresh_Labels(EntryScreenData().Unit);
    showUnit();
}

FlexGrid* frmInputScreen::Grid(int g) const { return grids_->Grid(g); }

void frmInputScreen::showState() {
    const EntryScreenState& s = EntryScreenData();
    showing_ = true;
    if (cellEditor_->Editing()) editor_->hide();
    for (int g = 0; g < EntryGridCount; ++g) {
        FlexGrid& grid = *Grid(g);
        grid.SetRedraw(false);
        for (int r = 1; r < grid.Rows(); ++r) grid.SetTextMatrix(r, 1, EntryCellText(g, r));
        grid.SetRedraw(true);
    }
    comment_->setPlainText(ToQt(s.Comment));
    representative_->setChecked(s.Representative);
    setWindowTitle(ToQt(s.Caption));
    showCalculated();
    showing_ = false;
}

void frmInputScreen::showCell(int g, int r) { Grid(g)->SetTextMatrix(r, 1, EntryCellText(g, r)); }

void frmInputScreen::showUnit() {
    const int unit = EntryScreenData().Unit;
    for (int u = 1; u <= 5; ++u) unitItems_[static_cast<std::size_t>(u)]->setChecked(u == unit);
    grids_->ShowUnit(unit);
    if (unit >= 1 && unit <= 3)
        for (int u = 1; u <= 3; ++u) MainShell().SetToolbarButtonValue(UnitKeys[u], u == unit ? 1 : 0);
}

void frmInputScreen::showCalculated() {
    const CellTable& table = EntryScreenData().Calculated;
    calc_->SetRedraw(false);
    calc_->SetRows(std::max(CalculatedRows, table.Rows()));
    for (int r = 0; r < calc_->Rows(); ++r)
        for (int c = 0; c < calc_->Cols(); ++c)
            calc_->SetTextMatrix(r, c, r < table.Rows() && c < table.Cols() ? std::string(table.Get(r, c)) : std::string());
    calc_->SetRedraw(true);
}

void frmInputScreen::commitCell(FlexGrid& grid, int row, const std::string& text) {
    const int g = grids_->GroupOf(&grid);
    if (g < 0 || text == grid.TextMatrix(row, 1)) return;
    SetEntryCell(g, row, FormatCellEntry(g, row, text));
}

void frmInputScreen::runButton(int index) {
    cellEditor_->CommitEdit();
    constexpr int commands[] = {record_command::First, record_command::Previous, record_command::Next,
                                record_command::Last, record_command::Save, record_command::Quit};
    if (index >= 4) {
        ChildCommands().Run("Record", commands[index]);
        return;
    }
    FlexGrid* focus = lastGrid_;
    const int row = focus ? focus->Row() : 0;
    for (int g = 0; g < EntryGridCount; ++g) Grid(g)->setUpdatesEnabled(false);
    calc_->setUpdatesEnabled(false);
    ChildCommands().Run("Record", commands[index]);
    for (int g = 0; g < EntryGridCount; ++g) Grid(g)->setUpdatesEnabled(true);
    calc_->setUpdatesEnabled(true);
    if (focus && Loaded() == this) {
        focus->setFocus();
        if (row >= focus->FixedRows() && row < focus->Rows()) focus->SetRow(row);
    }
}

void frmInputScreen::editCommand(int index) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !isAncestorOf(focus)) focus = lastGrid_;
    if (auto* grid = qobject_cast<FlexGrid*>(focus)) {
        const int g = grids_->GroupOf(grid);
        const int row = grid->Row();
        const bool editable = g >= 0 && grid->Col() == 1 && row >= 1 && row <= EntryRows(g);
        if (index == clipCut || index == clipCopy) {
            QApplication::clipboard()->setText(ToQt(grid->Text()));
            MainShell().SetToolbarButtonEnabled("paste", true);
        }
        if (index == clipCut) {
            if (editable) SetEntryCell(g, row, "");
            else if (grid == calc_) grid->SetText("");
        } else if (index == clipPaste && editable) {
            SetEntryCell(g, row, FormatCellEntry(g, row, FromQt(QApplication::clipboard()->text())));
        }
    } else if (focus == editor_ || focus == comment_) {
        EditClipboard(index, *focus);
        if (index != clipPaste) MainShell().SetToolbarButtonEnabled("paste", true);
    }
    SetEntryChanged();
}

void frmInputScreen::activated(bool active) {
    if (!active) {
        EntryScreenDeactivated();
        return;
    }
    docType_ = EntryScreenDocType;
    EntryScreenActivated();
    showUnit();
}

bool frmInputScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == calc_) {
        const int width = static_cast<int>(PixelsToTwipsX(calc_->width(), calc_));
        calc_->SetColWidth(0, 2000);
        for (int c = 1; c <= 6; ++c) calc_->SetColWidth(c, std::max(0, (width - 2000) / 5));
    }
    return QWidget::eventFilter(watched, event);
}

void frmInputScreen::closeEvent(QCloseEvent* event) {
    SaveFormPosition("Inp", *this);
    EntryScreenClosed();
    event->accept();
}

}  // namespace tembrel
