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
    source_ = nullptr;
    update();
}

void DisplayListView::showSource(std::function<const DisplayList*()> source) {
    source_ = std::move(source);
    list_ = nullptr;
    page_ = nullptr;
    cachedFor_ = {};
    update();
}

DisplayListView::Rendered DisplayListView::wanted() {
    const DisplayList* list = source_ ? source_() : nullptr;
    return {list, list ? list->revision() : 0, size(), devicePixelRatioF()};
}

bool DisplayListView::stale() { return source_ && !(wanted() == cachedFor_); }

const QImage& DisplayListView::cached() {
    const Rendered now = wanted();
    if (now == cachedFor_ && !cache_.isNull()) return cache_;
    cache_ = QImage((QSizeF(now.size) * now.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    cache_.setDevicePixelRatio(now.ratio);
    QPainter painter(&cache_);
    painter.fillRect(QRect(QPoint(), now.size), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    if (now.list) PaintDisplayList(painter, *now.list, FrameFor(*this, zoom_ / 100));
    cachedFor_ = now;
    return cache_;
}

QImage DisplayListView::currentImage() { return source_ ? cached() : QImage(); }

void DisplayListView::showPage(const PageSurface* page) {
    page_ = page;
    list_ = nullptr;
    source_ = nullptr;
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
    if (source_) {
        const QImage& image = cached();
        QPainter painter(this);
        painter.setClipRegion(event->region());
        painter.drawImage(QPoint(), image);
        return;
    }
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
