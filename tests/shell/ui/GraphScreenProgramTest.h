#pragma once
// The program on the demo database with real graph windows and every diagram registered: what the
// tests of the diagrams in the running program share. Each graph's picture can be exported as
// PNG, SVG and PDF into the test's folder; with TEMBREL_SCREENSHOTS set the PNGs are kept there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSizeF>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "DemoGraphs.h"
#include "ProgramTables.h"
#include "ProgramTestSupport.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/ListGraphs.h"
#include "graph/RedrawDispatch.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "shell/ShellState.h"

namespace tembrel::testing {

class GraphScreenProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start(DatabaseToOpen());
        ASSERT_TRUE(Shell().DatabaseOpen);
        factory.emplace(MakeQtGraphWindows(*window->mdiArea()));
        RegisterDiagramTypes();
    }
    void TearDown() override {
        CloseGraphScreens();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        factory.reset();
        ProgramTest::TearDown();
    }
    // The database the program opens at start: the demo unless a test says otherwise.
    virtual std::string DatabaseToOpen() { return DemoIn("a"); }
    // The demo database written into folder with its Demo.GRF beside it; the database's path.
    std::string DemoWithGraphsIn(const std::string& folder) {
        const std::string database = DemoIn(folder);
        EXPECT_TRUE(demo::MakeDemoGraphs(tmp.file(folder)));
        ResetProgramTables();
        return database;
    }
    // Names the graph, gives its window a size and redraws it.
    void Show(int g) {
        NameGraph(g);
        QApplication::processEvents();
        if (QWidget* frame = Window(g) ? Window(g)->parentWidget() : nullptr) frame->resize(560, 480);
        QApplication::processEvents();
        RefreshWindow(g);
        QApplication::processEvents();
    }
    static std::string Dump(int g) { return Drawing().pictures.Find(g)->list().Dump(); }
    // The picture as PNG, SVG and PDF in the test's folder; the PNG also where screenshots go.
    void Export(int g, const std::string& name) {
        const GraphPicture& picture = *Drawing().pictures.Find(g);
        const QSizeF extent(picture.geometry.scaleWidth, picture.geometry.scaleHeight);
        for (const char* kind : {".png", ".svg", ".pdf"}) {
            const std::string path = tmp.file(name + kind);
            const QString file = QString::fromStdString(path);
            const bool saved = kind == std::string(".png")   ? SavePicturePng(picture.list(), extent, 96, file)
                               : kind == std::string(".svg") ? SavePictureSvg(picture.list(), extent, file)
                                                             : SavePicturePdf(picture.list(), extent, file);
            ASSERT_TRUE(saved) << path;
            EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
        }
        if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS"))
            std::filesystem::copy_file(tmp.file(name + ".png"), std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    static frmGraphScrType* Window(int id) {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* g = qobject_cast<frmGraphScrType*>(w); g && g->GraphStateID() == id) return g;
        return nullptr;
    }

    DiagramProceduresScope procedures;
    ListGraphSlot::Scope<> engine{MakeListGraphLink()};
    TextMetricsSlot::Scope<> metrics{std::make_unique<QtTextMetrics>()};
    std::optional<GraphWindowFactorySlot::Scope<>> factory;
};

}  // namespace tembrel::testing
