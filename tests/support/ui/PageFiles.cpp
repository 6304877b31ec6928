#include "PageFiles.h"

#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QSvgRenderer>
#include <sstream>

namespace tembrel::testing {
namespace {

std::string run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput().toStdString();
}

}  // namespace

std::string PdfPageSize(const std::string& pdf) {
    std::istringstream lines(run("pdfinfo", {QString::fromStdString(pdf)}));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Page size:", 0) == 0) return line.substr(line.find_first_not_of(' ', 10));
    return {};
}

QImage PdfAsImage(const std::string& pdf, TempFolder& folder, int dpi) {
    const std::string stem = folder.file("rasterised");
    run("pdftoppm",
        {"-r", QString::number(dpi), "-png", "-singlefile", QString::fromStdString(pdf), QString::fromStdString(stem)});
    return QImage(QString::fromStdString(stem + ".png")).convertToFormat(QImage::Format_RGB32);
}

QImage SvgAsImage(const std::string& svg, QSize size) {
    QSvgRenderer renderer(QString::fromStdString(svg));
    if (!renderer.isValid()) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

}  // namespace tembrel::testing
