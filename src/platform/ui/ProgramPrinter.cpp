#include "platform/ui/ProgramPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <memory>

#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

QFont printerFont() { return QFont("Courier New", 10); }

// The text's place on the page: the printable area, whose top-left corner is the painter's origin.
QRectF printableArea(QPrinter& printer) {
    printer.setFullPage(false);
    return printer.pageRect(QPrinter::DevicePixel);
}

}  // namespace

QPrinter& ProgramPrinter() {
    static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

bool RunPrinterDialog(QWidget* parent, int) {
    QPrintDialog dialog(&ProgramPrinter(), parent);
    dialog.setWindowTitle("Print");
    return dialog.exec() == QDialog::Accepted;
}

TextPageFit QtTextPrinter::Fit() {
    QPrinter& printer = ProgramPrinter();
    const QRectF area = printableArea(printer);
    const QFontMetricsF metrics(printerFont(), &printer);
    const double line = metrics.lineSpacing();
    const double character = metrics.horizontalAdvance(QChar('M'));
    if (line <= 0 || character <= 0) return {};
    return {std::max(1, static_cast<int>(std::floor(area.height() / line))),
            std::max(1, static_cast<int>(std::floor(area.width() / character)))};
}

std::string QtTextPrinter::Print(const std::vector<TextPage>& pages) {
    QPrinter& printer = ProgramPrinter();
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) return "the printer cannot be opened";
    const QFont font(printerFont(), &printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return "the printer took no further page";
        }
        double baseline = metrics.ascent();
        for (const std::string& line : pages[p]) {
            painter.drawText(QPointF(0, baseline), ToQt(line));
            baseline += metrics.lineSpacing();
        }
    }
    return painter.end() ? std::string() : std::string("the print job could not be finished");
}

}  // namespace tembrel
