#pragma once
// The graph the drawing benchmarks share: 32,767 samples in five symbol groups (circles, squares,
// diamonds, up and down triangles of 0.1 cm) with 1,000 of them selected, and the floor's way of
// drawing those symbols straight through QPainter. Header only: the Qt benchmarks include it.
#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "database/RecordTable.h"
#include "graph/AxisTransforms.h"
#include "graph/DrawingContext.h"
#include "graph/ui/DisplayListPainter.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/PlotLayout.h"
#include "graph/DrawingLayer.h"
#include "records/ListBox.h"

namespace tembrel::bench {

inline constexpr int kPoints = 32767;
inline constexpr int kSelected = 1000;
inline constexpr int kGroups = 5;
inline constexpr std::int16_t kShapes[kGroups] = {1, 2, 7, 8, 9};
inline constexpr Colour kColours[kGroups] = {0x0000FF, 0x00A000, 0xFF0000, 0x00A0FF, 0x808080};

inline QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Graph 1 with a picture of 1920 x 1080 pixels of 15 twips.
inline void OpenFullHdGraph() {
    graphTables().ResizeSlots(1, 4);
    GraphPicture& picture = Drawing().pictures.Open(1);
    picture.geometry = {.width = 1920 * 15.0f, .height = 1080 * 15.0f, .scaleWidth = 1920 * 15.0f,
                        .scaleHeight = 1080 * 15.0f, .twipsPerPixelX = 15, .twipsPerPixelY = 15};
}

// Graph 1 laid out on the screen with both axes running 0 .. 100, and its points placed.
inline void LayOutOnAxesOf100() {
    Drawing().YShift = GetYShift("SCREEN", 1);
    DimScreenAxis(1);
    for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
        a->Start = 0;
        a->End = 100;
        a->Scale = 100 / a->Length;
    }
    TransformToScreenCoordinates("SCREEN", 1, graphTables().PlotPoints);
}

// Graph 1's picture replayed onto the image, as the graph window paints it.
inline void ReplayPicture(QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintDisplayList(painter, Drawing().pictures.Find(1)->list(), FrameFor(image));
}

// The five groups, records 1 .. kPoints listed in order in groups p mod 5, every
// kPoints / kSelected-th selected, an identify mode on, and graph 1's points at (x, y) drawn from
// the two distributions.
template <class X, class Y>
void MakeSymbolScatter(X x, Y y) {
    auto& groups = graphTables().SymbolGroups;
    groups.assign(kGroups, SymbolGroup{});
    for (int k = 0; k < kGroups; ++k) {
        SymbolGroup& g = groups[static_cast<std::size_t>(k)];
        g.Legend = "Group " + std::to_string(k);
        g.Symbol = kShapes[k];
        g.SymbolColor = kColours[k];
        g.Size = 0.1f;
        g.Visible = 1;
    }
    Records().RecordTable.Resize(kPoints);
    Records().ListOrder.resize(kPoints + 1);
    std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
    ListBox().Selected.assign(kPoints + 1, 0);
    graphTables().SizePointTables(1, kPoints, 4, false);
    std::mt19937 random(11);
    auto& row = graphTables().PlotPoints[1];
    for (int p = 1; p <= kPoints; ++p) {
        Records().RecordTable[p].ListPosition = p;
        Records().RecordTable[p].GroupNumber = static_cast<std::int16_t>(p % kGroups);
        row[static_cast<std::size_t>(p)] = {.DataX = x(random), .DataY = y(random), .Record = static_cast<std::int16_t>(p),
                                            .Valid = -1};
    }
    for (int p = 1; p <= kPoints; p += kPoints / kSelected) ListBox().Selected[static_cast<std::size_t>(p)] = 1;
    graphWindows().IdentifyMode = 1;
}

// The symbols of a row at their device places (pixels of 15 twips), perSample entries for each
// sample (3 for a Piper's or Durov's TrianglePoints): each group's shape filled in its colour with
// a black outline, then the selected ones in solid red. Graph 1's PlotPoints by default.
inline void PaintSymbolsDirectly(QPainter& painter, const std::vector<PlotPoint>* points = nullptr, int perSample = 1) {
    const auto& row = points ? *points : graphTables().PlotPoints[1];
    const double r = 0.1 * 567 / 15;
    auto shape = [&](int k, QPointF c) {
        switch (kShapes[k]) {
        case 1: painter.drawEllipse(c, r, r); break;
        case 2: painter.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
        case 7: painter.drawPolygon(QPolygonF({{c.x() - r, c.y()}, {c.x(), c.y() + r}, {c.x() + r, c.y()}, {c.x(), c.y() - r}})); break;
        case 8:
            painter.drawPolygon(QPolygonF({{c.x() - r, c.y() + r / 2}, {c.x() + r, c.y() + r / 2}, {c.x(), c.y() - r}}));
            break;
        default:
            painter.drawPolygon(QPolygonF({{c.x() - r, c.y() - r / 2}, {c.x() + r, c.y() - r / 2}, {c.x(), c.y() + r}}));
        }
    };
    auto each = [&](bool selectedOnly) {
        for (int p = 1; p <= kPoints; ++p) {
            if (selectedOnly && !ListBox().Selected[static_cast<std::size_t>(p)]) continue;
            if (!selectedOnly) painter.setBrush(ToQColor(kColours[p % kGroups]));
            for (int e = perSample * (p - 1) + 1; e <= perSample * p; ++e) {
                const PlotPoint& pt = row[static_cast<std::size_t>(e)];
                shape(p % kGroups, QPointF(pt.DevX / 15, pt.DevY / 15));
            }
        }
    };
    painter.setPen(QPen(Qt::black, 1));
    each(false);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::red);
    each(true);
}

}  // namespace tembrel::bench
