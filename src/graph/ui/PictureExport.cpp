#include "graph/ui/PictureExport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>
#include <functional>

#include "graph/ui/DisplayListPainter.h"
#include "graph/ui/QtTextMetrics.h"
#include "platform/ui/VbColor.h"

namespace tembrel {
namespace {

// Draws something in a frame whose twip (0, 0) is the device's top-left corner.
using Painting = std::function<void(QPainter&, const ReplayFrame&)>;

// An SVG's unit is the twip, so its size in millimetres is exact.
constexpr double kSvgDpi = kTwipsPerInch;
constexpr double kPdfDpi = 1200;
constexpr double kTwipsPerPoint = 20;

ReplayFrame FrameAt(double dpi) { return ReplayFrame{dpi / kTwipsPerInch, dpi / kTwipsPerInch, {}}; }

QSize PixelsOf(QSizeF twips, double dpi) {
    return QSize(static_cast<int>(std::lround(twips.width() * dpi / kTwipsPerInch)),
                 static_cast<int>(std::lround(twips.height() * dpi / kTwipsPerInch)));
}

QImage Render(QSizeF extent, double dpi, QColor background, const Painting& paint) {
    QImage image(PixelsOf(extent, dpi), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, FrameAt(dpi));
    return image;
}

bool WriteSvg(QSizeF extent, const std::function<void(QSvgGenerator&)>& target, const Painting& paint) {
    QSvgGenerator svg;
    target(svg);
    svg.setResolution(static_cast<int>(kSvgDpi));
    QSize pixels = PixelsOf(extent, kSvgDpi);
    svg.setSize(pixels);
    svg.setViewBox(QRect(QPoint(0, 0), pixels));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, FrameAt(kSvgDpi));
    return painter.end();
}

bool WritePdf(QSizeF extent, QPdfWriter& pdf, const Painting& paint) {
    pdf.setResolution(static_cast<int>(kPdfDpi));
    QPageSize size(extent / kTwipsPerPoint, QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)))) return false;
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, FrameAt(kPdfDpi));
    return painter.end();
}

Painting PictureOf(const DisplayList& list) {
    return [&list](QPainter& painter, const ReplayFrame& frame) { PaintDisplayList(painter, list, frame); };
}

Painting PageOf(const PageSurface& page) {
    return [&page](QPainter& painter, const ReplayFrame& frame) { PaintPage(painter, page, frame); };
}

QSizeF PaperOf(const PageSurface& page) { return QSizeF(page.PageWidth(), page.PageHeight()); }

std::function<void(QSvgGenerator&)> SvgFile(const QString& path) {
    return [&path](QSvgGenerator& svg) { svg.setFileName(path); };
}

std::function<void(QSvgGenerator&)> SvgDevice(QIODevice& device) {
    return [&device](QSvgGenerator& svg) { svg.setOutputDevice(&device); };
}

bool WritePdfFile(QSizeF extent, const QString& path, const Painting& paint) {
    QPdfWriter pdf(path);
    return WritePdf(extent, pdf, paint);
}

}  // namespace

void PaintPage(QPainter& painter, const PageSurface& page, const ReplayFrame& paperFrame) {
    QRectF paper(paperFrame.origin,
                 QSizeF(page.PageWidth() * paperFrame.pixelsPerTwipX, page.PageHeight() * paperFrame.pixelsPerTwipY));
    painter.fillRect(paper, FromVbColor(static_cast<std::uint32_t>(page.backColor)));
    ReplayFrame printable = paperFrame;
    printable.origin +=
        QPointF(page.setup.marginLeft * paperFrame.pixelsPerTwipX, page.setup.marginTop * paperFrame.pixelsPerTwipY);
    PaintDisplayList(painter, page.shown().list, printable);
    // The border last: a picture that reaches the margin (the template's logo does) would hide it.
    PaintDisplayList(painter, PageFrameDrawing(page, QtTextMetrics()), paperFrame);
}

QImage RenderPicture(const DisplayList& list, QSizeF extentTwips, double dpi, QColor background) {
    return Render(extentTwips, dpi, background, PictureOf(list));
}

bool SavePicturePng(const DisplayList& list, QSizeF extentTwips, double dpi, const QString& path) {
    return RenderPicture(list, extentTwips, dpi).save(path, "PNG");
}

bool SavePictureSvg(const DisplayList& list, QSizeF extentTwips, const QString& path) {
    return WriteSvg(extentTwips, SvgFile(path), PictureOf(list));
}

bool SavePicturePdf(const DisplayList& list, QSizeF extentTwips, const QString& path) {
    return WritePdfFile(extentTwips, path, PictureOf(list));
}

QImage RenderPage(const PageSurface& page, double dpi) { return Render(PaperOf(page), dpi, Qt::white, PageOf(page)); }

bool SavePageSvg(const PageSurface& page, const QString& path) {
    return WriteSvg(PaperOf(page), SvgFile(path), PageOf(page));
}

bool SavePagePdf(const PageSurface& page, const QString& path) {
    return WritePdfFile(PaperOf(page), path, PageOf(page));
}

bool WritePageSvg(const PageSurface& page, QIODevice& device) {
    return WriteSvg(PaperOf(page), SvgDevice(device), PageOf(page));
}

bool WritePagePdf(const PageSurface& page, QIODevice& device) {
    QPdfWriter pdf(&device);
    return WritePdf(PaperOf(page), pdf, PageOf(page));
}

bool PrintPage(QPrinter& printer, const PageSurface& page) {
    PaperSize paper = page.ListedPaper();
    QPageSize size(QSizeF(paper.width, paper.height) / kTwipsPerPoint, QPageSize::Point, QString(),
                   QPageSize::FuzzyMatch);
    printer.setFullPage(true);
    printer.setPageSize(size);
    printer.setPageOrientation(page.setup.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, page, FrameFor(printer));
    return painter.end();
}

}  // namespace tembrel
