#include "graph/ui/QtFonts.h"

#include "platform/ui/FontNames.h"
#include "platform/ui/QtText.h"

namespace tembrel {

QString QtFontFamily(std::string_view name) {
    InstallFontSubstitutes();
    // The lookup is blind to case, so "ARIAL" from an old settings file finds Liberation Sans.
    return QFont::substitute(ToQt(name).trimmed());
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
