#include "shell/ui/frmMainMDI.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/UserInterface.h"
#include "platform/ui/Twips.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/EditClipboard.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/MainMenuBar.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/MdiChild.h"
#include "shell/ui/WindowTables.h"

namespace tembrel {

frmMainMDI::frmMainMDI(QWidget* parent) : QMainWindow(parent), plugs_(Shell().Commands) {
    setObjectName("frmMainMDI");
    setWindowTitle(ProductName);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName("mdiArea");
    mdi_->setBackground(Qt::white);
    setCentralWidget(mdi_);

    menus_ = new MainMenuBar(*this, *mdi_);
    toolbar_ = new MainToolbar([this]() -> const MenuCommands* {
        MdiChild* child = ActiveChild();
        return child ? &child->ChildCommands() : nullptr;
    });
    addToolBar(Qt::TopToolBarArea, toolbar_);
    connect(toolbar_, &MainToolbar::ButtonClick, this, &frmMainMDI::tlbMain_ButtonClick);
    buildStatusBar();

    PlugMenuCommand(plugs_, MenuArray::Arrange, {1, 2, 3, 4}, [this](int n) { ArrangeWindows(n); });
    PlugMenuCommand(plugs_, MenuArray::Help, {1, 2, 4}, [this](int n) { Helpmenu(n, this); });
    PlugMenuCommand(plugs_, MenuArray::File, {ExitFileItem}, [this](int) { close(); });

    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmMainMDI::childActivated);
    AddShellViewListener(this, [this] { RefreshCommandStates(); });
    // The record-list set is what a user sees while no database is open.
    tembrel::SetCurrentToolbar(ToolbarSet::RecordList);
    RefreshCommandStates();
    resize(1024, 720);
}

frmMainMDI::~frmMainMDI() {
    // The child windows are closed after this body, as the base class goes; their deactivation
    // must not reach the menus and toolbar that go with it.
    disconnect(mdi_, nullptr, this, nullptr);
    RemoveShellViewListener(this);
}

void frmMainMDI::buildStatusBar() {
    statusBar()->setObjectName("StatusBar");
    stage_ = new QLabel(this);
    stage_->setObjectName("stagePanel");
    stage_->setIndent(TwipsToPixelsX(60, this));
    statusBar()->addWidget(stage_, 1);

    // The gauge fills panel 2 but for a 30-twip margin all round; hidden, it keeps its place, so
    // it shows at once in the middle of a long operation, without waiting for a layout pass.
    gaugePanel_ = new QWidget(this);
    gaugePanel_->setObjectName("gaugePanel");
    gaugePanel_->setFixedWidth(TwipsToPixelsX(3000, this));
    auto* layout = new QHBoxLayout(gaugePanel_);
    int mx = TwipsToPixelsX(30, this);
    int my = TwipsToPixelsY(30, this);
    layout->setContentsMargins(mx, my, mx, my);
    gauge_ = new QProgressBar(gaugePanel_);
    gauge_->setObjectName("progressGauge");
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
    QSizePolicy policy = gauge_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    gauge_->setSizePolicy(policy);
    gauge_->setVisible(false);
    layout->addWidget(gauge_);
    statusBar()->addPermanentWidget(gaugePanel_);
}

QMenu* frmMainMDI::fileMenu() const { return menus_->Menu(MenuArray::File); }
QMenu* frmMainMDI::windowMenu() const { return menus_->Menu(MenuArray::Arrange); }
QMenu* frmMainMDI::helpMenu() const { return menus_->Menu(MenuArray::Help); }
QAction* frmMainMDI::exitAction() const { return menus_->Item(MenuArray::File, ExitFileItem); }
RecentFilesMenu* frmMainMDI::recentFiles() const { return menus_->RecentFiles(); }

int frmMainMDI::CurrentToolbar() const { return tembrel::CurrentToolbar(); }
void frmMainMDI::SetCurrentToolbar(int set) { tembrel::SetCurrentToolbar(set); }

MdiChild* frmMainMDI::ActiveChild() const { return AsMdiChild(mdi_->activeSubWindow()); }

void frmMainMDI::RefreshCommandStates() {
    menus_->ApplyStates();
    toolbar_->Sync();
}

void frmMainMDI::childActivated(QMdiSubWindow* subWindow) {
    MdiChild* child = AsMdiChild(subWindow);
    // A window that is none of the program's kinds, or none at all, shows the main menus and
    // leaves the toolbar as the last active window set it.
    menus_->ShowMenus(child ? child->ChildMenus() : QList<QMenu*>{});
    if (child) tembrel::SetCurrentToolbar(child->ChildToolbar());
    toolbar_->Sync();
}

void frmMainMDI::tlbMain_ButtonClick(const QString& key) {
    const std::string k = key.toStdString();
    const ToolbarButtonSpec* spec = FindToolbarButtonSpec(CurrentToolbar(), k);
    MdiChild* child = ActiveChild();
    if (spec && ToolbarButtonUsable(k, child ? &child->ChildCommands() : nullptr)) {
        const ToolbarAction& action = spec->Action;
        switch (action.kind) {
            case ToolbarAction::Kind::MainMenu: RunMenuCommand(action.array, action.index); break;
            case ToolbarAction::Kind::ChildCommand: child->ChildCommands().Run(action.command, action.index); break;
            case ToolbarAction::Kind::CloseChild: mdi_->activeSubWindow()->close(); break;
            case ToolbarAction::Kind::ToggleInfo:
                if (!ToggleInfoWindow()) emit InfoWindowHidden();
                break;
            case ToolbarAction::Kind::Clipboard:
                if (QWidget* control = mdi_->activeSubWindow()->widget()->focusWidget())
                    EditClipboard(action.index, *control);
                else
                    ui().Beep();
                break;
        }
        if (action.enablesPaste) SetToolbarButtonEnabled("paste", true);
    }
    // A click shows a checkable button pressed; the shell's state says whether it stays so.
    toolbar_->Sync();
}

void frmMainMDI::ArrangeWindows(int n) {
    // Graph windows skip their redraw on resize while the mode is "NEW" and are redrawn once after.
    Shell().GraphMode = "NEW";
    if (ArrangeChildWindows(*mdi_, n)) emit WindowsArranged();
    Shell().GraphMode = "";
}

}  // namespace tembrel
