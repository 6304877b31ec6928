// The preview in the running program on the demo database with Demo.GRF open, wired as the
// program wires it: File > Print of a graph window shows the print options and the preview of
// their page; the plot's own drawing is on that page; a click on it selects it (red) and the
// right button brings the options back; the menus, buttons and toolbar set 7 reach the sheet's
// commands; and whatever closes the preview ends the sheet and the options with it. And the whole
// way a new user goes, from File > Print to the printed and exported page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GraphScreenProgramTest.h"
#include "KeyInput.h"
#include "PageFiles.h"
#include "RenderCheck.h"
#include "Screenshot.h"
#include "base/NumberFormat.h"
#include "database/ProgramMode.h"
#include "graph/PrintOptionsLink.h"
#include "graph/ui/PictureExport.h"
#include "platform/ui/FlexGrid.h"
#include "printing/PreviewPosition.h"
#include "printing/SheetComposition.h"
#include "printing/SheetOutput.h"
#include "printing/SheetSession.h"
#include "printing/ui/PageLayoutLink.h"
#include "printing/ui/PreviewSheetLink.h"
#include "printing/ui/PrintWindows.h"
#include "printing/ui/QtPageOutput.h"
#include "printing/ui/SheetView.h"
#include "printing/ui/frmAutoPosition.h"
#include "printing/ui/frmPreview.h"
#include "printing/ui/frmPrinterOptions.h"
#include "shell/MenuDispatch.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

constexpr double TwipsPerCm = 567;

// The shapes of the shown page that start inside the plot's place, and how many of them are red.
struct PlotShapes {
    int all = 0;
    int red = 0;
};
PlotShapes ShapesIn(const SheetPlot& plot) {
    const PageSurface& page = Drawing().page;
    const double height = PrintableHeight(page);
    const double left = plot.X0 * TwipsPerCm - 1, right = (plot.X0 + plot.XLength) * TwipsPerCm + 1;
    const double top = height - (plot.Y0 + plot.YLength) * TwipsPerCm - 1, bottom = height - plot.Y0 * TwipsPerCm + 1;
    const DisplayList& list = page.shown().list;
    PlotShapes shapes;
    for (const Primitive& p : list.primitives()) {
        if (p.x1 < left || p.x1 > right || p.y1 < top || p.y1 > bottom) continue;
        ++shapes.all;
        shapes.red += list.state(p.state).foreColor == kRed;
    }
    return shapes;
}

class PreviewInTheProgram : public testing::GraphScreenProgramTest {
protected:
    std::string DatabaseToOpen() override { return DemoWithGraphsIn("a"); }
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        layout.emplace(MakePageLayoutLink(*window->mdiArea()));
        printWindows.emplace(MakePrintWindowsLink(*window->mdiArea()));
        window->show();
        OpenDemoGraphs();
    }
    void TearDown() override {
        frmPreview::Unload();
        frmPrinterOptions::Unload();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        printWindows.reset();
        layout.reset();
        GraphScreenProgramTest::TearDown();
    }
    void OpenDemoGraphs() {
        ui->files.push_back(tmp.file("a/Demo.GRF"));
        ASSERT_TRUE(RunMenuCommand(MenuArray::Graphics, 1));
        QApplication::processEvents();
        ASSERT_GE(NoOfScreens(), 4);
    }
    // File > Print of the window of the first graph of the type, and that graph put on the page
    // alone.
    SheetPlot PrintGraph(const std::string& type) {
        int graph = 0;
        for (int g = graphTables().SlotCount(); g >= 1; --g)
            if (Window(g) && graphTables().GraphStates[static_cast<std::size_t>(g)].DiagramType == type) graph = g;
        EXPECT_NE(graph, 0) << type;
        if (graph == 0) return {};
        Window(graph)->Item("File", 6)->trigger();
        QApplication::processEvents();
        SheetSession* sheet = ActiveSheet();
        EXPECT_NE(sheet, nullptr);
        if (!sheet) return {};
        for (int i = 0; i < static_cast<int>(sheet->plots().availablePlots().size()); ++i)
            sheet->plots().SelectAvailablePlot(
                i, sheet->plots().availablePlots()[static_cast<std::size_t>(i)].Graph == graph);
        frmPrinterOptions::Loaded()->findChild<QPushButton*>("Add_Graph")->click();
        QApplication::processEvents();
        EXPECT_EQ(sheet->sheet().Plots.size(), 1u);
        return sheet->sheet().Plots.empty() ? SheetPlot{} : sheet->sheet().Plots[0];
    }
    static frmPreview& Preview() { return *frmPreview::Loaded(); }
    static QAction* Item(const char* menu, int index) {
        for (QMenu* m : Preview().ChildMenus())
            if (m->objectName() == menu)
                for (QAction* a : m->actions())
                    if (a->data().toInt() == index && !a->isSeparator()) return a;
        ADD_FAILURE() << menu << " " << index;
        return nullptr;
    }
    // A press of the button over the middle of the plot, at the zoom that shows the whole page.
    static void PressOn(const SheetPlot& plot, Qt::MouseButton button) {
        SheetView& view = *Preview().View();
        const double x = (plot.X0 + plot.XLength / 2) * TwipsPerCm;
        const double y = PrintableHeight(Drawing().page) - (plot.Y0 + plot.YLength / 2) * TwipsPerCm;
        const QPointF at = view.ViewportPointOf(QPointF(x, y));
        ASSERT_TRUE(view.viewport()->rect().contains(at.toPoint()));
        QMouseEvent event(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        QApplication::processEvents();
    }

    SheetComposerSlot::Scope<> composer{MakeSheetComposer()};
    PreviewSheetSlot::Scope<> sheetLink{MakePreviewSheetLink()};
    PreviewWindowSlot::Scope<> previewShown{MakePreviewWindowLink()};
    PageOutputSlot::Scope<> output{MakeQtPageOutput()};
    std::optional<PrintOptionsSlot::Scope<>> layout;
    std::optional<PrintWindowsSlot::Scope<>> printWindows;
};

// A pie: its sectors are drawn in the page's drawing colour, so the selection shows on them.
TEST_F(PreviewInTheProgram, FilePrintShowsThePlotsDrawingAndAClickSelectsItInRed) {
    const SheetPlot plot = PrintGraph("PIE");
    ASSERT_NE(frmPrinterOptions::Loaded(), nullptr);
    EXPECT_TRUE(frmPrinterOptions::Loaded()->isVisible());
    ASSERT_NE(frmPreview::Loaded(), nullptr);
    EXPECT_TRUE(frmPreview::Shown());
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), &Preview());

    // The pie's drawing, where the plot was placed.
    const PlotShapes drawn = ShapesIn(plot);
    EXPECT_GE(drawn.all, 8);
    Preview().ZoomList()->setCurrentIndex(6);  // 25 %: the whole page in view
    QApplication::processEvents();
    testing::SaveScreenshot(*window, tmp, "preview-in-the-program.png");

    // Each click toggles the plot (the options left it selected as they placed it) and the page
    // is composed anew: red while selected, black otherwise.
    QListWidget* placed = frmPrinterOptions::Loaded()->findChild<QListWidget*>("SelGraphList");
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        const bool before = ActiveSheet()->sheet().Plots[0].Selected;
        PressOn(plot, Qt::LeftButton);
        const bool selected = ActiveSheet()->sheet().Plots[0].Selected;
        EXPECT_NE(selected, before);
        const PlotShapes shapes = ShapesIn(plot);
        EXPECT_EQ(shapes.all, drawn.all);
        if (selected) EXPECT_GT(shapes.red, 0);
        else EXPECT_EQ(shapes.red, 0);
        EXPECT_EQ(placed->item(0)->isSelected(), selected) << "the options show the selection";
    }

    // "Close" on the options hides them and leaves the sheet to the preview; the right button
    // shows them again.
    frmPrinterOptions::Loaded()->findChild<QPushButton*>("Exit_Printer_1")->click();
    QApplication::processEvents();
    ASSERT_NE(frmPrinterOptions::Loaded(), nullptr);
    EXPECT_FALSE(frmPrinterOptions::Loaded()->isVisible());
    EXPECT_NE(ActiveSheet(), nullptr);
    const bool selected = ActiveSheet()->sheet().Plots[0].Selected;
    PressOn(plot, Qt::RightButton);
    EXPECT_TRUE(frmPrinterOptions::Loaded()->isVisible());
    EXPECT_EQ(ActiveSheet()->sheet().Plots[0].Selected, selected) << "the right button selects nothing";
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(PreviewInTheProgram, MenusButtonsAndToolbarSetSevenReachTheSheetsCommands) {
    PrintGraph("PIE");
    SheetSession& sheet = *ActiveSheet();
    frmPrinterOptions& options = *frmPrinterOptions::Loaded();
    bool autoDialog = false;
    // What a command did: composed the page, showed the options, opened a file, printer or Auto
    // dialog (each cancelled).
    const auto effects = [&](const std::function<void()>& run) {
        options.hide();
        const long redraws = sheet.redrawCount();
        ui->fileRequests.clear();
        ui->printerDialogs.clear();
        autoDialog = false;
        run();
        QApplication::processEvents();
        std::vector<std::string> seen;
        if (sheet.redrawCount() > redraws) seen.push_back("composed");
        if (options.isVisible()) seen.push_back("options");
        for (const FileDialogRequest& r : ui->fileRequests) seen.push_back("dialog " + r.title);
        if (!ui->printerDialogs.empty()) seen.push_back("printer setup");
        if (autoDialog) seen.push_back("auto dialog");
        return seen;
    };
    const auto item = [this](const char* menu, int index) { return [=] { Item(menu, index)->trigger(); }; };
    const auto button = [](const char* name) { return [name] { Preview().findChild<QPushButton*>(name)->click(); }; };
    const auto toolbar = [this](const char* key) { return [this, key] { window->tlbMain_ButtonClick(key); }; };
    const auto cancelAuto = [&] {
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<frmAutoPosition*>(QApplication::activeModalWidget());
            autoDialog = shown != nullptr;
            if (shown) shown->findChild<QPushButton*>("cmdCancel")->click();
        });
    };
    struct Case {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    const std::string print = "dialog Print to PDF File...", exportPage = "dialog Export Page...";
    const Case cases[] = {
        {"File 1", item("mnuFile", 1), {"dialog Open Template Settings..."}},
        {"File 2", item("mnuFile", 2), {"dialog Save Template Settings..."}},
        {"File 3", item("mnuFile", 3), {exportPage}},
        {"File 5", item("mnuFile", 5), {"printer setup"}},
        {"File 6", item("mnuFile", 6), {print}},
        {"Page 1", item("mnuPage", 1), {"composed"}},
        {"Page 2",
         [&] {
             cancelAuto();
             Item("mnuPage", 2)->trigger();
         },
         {"auto dialog"}},
        {"Page 3", item("mnuPage", 3), {"options"}},
        {"Print", button("cmd_1"), {print}},
        {"Options", button("cmd_2"), {"options"}},
        {"save", toolbar("save"), {"dialog Save Template Settings..."}},
        {"open", toolbar("open"), {"dialog Open Template Settings..."}},
        {"print", toolbar("print"), {print}},
        {"export", toolbar("export"), {exportPage}},
        {"properties", toolbar("properties"), {"options"}},
        {"refresh", toolbar("refresh"), {"composed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Preview().parentWidget()));
        EXPECT_EQ(effects(c.run), c.expected);
    }

    // Export and Print with a file chosen write the page composed for paper: the pie, not red.
    for (const char* name : {"page.svg", "printed.pdf"}) {
        SCOPED_TRACE(name);
        sheet.sheet().Plots[0].Selected = true;
        sheet.Redraw();
        ASSERT_GT(ShapesIn(sheet.sheet().Plots[0]).red, 0);
        ui->files.push_back(tmp.file(name));
        Item("mnuFile", name == std::string("page.svg") ? 3 : 6)->trigger();
        EXPECT_GT(std::filesystem::file_size(tmp.file(name)), 2000u);
        EXPECT_FALSE(sheet.sheet().Plots[0].Selected);
        EXPECT_EQ(ShapesIn(sheet.sheet().Plots[0]).red, 0);
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(PreviewInTheProgram, WhateverClosesThePreviewEndsTheSheetAndTheOptions) {
    const auto closeWindows = [this](bool all) {
        std::vector<frmGraphScrType*> windows;
        for (int g = 1; g <= graphTables().SlotCount(); ++g)
            if (frmGraphScrType* w = Window(g)) windows.push_back(w);
        if (!all) windows.pop_back();
        for (frmGraphScrType* w : windows) w->Item("File", 9)->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"Quit", [this] { Item("mnuFile", 8)->trigger(); }},
        {"Close", [] { Preview().findChild<QPushButton*>("cmd_0")->click(); }},
        {"close box", [] { qobject_cast<QMdiSubWindow*>(Preview().parentWidget())->close(); }},
        {"last graph window",
         [&] {
             closeWindows(false);
             EXPECT_NE(frmPreview::Loaded(), nullptr) << "a graph is still open";
             EXPECT_NE(ActiveSheet(), nullptr);
             closeWindows(true);
         }},
        {"Close All Graphs", [this] { Window(1)->Item("Graph", 3)->trigger(); }},
        {"graph file opened",
         [this] {
             ui->files.push_back(tmp.file("a/Demo.GRF"));
             Window(1)->Item("File", 4)->trigger();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (NoOfScreens() == 0) OpenDemoGraphs();
        PrintGraph("PIPER");
        ASSERT_NE(frmPreview::Loaded(), nullptr);
        c.close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmPreview::Loaded(), nullptr);
        EXPECT_EQ(frmPrinterOptions::Loaded(), nullptr);
        EXPECT_EQ(ActiveSheet(), nullptr);
        EXPECT_EQ(GraphMode(), "");
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The end to end test below, as a new user goes: a page of four graphs and two legends on the
// filled-in title block, laid out by Auto, looked at, printed (to a PDF: there is no printer here)
// and exported. What comes out is the page the sheet composes on its own (ComposedPageRenderTest),
// so the same control images hold for it.

constexpr int LookDpi = 96;

template <class W>
W* Options(const char* name) {
    W* w = frmPrinterOptions::Loaded()->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

int GraphOf(const char* type) {
    for (int g = 1; g <= graphTables().SlotCount(); ++g)
        if (graphTables().GraphStates[static_cast<std::size_t>(g)].DiagramType == type) return g;
    return 0;
}

// Pixels of a selected plot's red, also where a hairline leaves it pale; the demo's orange and
// purple are not.
int RedPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) - std::max(qGreen(p), qBlue(p)) > 60 && std::abs(qGreen(p) - qBlue(p)) < 30;
        }
    return red;
}

// Selects the one entry of the list that names the graph, then clicks the button.
void AddOne(const char* list, const char* button, int graph) {
    QListWidget* l = Options<QListWidget>(list);
    const QString caption = QString::fromStdString(SheetPlots::GraphListCaption(graph));
    l->clearSelection();
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == caption) l->item(i)->setSelected(true);
    Options<QPushButton>(button)->click();
}

void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    testing::TypeText(box, text);
    testing::PressKey(box, Qt::Key_Return);
    box->clearFocus();
}

TEST_F(PreviewInTheProgram, ANewUserComposesThePagePrintsItAndExportsIt) {
    Window(GraphOf("PIPER"))->Item("File", 6)->trigger();
    QApplication::processEvents();
    ASSERT_NE(frmPrinterOptions::Loaded(), nullptr);
    ASSERT_NE(frmPreview::Loaded(), nullptr) << "File > Print opens the preview too";
    SheetSession& sheet = frmPrinterOptions::Loaded()->session();

    // The title block, its fields filled in the grid.
    Options<QTabWidget>("tabPreview")->setCurrentIndex(1);
    QComboBox* templates = Options<QComboBox>("cboTemplates");
    templates->setCurrentIndex(1);
    emit templates->activated(1);
    FlexGrid* grid = Options<FlexGrid>("grdTextboxes");
    const char* fields[] = {"W-2026-14", "Demo waters", "Eight reference analyses", "Tembrel", "Appendix A", "Page 1"};
    for (int row = 1; row <= 6; ++row) {
        grid->SetRow(row);
        grid->SetCol(1);
        QLineEdit* editor = Options<QLineEdit>("txtTextValue");
        testing::TypeText(grid, QString(fields[row - 1][0]));
        testing::TypeText(editor, QString(fields[row - 1] + 1));
        testing::PressKey(editor, Qt::Key_Return);
    }

    // The four graphs one at a time, in the order Auto is to place them.
    for (const char* type : {"SCHOELLER", "PIPER", "SCATTER", "PIE"})
        AddOne("AllGraphList", "Add_Graph", GraphOf(type));
    ASSERT_EQ(sheet.sheet().Plots.size(), 4u);

    // Auto: two columns, three rows, 1 cm apart.
    Options<QTabWidget>("tabPreview")->setCurrentIndex(0);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmAutoPosition*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const char* texts[] = {"2", "3", "1", "1"};
        for (int i = 0; i < 4; ++i) dialog->box(i)->setText(texts[i]);
        dialog->findChild<QPushButton*>("cmdOK")->click();
    });
    Options<QPushButton>("cmdAutoPosition")->click();

    // The legends of the scatter and the pie, each typed to its place below its plot.
    Options<QTabWidget>("tab_PlotLegend")->setCurrentIndex(1);
    for (const char* type : {"SCATTER", "PIE"}) {
        const int g = GraphOf(type);
        AddOne("lstAvailableLegends", "cmdAddLegend", g);
        const SheetPlot& plot = *std::find_if(sheet.sheet().Plots.begin(), sheet.sheet().Plots.end(),
                                              [g](const SheetPlot& p) { return p.Graph == g; });
        const float below = g == GraphOf("PIE") ? 0.3f : 1.2f;
        Type(Options<QLineEdit>("txtLegendX"), QString::fromStdString(FormatSingle(plot.X0, "")));
        Type(Options<QLineEdit>("txtLegendY"), QString::fromStdString(FormatSingle(plot.Y0 - below, "")));
    }
    ASSERT_EQ(sheet.sheet().Legends.size(), 2u);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    testing::SaveScreenshot(*frmPrinterOptions::Loaded(), tmp, "page-print-options.png");

    // The preview at several zooms: the page at that scale, the diagrams on it.
    frmPreview& preview = *frmPreview::Loaded();
    for (const char* zoom : {"25%", "50%", "100%", "200%"}) {
        SCOPED_TRACE(zoom);
        preview.ZoomList()->setCurrentIndex(preview.ZoomList()->findText(zoom));
        QApplication::processEvents();
        const QImage& page = preview.View()->PageImage();
        const double scale =
            preview.View()->viewport()->logicalDpiX() / 1440.0 * QString(zoom).chopped(1).toDouble() / 100;
        EXPECT_NEAR(page.width() / page.devicePixelRatio(), 11907 * scale, 1.5);
        testing::SaveScreenshot(*window, tmp,
                                std::string("page-preview-") + QString(zoom).chopped(1).toStdString() + ".png");
    }

    // Print (no printer here: it asks for a PDF file), then export to SVG and to PDF, each with the
    // pie clicked red on the preview first: the files show it black.
    preview.ZoomList()->setCurrentIndex(preview.ZoomList()->findText("25%"));
    QApplication::processEvents();
    const auto pie = [&sheet] {
        return *std::find_if(sheet.sheet().Plots.begin(), sheet.sheet().Plots.end(),
                             [](const SheetPlot& p) { return p.Graph == GraphOf("PIE"); });
    };
    const std::pair<const char*, int> outputs[] = {{"printed", 6}, {"page.svg", 3}, {"page.pdf", 3}};
    for (const auto& [file, item] : outputs) {
        if (!pie().Selected) PressOn(pie(), Qt::LeftButton);
        ASSERT_GT(RedPixels(RenderPage(Drawing().page, LookDpi)), 0) << file;
        ui->files.push_back(tmp.file(file));
        Item("mnuFile", item)->trigger();
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    for (const char* pdf : {"printed.pdf", "page.pdf"}) {
        SCOPED_TRACE(pdf);
        EXPECT_NE(testing::PdfPageSize(tmp.file(pdf)).find("(A4)"), std::string::npos);
        const QImage image = testing::PdfAsImage(tmp.file(pdf), tmp, LookDpi);
        EXPECT_EQ(RedPixels(image), 0);
        EXPECT_TRUE(testing::LooksLike(image, "composed_page_portrait_pdf", tmp, 8, 0.005));
        if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS"))
            image.save(QString::fromStdString(std::string(keep) + "/page-" + pdf + ".png"));
    }
    const QImage svg = testing::SvgAsImage(tmp.file("page.svg"), QSize(794, 1123));
    EXPECT_EQ(RedPixels(svg), 0);
    EXPECT_TRUE(testing::LooksLike(svg, "composed_page_portrait_svg", tmp, 8, 0.005));
}

}  // namespace
}  // namespace tembrel
