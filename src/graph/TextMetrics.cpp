#include "graph/TextMetrics.h"

namespace tembrel {

double FixedTextMetrics::TextHeight(const FontSpec& font) const { return 23.0 * font.size; }

double FixedTextMetrics::TextWidth(const FontSpec& font, std::string_view text) const {
    return 10.0 * font.size * static_cast<double>(text.size());
}

}  // namespace tembrel
