#include "shell/ui/frmMainMDI.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

#include "chemistry/ui/frmElements.h"
#include "chemistry/ui/frmMinerals.h"
#include "database/ProgramMode.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphSlots.h"
#include "platform/UserInterface.h"
#include "platform/ui/EditClipboard.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/OptionWindows.h"
#include "shell/RecordListMenus.h"
#include "shell/ShellState.h"
#include "shell/Shutdown.h"
#include "shell/Startup.h"
#include "shell/Toolbar.h"
#include "shell/ui/ChildHostCommands.h"
#include "shell/ui/MainMenuBar.h"
#include "shell/ui/MainToolbar.h"
#include "shell/ui/MainWindowLinks.h"
#include "shell/ui/WindowTables.h"
#include "shell/ui/frmPreferences.h"
#include "shell/ui/frmStartup.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/MdiChild.h"

namespace tembrel {

frmMainMDI::frmMainMDI(QWidget* parent) : QMainWindow(parent), plugs_(Shell().Commands) {
    setObjectName("frmMainMDI");
    setWindowTitle(ProductName);
    InstallHelpKey();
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

    previousMainWindow_ = MainWindowSlot::Install(MakeMainWindowLink(*this));
    previousChildHost_ = ChildHostSlot::Install(MakeChildHostLink(*this));
    previousListMenus_ = ListMenuSlot::Install(MakeRecordListMenus());
    plugCommands();

    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmMainMDI::childActivated);
    AddShellViewListener(this, [this] { RefreshCommandStates(); });
    // The record-list set is what a user sees while no database is open; choosing it tells the
    // listener above, which shows the menus and the toolbar.
    tembrel::SetCurrentToolbar(ToolbarSet::RecordList);
    resize(1024, 720);
}

frmMainMDI::~frmMainMDI() {
    // The child windows are closed after this body, as the base class goes; their deactivation
    // must not reach the menus and toolbar that go with it.
    disconnect(mdi_, nullptr, this, nullptr);
    RemoveShellViewListener(this);
    MainWindowSlot::Install(std::move(previousMainWindow_));
    ChildHostSlot::Install(std::move(previousChildHost_));
    ListMenuSlot::Install(std::move(previousListMenus_));
}

void frmMainMDI::plugCommands() {
    using A = MenuArray;
    PlugMenuCommand(plugs_, A::Arrange, {1, 2, 3, 4}, [this](int n) { ArrangeWindows(n); });
    PlugMenuCommand(plugs_, A::Help, {1, 2, 4}, [this](int n) { Helpmenu(n, this); });
    PlugMenuCommand(plugs_, A::File, {1}, [](int) { FileNew(); });
    PlugMenuCommand(plugs_, A::File, {2}, [](int) { FileOpen(); });
    PlugMenuCommand(plugs_, A::File, {3}, [](int) { CloseDatabase(); });
    PlugMenuCommand(plugs_, A::File, {4}, [](int) { FileSaveAs(); });
    PlugMenuCommand(plugs_, A::File, {9}, [](int) { ui().PrinterDialog(0); });
    PlugMenuCommand(plugs_, A::File, {10}, [this](int) {
        if (GraphsClosedOnYes()) ShowPreferences(*mdi_);
    });
    PlugMenuCommand(plugs_, A::File, {11}, [](int) { FileCompress(); });
    PlugMenuCommand(plugs_, A::File, {13, 14, 15, 16},
                    [](int index) { OpenRecentFile(index - FirstRecentFileItem + 1); });
    PlugMenuCommand(plugs_, A::File, {ExitFileItem}, [](int) { Stopproc(); });
    PlugMenuCommand(plugs_, A::Records, {6}, [](int) { CopySelectedRecords(); });
    PlugMenuCommand(plugs_, A::Report, {13}, [this](int) { ShowPeriodicTable(*mdi_); });
    PlugMenuCommand(plugs_, A::Report, {14}, [this](int) { ShowMinerals(*mdi_); });
    PlugMenuCommand(plugs_, A::Graphics, {1}, [](int) { OpenGraphProc(); });
    PlugMenuCommand(plugs_, A::Graphics, {4}, [](int) { CloseGraphScreens(); });
    PlugGalleryItems();
}

void frmMainMDI::ShowTemplateEditor() {
    // The create dialog offers a new template only when an editor is there to make it.
    if (templateEditor_) templateEditor_();
}

void frmMainMDI::Form_Load(const std::string& commandLine) {
    commandLine_ = commandLine;
    loading_ = true;
    InitProgram();
    stage_->clear();
    loadIcon();
    loading_ = false;
    // The timer fired while a question of the start-up was still open: its event runs now.
    if (timerDue_) QTimer::singleShot(0, this, &frmMainMDI::splashTimerFired);
}

void frmMainMDI::splashTimerFired() {
    if (loading_) {
        timerDue_ = true;
        return;
    }
    timerDue_ = false;
    SplashTimerEvent(commandLine_);
}

// The icon file of the program folder; without one the window keeps the icon it has.
void frmMainMDI::loadIcon() {
    const QString path = PathToQt(Shell().Program.IconPath);
    if (!QFileInfo::exists(path)) return;
    QIcon icon(path);
    if (icon.pixmap(32, 32).isNull()) return;
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

void frmMainMDI::ShowSplash() {
    if (splash_) splash_->deleteLater();
    // A window of its own, owned by the main window.
    splash_ = new frmStartup(this);
    connect(splash_, &frmStartup::timer1_timer, this, &frmMainMDI::splashTimerFired);
    splash_->show();
}

void frmMainMDI::CloseSplash() {
    if (!splash_) return;
    splash_->Timer1->stop();
    splash_->close();
    splash_->deleteLater();
    splash_ = nullptr;
}

namespace {

// Leaves the program's event loop, when it runs (it does not while tests drive the window).
void quitProgram() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace

void frmMainMDI::EndProgram() {
    ending_ = true;
    CloseSplash();
    close();
    quitProgram();
}

void frmMainMDI::closeEvent(QCloseEvent* event) {
    if (!ending_ && !QueryUnload()) {
        event->ignore();
        return;
    }
    ending_ = true;
    event->accept();
    // Nothing else runs: no window asks anything more.
    quitProgram();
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
    // A window that is none of the program's kinds shows the main menus and leaves the toolbar as
    // the last active window set it; once no child window is left, the record-list set shows, as
    // when no database is open.
    menus_->ShowMenus(child ? child->ChildMenus() : QList<QMenu*>{});
    if (child) tembrel::SetCurrentToolbar(child->ChildToolbar());
    else if (mdi_->subWindowList().isEmpty() && tembrel::CurrentToolbar() != static_cast<int>(ToolbarSet::RecordList))
        tembrel::SetCurrentToolbar(ToolbarSet::RecordList);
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
            else ui().Beep();
            break;
        }
        if (action.enablesPaste) SetToolbarButtonEnabled("paste", true);
    }
    // A click shows a checkable button pressed; the shell's state says whether it stays so.
    toolbar_->Sync();
}

void frmMainMDI::ArrangeWindows(int n) {
    // Graph windows skip their redraw on resize while the mode is "NEW" and are redrawn once after.
    GraphModeScope mode("NEW");
    if (ArrangeChildWindows(*mdi_, n)) emit WindowsArranged();
}

}  // namespace tembrel
