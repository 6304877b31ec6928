#include "graph/GraphPicture.h"

namespace tembrel {

FillPattern WindowFillPattern(int style) {
    static constexpr FillPattern patterns[] = {
        FillPattern::Solid,          FillPattern::Transparent,      FillPattern::Horizontal, FillPattern::Vertical,
        FillPattern::UpwardDiagonal, FillPattern::DownwardDiagonal, FillPattern::Cross,      FillPattern::DiagonalCross,
    };
    return style >= 0 && style < 8 ? patterns[style] : FillPattern::Transparent;
}

GraphPicture::GraphPicture() { state.fillStyle = 1; }

void GraphPicture::Clear() {
    list_.Clear();
    state.currentX = 0;
    state.currentY = 0;
}

DrawState GraphPicture::Snapshot() {
    // The display list is in twips; a window's line width is in its pixels.
    return state.Snapshot(WindowFillPattern(state.fillStyle), state.drawWidth * geometry.twipsPerPixelX, list_);
}

void GraphPicture::Line(float x1, float y1, float x2, float y2, Colour colour) {
    DrawState s = Snapshot();
    s.foreColor = colour;
    list_.SetState(s);
    list_.AddLine(x1, y1, x2, y2);
    state.currentX = x2;
    state.currentY = y2;
}

void GraphPicture::Box(float x1, float y1, float x2, float y2, bool outlined) {
    DrawState s = Snapshot();
    if (!outlined) {
        s.fill = FillPattern::Solid;
        s.fillColor = s.foreColor;
    }
    list_.SetState(s);
    list_.AddBox(x1, y1, x2, y2);
}

void GraphPicture::Circle(float x, float y, float radius) {
    list_.SetState(Snapshot());
    list_.AddCircle(x, y, radius);
}

void GraphPicture::Pie(float x, float y, float radius, float startDegrees, float endDegrees) {
    list_.SetState(Snapshot());
    list_.AddPie(x - radius, y - radius, x + radius, y + radius, startDegrees, PieSweep(startDegrees, endDegrees));
}

void GraphPicture::Point(float x, float y) {
    list_.SetState(Snapshot());
    list_.AddPoint(x, y);
}

void GraphPicture::Arc(float x, float y, float radius, float startDegrees, float endDegrees) {
    list_.SetState(Snapshot());
    list_.AddArc(x - radius, y - radius, x + radius, y + radius, startDegrees, PieSweep(startDegrees, endDegrees));
}

void GraphPicture::Polygon(std::span<const PolyPoint> points) {
    list_.SetState(Snapshot());
    list_.AddPolygon(points);
}

void GraphPicture::Text(float x, float y, std::string_view text) {
    state.currentX = x;
    state.currentY = y;
    list_.SetState(Snapshot());
    list_.AddText(x, y, text);
}

}  // namespace tembrel
