#pragma once
// The picture of one graph window: what the device "SCREEN" draws into for that graph. It keeps
// the window's drawing state between calls, as a window of the windowing toolkit does, and the
// window's size, which the scale helpers read. The graph window sets the size and shows the list.
#include <cstddef>
#include <span>
#include <string_view>

#include "graph/DisplayList.h"
#include "graph/SurfaceState.h"

namespace tembrel {

// Twips, as the window reports them.
struct WindowGeometry {
    float width = 5000;  // outer size
    float height = 5000;
    float scaleWidth = 5000;  // inner drawing area
    float scaleHeight = 5000;
    float twipsPerPixelX = 15;  // 1440 / the window's logical DPI
    float twipsPerPixelY = 15;
};

// The window's fill-style numbers: 0 solid, 1 transparent, 2 horizontal, 3 vertical, 4 upward
// diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross. A window fills nothing by any other.
FillPattern WindowFillPattern(int style);

class GraphPicture {
public:
    GraphPicture();

    // fillStyle in the window's numbering, drawWidth in pixels of the window.
    SurfaceState state;
    WindowGeometry geometry;
    // The length of the list when the redraw dispatch last finished a full redraw; selection
    // redraws draw over the picture until they have doubled it.
    std::size_t fullRedrawLength = 0;

    const DisplayList& list() const { return list_; }
    // Erases the picture; the current position goes back to the top-left corner.
    void Clear();

    // A line in the given colour; the current position moves to its end.
    void Line(float x1, float y1, float x2, float y2, Colour colour);
    // Outlined in the foreground colour and filled by the fill style, or, when not outlined,
    // filled solid in the foreground colour.
    void Box(float x1, float y1, float x2, float y2, bool outlined);
    void Circle(float x, float y, float radius);
    // A closed slice counter-clockwise from one angle to the other (degrees).
    void Pie(float x, float y, float radius, float startDegrees, float endDegrees);
    // One pixel in the drawing colour.
    void Point(float x, float y);
    // The open arc of the circle counter-clockwise from start to end.
    void Arc(float x, float y, float radius, float startDegrees, float endDegrees);
    void Polygon(std::span<const PolyPoint> points);
    // Text with its top-left corner at (x, y), where the current position stays.
    void Text(float x, float y, std::string_view text);

private:
    DrawState Snapshot();
    DisplayList list_;
};

}  // namespace tembrel
