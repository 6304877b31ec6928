/*
 * Keeps one rendered image of the page and places it in the scrolled viewport. Painting fetches
 * the image through PageImage, which compares the state it was rendered from with the present one
 * before drawing again. Painting, scrolling and the mouse reports all take the paper's place from
 * paperOrigin, which depends on zoom, viewport size and scroll bars. Whatever changes the page,
 * zoom or room therefore refits the scroll bars before positions are used again.
 */
#include "printing/ui/SheetView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "graph/PageSurface.h"
#include "graph/ui/DisplayListPainter.h"
#include "graph/ui/PictureExport.h"

namespace tembrel {
namespace {

// The paper's distance from the edges of the scrolled area, pixels.
constexpr int PaperInset = 10;

}  // namespace

SheetView::SheetView(QWidget* parent) : QAbstractScrollArea(parent) {
    // Qt does not erase the viewport before a paint, so paintEvent has to cover the whole exposed
    // region itself, with ground and image.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held down.
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

QColor SheetView::Ground() { return QColor(0, 128, 128); }

void SheetView::showPage(const PageSurface* page) {
    page_ = page;
    updateScrollBars();
    viewport()->update();
}

void SheetView::setZoom(double percent) {
    // Written as a negation so that NaN, which fails every comparison, is turned away too.
    if (!(percent > 0) || percent == zoom_) return;
    // The point at the centre of the view stays there.
    const QPointF centre(viewport()->width() / 2.0, viewport()->height() / 2.0);
    // Has to be read before zoom_ changes: afterwards the same pixel stands for another place on
    // the page.
    const QPointF twips = PrintableTwipsAt(centre);
    zoom_ = percent;
    updateScrollBars();
    const QPointF moved = ViewportPointOf(twips) - centre;
    // The ranges were refitted first, or the new value would be cut to the old range. If the
    // anchored point now lies 150 pixels right of the centre, the bar moves on by 150 and brings
    // it back. Near the paper's edge the bar stops at its limit and the point stays off centre.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + static_cast<int>(std::lround(moved.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(std::lround(moved.y())));
    viewport()->update();
}

// At 96 DPI and 100 per cent, the 1440 twips of an inch make 96 pixels, so a twip is 1/15 pixel;
// at 50 per cent it is 1/30.
double SheetView::pixelsPerTwipX() const { return viewport()->logicalDpiX() / kTwipsPerInch * zoom_ / 100; }
double SheetView::pixelsPerTwipY() const { return viewport()->logicalDpiY() / kTwipsPerInch * zoom_ / 100; }

QSizeF SheetView::paperSize() const {
    if (!page_) return {};
    return {page_->PageWidth() * pixelsPerTwipX(), page_->PageHeight() * pixelsPerTwipY()};
}

QPointF SheetView::paperOrigin() const {
    // A paper smaller than the view stands in its middle; a larger one scrolls.
    const QSizeF paper = paperSize();
    // Each axis decides for itself. In a room of 1000, a length of 800 needs 820 and starts at
    // 100; a length of 1200 does not fit and starts at 10 less the scrolled distance.
    const auto along = [](double room, double length, int scrolled) {
        return length + 2 * PaperInset <= room ? (room - length) / 2 : PaperInset - scrolled;
    };
    return {along(viewport()->width(), paper.width(), horizontalScrollBar()->value()),
            along(viewport()->height(), paper.height(), verticalScrollBar()->value())};
}

QPointF SheetView::ViewportPointOf(QPointF printableTwips) const {
    if (!page_) return {};
    const QPointF origin = paperOrigin();
    // The margins lead from the paper's corner to that of the printable area. PrintableTwipsAt
    // takes them off again, so the two must change together to stay inverse.
    return {origin.x() + (printableTwips.x() + page_->setup.marginLeft) * pixelsPerTwipX(),
            origin.y() + (printableTwips.y() + page_->setup.marginTop) * pixelsPerTwipY()};
}

QPointF SheetView::PrintableTwipsAt(QPointF viewportPoint) const {
    if (!page_) return {};
    const QPointF origin = paperOrigin();
    return {(viewportPoint.x() - origin.x()) / pixelsPerTwipX() - page_->setup.marginLeft,
            (viewportPoint.y() - origin.y()) / pixelsPerTwipY() - page_->setup.marginTop};
}

void SheetView::updateScrollBars() {
    const QSizeF paper = paperSize();
    const auto fit = [](QScrollBar* bar, double length, int room) {
        // A length of 1200.3 becomes 1201 plus 20, or 1221; in a room of 1000 the range is 0 to
        // 221. Content that fits gets the range 0 to 0.
        const int content = static_cast<int>(std::ceil(length)) + 2 * PaperInset;
        bar->setRange(0, std::max(0, content - room));
        bar->setPageStep(std::max(1, room));
    };
    fit(horizontalScrollBar(), paper.width(), viewport()->width());
    fit(verticalScrollBar(), paper.height(), viewport()->height());
}

// The state PageImage and CheckPage compare. A further property that alters the picture has to be
// added here and to Rendered, or an outdated image would count as current.
SheetView::Rendered SheetView::wanted() const {
    if (!page_) return {};
    const PageSetup& s = page_->setup;
    return {page_->shown().list.revision(),
            s.paper,
            s.orientation,
            s.marginLeft,
            s.marginTop,
            s.marginRight,
            s.marginBottom,
            page_->shown().border,
            page_->backColor,
            zoom_,
            viewport()->devicePixelRatioF()};
}

const QImage& SheetView::PageImage() {
    const Rendered now = wanted();
    if (!page_) {
        // The empty state is recorded as well, so CheckPage asks for no repaint while there is
        // still no page.
        image_ = QImage();
        renderedFor_ = now;
        return image_;
    }
    if (now == renderedFor_ && !image_.isNull()) return image_;
    const QSizeF paper = paperSize();
    // Counted in device pixels: a width of 800.5 at a ratio of 1.5 gives 1200.75, rounded up to
    // 1201. At least 1, because an image without pixels is null.
    const QSize pixels(std::max(1, static_cast<int>(std::ceil(paper.width() * now.ratio))),
                       std::max(1, static_cast<int>(std::ceil(paper.height() * now.ratio))));
    // A page drawn anew at the same size reuses the pixels already there: fresh memory costs
    // its first touch, several milliseconds for a page.
    if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
    // Set before the painter opens, which takes its scale from the image; the drawing below can
    // then use logical pixels.
    image_.setDevicePixelRatio(now.ratio);
    image_.fill(Ground());
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, *page_, ReplayFrame{pixelsPerTwipX(), pixelsPerTwipY(), {}});
    painter.end();
    renderedFor_ = now;
    ++renders_;
    return image_;
}

// Only compares and schedules; the rendering itself waits for the next paint, which calls
// PageImage.
void SheetView::CheckPage() {
    if (!(wanted() == renderedFor_)) {
        updateScrollBars();
        viewport()->update();
    }
}

void SheetView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    const QImage& image = PageImage();
    // The rectangle taken out below is a pixel smaller on each side, since a fractional origin can
    // leave the paper's edge pixels partly covered and they need ground beneath them.
    QRegion ground = event->region();
    QPointF origin;
    if (!image.isNull()) {
        origin = paperOrigin();
        // Pixels the paper covers whole get no ground first.
        ground -= QRectF(origin, image.deviceIndependentSize()).toAlignedRect().adjusted(1, 1, -1, -1);
    }
    for (const QRect& r : ground) painter.fillRect(r, Ground());
    if (!image.isNull()) painter.drawImage(origin, image);
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Only the room changed, not the paper's size, so the kept image stays valid.
    updateScrollBars();
}

void SheetView::scrollContentsBy(int dx, int dy) {
    // Beside the paper there is only ground, which scrolling leaves as it is: only the part of the
    // view that the paper covers before or after moves.
    const QRectF after(paperOrigin(), paperSize());
    const QRect paper = after.toAlignedRect() | after.translated(-dx, -dy).toAlignedRect();
    viewport()->scroll(dx, dy, paper.adjusted(-1, -1, 1, 1) & viewport()->rect());
}

void SheetView::mouseMoveEvent(QMouseEvent* event) { emit MouseMoved(PrintableTwipsAt(event->position())); }

void SheetView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked(PrintableTwipsAt(event->position()));
    else if (event->button() == Qt::RightButton) emit OptionsWanted();
}

}  // namespace tembrel
