#pragma once
// What the benchmarks of the sheet's page share: six graphs (Piper, Durov, scatter, ternary,
// Schoeller and histogram) of every sample of the 32,767-record benchmark database, placed on the
// sheet in two columns of three, and the composed page's shapes taken once with their pens,
// brushes and fonts, which the floors draw straight through QPainter. Header only: the Qt
// benchmarks include it.
#include <benchmark/benchmark.h>

#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "SampleDatabaseGenerator.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/PointComputation.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DrawingContext.h"
#include "graph/GraphTables.h"
#include "graph/TextMetrics.h"
#include "graph/ui/QtTextMetrics.h"
#include "platform/ui/VbColor.h"
#include "printing/SheetComposition.h"
#include "printing/SheetSession.h"
#include "printing/ui/SheetView.h"

namespace tembrel::bench {

inline constexpr int SixSchoellerColumns = 10;
inline constexpr int SixGraphCount = 6;

// Graph g of the type over every listed sample, with Auto axes, its points computed.
inline void MakeBenchGraph(int g, const char* type) {
    const auto code = [](const char* name) { return Parindex(std::string_view(name)); };
    const auto at = static_cast<std::size_t>(g);
    GraphTables& t = graphTables();
    GraphState& s = t.GraphStates[at];
    s.DiagramType = type;
    s.SlotFree = 0;
    s.RedrawEnabled = -1;
    s.ShowSymbols = -1;
    s.ShowGrid = -1;
    s.UnitCode = 3;
    s.TickLabelFont = s.AxisTitleFont = s.LegendFont = s.LabelFont = {"ARIAL", 8, 0, 0};
    s.TitleFont = {"ARIAL", 10, -1, 0};
    s.Title = {std::string(type) + " of every sample", 0, 2, 0};
    for (GraphAxis* a : {&t.XAxes[at], &t.YAxes[at]}) {
        a->Start = a->End = a->MajorStep = -999;
        a->MinorTicks = 1;
        a->LabelTicks = -1;
        a->Format = "Auto";
    }
    IonSet& ions = t.IonSets[at];
    const char* cations[] = {"Ca", "Mg", "Na"};
    const char* anions[] = {"HCO3", "Cl", "SO4"};
    for (std::size_t k = 1; k <= 3; ++k) {
        ions.ParamsA[k] = code(cations[k - 1]);
        ions.ParamsB[k] = code(anions[k - 1]);
        ions.FactorsA[k] = ions.FactorsB[k] = 1;
    }
    t.XAxes[at].Parameter = "Na";
    t.YAxes[at].Parameter = "Cl";
    if (std::string(type) == "TERNARY")
        for (GraphAxis* a : {&t.XAxes[at], &t.YAxes[at]}) {
            a->Start = 0;
            a->End = 100;
            a->MajorStep = 10;
        }
    if (std::string(type) == "HISTOGRAM") t.YAxes[at].ValueMode = 2;
    auto& elements = t.SchoellerElements[at];
    elements.assign(1, 0);
    for (const char* name : {"Ca", "Mg", "Na", "K", "Sr", "Cl", "SO4", "HCO3", "NO3", "F"})
        elements.push_back(code(name));
    if (std::string(type) == "SCHOELLER") t.XAxes[at].End = SixSchoellerColumns;
    FillXYData(g);
}

// The largest benchmark database open with every record listed in five groups, and graphs 1 to 6
// made over it.
inline void MakeSixGraphs() {
    TextMetricsSlot::Install(std::make_unique<QtTextMetrics>());
    ChemistryHooksSlot::Install(MakeParameterCodeHooks());
    ResetChemistryState();
    BenchDatabase& d = DatabaseOfSize(LargestDatabaseRecords);
    if (!OpenGeneratedDatabase(d.database)) std::abort();
    RegisterDiagramTypes();
    RecordsState& rs = Records();
    const int n = rs.RecordTable.Count();
    rs.ListOrder.resize(static_cast<std::size_t>(n) + 1);
    std::iota(rs.ListOrder.begin(), rs.ListOrder.end(), 0);
    for (int r = 1; r <= n; ++r) {
        rs.RecordTable[r].ListState = list_state::Listed;
        rs.RecordTable[r].ListPosition = r;
        rs.RecordTable[r].GroupNumber = static_cast<std::int16_t>(r % 5);
    }
    auto& groups = graphTables().SymbolGroups;
    groups.assign(5, SymbolGroup{});
    for (int k = 0; k < 5; ++k) {
        SymbolGroup& group = groups[static_cast<std::size_t>(k)];
        group.Legend = "Group " + std::to_string(k);
        group.Symbol = static_cast<std::int16_t>(k + 1);
        group.SymbolColor = 0x30 * k;
        group.Size = 0.05f;
        group.Visible = 1;
    }
    Settings().CurrentSettings.SchoellerParamCount = SixSchoellerColumns;
    GraphTables& t = graphTables();
    t.ResizeSlots(SixGraphCount, SixSchoellerColumns);
    t.SizePointTables(SixGraphCount, n, SixSchoellerColumns, false);
    const char* types[] = {"PIPER", "DUROV", "SCATTER", "TERNARY", "SCHOELLER", "HISTOGRAM"};
    for (int g = 1; g <= SixGraphCount; ++g) MakeBenchGraph(g, types[g - 1]);
}

// An A4 portrait page with the six graphs in two columns of three, 7 cm wide, on the
// 19 x 27.7 cm printable area.
inline void PlaceSixPlots(SheetSession& session, bool selected = false) {
    session.sheet().Page = SheetPage{9, 0, 1, 1, 1, 1};
    session.sheet().Plots.clear();
    for (int g = 1; g <= SixGraphCount; ++g) {
        const float x0 = g % 2 == 1 ? 2.0f : 11.5f, y0 = 1.5f + 9.0f * static_cast<float>((6 - g) / 2);
        const bool triangle = g == 1 || g == 4;
        session.sheet().Plots.push_back(SheetPlot{g, x0, y0, 7, triangle ? 6.062f : 6.5f, selected});
    }
}

// The preview counted as shown, so that the sheet composes its page.
class PreviewAlwaysShown final : public PreviewWindowLink {
public:
    bool PreviewShown() const override { return true; }
};

// The sheet started (its templates file in folder) with the six graphs placed, and its page
// composed once.
inline SheetSession& StartSheetOfSix(const std::string& folder) {
    MakeSixGraphs();
    PreviewWindowSlot::Install(std::make_unique<PreviewAlwaysShown>());
    SheetComposerSlot::Install(MakeSheetComposer());
    SheetSession& session = StartSheet(SheetStart{folder + "/TEMPLATES.TXT", 9, 1, false});
    PlaceSixPlots(session);
    RefreshSheet(session);
    return session;
}

// The shapes of the page as composed now, each as QPainter draws it, with the pens, brushes and
// fonts of its drawing state.
class PageShapes {
public:
    PageShapes() {
        const DisplayList& list = Drawing().page.shown().list;
        for (const Primitive& p : list.primitives()) {
            Shape s;
            s.kind = p.kind;
            s.state = p.state;
            switch (p.kind) {
            case PrimitiveKind::Line: s.line = QLineF(p.x1, p.y1, p.x2, p.y2); break;
            case PrimitiveKind::Circle: s.box = QRectF(p.x1 - p.x2, p.y1 - p.x2, 2 * p.x2, 2 * p.x2); break;
            case PrimitiveKind::Text:
                s.box = QRectF(p.x1, p.y1, 30000, 3000), s.text = QString::fromLatin1(list.text(p));
                break;
            case PrimitiveKind::Polygon:
                for (const PolyPoint& q : list.points(p)) s.polygon << QPointF(q.x, q.y);
                break;
            default: s.box = QRectF(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2)).normalized(); break;
            }
            s.start = p.start, s.sweep = p.sweep;
            shapes_.push_back(std::move(s));
        }
        std::uint32_t states = 0;
        for (const Primitive& p : list.primitives()) states = std::max(states, p.state + 1);
        for (std::uint32_t i = 0; i < states; ++i) {
            const DrawState& st = list.state(i);
            pens_.emplace_back(FromVbColor(static_cast<std::uint32_t>(st.foreColor)), std::max(1.0f, st.penWidth));
            brushes_.emplace_back(st.fill == FillPattern::Transparent
                                      ? QBrush(Qt::NoBrush)
                                      : QBrush(FromVbColor(static_cast<std::uint32_t>(st.fillColor))));
            pointSizes_.push_back(list.font(st.font));
        }
    }

    std::size_t size() const { return shapes_.size(); }

    // The page's paper (white) and the shapes in twips scaled to dpi, the paper's corner at
    // origin (device pixels) and the printable area's at the margins.
    void paint(QPainter& painter, double dpi, QPointF origin = {}) {
        const PageSurface& page = Drawing().page;
        const double scale = dpi / 1440;
        painter.fillRect(QRectF(origin, QSizeF(page.PageWidth() * scale, page.PageHeight() * scale)), Qt::white);
        painter.translate(origin + QPointF(page.setup.marginLeft * scale, page.setup.marginTop * scale));
        painter.scale(scale, scale);
        const std::vector<QFont>& fonts = fontsFor(painter.device()->logicalDpiY());
        std::uint32_t current = UINT32_MAX;
        for (const Shape& s : shapes_) {
            if (s.state != current) {
                current = s.state;
                painter.setPen(pens_[current]);
                painter.setBrush(brushes_[current]);
                painter.setFont(fonts[current]);
            }
            switch (s.kind) {
            case PrimitiveKind::Line: painter.drawLine(s.line); break;
            case PrimitiveKind::Box: painter.drawRect(s.box); break;
            case PrimitiveKind::Circle: painter.drawEllipse(s.box); break;
            case PrimitiveKind::Polygon: painter.drawPolygon(s.polygon); break;
            case PrimitiveKind::Pie:
                painter.drawPie(s.box, static_cast<int>(s.start * 16), static_cast<int>(s.sweep * 16));
                break;
            case PrimitiveKind::Arc:
                painter.drawArc(s.box, static_cast<int>(s.start * 16), static_cast<int>(s.sweep * 16));
                break;
            case PrimitiveKind::Text: painter.drawText(s.box, Qt::AlignLeft | Qt::AlignTop, s.text); break;
            default: break;
            }
        }
        painter.resetTransform();
    }

private:
    struct Shape {
        PrimitiveKind kind = PrimitiveKind::Line;
        QRectF box;
        QLineF line;
        QPolygonF polygon;
        QString text;
        float start = 0, sweep = 0;
        std::uint32_t state = 0;
    };

    // The fonts at their point sizes on the page: under a painter scaled from twips, a point
    // must come out as 20 twips whatever the device's resolution.
    const std::vector<QFont>& fontsFor(int deviceDpi) {
        if (deviceDpi != fontDpi_) {
            fonts_.clear();
            for (const FontSpec& f : pointSizes_) {
                QFont font("Liberation Sans");
                font.setPointSizeF(f.size * 1440.0 / deviceDpi);
                font.setBold(f.bold);
                font.setItalic(f.italic);
                fonts_.push_back(font);
            }
            fontDpi_ = deviceDpi;
        }
        return fonts_;
    }

    std::vector<Shape> shapes_;
    std::vector<QPen> pens_;
    std::vector<QBrush> brushes_;
    std::vector<FontSpec> pointSizes_;
    std::vector<QFont> fonts_;
    int fontDpi_ = 0;
};

// Counts the paintings of a widget, so that a timed pass that painted nothing is caught.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The floor of a preview: the shapes straight through QPainter onto an image of the view's size,
// on the ground, at the view's zoom and where the view shows the paper now.
inline void PaintAsViewShows(PageShapes& shapes, const SheetView& view, QImage& image) {
    const double dpi = view.viewport()->logicalDpiX() * view.zoom() / 100;
    const PageSetup& setup = Drawing().page.setup;
    const QPointF paper =
        view.ViewportPointOf({0, 0}) - QPointF(setup.marginLeft * dpi / 1440, setup.marginTop * dpi / 1440);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), SheetView::Ground());
    shapes.paint(painter, dpi, paper);
}

// The same, timed: the floor the preview's benchmarks hold their cases to.
inline void TimePaintAsViewShows(benchmark::State& state, PageShapes& shapes, const SheetView& view) {
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        PaintAsViewShows(shapes, view, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace tembrel::bench
