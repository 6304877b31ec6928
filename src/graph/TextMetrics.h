#pragma once
// How large a text is in a font, in twips. The program installs one that measures with the fonts
// that draw the text; the core and its tests use a fixed, deterministic one.
#include <string_view>

#include "graph/DisplayList.h"
#include "platform/Installable.h"

namespace tembrel {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The height of a line of text in the font.
    virtual double TextHeight(const FontSpec& font) const = 0;
    // The advance width of the text (Windows-1252) in the font.
    virtual double TextWidth(const FontSpec& font, std::string_view text) const = 0;
};

// Every character is half an em wide and a line is 1.15 em high (an em of a font of s points
// is 20 s twips): a 10-point font gives lines of 230 twips and 100 twips a character.
class FixedTextMetrics final : public TextMetrics {
public:
    double TextHeight(const FontSpec& font) const override;
    double TextWidth(const FontSpec& font, std::string_view text) const override;
};

using TextMetricsSlot = Installable<TextMetrics, FixedTextMetrics>;
// The installed metrics, or the fixed ones.
inline const TextMetrics& Metrics() { return TextMetricsSlot::Get(); }

}  // namespace tembrel
