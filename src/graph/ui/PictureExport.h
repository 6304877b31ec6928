#pragma once
// A graph's picture or the shown page on paper-like devices: an image (PNG), an SVG or PDF file,
// a printer. A picture covers its extent in twips from its top-left corner; a page covers its
// paper, with the drawing in the printable area inside the margins.
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include "graph/DisplayList.h"
#include "graph/PageSurface.h"

class QIODevice;
class QPainter;
class QPrinter;

namespace tembrel {

struct ReplayFrame;

// The page in the frame of its paper: white paper, the border, header and footer, the drawing.
void PaintPage(QPainter& painter, const PageSurface& page, const ReplayFrame& paperFrame);

QImage RenderPicture(const DisplayList& list, QSizeF extentTwips, double dpi, QColor background = Qt::white);
bool SavePicturePng(const DisplayList& list, QSizeF extentTwips, double dpi, const QString& path);
bool SavePictureSvg(const DisplayList& list, QSizeF extentTwips, const QString& path);
bool SavePicturePdf(const DisplayList& list, QSizeF extentTwips, const QString& path);

QImage RenderPage(const PageSurface& page, double dpi);
bool SavePageSvg(const PageSurface& page, const QString& path);
bool SavePagePdf(const PageSurface& page, const QString& path);
// The same into an open device (a buffer that a caller writes out whole).
bool WritePageSvg(const PageSurface& page, QIODevice& device);
bool WritePagePdf(const PageSurface& page, QIODevice& device);
// Sets the printer's paper and orientation from the page and prints it.
bool PrintPage(QPrinter& printer, const PageSurface& page);

}  // namespace tembrel
