// The Piper, Durov and ternary graphs of the demo database in the running program: each opens in
// a graph window as its option dialog would open it, shows its diagram, and goes out as PNG, SVG
// and PDF of one extent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <memory>

#include "DemoGraphs.h"
#include "ExportExtent.h"
#include "GraphScreenProgramTest.h"
#include "Screenshot.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/RedrawDispatch.h"
#include "graph/TextMetrics.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

class TriangleDiagramsInTheProgram : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        window->show();
        ProcessEvents();
    }
    // A graph of a diagram default in its window, named and drawn as its dialog leaves it.
    static int Open(int index) {
        const int id = demo::OpenDefaultGraph(index);
        graphTables().GraphStates[static_cast<std::size_t>(id)].RedrawEnabled = -1;
        NameGraph(id);
        ProcessEvents();
        RefreshWindow(id);
        ProcessEvents(100);
        return id;
    }
};

TEST_F(TriangleDiagramsInTheProgram, EachOpensInAWindowAndExportsInOneExtent) {
    struct Case {
        int index;
        const char* name;
    };
    for (const Case& c : {Case{diagram_default::Piper, "piper"}, Case{diagram_default::Durov, "durov"},
                          Case{diagram_default::Ternary, "ternary"}}) {
        SCOPED_TRACE(c.name);
        const int id = Open(c.index);
        frmGraphScrType* w = Window(id);
        ASSERT_NE(w, nullptr);
        const GraphPicture* picture = Drawing().pictures.Find(id);
        ASSERT_NE(picture, nullptr);
        const std::string dump = picture->list().Dump();
        EXPECT_NE(dump.find("\nline "), std::string::npos);
        EXPECT_NE(dump.find("\ncircle "), std::string::npos) << "the demo's samples";
        testing::SaveScreenshot(*w->SubWindow(), tmp, std::string("triangles-") + c.name + ".png");

        // What the window shows has ink: the figures are drawn in it.
        const QImage shown = w->grab().toImage();
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) dark += qGray(shown.pixel(x, y)) < 100;
        EXPECT_GT(dark, 500);

        const QSizeF extent(picture->geometry.scaleWidth, picture->geometry.scaleHeight);
        const QString png = QString::fromStdString(tmp.file(std::string(c.name) + ".png"));
        const QString svg = QString::fromStdString(tmp.file(std::string(c.name) + ".svg"));
        const QString pdf = QString::fromStdString(tmp.file(std::string(c.name) + ".pdf"));
        ASSERT_TRUE(SavePicturePng(picture->list(), extent, 96, png));
        ASSERT_TRUE(SavePictureSvg(picture->list(), extent, svg));
        ASSERT_TRUE(SavePicturePdf(picture->list(), extent, pdf));
        QFile svgFile(svg), pdfFile(pdf);
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
        const QByteArray svgBytes = svgFile.readAll(), pdfBytes = pdfFile.readAll();
        const QImage image(png);
        const double width = extent.width() / 1440, height = extent.height() / 1440;  // inches
        EXPECT_NEAR(image.width() / 96.0, width, 0.01);
        EXPECT_NEAR(image.height() / 96.0, height, 0.01);
        EXPECT_NEAR(testing::SvgExtentInches(svgBytes, "width"), width, 0.01);
        EXPECT_NEAR(testing::SvgExtentInches(svgBytes, "height"), height, 0.01);
        const QSizeF media = testing::PdfMediaBoxInches(pdfBytes);
        EXPECT_NEAR(media.width(), width, 0.01);
        EXPECT_NEAR(media.height(), height, 0.01);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(TriangleDiagramsInTheProgram, ResizingRedrawsInTheNewSizeAndClosingFreesTheSlot) {
    const int id = Open(diagram_default::Piper);
    frmGraphScrType* w = Window(id);
    ASSERT_NE(w, nullptr);
    for (QSize size : {QSize(300, 260), QSize(700, 560), QSize(450, 450)}) {
        w->SubWindow()->resize(size);
        ProcessEvents(50);
        const GraphPicture* picture = Drawing().pictures.Find(id);
        // The plot area follows the window's shorter side: its length is 0.6 of it.
        const WindowGeometry& g = picture->geometry;
        EXPECT_NEAR(graphTables().XAxes[static_cast<std::size_t>(id)].Length,
                    0.6f * std::min(g.scaleWidth, g.scaleHeight), 0.5);
        // Every sample still lies where its data puts it.
        const GraphAxis& x = graphTables().XAxes[static_cast<std::size_t>(id)];
        const GraphAxis& y = graphTables().YAxes[static_cast<std::size_t>(id)];
        for (const PlotPoint& p : graphTables().TrianglePoints[static_cast<std::size_t>(id)]) {
            if (p.Valid == 0) continue;
            EXPECT_NEAR((p.DevX - x.Origin) * x.Scale, p.DataX, 0.01);
            EXPECT_NEAR((g.scaleHeight - y.Bottom - p.DevY) * y.Scale, p.DataY, 0.01);
        }
    }
    w->SubWindow()->close();
    ProcessEvents(50);
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].SlotFree, -1);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace tembrel
