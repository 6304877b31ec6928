#include "graph/ui/frmGraphScrType.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>
#include <initializer_list>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "chemistry/ui/frmParamList.h"
#include "database/ProgramMode.h"
#include "graph/DrawingContext.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphInfo.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindowEvents.h"
#include "graph/GraphWindows.h"
#include "graph/PrintOptionsLink.h"
#include "graph/ui/frmAssignSymbol.h"
#include "graph/ui/frmCurveForm.h"
#include "graph/ui/frmGridScrType.h"
#include "graph/ui/frmInfo.h"
#include "graph/ui/frmSymbolGroups.h"
#include "platform/ui/QtText.h"
#include "window/ShellLink.h"
#include "window/ui/ChildHostLink.h"
#include "window/ui/WindowListMenu.h"

namespace tembrel {
namespace {

constexpr float OpeningSize = 5000;  // twips, both sides
constexpr float SmallestSide = 500;
// How often a shown window looks whether its picture was drawn anew.
constexpr int WatchMilliseconds = 40;

struct ItemSpec {
    int index;
    const char* caption;  // "-" a separator
    const char* shortcut = "";
};

struct MenuSpec {
    const char* caption;
    std::initializer_list<ItemSpec> items;
};

const MenuSpec Menus[] = {
    {"&File",
     {{1, "&Display Graph Data"},
      {2, "-"},
      {3, "Save &Configuration"},
      {4, "&Open Configuration"},
      {5, "-"},
      {6, "&Print", "Ctrl+P"},
      {7, "P&rinter Setup"},
      {8, "-"},
      {9, "&Quit"}}},
    {"&Graph", {{1, "&New"}, {2, "&Close"}, {3, "Close &All Graph Windows"}, {4, "-"}, {5, "Parameters", "F4"}}},
    {"&Edit",
     {{1, "&Copy Graph", "Ctrl+C"}, {2, "&Axes", "Ctrl+X"}, {3, "&Symbol or Line", "Ctrl+S"}, {4, "&Function"}}},
    {"&Identify", {{1, "None"}, {2, "Selected Graph"}, {3, "Linked"}, {4, "-"}, {5, "Info"}}},
    {"&Windows", {{1, "Tile &Horizontal"}, {2, "Tile &Vertical"}, {3, "&Cascade"}, {4, "&Arrange Icons"}}},
    {"&Help", {{1, "&Contents"}, {2, "&Using Help"}, {3, "-"}, {4, "&About"}}},
};

const char* const GalleryCaptions[] = {"Durov", "Geothermometer", "Histogram",  "Langelier-Ludwig", "Map",
                                       "Pie",   "Piper",          "Radial",     "Scatter",          "Schoeller",
                                       "Stiff", "Ternary",        "Time Series"};

QString plain(const QString& caption) { return QString(caption).remove('&'); }

float twipsPerPixelX(const QWidget& w) { return 1440.0f / static_cast<float>(w.logicalDpiX()); }
float twipsPerPixelY(const QWidget& w) { return 1440.0f / static_cast<float>(w.logicalDpiY()); }

}  // namespace

frmGraphScrType::frmGraphScrType(QMdiArea& area) {
    setObjectName("frmGraphScrType");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    sub_ = area.addSubWindow(this);
    // Closing hides the window; it is kept for its slot.
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->hide();
    sub_->setMinimumSize(static_cast<int>(std::ceil(SmallestSide / twipsPerPixelX(*this))),
                         static_cast<int>(std::ceil(SmallestSide / twipsPerPixelY(*this))));
    sub_->resize(static_cast<int>(std::lround(OpeningSize / twipsPerPixelX(*this))),
                 static_cast<int>(std::lround(OpeningSize / twipsPerPixelY(*this))));
    showSource([this]() -> const DisplayList* {
        const GraphPicture* picture = id_ > 0 ? Drawing().pictures.Find(id_) : nullptr;
        return picture ? &picture->list() : nullptr;
    });
    connect(sub_, &QMdiSubWindow::windowStateChanged, this, &frmGraphScrType::stateChanged);
    ChildHost().WhenWindowsArranged(*this, [this] {
        if (sub_->isVisible()) GraphWindowArranged(id_, sub_->isMinimized());
    });
    // A dialog opened from the window (Lines, Axes, Printer Setup, a message) turns the toolbar
    // off while it is active; the focus coming back to the window brings its set back.
    if (QWidget* main = area.window()) main->installEventFilter(this);
    watch_ = new QTimer(this);
    connect(watch_, &QTimer::timeout, this, [this] {
        if (isVisible() && stale()) update();
    });
    watch_->start(WatchMilliseconds);
    buildMenus();
    plugCommands();
}

frmGraphScrType::~frmGraphScrType() = default;

void frmGraphScrType::SetGraphStateID(int id) {
    id_ = id;
    tag_ = id > 0 ? std::to_string(id) : std::string();
    plugOptionsCommand();
    update();
}

void frmGraphScrType::SetTag(const std::string& tag) {
    tag_ = tag;
    show();
    sub_->show();
}

WindowGeometry frmGraphScrType::Geometry() const {
    WindowGeometry g;
    g.twipsPerPixelX = twipsPerPixelX(*this);
    g.twipsPerPixelY = twipsPerPixelY(*this);
    g.width = static_cast<float>(sub_->width()) * g.twipsPerPixelX;
    g.height = static_cast<float>(sub_->height()) * g.twipsPerPixelY;
    g.scaleWidth = static_cast<float>(width()) * g.twipsPerPixelX;
    g.scaleHeight = static_cast<float>(height()) * g.twipsPerPixelY;
    return g;
}

QMenu* frmGraphScrType::addMenu(const QString& caption, QWidget* parent) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(plain(caption));
    connect(menu, &QMenu::aboutToShow, this, &frmGraphScrType::RefreshMenus);
    return menu;
}

void frmGraphScrType::buildMenus() {
    for (const MenuSpec& spec : Menus) {
        QMenu* menu = addMenu(spec.caption, this);
        const QString name = plain(spec.caption);
        for (const ItemSpec& item : spec.items) {
            QAction* action = nullptr;
            if (std::string_view(item.caption) == "-") {
                action = menu->addSeparator();
            } else if (name == "Graph" && item.index == 1) {
                QMenu* gallery = addMenu(item.caption, menu);
                gallery->setObjectName("New");
                for (int i = 1; i <= 13; ++i) {
                    QAction* entry = gallery->addAction(GalleryCaptions[i - 1]);
                    entry->setObjectName(QString("New_%1").arg(i));
                    connect(entry, &QAction::triggered, this, [this, i] { ChildCommands().Run("New", i); });
                }
                menu->addMenu(gallery);
                action = gallery->menuAction();
            } else {
                action = menu->addAction(item.caption);
                action->setShortcut(QKeySequence(item.shortcut));
                const std::string command = name.toStdString();
                const int index = item.index;
                connect(action, &QAction::triggered, this, [this, command, index] {
                    ChildCommands().Run(command, index);
                    RefreshMenus();
                });
            }
            action->setObjectName(QString("%1_%2").arg(name).arg(item.index));
        }
        if (name == "Identify" || name == "Graph")
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu() && action->objectName() != "Graph_2" &&
                    action->objectName() != "Graph_3")
                    action->setCheckable(true);
        menus_ << menu;
    }
    new WindowListMenu(*Menu("Windows"), *sub_->mdiArea());
}

QMenu* frmGraphScrType::Menu(const QString& name) const {
    for (QMenu* menu : menus_) {
        if (menu->objectName() == name) return menu;
        for (QMenu* sub : menu->findChildren<QMenu*>())
            if (sub->objectName() == name) return sub;
    }
    return nullptr;
}

QAction* frmGraphScrType::Item(const QString& menu, int index) const {
    QMenu* m = Menu(menu);
    if (!m) return nullptr;
    const QString name = QString("%1_%2").arg(menu).arg(index);
    for (QAction* action : m->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

void frmGraphScrType::plugCommands() {
    MenuCommands& c = ChildCommands();
    c.Plug("File", 1, [this](int) { showGraphData(); });
    c.Plug("File", 3, [](int) { SaveGraphProc(); });
    c.Plug("File", 4, [](int) { OpenGraphProc(); });
    c.Plug("File", 6, [](int) { PrintWindows().ShowPrintOptions(); });
    // The modal dialogs give the toolbar back when they close, whether or not the window system
    // hands the activation back to the main window.
    c.Plug("File", 7, [this](int) {
        MainShell().RunMenuCommand(MenuArray::File, 9);
        gotFocus();
    });
    c.Plug("File", 9, [this](int) { CloseWindow(); });
    c.Plug("Graph", 2, [this](int) { CloseWindow(); });
    c.Plug("Graph", 3, [](int) { CloseGraphScreens(); });
    c.Plug("Graph", 5, [this](int) { toggleParameterList(); });
    c.Plug("Edit", 1, [this](int) { CopyGraph(); });
    c.Plug("Edit", 3, [this](int) {
        frmSymbolGroups::ShowModal();
        gotFocus();
    });
    c.Plug("Edit", 4, [this](int) {
        if (id_ > 0) frmCurveForm::ShowModal(id_);
        gotFocus();
    });
    for (int i : {1, 2, 3}) c.Plug("Identify", i, [this](int index) { setIdentifyMode(index); });
    c.Plug("Identify", 5, [](int) {
        if (!MainShell().ToggleInfoWindow()) frmInfo::Unload();
    });
    for (int i : {1, 2, 3, 4})
        c.Plug("Windows", i, [](int index) { MainShell().RunMenuCommand(MenuArray::Arrange, index); });
    for (int i : {1, 2, 4}) c.Plug("Help", i, [](int index) { MainShell().RunMenuCommand(MenuArray::Help, index); });
    for (int i = 1; i <= 13; ++i)
        c.Plug("New", i, [](int index) { MainShell().RunMenuCommand(MenuArray::Gallery, index); });
}

void frmGraphScrType::plugOptionsCommand() {
    const bool available = MainShell().GraphOptionsAvailable(id_);
    const bool plugged = !optionsPlug_.expired();
    if (available && !plugged)
        optionsPlug_ = ChildCommands().Plug("Edit", 2, [this](int) { MainShell().OpenGraphOptions(id_); });
    else if (!available && plugged) ChildCommands().Unplug("Edit", 2, optionsPlug_);
}

void frmGraphScrType::RefreshMenus() {
    plugOptionsCommand();
    const GraphTables& t = graphTables();
    const std::string type = id_ >= 1 && id_ <= t.SlotCount()
                                 ? UpperCase(TrimBlanks(t.GraphStates[static_cast<std::size_t>(id_)].DiagramType))
                                 : std::string();
    for (QMenu* menu : menus_) {
        QList<QAction*> actions = menu->actions();
        if (menu == Menu("Graph")) actions += Menu("New")->actions();
        for (QAction* action : actions) {
            if (action->isSeparator() || action->menu()) continue;
            const QString name = action->objectName().section('_', 0, 0);
            const int index = action->objectName().section('_', 1, 1).toInt();
            bool enabled = ChildCommands().Has(name.toStdString(), index);
            if (name == "File" && index == 7) enabled = enabled && MainShell().MenuItemEnabled(MenuArray::File, 9);
            if (name == "Edit" && index == 4) enabled = enabled && (type == "SCATTER" || type == "THERMOMETER1");
            if (name == "New") enabled = enabled && MainShell().MenuItemEnabled(MenuArray::Gallery, index);
            if (name == "Windows") enabled = enabled && MainShell().MenuItemEnabled(MenuArray::Arrange, index);
            if (name == "Help") enabled = enabled && MainShell().MenuItemEnabled(MenuArray::Help, index);
            action->setEnabled(enabled);
        }
    }
    const frmParamList* parameters = LoadedParamList();
    Item("Graph", 5)->setChecked(parameters && parameters->isVisible());
    for (int i : {1, 2, 3}) Item("Identify", i)->setChecked(graphWindows().IdentifyMode == i - 1);
    Item("Identify", 5)->setChecked(MainShell().InfoWindowShown());
}

void frmGraphScrType::setIdentifyMode(int index) { graphWindows().IdentifyMode = index - 1; }

void frmGraphScrType::toggleParameterList() {
    frmParamList* parameters = LoadedParamList();
    if (parameters && parameters->isVisible()) parameters->hide();
    else ShowfrmParamList(1);
}

void frmGraphScrType::CopyGraph() { QGuiApplication::clipboard()->setImage(currentImage()); }

void frmGraphScrType::CloseWindow() { sub_->close(); }

void frmGraphScrType::closeEvent(QCloseEvent* event) {
    event->accept();
    GraphWindowClosed(id_);
}

void frmGraphScrType::resizeEvent(QResizeEvent* event) {
    DisplayListView::resizeEvent(event);
    resized();
}

void frmGraphScrType::resized() {
    // A hidden or minimised window only keeps its size; its state change draws it.
    if (!sub_->isVisible() || sub_->isMinimized()) {
        SyncGraphWindowGeometry(id_);
        return;
    }
    if (size() == drawnSize_) return;
    drawnSize_ = size();
    GraphWindowResized(id_, false);
}

void frmGraphScrType::stateChanged(Qt::WindowStates before, Qt::WindowStates now) {
    const bool wasMinimised = before.testFlag(Qt::WindowMinimized);
    const bool minimised = now.testFlag(Qt::WindowMinimized);
    if (minimised && !wasMinimised) {
        GraphWindowResized(id_, true);
        drawnSize_ = QSize();
    }
    if (wasMinimised && !minimised) {
        drawnSize_ = size();
        GraphWindowResized(id_, false);
    }
    const bool active = now.testFlag(Qt::WindowActive);
    if (before.testFlag(Qt::WindowActive) && !active) GraphWindowLostFocus(id_);
    if (active && !before.testFlag(Qt::WindowActive)) RefreshMenus();
}

bool frmGraphScrType::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched == window()) gotFocus();
    return DisplayListView::eventFilter(watched, event);
}

void frmGraphScrType::focusInEvent(QFocusEvent* event) {
    gotFocus();
    DisplayListView::focusInEvent(event);
}

void frmGraphScrType::gotFocus() {
    const QMdiArea* area = sub_->mdiArea();
    if (area && sub_->isVisible() && area->activeSubWindow() == sub_)
        MainShell().SetCurrentToolbar(ToolbarSet::GraphWindow);
}

void frmGraphScrType::runEdit(int index) {
    plugOptionsCommand();
    ChildCommands().Run("Edit", index);
}

void frmGraphScrType::mousePressEvent(QMouseEvent* event) {
    if (id_ <= 0) return;
    const QPointF at = event->position();
    const bool modifier = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ||
                          cursor().shape() == Qt::CrossCursor;
    const MouseDown done = GraphWindowMouseDown(id_, event->button() == Qt::RightButton, modifier,
                                                static_cast<float>(at.x()) * twipsPerPixelX(*this),
                                                static_cast<float>(at.y()) * twipsPerPixelY(*this));
    if (QMdiArea* area = sub_->mdiArea()) area->setActiveSubWindow(sub_);
    setFocus();
    if (done.command == RightClick::OptionDialog) runEdit(2);
    else if (done.command == RightClick::SymbolsOrLines) runEdit(3);
    if (MainShell().InfoWindowShown()) showInfo(done.identified);
}

void frmGraphScrType::showInfo(const Identification& hit) {
    if (hit.line <= 0 && !hit.histogram) return;
    const GraphTables& t = graphTables();
    if (id_ < 1 || id_ > t.SlotCount()) return;
    const std::string type = UpperCase(TrimBlanks(t.GraphStates[static_cast<std::size_t>(id_)].DiagramType));
    const float innerHeight = static_cast<float>(height()) * twipsPerPixelY(*this);
    frmInfo::Open().Show(tembrel::showInfo(id_, hit.point, hit.record, type, hit.hits, hit.from, hit.to, innerHeight));
}

void frmGraphScrType::showGraphData() {
    if (id_ <= 0) return;
    if (QMdiArea* area = sub_->mdiArea()) frmGridScrType::Open(*area).ShowGraphData(id_);
}

void frmGraphScrType::mouseReleaseEvent(QMouseEvent*) {
    unsetCursor();
    GraphMode() = "";
}

void frmGraphScrType::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool modifier = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                          (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (id_ > 0 && modifier) setCursor(Qt::CrossCursor);
    DisplayListView::keyPressEvent(event);
}

void frmGraphScrType::keyReleaseEvent(QKeyEvent* event) {
    if (id_ > 0) unsetCursor();
    DisplayListView::keyReleaseEvent(event);
}

namespace {

// A graph window as the graph tables hold it. The window itself belongs to the area; when the
// slot's entry goes, the window goes too, after the event that is running.
class QtGraphWindow final : public GraphWindow {
public:
    explicit QtGraphWindow(QMdiArea& area) : window_(new frmGraphScrType(area)) {}
    ~QtGraphWindow() override {
        if (!window_) return;
        window_->SetGraphStateID(0);
        window_->SubWindow()->hide();
        window_->SubWindow()->deleteLater();
    }
    void SetCaption(const std::string& caption) override {
        if (!window_) return;
        window_->setWindowTitle(ToQt(caption));
        Show();
    }
    std::string Caption() const override { return window_ ? FromQt(window_->windowTitle()) : std::string(); }
    void Show() override {
        if (!window_) return;
        window_->show();
        window_->SubWindow()->show();
    }
    void Close() override {
        if (window_) window_->CloseWindow();
        else GraphWindowClosed(id_);
    }
    WindowGeometry Geometry() const override { return window_ ? window_->Geometry() : WindowGeometry{}; }
    bool Minimised() const override { return window_ && window_->SubWindow()->isMinimized(); }
    void SetTag(const std::string& tag) override {
        if (window_) window_->SetTag(tag);
    }
    std::string Tag() const override { return window_ ? window_->Tag() : std::string(); }
    void SetGraphStateID(int id) override {
        id_ = id;
        if (window_) window_->SetGraphStateID(id);
    }
    int GraphStateID() const override { return id_; }

private:
    QPointer<frmGraphScrType> window_;
    int id_ = 0;
};

// The graph windows of the program, and the main-menu commands of the graph dialogs that the main
// window has no knowledge of: Graphics > "Define Symbol or Line" and Selection > "Assign Symbol"
// (which the record list's button and popup run too), for as long as the graph windows are there.
class QtGraphWindows final : public GraphWindowFactory {
public:
    explicit QtGraphWindows(QMdiArea& area) : area_(&area), plugs_(MainShell().MainCommands()) {
        PlugMenuCommand(plugs_, MenuArray::Graphics, {3}, [](int) { frmSymbolGroups::ShowModal(); });
        PlugMenuCommand(plugs_, MenuArray::Selection, {10}, [](int) { frmAssignSymbol::Open(); });
    }
    std::unique_ptr<GraphWindow> NewGraphWindow() override {
        if (!area_) return std::make_unique<DetachedGraphWindow>();
        return std::make_unique<QtGraphWindow>(*area_);
    }
    std::string ActiveChildTag() const override {
        if (!area_ || !area_->activeSubWindow()) return {};
        const auto* window = qobject_cast<const frmGraphScrType*>(area_->activeSubWindow()->widget());
        return window ? window->Tag() : std::string();
    }

private:
    QPointer<QMdiArea> area_;
    CommandPlugs plugs_;
};

}  // namespace

std::unique_ptr<GraphWindowFactory> MakeQtGraphWindows(QMdiArea& area) {
    return std::make_unique<QtGraphWindows>(area);
}

}  // namespace tembrel
