#pragma once
// Replays a display list through QPainter, on any device: a widget, an image, an SVG or PDF
// generator, a printer. Twips become device pixels through the device's logical DPI (15 twips a
// pixel at 96 dpi); fonts keep their point size relative to the drawing; hatch lines lie
// 120 twips apart on every device; a text's top-left corner is its position.
#include <QPointF>
#include <string_view>

#include "graph/DisplayList.h"

class QFont;
class QPainter;
class QPaintDevice;

namespace tembrel {

// Where a display list lands: device pixels per twip and the device position of twip (0, 0).
struct ReplayFrame {
    double pixelsPerTwipX = 96.0 / 1440.0;
    double pixelsPerTwipY = 96.0 / 1440.0;
    QPointF origin;
};

inline constexpr double kTwipsPerInch = 1440.0;
// The distance between the lines of a hatch fill (8 pixels at 96 dpi).
inline constexpr double kHatchSpacingTwips = 120.0;

// The frame of a device at its logical DPI, magnified by zoom, with twip (0, 0) at the device
// point origin.
ReplayFrame FrameFor(const QPaintDevice& device, double zoom = 1.0, QPointF origin = {});

void PaintDisplayList(QPainter& painter, const DisplayList& list, const ReplayFrame& frame);

// For a file that names its fonts (SVG): font names the font the drawing asked for first and the
// substitute it is drawn with as the fallback ("ARIAL, 'Liberation Sans'"), measuring the same.
void NameAskedFontFirst(QFont& font, std::string_view asked);

}  // namespace tembrel
