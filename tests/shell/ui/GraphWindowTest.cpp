// The graph window in the main window, offscreen, on graphs made through the core as an option
// dialog makes them, with a small redraw registered for their type: its caption, size and menus,
// the redraws of a resize, closing, clicks, the right button, Copy Graph, and how it looks.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>

#include "GraphLinkDoubles.h"
#include "RenderCheck.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "TestChildWindow.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphCaption.h"
#include "graph/GraphInfo.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/LegendArea.h"
#include "graph/ListGraphs.h"
#include "graph/OptionDialogs.h"
#include "graph/PrintOptionsLink.h"
#include "graph/RedrawDispatch.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "graph/ui/frmGridScrType.h"
#include "graph/ui/frmInfo.h"
#include "platform/ui/FlexGrid.h"
#include "records/ListBox.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

using testing::CountedPrintOptions;
using testing::NotedDialog;

constexpr std::string_view Screen = "SCREEN";

// Five line styles, a filled and a hatched box, a circle and a text, in twips of the window.
void DrawFixedPicture(int g) {
    SetDefault(Screen, g);
    for (int style = 0; style <= 4; ++style) {
        SetDrawStyle(Screen, g, style);
        const float y = 300 + 250.0f * static_cast<float>(style);
        LineProc(Screen, g, 200, y, 2200, y, kBlack);
    }
    SetDrawStyle(Screen, g, 0);
    SetForeColor(Screen, g, kBlack);
    SetFillStyle(Screen, g, 0);
    SetFillColor(Screen, g, 0x00C000);
    SquareProc(Screen, g, 200, 1700, 1100, 2600, "B");
    SetFillStyle(Screen, g, 6);
    SetFillColor(Screen, g, 0xFF0000);
    SquareProc(Screen, g, 1300, 1700, 2200, 2600, "B");
    SetFillStyle(Screen, g, 1);
    SetForeColor(Screen, g, kRed);
    CircleProc(Screen, g, 3300, 1000, 600);
    SetForeColor(Screen, g, kBlack);
    float height = 0;
    SetFontSize(Screen, g, 12, height);
    PrintProc(Screen, g, "Na 12.5", 2600, 2200);
}

class GraphWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        Settings().CurrentSettings.SchoellerParamCount = 4;
        graphWindows().IdentifyMode = identify_mode::Linked;
        Records().ListOrder = {0, 1, 2, 3};
        Records().RecordTable.Resize(3);
        for (int p = 1; p <= 3; ++p) Records().RecordTable[p].ListPosition = p;
        ListBox().Selected.assign(4, 0);
        Diagrams().Refresh["Refresh_Scatter"] = [this](std::string_view, int g) {
            ++redraws[g];
            DrawFixedPicture(g);
        };
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override {
        CloseGraphScreens();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetAll();
    }
    static void resetAll() {
        ResetGraphTables();
        ResetRecordsState();
        ResetListBox();
        ResetDrawing();
        ResetGraphMode();
        ResetSettingsState();
    }

    // A scatter graph as an option dialog makes it: a slot, its type, its name, a first redraw.
    int OpenScatter() {
        const int id = NewPlotProc();
        GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(id)];
        state.DiagramType = "SCATTER";
        state.RedrawEnabled = -1;
        GraphTables& t = graphTables();
        t.XAxes[static_cast<std::size_t>(id)].Origin = 300;
        t.XAxes[static_cast<std::size_t>(id)].Length = 2000;
        t.YAxes[static_cast<std::size_t>(id)].Bottom = 300;
        t.YAxes[static_cast<std::size_t>(id)].Length = 2000;
        NameGraph(id);
        QApplication::processEvents();
        RefreshWindow(id);
        return id;
    }
    static frmGraphScrType* Window(int id) {
        if (!graphWindows().Window(id)) return nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* g = qobject_cast<frmGraphScrType*>(w); g && g->GraphStateID() == id) return g;
        return nullptr;
    }
    static void Press(frmGraphScrType& w, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent down(QEvent::MouseButtonPress, at, w.mapToGlobal(at), button, button, modifiers);
        QApplication::sendEvent(&w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), button, Qt::NoButton, modifiers);
        QApplication::sendEvent(&w, &up);
    }
    // A window position in pixels of a point in twips.
    static QPoint Pixel(float x, float y) { return {static_cast<int>(x / 15), static_cast<int>(y / 15)}; }
    // The twips 1000 above the bottom of the window's drawing area: inside the plot area, whose
    // X axis lies 300 above it.
    static float LowInPlot(int id) { return Window(id)->Geometry().scaleHeight - 1000; }

    testing::FreshShell fresh;
    testing::ScopedScriptedUI ui;
    TextMetricsSlot::Scope<> metrics{std::make_unique<QtTextMetrics>()};
    frmMainMDI window;
    GraphWindowFactorySlot::Scope<> factory{MakeQtGraphWindows(*window.mdiArea())};
    PrintOptionsSlot::Scope<CountedPrintOptions> printOptions{std::make_unique<CountedPrintOptions>()};
    DiagramProceduresScope procedures;
    OptionDialogsScope dialogs;
    std::map<int, int> redraws;
    std::vector<std::string> log;
};

TEST_F(GraphWindowTest, OpensWithItsCaptionSizeTagAndMenusInPlaceOfTheMainMenus) {
    const int id = OpenScatter();
    frmGraphScrType* w = Window(id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SubWindow()->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), graphWindows().Window(id)->Caption());
    EXPECT_TRUE(w->windowTitle().endsWith("/ 1")) << w->windowTitle().toStdString();
    EXPECT_EQ(w->Tag(), "1");
    const WindowGeometry g = w->Geometry();
    EXPECT_NEAR(g.width, 5000, 15);
    EXPECT_NEAR(g.height, 5000, 15);
    EXPECT_LT(g.scaleHeight, g.height) << "the inner area is the outer less the frame";

    window.mdiArea()->setActiveSubWindow(w->SubWindow());
    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Graph", "&Edit", "&Identify", "&Windows", "&Help"}));
    EXPECT_EQ(window.CurrentToolbar(), 2);

    w->RefreshMenus();
    for (auto [menu, index] : std::vector<std::pair<const char*, int>>{{"Edit", 2}})
        EXPECT_FALSE(w->Item(menu, index)->isEnabled()) << menu << " " << index;
    for (auto [menu, index] : std::vector<std::pair<const char*, int>>{{"File", 1},
                                                                       {"File", 3},
                                                                       {"File", 4},
                                                                       {"File", 6},
                                                                       {"File", 9},
                                                                       {"Graph", 2},
                                                                       {"Graph", 3},
                                                                       {"Graph", 5},
                                                                       {"Edit", 1},
                                                                       {"Edit", 3},
                                                                       {"Edit", 4},
                                                                       {"Identify", 1},
                                                                       {"Identify", 3},
                                                                       {"Identify", 5}})
        EXPECT_TRUE(w->Item(menu, index)->isEnabled()) << menu << " " << index;
    EXPECT_EQ(w->Item("Edit", 1)->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(w->Item("Graph", 5)->shortcut(), QKeySequence("F4"));
    EXPECT_TRUE(w->Item("Identify", 3)->isChecked());

    // Identify "None" checks itself alone and sets the mode.
    w->Item("Identify", 1)->trigger();
    w->RefreshMenus();
    EXPECT_EQ(graphWindows().IdentifyMode, identify_mode::None);
    EXPECT_TRUE(w->Item("Identify", 1)->isChecked());
    EXPECT_FALSE(w->Item("Identify", 3)->isChecked());
}

TEST_F(GraphWindowTest, EachResizeRedrawsOnceButNotMinimisedNorWhileADialogSetsUp) {
    const int id = OpenScatter();
    frmGraphScrType* w = Window(id);
    QMdiSubWindow* sub = w->SubWindow();
    redraws.clear();
    sub->resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(redraws[id], 1);
    EXPECT_NEAR(Drawing().pictures.Find(id)->geometry.scaleWidth, static_cast<float>(w->width()) * 15, 0.01);

    sub->resize(10, 10);
    QApplication::processEvents();
    EXPECT_GE(sub->width() * 15, 500) << "no side below 500 twips";

    redraws.clear();
    sub->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(redraws[id], 0);
    EXPECT_EQ(graphTables().GraphStates[1].RedrawEnabled, 0);
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(redraws[id], 1);
    EXPECT_EQ(graphTables().GraphStates[1].RedrawEnabled, -1);

    redraws.clear();
    {
        GraphModeScope mode("NEW");
        sub->resize(420, 320);
        QApplication::processEvents();
    }
    EXPECT_EQ(redraws[id], 0);
    EXPECT_NEAR(Drawing().pictures.Find(id)->geometry.scaleWidth, static_cast<float>(w->width()) * 15, 0.01)
        << "the size is taken even so";

    // Arranged windows skip their resize redraws and redraw once after.
    window.ArrangeWindows(1);
    QApplication::processEvents();
    EXPECT_EQ(redraws[id], 1);
}

TEST_F(GraphWindowTest, ClosingFreesTheSlotEmptiesTheLinesAndReachesDialogsAndPreview) {
    const int first = OpenScatter();
    const int second = OpenScatter();
    OptionDialogs().Register("frmMapParams", std::make_unique<NotedDialog>("frmMapParams", log));
    OptionDialogs().Find("frmMapParams")->Open(0);
    graphTables().Curves[static_cast<std::size_t>(first)][15].Kind = 1;
    printOptions->fills = 0;

    Window(first)->Item("Graph", 2)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(Window(first)->SubWindow()->isVisible());
    EXPECT_EQ(graphTables().GraphStates[1].SlotFree, -1);
    EXPECT_EQ(graphTables().Curves[1][15].Kind, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"open frmMapParams 0 ", "close frmMapParams"}));
    EXPECT_EQ(printOptions->fills, 1);
    EXPECT_EQ(printOptions->previewCloses, 0);

    // The toolbar's "delete" closes the active graph, the last one: the preview goes.
    window.mdiArea()->setActiveSubWindow(Window(second)->SubWindow());
    window.tlbMain_ButtonClick("delete");
    QApplication::processEvents();
    EXPECT_EQ(NoOfScreens(), 0);
    EXPECT_EQ(printOptions->previewCloses, 1);

    // A freed slot is taken again with its window.
    const int again = OpenScatter();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(Window(again)->SubWindow()->isVisible());
}

TEST_F(GraphWindowTest, CloseAllGraphWindowsLeavesNoSlotAndNoWindow) {
    OpenScatter();
    OpenScatter();
    Window(2)->Item("Graph", 3)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(graphTables().SlotCount(), 0);
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());

    OpenScatter();
    Shell().Commands.Run(MenuArrayName(MenuArray::Graphics), 4);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(graphTables().SlotCount(), 0);
    EXPECT_TRUE(window.mdiArea()->subWindowList().isEmpty());
}

TEST_F(GraphWindowTest, AClickOnASampleTogglesItAndRedrawsTheLinkedGraphs) {
    ListGraphSlot::Scope<> engine{MakeListGraphLink()};
    const int id = OpenScatter();
    const int other = OpenScatter();
    GraphTables& t = graphTables();
    PlotPoint& p = t.PlotPoints[static_cast<std::size_t>(id)][2];
    p.DevX = 1500;
    p.DevY = LowInPlot(id);
    p.Valid = -1;
    t.GraphStates[static_cast<std::size_t>(id)].CoordsStale = 0;
    redraws.clear();

    Press(*Window(id), Pixel(p.DevX, p.DevY), Qt::LeftButton);
    EXPECT_TRUE(LineSelected(2));
    EXPECT_EQ(redraws, (std::map<int, int>{{id, 1}, {other, 1}}));
    EXPECT_EQ(window.mdiArea()->activeSubWindow(), Window(id)->SubWindow());

    redraws.clear();
    Window(id)->Item("Identify", 2)->trigger();
    Press(*Window(id), Pixel(p.DevX, p.DevY), Qt::LeftButton);
    EXPECT_FALSE(LineSelected(2));
    EXPECT_EQ(redraws, (std::map<int, int>{{id, 1}})) << "Selected Graph: the graph clicked";

    Press(*Window(id), Pixel(p.DevX, p.DevY), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(LineSelected(2)) << "Shift held identifies nothing";
    EXPECT_EQ(GraphMode(), "");
}

TEST_F(GraphWindowTest, TheRightButtonReachesAxesAndSymbolsAndAxesRefusesASecondDialog) {
    const int id = OpenScatter();
    frmGraphScrType* w = Window(id);
    OptionDialogs().Register("frmScatterParams", std::make_unique<NotedDialog>("frmScatterParams", log));
    OptionDialogs().Register("frmMapParams", std::make_unique<NotedDialog>("frmMapParams", log));
    std::vector<int> symbols;
    w->ChildCommands().Plug("Edit", 3, [&symbols](int index) { symbols.push_back(index); });
    graphTables().GraphStates[static_cast<std::size_t>(id)].ShowLegend = -1;
    graphTables().GraphStates[static_cast<std::size_t>(id)].LegendFont = {"ARIAL", 8, 0, 0};

    Press(*w, Pixel(1000, LowInPlot(id)), Qt::RightButton);
    EXPECT_EQ(log, std::vector<std::string>{"open frmScatterParams 1 "});
    float left = 0, bottom = 0, right = 0, top = 0;
    Drawing().YShift = w->Geometry().scaleHeight;
    getLegendArea(id, left, bottom, right, top);
    ASSERT_LT(left + 100, right);
    ASSERT_LT(right, w->Geometry().scaleWidth);
    Press(*w, Pixel((left + right) / 2, (top + bottom) / 2), Qt::RightButton);
    EXPECT_EQ(symbols, std::vector<int>{3});

    // With a dialog open, Edit > Axes says so and opens nothing.
    log.clear();
    w->RefreshMenus();
    ASSERT_TRUE(w->Item("Edit", 2)->isEnabled());
    w->Item("Edit", 2)->trigger();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ui->texts(),
              std::vector<std::string>{
                  "A Graphics Options window is already open. Please close it before opening another one"});
}

TEST_F(GraphWindowTest, CopyGraphPutsTheWindowsPictureOnTheClipboardAndWritesNoFile) {
    testing::TempFolder folder;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const int id = OpenScatter();
    frmGraphScrType* w = Window(id);
    QApplication::clipboard()->clear();
    w->Item("Edit", 1)->trigger();
    const QImage copied = QApplication::clipboard()->image();
    std::filesystem::current_path(before);
    EXPECT_EQ(copied.size(), w->size() * w->devicePixelRatio());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w->currentImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(GraphWindowTest, AWindowShowingAFixedPictureLooksLikeItsControl) {
    const int id = OpenScatter();
    frmGraphScrType* w = Window(id);
    w->SubWindow()->resize(300, 240);
    QApplication::processEvents();
    testing::TempFolder folder;
    EXPECT_TRUE(testing::LooksLike(w->grab().toImage(), "graph_window_fixed_picture", folder, 8, 0.005));
}

TEST_F(GraphWindowTest, DisplayGraphDataFillsOneSharedWindowThatSavesAndCopies) {
    const int id = OpenScatter();
    GraphTables& t = graphTables();
    for (int k = 1; k <= 3; ++k) {
        PlotPoint& p = t.PlotPoints[static_cast<std::size_t>(id)][static_cast<std::size_t>(k)];
        p.DataX = static_cast<float>(k);
        p.DataY = 0.5f * static_cast<float>(k);
        p.Valid = -1;
    }
    t.SymbolGroups[0].Legend = "Default";
    Window(id)->Item("File", 1)->trigger();
    QApplication::processEvents();
    frmGridScrType* data = frmGridScrType::Loaded();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->windowTitle(), "Save Graph Data...");
    auto* sub = qobject_cast<QMdiSubWindow*>(data->parentWidget());
    EXPECT_NEAR(sub->width() * 15, 8500, 15);
    EXPECT_NEAR(sub->height() * 15, 6460, 15);
    EXPECT_EQ(window.CurrentToolbar(), 6);
    FlexGrid& grid = *data->Grid();
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(grid.TextMatrix(0, 0), "Default");
    EXPECT_EQ(grid.TextMatrix(3, 1), "1.5");
    EXPECT_FALSE(FindToolbarButton("copy")->Enabled) << "until a click in the grid";

    // A second graph's data replaces the first in the same window.
    const int other = OpenScatter();
    t.PlotPoints[static_cast<std::size_t>(other)][1] = {0, 0, 9, 9, -999, 1, -1};
    t.PlotPoints[static_cast<std::size_t>(other)][2] = {0, 0, 8, 8, -999, 2, -1};
    Window(other)->Item("File", 1)->trigger();
    EXPECT_EQ(frmGridScrType::Loaded(), data);
    EXPECT_EQ(grid.TextMatrix(1, 0), "9");
    EXPECT_EQ(grid.TextMatrix(2, 0), "8");
    EXPECT_EQ(grid.TextMatrix(3, 0), "");

    // Copy from the bottom-right corner of a block, as the toolbar runs it after a click.
    window.mdiArea()->setActiveSubWindow(sub);
    grid.SetRow(2);
    grid.SetCol(1);
    grid.SetRowSel(1);
    grid.SetColSel(0);
    emit grid.Click();
    EXPECT_TRUE(FindToolbarButton("copy")->Enabled);
    window.tlbMain_ButtonClick("copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "9\t9\r\n8\t8\r\n");

    testing::TempFolder folder;
    ui->files.push_back(folder.file("data.txt"));
    window.tlbMain_ButtonClick("save");
    EXPECT_EQ(folder.read("data.txt").substr(0, 18), "Default\tDefault\t\r\n");
}

TEST_F(GraphWindowTest, InfoFollowsIdentifyAndTheToolbarAcrossWindowsAndShowsTheClickedSample) {
    ListGraphSlot::Scope<> engine{MakeListGraphLink()};
    const int id = OpenScatter();
    const int other = OpenScatter();
    GraphTables& t = graphTables();
    t.XAxes[static_cast<std::size_t>(id)].Parameter = "CA";
    PlotPoint& p = t.PlotPoints[static_cast<std::size_t>(id)][2];
    p.DevX = 1500;
    p.DevY = LowInPlot(id);
    p.DataX = 12.5f;
    p.Valid = -1;
    t.GraphStates[static_cast<std::size_t>(id)].CoordsStale = 0;

    Window(id)->Item("Identify", 5)->trigger();
    EXPECT_TRUE(Shell().InfoWindowShown);
    window.mdiArea()->setActiveSubWindow(Window(other)->SubWindow());
    EXPECT_TRUE(FindToolbarButton("show_info")->Value == 1);
    Window(other)->RefreshMenus();
    EXPECT_TRUE(Window(other)->Item("Identify", 5)->isChecked());

    Press(*Window(id), Pixel(p.DevX, p.DevY), Qt::LeftButton);
    frmInfo* info = frmInfo::Loaded();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(info->parentWidget(), &window) << "a tool window of the main window";
    EXPECT_EQ(info->Grid()->TextMatrix(1, 0), "CA");
    EXPECT_EQ(info->Grid()->TextMatrix(1, 1), " 12.5");
    Press(*Window(other), Pixel(1500, LowInPlot(other)), Qt::LeftButton);
    EXPECT_TRUE(info->isVisible()) << "clicking on in graph windows keeps it";

    // The toolbar turns it off for every window.
    window.mdiArea()->setActiveSubWindow(Window(id)->SubWindow());
    window.tlbMain_ButtonClick("show_info");
    QApplication::processEvents();
    EXPECT_FALSE(Shell().InfoWindowShown);
    EXPECT_EQ(frmInfo::Loaded(), nullptr);
    for (int g : {id, other}) {
        Window(g)->RefreshMenus();
        EXPECT_FALSE(Window(g)->Item("Identify", 5)->isChecked());
    }
}

// The WCAG contrast of two colours: 1 for equal ones, 21 for black on white.
double Contrast(QColor a, QColor b) {
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well the text of a cell stands out: its commonest colour taken as the background, the
// contrast of the pixel that differs most from it.
double TextContrast(const QImage& cell) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) ++counts[cell.pixel(x, y)];
    const QColor back =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [rgb, n] : counts) best = std::max(best, Contrast(back, QColor(rgb)));
    return best;
}

// The Info window beside a maximised main window: the clicked value, the grid's current cell,
// stands out from its selection colour; the window opens at the screen's top-left corner but
// below the menu bar, where the graph window's menus are; its caption has room beside the close
// button.
TEST_F(GraphWindowTest, TheInfoWindowShowsItsCurrentCellReadablyBelowTheMenusAndItsWholeCaption) {
    frmInfo::Unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.showMaximized();
    OpenScatter();
    QApplication::processEvents();
    InfoContents contents;
    contents.Caption = "Info BOREHOLE-NORTH-17-DEEP";
    contents.Cells = {{0, 0, "Par"}, {0, 1, "mg/l"}, {1, 0, "CA"}, {1, 1, " 12.5"}, {2, 0, "MG"}, {2, 1, " 3.25"}};
    frmInfo& info = frmInfo::Open();
    info.Show(contents);
    QApplication::processEvents();

    FlexGrid& grid = *info.Grid();
    ASSERT_TRUE(grid.currentIndex().isValid());
    const QRect cell = grid.visualRect(grid.currentIndex());
    ASSERT_FALSE(grid.model()->data(grid.currentIndex()).toString().isEmpty()) << "a value in the current cell";
    EXPECT_GE(TextContrast(grid.viewport()->grab(cell).toImage()), 4.5);

    const QWidget* bar = window.menuWidget();
    ASSERT_NE(bar, nullptr);
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_EQ(info.frameGeometry().left(), screen.left());
    EXPECT_GT(info.frameGeometry().top(), bar->mapToGlobal(QPoint(0, bar->height() - 1)).y());

    const int button = info.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &info);
    EXPECT_GE(info.width(), QFontMetrics(QApplication::font()).horizontalAdvance(info.windowTitle()) + button);
    info.close();
}

TEST_F(GraphWindowTest, ConfigurationsSavedFromAGraphWindowOpenFromTheGraphicsMenu) {
    OpenScatter();
    OpenScatter();
    testing::TempFolder folder;
    ui->files.push_back(folder.file("two.GRF"));
    Window(1)->Item("File", 3)->trigger();
    ASSERT_TRUE(folder.exists("two.GRF"));
    CloseGraphScreens();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetDatabaseOpen(true);
    ASSERT_TRUE(MenuItemEnabled(MenuArray::Graphics, 1));
    ui->files.push_back(folder.file("two.GRF"));
    RunMenuCommand(MenuArray::Graphics, 1);
    QApplication::processEvents();
    EXPECT_EQ(NoOfScreens(), 2);
    for (int g : {1, 2}) {
        ASSERT_NE(Window(g), nullptr) << g;
        EXPECT_TRUE(Window(g)->SubWindow()->isVisible());
        EXPECT_TRUE(Window(g)->windowTitle().endsWith(QString("/ %1").arg(g)))
            << Window(g)->windowTitle().toStdString();
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
}

}  // namespace
}  // namespace tembrel
