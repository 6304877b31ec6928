/*
 * Shows the composed page in one window of an MDI area and turns user actions into commands.
 * Buttons and menus run numbered commands through ChildCommands(), and plugCommands() registers
 * the handlers, most of which pass the request to PreviewSheet(). The sheet view reports mouse
 * moves and clicks back here, where they become position texts or a selection on the sheet. A
 * timer asks the view to look for a newly composed page, so a page composed elsewhere appears
 * without a call to this window. Closing the window ends the sheet as well.
 */
#include "printing/ui/frmPreview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "database/ProgramMode.h"
#include "graph/DrawingContext.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "printing/PreviewPosition.h"
#include "printing/ui/PreviewSheetLink.h"
#include "printing/ui/SheetOutputCommands.h"
#include "printing/ui/SheetView.h"
#include "window/ui/ChildHostLink.h"
#include "window/ui/ChildMenus.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowListMenu.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

// The pointer turns null by itself when the window is deleted, so callers see either a living
// window or none.
QPointer<frmPreview>& loadedWindow() {
    static QPointer<frmPreview> window;
    return window;
}

// The menu and procedure names toolbar set 7 runs.
constexpr const char* FileCommand = "frmPreview.mnuFile";
constexpr const char* PageCommand = "frmPreview.mnuPage";
constexpr const char* WindowCommand = "frmPreview.mnuWindow";
constexpr const char* HelpCommand = "frmPreview.mnuHelp";

using Item = ChildMenuItem;
// The numbers are what the handlers in plugCommands() are registered under, and the Close and
// Print buttons run 8 and 6 directly, so renumbering an entry means changing all three places.
// Entries 4 and 7 are separators and have no handler.
constexpr Item FileItems[] = {{1, "Open Template Settings", ""},
                              {2, "Save  Template Settings", ""},
                              {3, "Export to SVG or PDF", ""},
                              {4, "-", ""},
                              {5, "Printer Setup", ""},
                              {6, "&Print", "Ctrl+P"},
                              {7, "-", ""},
                              {8, "Quit", ""}};
constexpr Item PageItems[] = {{1, "&Refresh", "F5"}, {2, "&Auto Position", ""}, {3, "&Options", ""}};
constexpr Item WindowItems[] = {
    {1, "Tile &Horizontal", ""}, {2, "Tile &Vertical", ""}, {3, "&Cascade", ""}, {4, "&Arrange Icons", ""}};
// The separator takes number 3, which is why the Help handler is registered for 1, 2 and 4.
constexpr Item HelpItems[] = {{1, "Contents", ""}, {2, "Using Help", ""}, {3, "-", ""}, {4, "About", ""}};

// One row of the zoom list: the text shown, and the percentage stored with it as item data and
// handed to the view.
struct ZoomEntry {
    const char* text;
    int percent;
};
constexpr ZoomEntry ZoomEntries[] = {{"400%", 400}, {"200%", 200}, {"150%", 150}, {"100%", 100},
                                     {"75%", 75},   {"50%", 50},   {"25%", 25},   {"10%", 10}};
// A 0-based index into ZoomEntries, so a row inserted above it shifts the opening zoom. It must
// not be 0: the filled box already stands on row 0, and choosing that row again would send no
// change signal to set the view's zoom.
constexpr int OpeningZoomEntry = 5;  // 50 %

// Below this the window keeps its size (twips).
constexpr double LeastWidth = 4000;
constexpr double LeastHeight = 1100;
// How often the shown window looks whether the page was composed anew.
constexpr int WatchMilliseconds = 40;

}  // namespace

// The window is recorded before it is shown, so Loaded() already finds it while the show events
// run.
frmPreview& frmPreview::Open(QMdiArea& area) {
    frmPreview* window = Loaded();
    if (!window) {
        window = new frmPreview(area);
        QMdiSubWindow* sub = area.addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        loadedWindow() = window;
        sub->showMaximized();
    }
    if (QMdiSubWindow* sub = window->subWindow()) {
        // A hidden window comes back maximised; one that is already showing keeps its size and is
        // only made active.
        if (sub->isHidden()) sub->showMaximized();
        area.setActiveSubWindow(sub);
    }
    return *window;
}

frmPreview* frmPreview::Loaded() { return loadedWindow().data(); }

// The test stops at the top-level window: only a hidden state between this widget and the main
// window counts, whereas isVisible() would also be false while the main window itself is hidden.
bool frmPreview::Shown() {
    const frmPreview* window = Loaded();
    return window && window->isVisibleTo(window->window());
}

// Closing the sub window passes the close on to this widget, so closeEvent() runs on either path
// and the sheet is ended.
void frmPreview::Unload() {
    frmPreview* window = Loaded();
    if (!window) return;
    if (QMdiSubWindow* sub = window->subWindow()) sub->close();
    else window->close();
}

frmPreview::frmPreview(QMdiArea& area) : area_(area), plugs_(ChildCommands()) {
    setObjectName("frmPreview");
    setWindowTitle("Preview");
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(TwipsToPixelsX(LeastWidth, this), TwipsToPixelsY(LeastHeight, this));
    buildControls();
    buildMenus();
    plugCommands();
    watch_ = new QTimer(this);
    // A hidden preview skips the check and does no work; the first tick after it is shown again
    // catches up.
    connect(watch_, &QTimer::timeout, this, [this] {
        if (isVisible()) view_->CheckPage();
    });
    watch_->start(WatchMilliseconds);
}

// Deletion follows the close with a delay, and Open() may have recorded a new window by then. The
// comparison keeps a late destructor from wiping out its successor.
frmPreview::~frmPreview() {
    if (loadedWindow() == this) loadedWindow() = nullptr;
}

// Null when the parent is not an MDI sub window; callers then act on the widget itself.
QMdiSubWindow* frmPreview::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void frmPreview::buildControls() {
    lblX_ = new QLabel("0.0", this);
    lblX_->setObjectName("lblX");
    lblY_ = new QLabel("0.0", this);
    lblY_->setObjectName("lblY");
    zoom_ = new QComboBox(this);
    zoom_->setObjectName("cbZoom");
    for (const ZoomEntry& entry : ZoomEntries) zoom_->addItem(entry.text, entry.percent);
    view_ = new SheetView(this);
    view_->setObjectName("prvSheet");
    view_->showPage(&Drawing().page);

    auto* top = new QHBoxLayout;
    for (QLabel* label : {lblX_, lblY_}) {
        label->setMinimumWidth(TwipsToPixelsX(1200, this));
        top->addWidget(label);
    }
    top->addWidget(zoom_);
    top->addStretch();

    // "Close", "Print" and "Options" stand in a row from the right.
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    const char* captions[] = {"Close", "Print", "Options"};
    // Counting down from 2 adds Options first and Close last, so Close ends up at the far right
    // while the object names keep their caption's index: cmd_0 is Close, cmd_2 is Options.
    for (int i = 2; i >= 0; --i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QString("cmd_%1").arg(i));
        bottom->addWidget(button);
        // Button 0 runs File command 8 (Quit) and button 1 File command 6 (Print). Button 2 has no
        // entry here and runs Page command 3, so the test on i also keeps the index within the
        // array.
        const int command[] = {8, 6};
        if (i < 2)
            connect(button, &QPushButton::clicked, this,
                    [this, c = command[i]] { ChildCommands().Run(FileCommand, c); });
        else connect(button, &QPushButton::clicked, this, [this] { ChildCommands().Run(PageCommand, 3); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);

    // Connected before the opening entry is chosen, so that this first choice already sets the
    // view's zoom.
    connect(zoom_, &QComboBox::currentIndexChanged, this,
            [this](int index) { view_->setZoom(zoom_->itemData(index).toDouble()); });
    zoom_->setCurrentIndex(OpeningZoomEntry);
    connect(view_, &SheetView::MouseMoved, this, &frmPreview::showPosition);
    connect(view_, &SheetView::Clicked, this, &frmPreview::clickPage);
    connect(view_, &SheetView::OptionsWanted, this, [] { PreviewSheet().ShowOptions(); });
}

void frmPreview::buildMenus() {
    menus_ << AddChildMenu(*this, *this, "&File", "mnuFile", FileCommand, FileItems);
    menus_ << AddChildMenu(*this, *this, "&Page", "mnuPage", PageCommand, PageItems);
    QMenu* windows = AddChildMenu(*this, *this, "&Window", "mnuWindow", WindowCommand, WindowItems);
    auto* list = new WindowListMenu(*windows, area_);
    // The window list is rebuilt each time the menu is about to open, so it shows the windows that
    // exist at that moment.
    connect(windows, &QMenu::aboutToShow, list, &WindowListMenu::Refresh);
    menus_ << windows;
    menus_ << AddChildMenu(*this, *this, "Help", "mnuHelp", HelpCommand, HelpItems);
}

void frmPreview::plugCommands() {
    // Handed to export and print as a callback instead of being called here, which leaves the
    // moment of composing to them.
    const auto composeForPaper = [] { PreviewSheet().ComposeForPaper(); };
    plugs_.Plug(FileCommand, {1}, [](int) { PreviewSheet().OpenConfig(); });
    plugs_.Plug(FileCommand, {2}, [](int) { PreviewSheet().SaveConfig(); });
    plugs_.Plug(FileCommand, {3}, [composeForPaper](int) { ExportSheet(composeForPaper); });
    plugs_.Plug(FileCommand, {5}, [](int) { PreviewSheet().PrinterSetup(); });
    plugs_.Plug(FileCommand, {6}, [composeForPaper](int) { PrintSheet(composeForPaper); });
    plugs_.Plug(FileCommand, {8}, [this](int) {
        if (QMdiSubWindow* sub = subWindow()) sub->close();
        else close();
    });
    plugs_.Plug(PageCommand, {1}, [](int) { PreviewSheet().RefreshSheet(); });
    plugs_.Plug(PageCommand, {2}, [](int) { PreviewSheet().AutoPosition(); });
    plugs_.Plug(PageCommand, {3}, [](int) { PreviewSheet().ShowOptions(); });
    plugs_.Plug(WindowCommand, {1, 2, 3, 4}, [](int n) { ChildHost().ArrangeWindows(n); });
    plugs_.Plug(HelpCommand, {1, 2, 4}, [this](int n) { Helpmenu(n, window()); });
    // Toolbar set 7's buttons of the print options window.
    plugs_.Plug("frmPrinterOptions.SaveConfig", {0}, [](int) { PreviewSheet().SaveConfig(); });
    plugs_.Plug("frmPrinterOptions.OpenConfig", {0}, [](int) { PreviewSheet().OpenConfig(); });
    plugs_.Plug("frmPrinterOptions.Show", {0}, [](int) { PreviewSheet().ShowOptions(); });
    plugs_.Plug("frmPrinterOptions.Exit_Printer", {2}, [](int) { PreviewSheet().PreviewClicked(); });
}

// The page is fetched anew at every move, so the texts follow the page as it was last composed.
void frmPreview::showPosition(QPointF printableTwips) {
    const PositionTexts texts = PreviewPositionTexts(Drawing().page, printableTwips.x(), printableTwips.y());
    lblX_->setText(ToQt(texts.x));
    lblY_->setText(ToQt(texts.y));
}

// The click must reach the sheet before the refresh, so that the new page is composed with the
// changed selection. The closing check shows it at once instead of at the next timer tick, up to
// 40 ms later.
void frmPreview::clickPage(QPointF printableTwips) {
    const SheetPoint point = SheetPointOf(Drawing().page, printableTwips.x(), printableTwips.y());
    PreviewSheet().Sheetclick(point.x, point.y);
    PreviewSheet().RefreshSheet();
    view_->CheckPage();
}

void frmPreview::closeEvent(QCloseEvent* event) {
    QMdiSubWindow* sub = subWindow();
    // Restored first, so that the position saved next is that of the normal window and not of the
    // maximised or minimised one.
    if (sub && (sub->isMaximized() || sub->isMinimized())) sub->showNormal();
    SaveFormPosition("preview", *this);
    // The print options window, seeing this mode, unloads for good instead of hiding.
    GraphMode() = "CLOSE PREVIEW";
    // Has to stand between the two mode changes: the mode is read while the sheet ends, and is
    // emptied afterwards so that a later close is not taken for this one.
    PreviewSheet().EndSheet();
    GraphMode() = "";
    // The object outlives this event for a while, so it is forgotten here; otherwise Open() could
    // bring back a window about to be deleted.
    if (loadedWindow() == this) loadedWindow() = nullptr;
    event->accept();
}

}  // namespace tembrel
