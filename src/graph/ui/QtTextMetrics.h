#pragma once
// Text extents in twips from the fonts that draw the texts: the height of a line (ascent,
// descent and leading) and the advance width.
#include <QFontMetricsF>
#include <QImage>
#include <optional>

#include "graph/TextMetrics.h"

namespace tembrel {

class QtTextMetrics final : public TextMetrics {
public:
    QtTextMetrics();
    double TextHeight(const FontSpec& font) const override;
    double TextWidth(const FontSpec& font, std::string_view text) const override;

private:
    const QFontMetricsF& MetricsOf(const FontSpec& font) const;

    // A device of 1440 dots an inch: its pixels are twips.
    QImage twipDevice_;
    mutable FontSpec lastFont_;
    mutable std::optional<QFontMetricsF> lastMetrics_;
};

}  // namespace tembrel
