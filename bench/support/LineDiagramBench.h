#pragma once
// What the drawing benchmarks of the line diagrams share: a recorded redraw's lines and texts
// taken once with their pens, which the floor draws straight through QPainter, and graph 1 set up
// as a diagram of the given type with Auto axes, grid and 10-point fonts. Header only: the Qt
// benchmarks include it.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "SymbolScatter.h"
#include "Targets.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"

namespace tembrel::bench {

// The lines and texts of a recorded redraw, taken once, each with the pen it was drawn with:
// what the floor draws straight through QPainter, changing the pen only where it changes.
struct PlainPicture {
    struct Line {
        QLineF at;
        QPen pen;
    };
    std::vector<Line> lines;
    std::vector<std::pair<QPointF, QString>> texts;

    void Take() {
        lines.clear();
        texts.clear();
        const DisplayList& list = Drawing().pictures.Find(1)->list();
        for (const Primitive& p : list.primitives()) {
            const DrawState& s = list.state(p.state);
            if (p.kind == PrimitiveKind::Line) {
                const QPen pen(ToQColor(s.foreColor), std::max(1.0, s.penWidth / 15.0),
                               s.lineStyle == 2 ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap);
                lines.push_back({QLineF(p.x1 / 15, p.y1 / 15, p.x2 / 15, p.y2 / 15), pen});
            } else if (p.kind == PrimitiveKind::Text) {
                texts.emplace_back(QPointF(p.x1 / 15, p.y1 / 15),
                                   QString::fromLatin1(list.text(p).data(), static_cast<int>(list.text(p).size())));
            }
        }
    }
    void Paint(QPainter& painter) const {
        QFont font("Liberation Sans");
        font.setPointSizeF(10);
        painter.setFont(font);
        const QPen* current = nullptr;
        for (const Line& l : lines) {
            if (!current || *current != l.pen) painter.setPen(*(current = &l.pen));
            painter.drawLine(l.at);
        }
        painter.setPen(Qt::black);
        for (const auto& [at, text] : texts) painter.drawText(at + QPointF(0, 12), text);
    }
};

// Graph 1 of 1920 x 1080 pixels as a diagram of the type, its axes at Auto with one minor tick,
// the grid on, every font Arial 10.
inline void OpenLineDiagram(const char* type) {
    RegisterDiagramTypes();
    OpenFullHdGraph();
    GraphState& state = graphTables().GraphStates[1];
    state.DiagramType = type;
    state.SlotFree = 0;
    state.RedrawEnabled = -1;
    state.ShowGrid = -1;
    state.TickLabelFont = state.AxisTitleFont = state.TitleFont = {"ARIAL", 10, 0, 0};
    for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
        a->Start = a->End = a->MajorStep = -999;
        a->MinorTicks = 1;
        a->Format = "Auto";
    }
}

// The floor: the taken lines and texts, then what more draws (the symbols), straight onto the
// image.
template <class More>
void PaintPlainly(benchmark::State& state, QImage& image, const PlainPicture& plain, More more) {
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        plain.Paint(painter);
        more(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["lines"] = static_cast<double>(plain.lines.size());
}

// Ours: graph 1 redrawn and its picture replayed onto the image, held to the floor.
inline void RefreshAndReplay(benchmark::State& state, QImage& image, const std::string& floor,
                             const std::string& work) {
    for (auto _ : state) {
        RefreshWindow(1);
        ReplayPicture(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    HoldTo(state, floor, 1.5, work + ", recorded and replayed on 1920 x 1080");
}

}  // namespace tembrel::bench
