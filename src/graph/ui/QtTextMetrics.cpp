#include "graph/ui/QtTextMetrics.h"

#include <cmath>

#include "graph/ui/QtFonts.h"
#include "platform/ui/QtText.h"

namespace tembrel {

QtTextMetrics::QtTextMetrics() : twipDevice_(1, 1, QImage::Format_ARGB32_Premultiplied) {
    const int dotsPerMeter = static_cast<int>(std::lround(1440 / 0.0254));
    twipDevice_.setDotsPerMeterX(dotsPerMeter);
    twipDevice_.setDotsPerMeterY(dotsPerMeter);
}

const QFontMetricsF& QtTextMetrics::MetricsOf(const FontSpec& font) const {
    if (!lastMetrics_ || !(font == lastFont_)) {
        lastMetrics_.emplace(ToQFont(font, font.size), &twipDevice_);
        lastFont_ = font;
    }
    return *lastMetrics_;
}

double QtTextMetrics::TextHeight(const FontSpec& font) const {
    if (!(font.size > 0)) return 0;
    return MetricsOf(font).lineSpacing();
}

double QtTextMetrics::TextWidth(const FontSpec& font, std::string_view text) const {
    if (!(font.size > 0)) return 0;
    return MetricsOf(font).horizontalAdvance(ToQt(text));
}

}  // namespace tembrel
