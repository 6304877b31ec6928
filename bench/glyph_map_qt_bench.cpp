// A map of every sample of the 32,767-record database with a glyph at each point, drawn by the
// engine's point drawing in symbol modes 4 (pies of six sectors), 5 (radials of six spokes) and 6
// (Stiffs of three rows): each glyph's values read from the database and drawn into the graph's
// picture, which is replayed onto a 1920 x 1080 image. Held to the sum of two floors measured in
// the same iteration: reading the glyphs' stored values once from the file's bytes, and drawing
// the same shapes straight through QPainter (target: at most 1.5 times).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Floors.h"
#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "SymbolScatter.h"
#include "Targets.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/AxisTransforms.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/PlotLayout.h"
#include "graph/PointDrawing.h"

namespace {

using namespace tembrel;

constexpr float GlyphCm = 0.3f;
const char* const SixIons[] = {"Na", "Ca", "Mg", "Cl", "SO4", "HCO3"};

int code(const char* name) { return Parindex(std::string_view(name)); }

struct Map {
    bench::BenchDatabase& d = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
    QImage image{QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied};
    std::vector<std::size_t> offsets;  // of the six ions' values in a record

    Map() {
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        if (!bench::OpenGeneratedDatabase(d.database) || Chemistry().WellKnownCodes.Na == 0) std::abort();
        RegisterDiagramTypes();
        bench::OpenFullHdGraph();
        const int n = Records().RecordTable.Count();
        Records().ListOrder.resize(static_cast<std::size_t>(n) + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
        graphTables().SizePointTables(1, n, 4, false);
        auto& groups = graphTables().SymbolGroups;
        groups.assign(1, SymbolGroup{});
        groups[0].Symbol = 1, groups[0].Size = 0.1f, groups[0].Visible = 1;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> at(0, 100);
        auto& row = graphTables().PlotPoints[1];
        for (int p = 1; p <= n; ++p) {
            Records().RecordTable[p].ListState = list_state::Listed;
            row[static_cast<std::size_t>(p)] = {.DataX = at(random), .DataY = at(random), .Record = static_cast<std::int16_t>(p),
                                                .Valid = -1};
        }
        for (const char* ion : SixIons)
            offsets.push_back(HeaderLength + static_cast<std::size_t>(code(ion) - Database().FirstValueParameter) * SlotLength + 1);
    }

    // The map in a symbol mode: its glyphs' parameters, the glyph axis, the plot laid out.
    void Mode(int mode) {
        GraphState& s = graphTables().GraphStates[1];
        s = GraphState{};
        s.DiagramType = "MAP";
        s.SlotFree = 0;
        s.RedrawEnabled = -1;
        s.SymbolMode = static_cast<std::int16_t>(mode);
        s.UnitCode = 3;
        s.GlyphSize = GlyphCm;
        s.GlyphParamCount = mode == 6 ? 3 : 6;
        for (std::size_t i = 1; i <= 6; ++i) s.GlyphParams[i] = code(SixIons[i - 1]);
        for (std::size_t i = 1; i <= 3; ++i) {
            s.GlyphListA[i] = mode == 6 ? code(SixIons[i - 1]) : 0;
            s.GlyphListB[i] = mode == 6 ? code(SixIons[i + 2]) : static_cast<std::int32_t>(0x00A0FF * i);
        }
        for (std::size_t i = 4; i <= 6; ++i) s.GlyphListB[i] = static_cast<std::int32_t>(0x2040FF * i);
        s.GlyphFillColor = 0x00FFFF;
        GraphAxis& glyph = s.GlyphAxis;
        glyph.Length = GlyphCm * 567;
        glyph.Start = mode == 6 ? -10 : 0;
        glyph.End = 10;
        glyph.Scale = mode == 6 ? 20 / glyph.Length : 0;
        bench::LayOutOnAxesOf100();
    }
};

Map& TheMap() {
    static Map* map = new Map;
    return *map;
}

// The same shapes straight through QPainter, in pixels: a white disc and six slices, a polygon of
// six vertices and seven spokes, or a polygon of six vertices and a centre line at every point.
void PaintGlyphsDirectly(QPainter& painter, int mode) {
    const auto& row = graphTables().PlotPoints[1];
    const double r = GlyphCm * 567 / 15 / (mode == 4 ? 1 : 2);
    painter.setPen(QPen(Qt::black, 1));
    for (std::size_t p = 1; p < row.size(); ++p) {
        const QPointF c(row[p].DevX / 15, row[p].DevY / 15);
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        if (mode == 4) {
            painter.setBrush(Qt::white);
            painter.drawEllipse(box);
            for (int k = 0; k < 6; ++k) {
                painter.setBrush(bench::ToQColor(0x2040FF * k));
                painter.drawPie(box, k * 60 * 16, 60 * 16);
            }
        } else {
            QPolygonF shape;
            for (int k = 0; k <= 6; ++k) {
                const double a = k * M_PI / 3;
                shape << QPointF(c.x() + r * 0.6 * std::cos(a), c.y() - r * 0.6 * std::sin(a));
            }
            painter.setBrush(QColor(255, 255, 0));
            painter.drawPolygon(shape);
            if (mode == 5)
                for (int k = 0; k <= 6; ++k) painter.drawLine(c, QPointF(c.x() + r * std::cos(k * M_PI / 3), c.y() - r * std::sin(k * M_PI / 3)));
            else
                painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        }
    }
}

void FloorReadAndPaint(benchmark::State& state) {
    Map& m = TheMap();
    const int mode = static_cast<int>(state.range(0));
    m.Mode(mode);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::DecodeValuesOfEveryRecord(m.d.database.databasePath, m.d.recordLength(), m.offsets));
        m.image.fill(Qt::white);
        QPainter painter(&m.image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintGlyphsDirectly(painter, mode);
        painter.end();
        benchmark::DoNotOptimize(m.image.constBits());
    }
}

void MapOfGlyphs(benchmark::State& state) {
    Map& m = TheMap();
    const int mode = static_cast<int>(state.range(0));
    m.Mode(mode);
    for (auto _ : state) {
        Drawing().pictures.Find(1)->Clear();
        int which = 0;
        PlotXY("SCREEN", graphTables().PlotPoints, 1, which);
        bench::ReplayPicture(m.image);
        benchmark::DoNotOptimize(m.image.constBits());
    }
    const char* what = mode == 4 ? "pies of six sectors" : mode == 5 ? "radials of six spokes" : "Stiffs of three rows";
    bench::HoldTo(state, "FloorReadAndPaint/" + std::to_string(mode), 1.5,
                  std::string("map of ") + bench::Thousands(bench::LargestDatabaseRecords) + " " + what + " on 1920 x 1080");
}

BENCHMARK(FloorReadAndPaint)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MapOfGlyphs)->DenseRange(4, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
