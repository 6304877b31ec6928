#pragma once
// A written page file looked at as a reader would: the PDF's page size as pdfinfo tells it, the
// PDF rasterised by pdftoppm, the SVG drawn by Qt's SVG renderer.
#include <QImage>
#include <QSize>
#include <string>

#include "TempFolder.h"

namespace tembrel::testing {

// pdfinfo's "Page size:" value, e.g. "595.28 x 841.89 pts (A4)"; empty when pdfinfo fails.
std::string PdfPageSize(const std::string& pdf);

// The first page as pdftoppm rasterises it at dpi (written into folder); a null image when it
// fails.
QImage PdfAsImage(const std::string& pdf, TempFolder& folder, int dpi);

// The SVG drawn over an image of size on white; a null image when it cannot be read.
QImage SvgAsImage(const std::string& svg, QSize size);

}  // namespace tembrel::testing
