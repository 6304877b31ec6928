#pragma once
// The extent an exported SVG or PDF file declares, in inches, to compare with a PNG's.
#include <QByteArray>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace tembrel::testing {

// The SVG's width or height attribute (written in mm); -1 when it has none.
inline double SvgExtentInches(const QByteArray& svg, const char* attribute) {
    QRegularExpression re(QString(" %1=\"([0-9.]+)mm\"").arg(attribute));
    auto match = re.match(QString::fromUtf8(svg));
    return match.hasMatch() ? match.captured(1).toDouble() / 25.4 : -1;
}

// The PDF's first media box; empty when it has none.
inline QSizeF PdfMediaBoxInches(const QByteArray& pdf) {
    QRegularExpression re("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    auto match = re.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) return {};
    return QSizeF(match.captured(1).toDouble() / 72, match.captured(2).toDouble() / 72);
}

}  // namespace tembrel::testing
