#pragma once
// The fonts that draw and measure the program's texts. "ARIAL" is drawn with Liberation Sans,
// which has the same metrics. Fonts are drawn without hinting, so a text has the same extent,
// relative to its size, on the screen, in an image, an SVG or a PDF file and on paper.
#include <QFont>
#include <QString>
#include <string_view>

#include "graph/DisplayList.h"

namespace tembrel {

QString QtFontFamily(std::string_view name);
// The font at pointSize on the device it is used on.
QFont ToQFont(const FontSpec& font, double pointSize);

}  // namespace tembrel
