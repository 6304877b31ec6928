#include "graph/ui/frmInfo.h"

#include <QGuiApplication>
#include <algorithm>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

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
    if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().topLeft());
}

frmInfo::~frmInfo() {
    if (loadedWindow() == this) loadedWindow() = nullptr;
}

void frmInfo::Show(const InfoContents& contents) {
    setWindowTitle(ToQt(contents.Caption));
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
