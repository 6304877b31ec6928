// The sheet's page of six diagrams (Piper, Durov, scatter, ternary, Schoeller and histogram) of
// every sample of the 32,767-record benchmark database, composed afresh (every diagram's full
// redraw onto the page) and written to a PDF file, and to an SVG file, against drawing the same
// shapes straight through QPainter into the same QPdfWriter and QSvgGenerator, side by side in one
// run. Each may cost at most 3 times its floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "SampleDatabaseGenerator.h"
#include "Targets.h"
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
#include "graph/ui/DisplayListPainter.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "platform/ui/VbColor.h"
#include "printing/SheetComposition.h"
#include "printing/SheetSession.h"

namespace {

using namespace tembrel;

constexpr int SchoellerColumns = 10;
constexpr double PdfDpi = 1200, SvgDpi = 1440;

class AlwaysShown final : public PreviewWindowLink {
public:
    bool PreviewShown() const override { return true; }
};

int Code(const char* name) { return Parindex(std::string_view(name)); }

// Graph g of the type over every listed sample, with Auto axes, its points computed.
void MakeGraph(int g, const char* type) {
    GraphTables& t = graphTables();
    GraphState& s = t.GraphStates[static_cast<std::size_t>(g)];
    s.DiagramType = type;
    s.SlotFree = 0;
    s.RedrawEnabled = -1;
    s.ShowSymbols = -1;
    s.ShowGrid = -1;
    s.UnitCode = 3;
    s.TickLabelFont = s.AxisTitleFont = s.LegendFont = s.LabelFont = {"ARIAL", 8, 0, 0};
    s.TitleFont = {"ARIAL", 10, -1, 0};
    s.Title = {std::string(type) + " of every sample", 0, 2, 0};
    for (GraphAxis* a : {&t.XAxes[static_cast<std::size_t>(g)], &t.YAxes[static_cast<std::size_t>(g)]}) {
        a->Start = a->End = a->MajorStep = -999;
        a->MinorTicks = 1;
        a->LabelTicks = -1;
        a->Format = "Auto";
    }
    IonSet& ions = t.IonSets[static_cast<std::size_t>(g)];
    const char* cations[] = {"Ca", "Mg", "Na"};
    const char* anions[] = {"HCO3", "Cl", "SO4"};
    for (std::size_t k = 1; k <= 3; ++k) {
        ions.ParamsA[k] = Code(cations[k - 1]);
        ions.ParamsB[k] = Code(anions[k - 1]);
        ions.FactorsA[k] = ions.FactorsB[k] = 1;
    }
    t.XAxes[static_cast<std::size_t>(g)].Parameter = "Na";
    t.YAxes[static_cast<std::size_t>(g)].Parameter = "Cl";
    if (std::string(type) == "TERNARY")
        for (GraphAxis* a : {&t.XAxes[static_cast<std::size_t>(g)], &t.YAxes[static_cast<std::size_t>(g)]}) {
            a->Start = 0;
            a->End = 100;
            a->MajorStep = 10;
        }
    if (std::string(type) == "HISTOGRAM") t.YAxes[static_cast<std::size_t>(g)].ValueMode = 2;
    auto& elements = t.SchoellerElements[static_cast<std::size_t>(g)];
    elements.assign(1, 0);
    for (const char* name : {"Ca", "Mg", "Na", "K", "Sr", "Cl", "SO4", "HCO3", "NO3", "F"})
        elements.push_back(Code(name));
    if (std::string(type) == "SCHOELLER") t.XAxes[static_cast<std::size_t>(g)].End = SchoellerColumns;
    FillXYData(g);
}

// One primitive of the composed page as QPainter draws it.
struct Shape {
    PrimitiveKind kind = PrimitiveKind::Line;
    QRectF box;
    QLineF line;
    QPolygonF polygon;
    QString text;
    float start = 0, sweep = 0;
    std::uint32_t state = 0;
};

struct PageOfSix {
    bench::ScratchFolder folder;
    SheetSession* session = nullptr;
    std::vector<Shape> shapes;
    std::vector<QPen> pens;
    std::vector<QBrush> brushes;
    std::vector<QFont> fonts;

    PageOfSix() {
        TextMetricsSlot::Install(std::make_unique<QtTextMetrics>());
        ChemistryHooksSlot::Install(MakeParameterCodeHooks());
        ResetChemistryState();
        bench::BenchDatabase& d = bench::DatabaseOfSize(bench::LargestDatabaseRecords);
        if (!bench::OpenGeneratedDatabase(d.database)) std::abort();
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
        Settings().CurrentSettings.SchoellerParamCount = SchoellerColumns;
        GraphTables& t = graphTables();
        t.ResizeSlots(6, SchoellerColumns);
        t.SizePointTables(6, n, SchoellerColumns, false);
        const char* types[] = {"PIPER", "DUROV", "SCATTER", "TERNARY", "SCHOELLER", "HISTOGRAM"};
        for (int g = 1; g <= 6; ++g) MakeGraph(g, types[g - 1]);

        PreviewWindowSlot::Install(std::make_unique<AlwaysShown>());
        SheetComposerSlot::Install(MakeSheetComposer());
        session = &StartSheet(SheetStart{folder.path() + "/TEMPLATES.TXT", 9, 1, false});
        session->sheet().Page = SheetPage{9, 0, 1, 1, 1, 1};
        // Two columns of three, 7 cm wide, on the 19 x 27.7 cm printable area.
        for (int g = 1; g <= 6; ++g) {
            const float x0 = g % 2 == 1 ? 2.0f : 11.5f, y0 = 1.5f + 9.0f * static_cast<float>((6 - g) / 2);
            const bool triangle = g == 1 || g == 4;
            session->sheet().Plots.push_back(SheetPlot{g, x0, y0, 7, triangle ? 6.062f : 6.5f, false});
        }
        RefreshSheet(*session);
        capture();
    }

    void capture() {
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
            shapes.push_back(std::move(s));
        }
        std::uint32_t states = 0;
        for (const Primitive& p : list.primitives()) states = std::max(states, p.state + 1);
        for (std::uint32_t i = 0; i < states; ++i) {
            const DrawState& st = list.state(i);
            pens.emplace_back(FromVbColor(static_cast<std::uint32_t>(st.foreColor)), std::max(1.0f, st.penWidth));
            brushes.emplace_back(st.fill == FillPattern::Transparent
                                     ? QBrush(Qt::NoBrush)
                                     : QBrush(FromVbColor(static_cast<std::uint32_t>(st.fillColor))));
            const FontSpec& f = list.font(st.font);
            QFont font("Liberation Sans");
            font.setPointSizeF(f.size);
            font.setBold(f.bold);
            font.setItalic(f.italic);
            fonts.push_back(font);
        }
    }

    // The shapes straight through QPainter, in twips scaled by the device, the printable area's
    // corner at the margins.
    void paintDirectly(QPainter& painter, double dpi) {
        const PageSurface& page = Drawing().page;
        const double scale = dpi / 1440;
        painter.fillRect(QRectF(0, 0, page.PageWidth() * scale, page.PageHeight() * scale), Qt::white);
        painter.translate(page.setup.marginLeft * scale, page.setup.marginTop * scale);
        painter.scale(scale, scale);
        std::uint32_t current = UINT32_MAX;
        for (const Shape& s : shapes) {
            if (s.state != current) {
                current = s.state;
                painter.setPen(pens[current]);
                painter.setBrush(brushes[current]);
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
    }

    std::string file(const char* extension) const { return folder.path() + "/page." + extension; }
};

PageOfSix& ThePage() {
    static PageOfSix* page = new PageOfSix;
    return *page;
}

std::string Work(const char* format) {
    return "page of six diagrams of " + bench::Thousands(bench::LargestDatabaseRecords) +
           " samples composed and written to " + format;
}

void BM_PdfDirectly(benchmark::State& state) {
    PageOfSix& p = ThePage();
    const PageSurface& page = Drawing().page;
    for (auto _ : state) {
        QPdfWriter pdf(QString::fromStdString(p.file("pdf")));
        pdf.setResolution(static_cast<int>(PdfDpi));
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(page.PageWidth(), page.PageHeight()) / 20, QPageSize::Point,
                                                QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&pdf);
        painter.setRenderHint(QPainter::Antialiasing);
        p.paintDirectly(painter, PdfDpi);
        painter.end();
    }
}

void BM_ComposeAndWritePdf(benchmark::State& state) {
    PageOfSix& p = ThePage();
    for (auto _ : state) {
        RefreshSheet(*p.session);
        if (!SavePagePdf(Drawing().page, QString::fromStdString(p.file("pdf")))) std::abort();
    }
    bench::HoldTo(state, "BM_PdfDirectly", 3, Work("PDF"));
}

void BM_SvgDirectly(benchmark::State& state) {
    PageOfSix& p = ThePage();
    const PageSurface& page = Drawing().page;
    for (auto _ : state) {
        QSvgGenerator svg;
        svg.setFileName(QString::fromStdString(p.file("svg")));
        svg.setResolution(static_cast<int>(SvgDpi));
        const QSize size(page.PageWidth(), page.PageHeight());
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        p.paintDirectly(painter, SvgDpi);
        painter.end();
    }
}

void BM_ComposeAndWriteSvg(benchmark::State& state) {
    PageOfSix& p = ThePage();
    for (auto _ : state) {
        RefreshSheet(*p.session);
        if (!SavePageSvg(Drawing().page, QString::fromStdString(p.file("svg")))) std::abort();
    }
    bench::HoldTo(state, "BM_SvgDirectly", 3, Work("SVG"));
}

BENCHMARK(BM_PdfDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndWritePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgDirectly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndWriteSvg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return tembrel::bench::BenchmarkMain(argc, argv);
}
