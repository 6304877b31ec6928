// The base map of the DXF benchmark's generated 100 MB drawing (converted once by the library)
// drawn by the map graph onto a 1920 x 1080 image, side by side in one run with its floors:
// - the first redraw (the map file read and parsed, the records drawn into the graph's picture,
//   the picture replayed) against a sequential read of the map file plus drawing the same
//   primitives straight through QPainter (target: at most 1.5 times);
// - a redraw with the files unchanged (nothing read) against the QPainter drawing alone (target:
//   at most 1.5 times).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DxfDrawingWriter.h"
#include "DxfToBin.h"
#include "Floors.h"
#include "FreshProcess.h"
#include "SymbolScatter.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
#include "diagrams/BaseMap.h"
#include "diagrams/DxfConverter.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"

namespace {

namespace fs = std::filesystem;
using namespace tembrel;

const QSize kImage(1920, 1080);

// The linked library, as the program's loader would call it.
class LinkedKestrin final : public DxfConverter {
public:
    DxfConversionResult Convert(const std::string& path) override {
        return {dxf_2_bin(path.c_str()) == 1 ? DxfConversionResult::Outcome::Converted
                                             : DxfConversionResult::Outcome::Failed,
                ""};
    }
};

// The primitives of a recorded picture with their pens, taken once: what the floor draws.
struct PlainMap {
    struct Shape {
        PrimitiveKind kind;
        QRectF box;  // arcs and circles
        QLineF line;
        int start = 0, span = 0;
        QString text;
        int pen = 0;
    };
    std::vector<Shape> shapes;
    std::vector<QPen> pens;

    void Take(const DisplayList& list) {
        for (const Primitive& p : list.primitives()) {
            const DrawState& s = list.state(p.state);
            const QPen pen(bench::ToQColor(s.foreColor), std::max(1.0, s.penWidth / 15.0));
            if (pens.empty() || pens.back() != pen) pens.push_back(pen);
            Shape shape{.kind = p.kind, .box = {}, .line = {}, .text = {}, .pen = static_cast<int>(pens.size()) - 1};
            switch (p.kind) {
            case PrimitiveKind::Line:
            case PrimitiveKind::Point: shape.line = QLineF(p.x1 / 15, p.y1 / 15, p.x2 / 15, p.y2 / 15); break;
            case PrimitiveKind::Circle:
                shape.box = QRectF(QPointF((p.x1 - p.x2) / 15, (p.y1 - p.x2) / 15), QPointF((p.x1 + p.x2) / 15, (p.y1 + p.x2) / 15));
                break;
            case PrimitiveKind::Arc:
                shape.box = QRectF(QPointF(p.x1 / 15, p.y1 / 15), QPointF(p.x2 / 15, p.y2 / 15));
                shape.start = static_cast<int>(p.start * 16);
                shape.span = static_cast<int>(p.sweep * 16);
                break;
            case PrimitiveKind::Text:
                shape.line = QLineF(p.x1 / 15, p.y1 / 15, 0, 0);
                shape.text = QString::fromLatin1(list.text(p).data(), static_cast<int>(list.text(p).size()));
                break;
            default: continue;
            }
            shapes.push_back(std::move(shape));
        }
    }
    void Paint(QImage& image) const {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font("Liberation Sans");
        font.setPointSizeF(6);
        painter.setFont(font);
        int current = -1;
        for (const Shape& s : shapes) {
            if (s.pen != current) painter.setPen(pens[static_cast<std::size_t>(current = s.pen)]);
            switch (s.kind) {
            case PrimitiveKind::Line: painter.drawLine(s.line); break;
            case PrimitiveKind::Point: painter.drawPoint(s.line.p1()); break;
            case PrimitiveKind::Circle: painter.drawEllipse(s.box); break;
            case PrimitiveKind::Arc: painter.drawArc(s.box, s.start, s.span); break;
            case PrimitiveKind::Text: painter.drawText(s.line.p1() + QPointF(0, 6), s.text); break;
            default: break;
            }
        }
    }
};

// Removed when the program ends.
fs::path BenchFolder() {
    static tembrel::bench::ScratchFolder scratch;
    return scratch.path();
}

struct MapBench {
    std::string drawing, map;
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};
    PlainMap plain;

    MapBench() {
        drawing = (BenchFolder() / "drawing.dxf").string();
        map = (BenchFolder() / "drawing.map").string();
        bench::DrawingWriter(drawing).Generate(100u * 1000 * 1000);
        DxfConverterSlot::Install(std::make_unique<LinkedKestrin>());
        RegisterDiagramTypes();
        bench::OpenFullHdGraph();
        graphTables().SizePointTables(1, 1, 4, false);  // one listed sample, without coordinates
        GraphState& state = graphTables().GraphStates[1];
        state.DiagramType = "MAP";
        state.SlotFree = 0;
        state.RedrawEnabled = -1;
        state.BaseMapFile = drawing;
        state.TitleFont = {"ARIAL", 10, 0, 0};
        for (GraphAxis* a : {&graphTables().XAxes[1], &graphTables().YAxes[1]}) {
            a->Start = 0;
            a->End = 5000;
            a->MajorStep = 1000;
        }
        RefreshWindow(1);  // converts, and reads the map once for both sides' caches
        plain.Take(Drawing().pictures.Find(1)->list());
    }
};

MapBench& TheMap() {
    static auto* bench = new MapBench;
    return *bench;
}

void BM_ReadMapFileAndPaint(benchmark::State& state) {
    MapBench& m = TheMap();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::SequentialRead(m.map));
        m.plain.Paint(m.image);
        benchmark::DoNotOptimize(m.image.constBits());
    }
    state.counters["map_MB"] = static_cast<double>(fs::file_size(m.map)) / 1e6;
    state.counters["shapes"] = static_cast<double>(m.plain.shapes.size());
}

void BM_PaintMapDirectly(benchmark::State& state) {
    MapBench& m = TheMap();
    for (auto _ : state) {
        m.plain.Paint(m.image);
        benchmark::DoNotOptimize(m.image.constBits());
    }
}

void BM_FirstMapRedraw(benchmark::State& state) {
    MapBench& m = TheMap();
    for (auto _ : state) {
        ResetBaseMaps();  // the map file is read and parsed again, as at a graph's first redraw
        RefreshWindow(1);
        bench::ReplayPicture(m.image);
        benchmark::DoNotOptimize(m.image.constBits());
    }
    bench::HoldTo(state, "BM_ReadMapFileAndPaint", 1.5,
                  "first redraw of a map over the base map of a 100 MB drawing (read, parse, draw), 1920 x 1080");
}

void BM_MapRedraw(benchmark::State& state) {
    MapBench& m = TheMap();
    for (auto _ : state) {
        RefreshWindow(1);
        bench::ReplayPicture(m.image);
        benchmark::DoNotOptimize(m.image.constBits());
    }
    bench::HoldTo(state, "BM_PaintMapDirectly", 1.5,
                  "redraw of a map over the base map of a 100 MB drawing with its files unchanged, 1920 x 1080");
}

BENCHMARK(BM_ReadMapFileAndPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintMapDirectly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstMapRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MapRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
