#include "graph/ui/frmInfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "graph/GraphInfo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/Twips.h"
#include "window/ui/ChildHostLink.h"

namespace tembrel {
namespace {

QPointer<frmInfo>& loadedWindow() {
    static QPointer<frmInfo> window;
    return window;
}

constexpr double OpeningWidth = 2400;  // twips
constexpr double OpeningHeight = 1700;

// The top-left corner of the screen, but below the main window's menu bar where the window would
// cover it: the active graph window's menus stand there.
QPoint openingCorner(const QWidget* owner, const QSize& size) {
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    QPoint corner = screen ? screen->availableGeometry().topLeft() : QPoint();
    const auto* main = qobject_cast<const QMainWindow*>(owner);
    const QWidget* bar = main ? main->menuWidget() : nullptr;
    if (!bar || !bar->isVisible()) return corner;
    const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    if (menus.intersects(QRect(corner, size))) corner.setY(menus.bottom() + 1);
    return corner;
}

// The width the caption needs beside the title bar's icon and close button.
int captionWidth(const QWidget& window, const QString& caption) {
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 3 * button;
}

}  // namespace

frmInfo& frmInfo::Open() {
    if (!loadedWindow()) {
        loadedWindow() = new frmInfo(ProgramMainWindow());
        // The graph toolbar's "show_info" turned the window off.
        QPointer<frmInfo> window = loadedWindow();
        ChildHost().WhenInfoWindowHidden(*window, [window] { window->close(); });
    }
    return *loadedWindow();
}

frmInfo* frmInfo::Loaded() { return loadedWindow().data(); }

void frmInfo::Unload() {
    if (frmInfo* window = Loaded()) window->close();
}

frmInfo::frmInfo(QWidget* owner) : QWidget(owner, TopmostWindowFlags(Qt::Tool)) {
    setObjectName("frmInfo");
    setWindowTitle("Info");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    grid_ = new FlexGrid(this);
    grid_->setObjectName("grdInfo");
    SetGridDefaults(*grid_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    resize(TwipsToPixelsX(OpeningWidth, this), TwipsToPixelsY(OpeningHeight, this));
    move(openingCorner(owner, frameSize()));
}

frmInfo::~frmInfo() {
    if (loadedWindow() == this) loadedWindow() = nullptr;
}

void frmInfo::Show(const InfoContents& contents) {
    setWindowTitle(ToQt(contents.Caption));
    if (const int needed = captionWidth(*this, windowTitle()); width() < needed) resize(needed, height());
    grid_->SetRedraw(false);
    grid_->SetFixedRows(0);
    grid_->SetFixedCols(0);
    grid_->Clear();
    grid_->SetRows(std::max(contents.Rows(), 2));
    grid_->SetCols(std::max(contents.Cols(), 2));
    grid_->SetFixedRows(1);
    for (const InfoCell& cell : contents.Cells) grid_->SetTextMatrix(cell.Row, cell.Col, cell.Text);
    SetGridDefaults(*grid_);
    grid_->SetRedraw(true);
    show();
    raise();
}

}  // namespace tembrel
