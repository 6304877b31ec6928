#include "graph/ui/DisplayListView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "graph/DisplayList.h"
#include "graph/PageSurface.h"
#include "graph/ui/DisplayListPainter.h"
#include "graph/ui/PictureExport.h"

namespace tembrel {
namespace {
// Grey around the page, and the page's distance from the view's edges, in pixels.
constexpr int kPageInset = 10;
}  // namespace

DisplayListView::DisplayListView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void DisplayListView::showList(const DisplayList* list) {
    list_ = list;
    page_ = nullptr;
    update();
}

void DisplayListView::showPage(const PageSurface* page) {
    page_ = page;
    list_ = nullptr;
    updateGeometry();
    update();
}

void DisplayListView::setZoom(double percent) {
    if (!(percent > 0)) return;
    zoom_ = percent;
    updateGeometry();
    update();
}

QSize DisplayListView::sizeHint() const {
    if (!page_) return QWidget::sizeHint();
    ReplayFrame frame = FrameFor(*this, zoom_ / 100);
    return QSize(static_cast<int>(std::ceil(page_->PageWidth() * frame.pixelsPerTwipX)) + 2 * kPageInset,
                 static_cast<int>(std::ceil(page_->PageHeight() * frame.pixelsPerTwipY)) + 2 * kPageInset);
}

void DisplayListView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::Antialiasing);
    if (page_) {
        painter.fillRect(rect(), palette().dark());
        PaintPage(painter, *page_, FrameFor(*this, zoom_ / 100, QPointF(kPageInset, kPageInset)));
        return;
    }
    painter.fillRect(rect(), palette().window());
    if (list_) PaintDisplayList(painter, *list_, FrameFor(*this, zoom_ / 100));
}

}  // namespace tembrel
