#include "printing/ui/PageOutput.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <array>

#include "graph/PageSurface.h"
#include "graph/ui/DisplayListPainter.h"
#include "graph/ui/PictureExport.h"

namespace tembrel {
namespace {

constexpr double TwipsPerPoint = 20;

// A printer reaches this close to the edge, twips, in each margin of the page as it lies.
QMarginsF MinimumMarginsTwips(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    QPageLayout points = layout;
    points.setUnits(QPageLayout::Point);
    return points.minimumMargins() * TwipsPerPoint;
}

bool MarginsTooNarrow(const QPrinter& printer, const PageSetup& setup) {
    const QMarginsF least = MinimumMarginsTwips(printer);
    // Within a twip the printer's own rounding of its margins decides nothing.
    return setup.marginLeft + 1 < least.left() || setup.marginTop + 1 < least.top() ||
           setup.marginRight + 1 < least.right() || setup.marginBottom + 1 < least.bottom();
}

}  // namespace

QPageSize PrinterPaper(int position) {
    // The paper list's order; each the paper of the list's size, by Qt's name for it.
    static const std::array<QPageSize::PageSizeId, 13> papers = {
        QPageSize::Letter,
        QPageSize::Legal,
        QPageSize::ExecutiveStandard,  // 7.25 x 10.5 in; Qt's "Executive" is 7.5 x 10
        QPageSize::Tabloid,
        QPageSize::Ledger,
        QPageSize::Statement,
        QPageSize::FanFoldGermanLegal,  // 8.5 x 13 in; Qt's "Folio" is 210 x 330 mm
        QPageSize::A3,
        QPageSize::A4,
        QPageSize::A5,
        QPageSize::B4,     // 250 x 353 mm; Qt's "JIS B4" is 257 x 364
        QPageSize::JisB5,  // 182 x 257 mm; Qt's "B5" is the ISO 176 x 250
        QPageSize::Quarto,
    };
    if (position < 1 || position > static_cast<int>(papers.size())) return QPageSize(QPageSize::A4);
    return QPageSize(papers[static_cast<std::size_t>(position - 1)]);
}

PrintResult PrintSheetPage(QPrinter& printer, const PageSurface& page) {
    printer.setFullPage(true);
    const QPageLayout::Orientation orientation =
        page.setup.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!printer.setPageLayout(QPageLayout(PrinterPaper(page.setup.paper), orientation, QMarginsF()))) {
        printer.setPageSize(PrinterPaper(page.setup.paper));
        printer.setPageOrientation(orientation);
    }
    PrintResult result;
    result.narrowMargins = MarginsTooNarrow(printer, page.setup);
    QPainter painter;
    if (!painter.begin(&printer)) {
        result.error = "the printer cannot be opened";
        return result;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPage(painter, page, FrameFor(printer));
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        result.error = "the print job could not be finished";
    return result;
}

bool PageFileBytes(const PageSurface& page, PageFormat format, std::string& bytes) {
    QByteArray drawn;
    QBuffer buffer(&drawn);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = format == PageFormat::Svg ? WritePageSvg(page, buffer) : WritePagePdf(page, buffer);
    buffer.close();
    bytes.assign(drawn.constData(), static_cast<std::size_t>(drawn.size()));
    return ok;
}

}  // namespace tembrel
