// Composing, printing and exporting the sheet's page, with test redraws registered for a few
// type keywords and the fixed text metrics. The sheet is A4 portrait with margins of 1 cm: the
// printable area is 11907 - 1134 = 10773 twips wide and 16840 - 1134 = 15706 high.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "base/NumberText.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphSlots.h"
#include "graph/PrintOptionsLink.h"
#include "printing/PageTemplate.h"
#include "printing/SheetComposition.h"
#include "printing/SheetOutput.h"
#include "printing/SheetPrintOptionsLink.h"
#include "printing/SheetSession.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

class ShownPreview final : public PreviewWindowLink {
public:
    bool PreviewShown() const override { return shown; }
    bool shown = true;
};

// Keeps the page it was given and answers as told.
class KeptOutput final : public PageOutput {
public:
    bool Encode(const PageSurface& page, PageFormat format, std::string& bytes, std::string& reason) override {
        pages.push_back(page.shown().list.Dump());
        bytes = format == PageFormat::Svg ? "<svg/>" : "%PDF";
        reason = failure;
        return failure.empty();
    }
    bool Print(const PageSurface& page, std::string& reason) override {
        pages.push_back(page.shown().list.Dump());
        reason = failure;
        return failure.empty();
    }
    std::vector<std::string> pages;
    std::string failure;
};

// What a test redraw saw when it was called.
struct Seen {
    int graph;
    GraphAxis x, y;
    std::int16_t coordsStale;
    Colour colour;
};

class SheetCompositionTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        for (const char* name : {"Refresh_Scatter", "Refresh_Piper"}) {
            Diagrams().Refresh[name] = [this](std::string_view device, int graph) {
                const auto g = static_cast<std::size_t>(graph);
                const GraphTables& t = graphTables();
                seen.push_back(
                    {graph, t.XAxes[g], t.YAxes[g], t.GraphStates[g].CoordsStale, Drawing().page.state.foreColor});
                // The X axis, in the colour the page draws in.
                const float y = GetYShift(device, graph) - t.YAxes[g].Bottom;
                LineProc(device, graph, t.XAxes[g].Origin, y, t.XAxes[g].Origin + t.XAxes[g].Length, y,
                         Drawing().page.state.foreColor);
                if (auto it = during.find(graph); it != during.end()) it->second();
            };
        }
        session = &StartSheet(SheetStart{folder.file("TEMPLATES.TXT"), 9, 1, false});
        session->sheet().Page = SheetPage{9, 0, 1, 1, 1, 1};
        ui->messages.clear();
    }
    void TearDown() override {
        EndSheet();
        GraphEngineFixture::TearDown();
    }

    GraphAxis& X(int g) { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    GraphAxis& Y(int g) { return graphTables().YAxes[static_cast<std::size_t>(g)]; }
    void Place(int g, float x0, float y0, float xLength, float yLength, bool selected = false) {
        session->sheet().Plots.push_back(SheetPlot{g, x0, y0, xLength, yLength, selected});
    }
    // The texts and lines of the shown page, one a line, places in whole twips.
    static std::vector<std::string> PageItems() {
        const DisplayList& list = Drawing().page.shown().list;
        std::vector<std::string> out;
        auto whole = [](float v) { return PlainNumberText(static_cast<long long>(RoundHalfEven(v))); };
        for (const Primitive& p : list.primitives()) {
            if (p.kind == PrimitiveKind::Text)
                out.push_back(std::string(list.text(p)) + " " + whole(p.x1) + " " + whole(p.y1));
            if (p.kind == PrimitiveKind::Line)
                out.push_back("line " + whole(p.x1) + " " + whole(p.y1) + " " + whole(p.x2) + " colour " +
                              std::to_string(list.state(p.state).foreColor));
        }
        return out;
    }

    testing::TempFolder folder;
    testing::ScopedEnvironmentVariable data{"XDG_DATA_HOME", folder.path().string()};
    SheetComposerSlot::Scope<> composer{MakeSheetComposer()};
    PreviewWindowSlot::Scope<ShownPreview> preview{std::make_unique<ShownPreview>()};
    PageOutputSlot::Scope<KeptOutput> output{std::make_unique<KeptOutput>()};
    SheetSession* session = nullptr;
    std::vector<Seen> seen;
    std::map<int, std::function<void()>> during;
};

// The free titles first, then the plots in list order (each seeing its place in twips, selected
// ones red), then the legends; the graphs' axes and stale marks come back afterwards.
TEST_F(SheetCompositionTest, PageOfTitlesPlotsAndLegendsInOrder) {
    const int scatter = OpenGraph("SCATTER"), piper = OpenGraph("PIPER"), histogram = OpenGraph("HISTOGRAM");
    for (GraphAxis* axis : {&X(scatter), &Y(scatter)}) {
        axis->Origin = 900;
        axis->Bottom = 800;
        axis->Length = 3000;
        axis->End = 10;
    }
    const GraphAxis keptX = X(scatter), keptY = Y(scatter);
    Place(piper, 2, 3, 8, 6.928f, true);
    Place(scatter, 11, 3, 7, 5);
    Place(histogram, 1, 12, 6, 4);  // no redraw registered for its type: not drawn
    Sheet& sheet = session->sheet();
    sheet.Titles[Title1].Caption = "Piper diagrams";
    sheet.Titles[Title2].Caption = "Valley wells";
    sheet.Titles[Footer].Caption = "Page 12";
    SheetLegend legend;
    legend.Graph = scatter;
    legend.X = 1;
    legend.Y = 2;
    legend.Frame = legend.Shadow = 0;
    legend.Title1 = "Legend:";
    legend.TitleFont = legend.LegendFont = {"ARIAL", 8, 0, 0};
    legend.ShowSymbols = 0;
    sheet.Legends.push_back(legend);

    session->Redraw();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].graph, piper);
    EXPECT_EQ(seen[1].graph, scatter);
    // 1 cm = 567 twips, into both axes; lengths by axis.
    EXPECT_FLOAT_EQ(seen[1].x.Origin, 11 * 567.0f);
    EXPECT_FLOAT_EQ(seen[1].y.Origin, 11 * 567.0f);
    EXPECT_FLOAT_EQ(seen[1].x.Bottom, 3 * 567.0f);
    EXPECT_FLOAT_EQ(seen[1].y.Bottom, 3 * 567.0f);
    EXPECT_FLOAT_EQ(seen[1].x.Length, 7 * 567.0f);
    EXPECT_FLOAT_EQ(seen[1].y.Length, 5 * 567.0f);
    EXPECT_EQ(seen[1].x.End, 10) << "the rest of the axis is the graph's own";
    EXPECT_EQ(seen[1].coordsStale, -1);
    EXPECT_EQ(seen[0].colour, kRed);
    EXPECT_EQ(seen[1].colour, kBlack);
    EXPECT_EQ(X(scatter), keptX);
    EXPECT_EQ(Y(scatter), keptY);
    for (int g : {scatter, piper}) EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(g)].CoordsStale, -1);

    // Titles (Arial 14.25 bold, 12 bold, 9.75 at 0.75 of their size: lines of 246, 207 and 168
    // twips, characters of 106.875, 90 and 73.125): the first at 1.5 of its line from the top at
    // the left, 0.2 cm in; the second right-aligned to end 0.2 cm inside the printable width at
    // 2.5 lines of the first plus its own; the footer centred one line below the printable area.
    // The legend's title at its corner (567, 15706 - 2 x 567).
    EXPECT_EQ(PageItems(), (std::vector<std::string>{"Piper diagrams 113 369", "Valley wells 9580 822",
                                                     "Page 12 5130 15874", "line 1134 14005 5670 colour 255",
                                                     "line 6237 14005 10206 colour 0", "Legend: 567 14572"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SheetCompositionTest, ChosenTemplateReplacesTheFreeTitles) {
    session->sheet().Titles[Title1].Caption = "Piper diagrams";
    const int titleBlock = 1;
    session->templates().ChooseTemplate(titleBlock);
    ASSERT_FALSE(IsNoTemplate(session->templates().chosenTemplate()->mName));
    const std::vector<std::string> items = PageItems();
    EXPECT_FALSE(items.empty());
    for (const std::string& item : items) EXPECT_FALSE(item.starts_with("Piper diagrams")) << item;
    EXPECT_EQ(Drawing().page.shown().border, session->templates().chosenTemplate()->mBorder != 0);
}

// While the preview is hidden nothing is drawn; shown again, one redraw lays the plots out first
// and composes the page once.
TEST_F(SheetCompositionTest, HiddenPreviewDrawsNothingAndAutoPositionComposesOnce) {
    const int scatter = OpenGraph("SCATTER");
    Place(scatter, 1, 1, 5, 5);
    preview->shown = false;
    const std::string before = Drawing().page.shown().list.Dump();
    session->Redraw();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Drawing().page.shown().list.Dump(), before);

    preview->shown = true;
    session->sheet().AutoPos = true;
    session->Redraw();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(session->sheet().AutoPos);
    EXPECT_FLOAT_EQ(seen[0].x.Origin, session->sheet().Plots[0].X0 * 567);
    EXPECT_NE(session->sheet().Plots[0].XLength, 5) << "laid out before it was drawn";
}

// A redraw that closes its own graph's window: the pass goes on with the next plot, the gone
// plot's kept axes go nowhere, and it leaves the sheet after the pass (the sheet's own redraw
// asked for meanwhile does not start a page of its own).
TEST_F(SheetCompositionTest, RedrawThatFreesItsSlotMidPass) {
    PrintOptionsSlot::Scope<> link{MakeSheetPrintOptionsLink()};
    const int first = OpenGraph("SCATTER"), second = OpenGraph("SCATTER"), third = OpenGraph("PIPER");
    session->plots().FillAvailablePlots();
    Place(first, 1, 1, 5, 5);
    Place(second, 7, 1, 5, 5);
    Place(third, 13, 1, 5, 4.33f);
    const GraphAxis keptThird = X(third);
    during[second] = [&] { GraphWindowClosed(second); };
    session->Redraw();

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].graph, third);
    EXPECT_EQ(X(third), keptThird);
    ASSERT_EQ(session->sheet().Plots.size(), 2u);
    EXPECT_EQ(session->sheet().Plots[0].Graph, first);
    EXPECT_EQ(session->sheet().Plots[1].Graph, third);
    EXPECT_EQ(PageItems().size(), 3u + 3u) << "three titles (empty) and three plots on one page";
}

// As the preview's print and export commands compose the page for paper, then print or write it.
bool printPage(SheetSession& session) {
    PrepareSheetForOutput(session);
    std::string reason;
    return PageWriter().Print(Drawing().page, reason);
}
bool exportPage(SheetSession& session, const std::string& path, PageFormat format) {
    PrepareSheetForOutput(session);
    return WritePageFile(Drawing().page, path, format);
}

// Printing and exporting take the selection off first: the page they write has no red plot.
TEST_F(SheetCompositionTest, PrintAndExportWriteSelectedPlotsBlack) {
    const int scatter = OpenGraph("SCATTER");
    Place(scatter, 1, 1, 5, 5, true);
    session->Redraw();
    ASSERT_EQ(seen.back().colour, kRed);

    EXPECT_TRUE(printPage(*session));
    EXPECT_EQ(seen.back().colour, kBlack);
    EXPECT_FALSE(session->sheet().Plots[0].Selected);

    session->sheet().Plots[0].Selected = true;
    const std::string file = folder.file("page.SVG");
    EXPECT_TRUE(exportPage(*session, file, PageFormat::Svg));
    EXPECT_EQ(seen.back().colour, kBlack);
    ASSERT_EQ(output->pages.size(), 2u);
    for (const std::string& page : output->pages) EXPECT_EQ(page.find("=255/"), std::string::npos) << page;
    std::ifstream written(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "<svg/>");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SheetCompositionTest, FailedExportsSayWhyAndKeepTheOldFile) {
    const std::string file = folder.file("page.pdf");
    std::ofstream(file) << "old page";
    auto contents = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    output->failure = "the paper is too small";
    EXPECT_FALSE(exportPage(*session, file, PageFormat::Pdf));
    output->failure.clear();
    const std::string missing = folder.file("gone/page.pdf");
    EXPECT_FALSE(exportPage(*session, missing, PageFormat::Pdf));

    EXPECT_EQ(ui->texts(), (std::vector<std::string>{"Could not write " + file + ": the paper is too small",
                                                     "Could not write " + missing + ": No such file or directory"}));
    EXPECT_EQ(contents(), "old page");
}

// The program's own diagrams draw on the page without touching their windows, inside the plot's
// place; their windows' axes come back.
TEST_F(SheetCompositionTest, DiagramsDrawOnThePageNotOnTheirWindows) {
    RegisterDiagramTypes();
    const int piper = OpenGraph("PIPER"), scatter = OpenGraph("SCATTER");
    for (int g : {piper, scatter}) Drawing().pictures.Find(g)->Clear();
    const GraphAxis keptX = X(piper), keptY = Y(piper);
    Place(piper, 2, 12, 10, 8.66f);
    Place(scatter, 2, 2, 10, 7);
    session->Redraw();

    for (int g : {piper, scatter}) EXPECT_TRUE(Drawing().pictures.Find(g)->list().empty()) << g;
    EXPECT_EQ(X(piper), keptX);
    EXPECT_EQ(Y(piper), keptY);
    // The Piper's lines lie within its 10 cm by 8.66 cm, 2 cm in and 12 cm up.
    int lines = 0;
    for (const Primitive& p : Drawing().page.shown().list.primitives()) {
        if (p.kind != PrimitiveKind::Line || p.y1 > 15706 - 12 * 567 + 1) continue;
        ++lines;
        for (float x : {p.x1, p.x2}) EXPECT_TRUE(x >= 2 * 567 - 1 && x <= 12 * 567 + 1) << x;
        for (float y : {p.y1, p.y2}) EXPECT_TRUE(y >= 15706 - (12 + 8.66f) * 567 - 1) << y;
    }
    EXPECT_EQ(lines, 10) << "two triangles and the diamond";
    EXPECT_EQ(ui->texts(), std::vector<std::string>{});
}

// The page is a surface of its own: a plot draws on it with no window of its graph, nor a picture.
TEST_F(SheetCompositionTest, APlotIsDrawnWithNoWindowOfItsGraph) {
    RegisterDiagramTypes();
    const int piper = OpenGraph("PIPER");
    graphWindows().GraphWindows[static_cast<std::size_t>(piper)].reset();
    Drawing().pictures.Close(piper);
    Place(piper, 2, 2, 10, 8.66f);
    session->Redraw();
    int lines = 0;
    for (const Primitive& p : Drawing().page.shown().list.primitives()) lines += p.kind == PrimitiveKind::Line;
    EXPECT_EQ(lines, 10) << "two triangles and the diamond";
    EXPECT_EQ(ui->texts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tembrel
