// A full redraw of a Piper diagram of 32,767 samples (98,301 symbols in five symbol groups, 1,000
// samples selected, the grid, the tick and ion labels, the title and the legend), recorded by
// RefreshWindow into the graph's picture and replayed onto a 1920 x 1080 image, against drawing
// the same symbols, lines and texts straight through QPainter onto the same image, side by side
// in one run. It may cost at most 1.5 times the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "FreshProcess.h"
#include "SymbolScatter.h"
#include "Targets.h"
#include "database/DatabaseState.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"
#include "graph/TextMetrics.h"
#include "graph/ui/QtTextMetrics.h"

namespace {

using namespace tembrel;

using bench::kPoints;
using bench::kSelected;
const QSize kImage(1920, 1080);

// A point of three shares in the triangle of side 100, its first corner at x0.
QPointF InTriangle(double p2, double p3, double x0) { return {x0 + p2 + p3 / 2, 0.866 * p3}; }

// The lines and texts of the picture as plain shapes, for the floor to draw.
struct Shapes {
    std::vector<QLineF> solid, dotted;
    struct Text {
        QPointF at;
        QString text;
        QFont font;
    };
    std::vector<Text> texts;
};

struct Piper {
    QImage image{kImage, QImage::Format_ARGB32_Premultiplied};
    Shapes shapes;

    Piper() {
        TextMetricsSlot::Install(std::make_unique<QtTextMetrics>());
        RegisterDiagramTypes();
        DatabaseState& db = Database();
        db.Parameters.resize(7);
        const char* names[] = {"", "Ca", "Mg", "Na", "HCO3", "Cl", "SO4"};
        for (int c = 1; c <= 6; ++c) db.Parameters[static_cast<std::size_t>(c)].Name = names[c];
        db.ParameterCount = 6;

        bench::OpenFullHdGraph();
        std::uniform_real_distribution<float> value(0, 100);
        bench::MakeSymbolScatter(value, value);
        GraphState& state = graphTables().GraphStates[1];
        state.DiagramType = "PIPER";
        state.SlotFree = 0;
        state.RedrawEnabled = -1;
        state.ShowSymbols = -1;
        state.ShowGrid = -1;
        state.ShowLegend = -1;
        state.TickLabelFont = {"ARIAL", 10, 0, 0};
        state.AxisTitleFont = {"ARIAL", 12, 0, 0};
        state.LegendFont = {"ARIAL", 10, 0, 0};
        state.TitleFont = {"ARIAL", 14, 0, 0};
        state.Title = {"Piper diagram of every sample", 0, 2, 0};
        graphTables().XAxes[1].LabelTicks = -1;
        graphTables().IonSets[1] = {{0, 1, 3, 2}, {0, 4, 5, 6}, {0, 1, 1, 1}, {0, 1, 1, 1}};
        fillTrianglePoints();
        RefreshWindow(1);
        capture();
    }

    // Three entries per sample: cation point, anion point and their meeting point in the diamond.
    void fillTrianglePoints() {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> share(0, 1);
        auto shares = [&] {
            double a = share(random), b = share(random), c = share(random), sum = a + b + c;
            return std::array<double, 3>{100 * a / sum, 100 * b / sum, 100 * c / sum};
        };
        auto& row = graphTables().TrianglePoints[1];
        const double slope = 1.7321;
        for (int p = 1; p <= kPoints; ++p) {
            const auto c = shares(), a = shares();
            const QPointF cation = InTriangle(c[1], c[2], 0), anion = InTriangle(a[1], a[2], 110);
            const double x = (anion.y() - cation.y()) / (2 * slope) + (cation.x() + anion.x()) / 2;
            const QPointF diamond(x, cation.y() + slope * (x - cation.x()));
            int e = 3 * p - 2;
            for (QPointF q : {cation, anion, diamond})
                row[static_cast<std::size_t>(e++)] = {.DataX = static_cast<float>(q.x()), .DataY = static_cast<float>(q.y()),
                                                      .Record = static_cast<std::int16_t>(p), .Valid = -1};
        }
    }

    // The picture's lines and texts, taken once, so the floor draws exactly what the redraw drew.
    void capture() {
        const DisplayList& list = Drawing().pictures.Find(1)->list();
        for (const Primitive& p : list.primitives()) {
            const DrawState& s = list.state(p.state);
            if (p.kind == PrimitiveKind::Line) {
                (s.lineStyle == 2 ? shapes.dotted : shapes.solid).push_back(QLineF(p.x1 / 15, p.y1 / 15, p.x2 / 15, p.y2 / 15));
            } else if (p.kind == PrimitiveKind::Text) {
                const FontSpec& f = list.font(s.font);
                QFont font("Liberation Sans");
                font.setPointSizeF(f.size);
                shapes.texts.push_back({QPointF(p.x1 / 15, p.y1 / 15), QString::fromLatin1(list.text(p)), font});
            }
        }
    }
};

Piper& ThePiper() {
    static Piper* piper = new Piper;
    return *piper;
}

// The same symbols, the outline and grid lines and the texts straight through QPainter.
void BM_PaintPiperDirectly(benchmark::State& state) {
    Piper& g = ThePiper();
    for (auto _ : state) {
        g.image.fill(Qt::white);
        QPainter painter(&g.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLines(g.shapes.solid.data(), static_cast<int>(g.shapes.solid.size()));
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawLines(g.shapes.dotted.data(), static_cast<int>(g.shapes.dotted.size()));
        painter.setPen(QPen(Qt::black, 1));
        for (const Shapes::Text& t : g.shapes.texts) {
            painter.setFont(t.font);
            painter.drawText(QRectF(t.at, QSizeF(2000, 200)), Qt::AlignLeft | Qt::AlignTop, t.text);
        }
        bench::PaintSymbolsDirectly(painter, &graphTables().TrianglePoints[1], 3);
        painter.end();
        benchmark::DoNotOptimize(g.image.constBits());
    }
}

void BM_PiperFullRedraw(benchmark::State& state) {
    Piper& g = ThePiper();
    for (auto _ : state) {
        RefreshWindow(1);
        bench::ReplayPicture(g.image);
        benchmark::DoNotOptimize(g.image.constBits());
    }
    bench::HoldTo(state, "BM_PaintPiperDirectly", 1.5,
                  "full Piper redraw of " + bench::Thousands(kPoints) + " samples (" + bench::Thousands(3 * kPoints) +
                      " symbols), " + bench::Thousands(kSelected) + " selected, grid and labels, on 1920 x 1080");
}

BENCHMARK(BM_PaintPiperDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiperFullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
