#include "graph/ui/QtFonts.h"

#include "platform/ui/QtText.h"

namespace tembrel {

QString QtFontFamily(std::string_view name) {
    QString family = ToQt(name).trimmed();
    if (family.compare(QLatin1String("ARIAL"), Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Sans");
    return family;
}

QFont ToQFont(const FontSpec& font, double pointSize) {
    QFont qfont(QtFontFamily(font.name));
    qfont.setPointSizeF(pointSize);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

}  // namespace tembrel
