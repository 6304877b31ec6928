/*
 * Builds display lists for three glyph shapes and returns them, changing no graph. The order of
 * calls matters: each SetState governs the primitives added after it, so the filled shape comes
 * first and its lines lie over it. Positions are worked out from the centre of the box, with
 * upward directions negative in y. A pie without sectors and a radial without spokes give an empty
 * list.
 */
#include "diagrams/MapSymbolPreview.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "graph/GraphPicture.h"

namespace tembrel {

namespace {

constexpr double FirstAngle = 0.0001;  // radians
constexpr double NarrowestSector = 0.01;
constexpr int DottedLine = 2;

DrawState Filled(PreviewFill fill) {
    DrawState state;
    state.foreColor = kBlack;
    state.fillColor = fill.Color;
    state.fill = WindowFillPattern(fill.Pattern);
    return state;
}

// Polygon corners are whole numbers, halves rounded away from zero: 716.5 becomes 717. Pies and
// lines keep their fractions.
PolyPoint Vertex(double x, double y) {
    return {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))};
}

}  // namespace

DisplayList PlotPie(float width, float height, std::span<const PreviewFill> sectors) {
    DisplayList list;
    if (sectors.empty()) return list;
    const float cx = width / 2, cy = height / 2, r = PreviewRadius;
    const double sweep = 2 * std::numbers::pi / static_cast<double>(sectors.size());
    double from = FirstAngle;
    for (const PreviewFill& fill : sectors) {
        // The sweep is the same for every sector, so the test passes for all or for none: 628
        // sectors of about 0.010005 radians are drawn, 629 of about 0.009989 leave the list empty.
        if (sweep >= NarrowestSector) {
            list.SetState(Filled(fill));
            // The pie is given by its bounding box, then start and sweep in degrees; four sectors
            // sweep 90 each, the first from about 0.0057.
            list.AddPie(cx - r, cy - r, cx + r, cy + r, static_cast<float>(from * 180 / std::numbers::pi),
                        static_cast<float>(sweep * 180 / std::numbers::pi));
        }
        from += sweep;
    }
    return list;
}

DisplayList PlotRadial(float width, float height, int spokes, PreviewFill fill, std::uint32_t seed) {
    DisplayList list;
    if (spokes <= 0) return list;
    const double cx = width / 2, cy = height / 2;
    std::minstd_rand generator(seed);
    std::uniform_real_distribution<double> distance(0, PreviewRadius);
    std::vector<PolyPoint> corners;
    std::vector<std::array<double, 2>> directions;
    for (int i = 0; i < spokes; ++i) {
        const double angle = 2 * std::numbers::pi * i / spokes;
        // The sine is negated so that angles run counter-clockwise on screen: of four spokes,
        // number 1 points straight up with (0, -1).
        directions.push_back({std::cos(angle), -std::sin(angle)});
        // One draw per spoke, in spoke order, keeps the shape repeatable for a given seed; an
        // extra draw would change the corners after it.
        const double d = distance(generator);
        corners.push_back(Vertex(cx + d * directions.back()[0], cy + d * directions.back()[1]));
    }
    list.SetState(Filled(fill));
    list.AddPolygon(corners);
    DrawState dotted;
    dotted.lineStyle = DottedLine;
    list.SetState(dotted);
    list.AddLine(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cx + PreviewRadius),
                 static_cast<float>(cy));
    for (const auto& [dx, dy] : directions)
        list.AddLine(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cx + PreviewRadius * dx),
                     static_cast<float>(cy + PreviewRadius * dy));
    return list;
}

DisplayList PlotStiff(float width, float height, PreviewFill fill) {
    DisplayList list;
    const double cx = width / 2, cy = height / 2;
    // Offsets are in twips at 567 to the centimetre: 283.5 is half a centimetre, 510.3 is 0.9.
    const std::array<PolyPoint, 6> corners{
        Vertex(cx - 283.5, cy + 283.5), Vertex(cx - 510.3, cy),        Vertex(cx - 56.7, cy - 283.5),
        Vertex(cx + 85.05, cy - 283.5), Vertex(cx + 453.6, cy),        Vertex(cx + 396.9, cy + 283.5),
    };
    list.SetState(Filled(fill));
    list.AddPolygon(corners);
    // A fresh state keeps the outline's fill settings from carrying over to the centre line.
    list.SetState(DrawState{});
    list.AddLine(static_cast<float>(cx), static_cast<float>(cy + 283.5), static_cast<float>(cx),
                 static_cast<float>(cy - 283.5));
    return list;
}

}  // namespace tembrel
