// The page as a user composes it on the demo database with Demo.GRF open: a Piper, a scatter with
// its legend, a Schoeller and a pie with its sector key on the filled-in title block, laid out by
// Auto, in portrait and in landscape. Each is composed by the sheet with the real diagram
// drawing, then looked at in the preview's renderer, in the exported PDF through pdftoppm and in
// the exported SVG through Qt's SVG renderer, each against a control image of its own renderer.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DemoDatabase.h"
#include "DemoGraphs.h"
#include "PageFiles.h"
#include "ProgramTables.h"
#include "RenderCheck.h"
#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/PathHelpers.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphConfiguration.h"
#include "graph/GraphTables.h"
#include "graph/ListGraphs.h"
#include "graph/TextMetrics.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "printing/PageTemplates.h"
#include "printing/PreviewPosition.h"
#include "printing/SheetComposition.h"
#include "printing/SheetOutput.h"
#include "printing/SheetSession.h"
#include "printing/ui/QtPageOutput.h"
#include "printing/ui/SheetOutputCommands.h"
#include "records/ListGraphLink.h"

namespace tembrel {
namespace {

using testing::TempFolder;

constexpr int LookDpi = 96;

class ShownPreview final : public PreviewWindowLink {
public:
    bool PreviewShown() const override { return true; }
};

// A page of each orientation as a user lays it out: the Auto grid, and where the two legends go
// once the plots are placed, as offsets in cm from the bottom left of the scatter's and the pie's
// plot area (below the lower row in portrait, above the one row in landscape).
struct Orientation {
    const char* name;
    int listIndex;  // 0 portrait, 1 landscape
    std::array<const char*, 4> grid;
    std::array<float, 2> scatterLegend, pieKey;
    QSize pixels;
};

class ComposedPageRenderTest : public ::testing::TestWithParam<Orientation> {
protected:
    void SetUp() override {
        testing::ResetProgramTables();
        ResetDrawing();
        RegisterDiagramTypes();
        const std::string demo = PathText(folder.path());
        ASSERT_TRUE(demo::MakeDemoDatabase(demo));
        ASSERT_TRUE(demo::MakeDemoGraphs(demo));
        ASSERT_TRUE(demo::OpenDemoDatabase(demo));
        ui->files.push_back(folder.file("Demo.GRF"));
        OpenGraphProc();
        ASSERT_TRUE(Templates::WriteDefaultTemplates(folder.file("TEMPLATES.TXT"),
                                                     TEMBREL_SOURCE_DIR "/share/tembrel/LOGO.BMP"));
        ui->messages.clear();
    }
    void TearDown() override {
        EndSheet();
        ResetDrawing();
        testing::ResetProgramTables();
    }

    // The first graph of the type Demo.GRF opened.
    static int GraphOf(const char* type) {
        const GraphTables& t = graphTables();
        for (int g = 1; g <= t.SlotCount(); ++g)
            if (t.GraphStates[static_cast<std::size_t>(g)].DiagramType == type) return g;
        return 0;
    }

    // The steps of the print options window, in a user's order.
    SheetSession& Compose(const Orientation& o) {
        SheetSession& s = StartSheet(SheetStart{folder.file("TEMPLATES.TXT"), 9, 1, false});
        s.SetVisible(true);
        s.templates().ChooseTemplate(1);
        const char* fields[] = {"W-2026-14", "Demo waters", "Eight reference analyses",
                                "Tembrel",   "Appendix A",  "Page 1"};
        for (int row = 1; row <= 6; ++row) s.templates().UpdateTextBoxCaption(row, fields[row - 1]);
        s.pageSetup().SetOrientationBox(o.listIndex);

        // One at a time, in the order Auto is to place them: the scatter's and the pie's legends go
        // beside them, and the Piper's empty corners keep the Schoeller's and the scatter's labels
        // apart.
        for (const char* type : {"SCHOELLER", "PIPER", "SCATTER", "PIE"}) {
            for (int i = 0; i < static_cast<int>(s.plots().availablePlots().size()); ++i)
                s.plots().SelectAvailablePlot(
                    i, s.plots().availablePlots()[static_cast<std::size_t>(i)].Graph == GraphOf(type));
            s.plots().AddSelectedPlots();
        }
        EXPECT_TRUE(s.autoLayout().AutoPositionDone(true, {o.grid[0], o.grid[1], o.grid[2], o.grid[3]}));

        for (int i = 0; i < static_cast<int>(s.legends().availableLegends().size()); ++i) {
            const int g = s.legends().availableLegends()[static_cast<std::size_t>(i)].Legend.Graph;
            s.legends().SelectAvailableLegend(i, g == GraphOf("SCATTER") || g == GraphOf("PIE"));
        }
        s.legends().AddSelectedLegends();
        for (int i = 0; i < static_cast<int>(s.sheet().Legends.size()); ++i) {
            s.legends().SetCurrentLegend(i);
            const int g = s.sheet().Legends[static_cast<std::size_t>(i)].Graph;
            const auto plot = std::find_if(s.sheet().Plots.begin(), s.sheet().Plots.end(),
                                           [g](const SheetPlot& p) { return p.Graph == g; });
            const std::array<float, 2>& offset = g == GraphOf("PIE") ? o.pieKey : o.scatterLegend;
            s.legends().SetLegendPlace(LegendAxis::X, std::to_string(plot->X0 + offset[0]));
            s.legends().SetLegendPlace(LegendAxis::Y, std::to_string(plot->Y0 + offset[1]));
        }
        s.Redraw();
        return s;
    }

    TempFolder folder;
    testing::ScopedEnvironmentVariable data{"XDG_DATA_HOME", folder.path().string()};
    testing::ScopedScriptedUI ui;
    testing::ScopedParameterCodes codes;
    DiagramProceduresScope procedures;
    ListGraphSlot::Scope<> engine{MakeListGraphLink()};
    TextMetricsSlot::Scope<> metrics{std::make_unique<QtTextMetrics>()};
    SheetComposerSlot::Scope<> composer{MakeSheetComposer()};
    PreviewWindowSlot::Scope<ShownPreview> preview{std::make_unique<ShownPreview>()};
    PageOutputSlot::Scope<> output{MakeQtPageOutput()};
};

// The share of the pixels in a sheet rectangle (cm, from the bottom left of the printable area)
// that are not white.
double InkIn(const QImage& image, const PageSurface& page, double x0, double y0, double width, double height) {
    const auto px = [&](double x) { return (page.setup.marginLeft + x * 567) / 1440 * LookDpi; };
    const auto py = [&](double y) { return (page.setup.marginTop + PrintableHeight(page) - y * 567) / 1440 * LookDpi; };
    int inked = 0, all = 0;
    for (int y = static_cast<int>(py(y0 + height)); y < static_cast<int>(py(y0)); ++y)
        for (int x = static_cast<int>(px(x0)); x < static_cast<int>(px(x0 + width)); ++x, ++all)
            inked += qGray(image.pixel(x, y)) < 200;
    return all == 0 ? 0 : static_cast<double>(inked) / all;
}

TEST_P(ComposedPageRenderTest, TheComposedPageLooksAsItsControlImagesInThePreviewThePdfAndTheSvg) {
    const Orientation& o = GetParam();
    SheetSession& s = Compose(o);
    ASSERT_EQ(s.sheet().Plots.size(), 4u);
    ASSERT_EQ(s.sheet().Legends.size(), 2u);

    const std::string stem = std::string("composed_page_") + o.name;
    const std::string svg = folder.file(stem + ".svg"), pdf = folder.file(stem + ".pdf");
    const auto composeForPaper = [&s] { PrepareSheetForOutput(s); };
    ui->files.push_back(svg);
    ExportSheet(composeForPaper);
    ui->files.push_back(pdf);
    ExportSheet(composeForPaper);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();

    // Every diagram and both legends are drawn where the sheet puts them.
    const PageSurface& page = SheetSession::page();
    const QImage preview = RenderPage(page, LookDpi);
    ASSERT_EQ(preview.size(), o.pixels);
    for (const SheetPlot& plot : s.sheet().Plots)
        EXPECT_GT(InkIn(preview, page, plot.X0, plot.Y0, plot.XLength, plot.YLength), 0.01) << "graph " << plot.Graph;
    for (const SheetLegend& legend : s.sheet().Legends)
        EXPECT_GT(InkIn(preview, page, legend.X, legend.Y - 1, 2, 1), 0.05) << "legend of graph " << legend.Graph;

    EXPECT_TRUE(testing::LooksLike(preview, stem, folder, 8, 0.005));
    const QImage fromPdf = testing::PdfAsImage(pdf, folder, LookDpi);
    ASSERT_EQ(fromPdf.size(), o.pixels) << "pdftoppm";
    EXPECT_TRUE(testing::LooksLike(fromPdf, stem + "_pdf", folder, 8, 0.005));
    const QImage fromSvg = testing::SvgAsImage(svg, o.pixels);
    ASSERT_FALSE(fromSvg.isNull());
    EXPECT_TRUE(testing::LooksLike(fromSvg, stem + "_svg", folder, 8, 0.005));

    if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS")) {
        for (const std::string& file : {pdf, svg})
            std::filesystem::copy_file(file, std::string(keep) + "/" + std::filesystem::path(file).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, ComposedPageRenderTest,
    ::testing::Values(Orientation{"portrait", 0, {"2", "3", "1", "1"}, {0, -1.2f}, {0, -0.3f}, QSize(794, 1123)},
                      Orientation{"landscape", 1, {"4", "1", "1", "1"}, {0, 8.5f}, {0, 11.2f}, QSize(1123, 794)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tembrel
