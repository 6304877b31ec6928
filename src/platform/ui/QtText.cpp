#include "platform/ui/QtText.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include "base/TextCodec.h"

namespace tembrel {

QString ToQt(std::string_view cp1252) {
    // Written in place: list windows turn tens of thousands of lines into texts at a time.
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char ch : cp1252) {
        const auto byte = static_cast<unsigned char>(ch);
        // Only 0x80 to 0x9F differ from the Unicode code points of the same number.
        *to++ = QChar(static_cast<char16_t>(byte >= 0x80 && byte <= 0x9F ? Cp1252ToUnicode(byte) : byte));
    }
    return out;
}

std::string FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (char32_t code : text.toUcs4()) {
        int byte = UnicodeToCp1252(code);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

QString ToQt(const ShownText& text) {
    QString out;
    for (const ShownText::Piece& piece : text.Pieces()) out += piece.path ? PathToQt(piece.bytes) : ToQt(piece.bytes);
    return out;
}

QString PathToQt(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace tembrel
