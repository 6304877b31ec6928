// The preview window in the main window, offscreen, over a page composed here: its zoom, the
// position labels under the mouse, clicks on the page, its menus, buttons and toolbar set 7, and
// what closing it ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/PrintOptionsLink.h"
#include "graph/ui/frmGraphScrType.h"
#include "platform/SettingsStore.h"
#include "printing/PageExportName.h"
#include "printing/PreviewPosition.h"
#include "printing/ui/PageLayoutLink.h"
#include "printing/ui/PreviewSheetLink.h"
#include "printing/ui/SheetView.h"
#include "printing/ui/frmPreview.h"
#include "shell/ShellState.h"
#include "shell/ToolbarSets.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;
using testing::TempFolder;

// Drives the preview inside a real main window over a page that holds one small black square at a
// known sheet position. The square is found again in the grabbed pixels, and that point feeds the
// mouse events, so labels and clicks are checked against what is drawn. A recording sheet stands
// in the slot the preview calls, and the tests compare its log with the expected command names.
// The page, the mode word and the shell state are shared by the whole process, so the fixture
// resets them around each test. Tests that look at the page compose it before opening the preview.
constexpr double TwipsPerCm = 567;

// Notes every call, the mode word with the sheet's end.
class NotedSheet final : public PreviewSheetLink {
public:
    // The point is kept apart from the log so that the log compares by name alone. Both values are
    // twips, with y counted upwards from the bottom of the printable area: the square at (5, 10)
    // cm should arrive near (2835, 5670).
    void Sheetclick(std::int32_t x, std::int32_t y) override {
        log.push_back("Sheetclick");
        clicks.push_back({x, y});
    }
    void RefreshSheet() override { log.push_back("RefreshSheet"); }
    void ComposeForPaper() override { log.push_back("ComposeForPaper"); }
    void ShowOptions() override { log.push_back("ShowOptions"); }
    void SaveConfig() override { log.push_back("SaveConfig"); }
    void OpenConfig() override { log.push_back("OpenConfig"); }
    void PreviewClicked() override { log.push_back("PreviewClicked"); }
    void AutoPosition() override { log.push_back("AutoPosition"); }
    void PrinterSetup() override { log.push_back("PrinterSetup"); }
    // The mode word is read during the call, because it is empty again once closing is done; the
    // log then shows which word was set while the sheet ended.
    void EndSheet() override { log.push_back("EndSheet " + GraphMode()); }
    std::vector<std::string> log;
    std::vector<SheetPoint> clicks;
};

// A small black square centred on the sheet point (x, y) cm, on an A4 page with unequal margins.
void ComposeMarkerAt(double x, double y) {
    PageSurface& page = Drawing().page;
    // With equal margins a mix-up would go unnoticed. Here, taking the right margin for the left
    // one moves X by 850 - 567 = 283 twips, about 0.5 cm, far beyond the 0.1 cm the label test
    // allows.
    page.setup = PageSetup{
        .paper = 9, .orientation = 0, .marginLeft = 850, .marginTop = 1134, .marginRight = 567, .marginBottom = 700};
    page.OpenPage();
    const auto cx = static_cast<std::int32_t>(x * TwipsPerCm);
    // Sheet positions count up from the bottom of the printable area while drawing counts down
    // from its top, hence the subtraction.
    const auto cy = PrintableHeight(page) - static_cast<std::int32_t>(y * TwipsPerCm);
    page.state.fillStyle = 1;
    page.state.fillColor = kBlack;
    page.state.foreColor = kBlack;
    // Box draws from the current position to the corner it is given, so starting 60 twips up and
    // left centres a 120 twip square on the point. At 50 % and 96 dpi that is about 4 pixels,
    // still enough to find.
    page.state.currentX = static_cast<float>(cx - 60);
    page.state.currentY = static_cast<float>(cy - 60);
    page.Box(cx + 60, cy + 60);
    page.ClosePage();
}

// The centre of the dark pixels the viewport shows, or nothing when none shows.
std::optional<QPointF> DarkCentre(QWidget& viewport) {
    // Works only while the square is the one thing in the viewport with a grey value below 60. If
    // the square is cut by the viewport's edge, the result is the centre of the part still
    // showing.
    const QImage image = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0) return std::nullopt;
    const double ratio = image.devicePixelRatio();
    // The half turns a mean of pixel indexes into a position, and the ratio turns device pixels
    // into the logical ones mouse events use. Columns 10 to 13 average 11.5, which becomes 12, or
    // 6 at a ratio of 2.
    return QPointF((sx / n + 0.5) / ratio, (sy / n + 0.5) / ratio);
}

double NumberOf(const QLabel* label) {
    QString text = label->text();
    // Reads what follows the first space and takes a decimal comma as a point, so "X: 5,0" gives
    // 5. Without a space indexOf returns -1 and the whole text is read; text that is no number
    // gives 0.
    return text.mid(text.indexOf(' ') + 1).replace(',', '.').toDouble();
}

class PreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellState();
        ResetDrawing();
        ResetGraphMode();
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override {
        frmPreview::Unload();
        // Objects given to deleteLater go only when this event is delivered. It is sent before the
        // resets so that the preview is gone before the page and mode word are cleared.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetDrawing();
        ResetGraphMode();
        ResetShellState();
    }
    frmPreview& Open() {
        frmPreview& preview = frmPreview::Open(*window.mdiArea());
        // Lets the pending layout run, so that tests measure and scroll a viewport that has its
        // maximised size.
        QApplication::processEvents();
        return preview;
    }
    static void Mouse(QWidget& viewport, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton) {
        // The event is sent, not posted, so its effects are in the labels and the log when this
        // returns. The one button serves both as the button that changed and as the buttons held.
        QMouseEvent event(type, at, viewport.mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(&viewport, &event);
    }
    QAction* Item(frmPreview& preview, const char* menu, int index) {
        // The index is the number stored in the action's data, not a search by caption; separators
        // are passed over. With no match the test is marked failed and null is returned.
        for (QMenu* m : preview.ChildMenus())
            if (m->objectName() == menu)
                for (QAction* a : m->actions())
                    if (a->data().toInt() == index && !a->isSeparator()) return a;
        ADD_FAILURE() << menu << " " << index;
        return nullptr;
    }

    TempFolder folder;
    ScopedScriptedUI ui;
    SettingsStoreSlot::Scope<> store{std::make_unique<MemorySettingsStore>()};
    // The scope is typed as NotedSheet so that the tests can reach its log and clicks directly.
    PreviewSheetSlot::Scope<NotedSheet> sheet{std::make_unique<NotedSheet>()};
    // Declared last, so the window is built after the scripted dialogs, settings and sheet link,
    // and destroyed while they are still in place.
    frmMainMDI window;
};

TEST_F(PreviewWindowTest, OpensMaximisedAtFiftyPerCentWithItsMenusAndToolbarSetSeven) {
    ComposeMarkerAt(5, 10);
    frmPreview& preview = Open();
    auto* sub = qobject_cast<QMdiSubWindow*>(preview.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(preview.windowTitle(), "Preview");
    EXPECT_EQ(preview.ZoomList()->currentText(), "50%");
    EXPECT_EQ(preview.View()->zoom(), 50);
    EXPECT_EQ(preview.LabelX()->text(), "0.0");
    EXPECT_EQ(preview.LabelY()->text(), "0.0");
    EXPECT_EQ(window.CurrentToolbar(), 7);

    QStringList bar;
    for (QAction* a : window.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Page", "&Window", "Help"}));
    QStringList file;
    // Separators are written as "-" so that the list also fixes where the groups divide.
    for (QAction* a : preview.ChildMenus()[0]->actions()) file << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(file, (QStringList{"Open Template Settings", "Save  Template Settings", "Export to SVG or PDF", "-",
                                 "Printer Setup", "&Print", "-", "Quit"}));
    QStringList zooms;
    for (int i = 0; i < preview.ZoomList()->count(); ++i) zooms << preview.ZoomList()->itemText(i);
    EXPECT_EQ(zooms, (QStringList{"400%", "200%", "150%", "100%", "75%", "50%", "25%", "10%"}));
    testing::SaveScreenshot(window, folder, "preview-window.png");
}

TEST_F(PreviewWindowTest, EveryZoomEntryScalesThePageAndScrollingDrawsNothingAnew) {
    ComposeMarkerAt(5, 10);
    frmPreview& preview = Open();
    SheetView& view = *preview.View();
    // A twip is 1/1440 inch, so at 96 dpi this is 1/15 pixel. An A4 page 11907 twips wide is then
    // about 794 pixels at 100 % and 397 at 50 %; the 1.5 pixels allowed below cover rounding.
    const double pixelsPerTwip = view.viewport()->logicalDpiX() / 1440.0;
    for (int i = 0; i < preview.ZoomList()->count(); ++i) {
        preview.ZoomList()->setCurrentIndex(i);
        const double percent = preview.ZoomList()->itemData(i).toDouble();
        SCOPED_TRACE(percent);
        const QImage& image = view.PageImage();
        const double ratio = image.devicePixelRatio();
        EXPECT_NEAR(image.width() / ratio, Drawing().page.PageWidth() * pixelsPerTwip * percent / 100, 1.5);
        EXPECT_NEAR(image.height() / ratio, Drawing().page.PageHeight() * pixelsPerTwip * percent / 100, 1.5);
    }
    // At 200 % the page is taller than the view: scrolling and uncovering reuse the page's image.
    preview.ZoomList()->setCurrentIndex(1);
    // Has the page rendered at the new zoom before the count is read; otherwise that first
    // rendering would be charged to the scrolling.
    view.PageImage();
    const int renders = view.Renders();
    for (int value : {100, 400, 0}) {
        view.verticalScrollBar()->setValue(value);
        // repaint paints at once, where update could merge several scroll steps into one paint and
        // hide a rendering.
        view.viewport()->repaint();
    }
    preview.repaint();
    EXPECT_EQ(view.Renders(), renders);
    // A page composed anew is rendered again once.
    ComposeMarkerAt(6, 10);
    view.CheckPage();
    view.viewport()->repaint();
    EXPECT_EQ(view.Renders(), renders + 1);
}

TEST_F(PreviewWindowTest, TheLabelsShowTheSheetCentimetresUnderTheMouseAtAnyZoomAndScroll) {
    ComposeMarkerAt(5, 10);
    frmPreview& preview = Open();
    SheetView& view = *preview.View();
    int checked = 0;
    // Entries of the zoom list, largest first: these are 50, 100, 200 and 400 %.
    for (int entry : {5, 3, 1, 0}) {
        preview.ZoomList()->setCurrentIndex(entry);
        // The scroll bars' ranges depend on the zoom, so it has to settle before their maximum is
        // used.
        QApplication::processEvents();
        for (double fraction : {0.0, 0.3, 0.6}) {
            view.horizontalScrollBar()->setValue(static_cast<int>(view.horizontalScrollBar()->maximum() * fraction));
            view.verticalScrollBar()->setValue(static_cast<int>(view.verticalScrollBar()->maximum() * fraction));
            QApplication::processEvents();
            // Where the square shows, as the user sees it.
            const std::optional<QPointF> at = DarkCentre(*view.viewport());
            // At the larger zooms some scroll positions leave the square out of view, and there is
            // nothing to point at.
            if (!at) continue;
            SCOPED_TRACE(preview.ZoomList()->currentText().toStdString() + " " + std::to_string(fraction));
            // The point comes from the pixels and not from the view's own conversion, so a mistake
            // in that conversion cannot cancel itself out.
            Mouse(*view.viewport(), QEvent::MouseMove, *at);
            EXPECT_TRUE(preview.LabelX()->text().startsWith("X: "));
            EXPECT_TRUE(preview.LabelY()->text().startsWith("Y: "));
            // Half a pixel of the smallest zoom shown is 0.03 cm.
            EXPECT_NEAR(NumberOf(preview.LabelX()), 5.0, 0.1);
            EXPECT_NEAR(NumberOf(preview.LabelY()), 10.0, 0.1);
            ++checked;
        }
    }
    // Of the twelve combinations at least half must have shown the square; without this the test
    // would pass having checked nothing.
    EXPECT_GE(checked, 6);
}

TEST_F(PreviewWindowTest, AClickTogglesThePlotUnderItAndTheRightButtonShowsTheOptions) {
    ComposeMarkerAt(5, 10);
    frmPreview& preview = Open();
    SheetView& view = *preview.View();
    preview.ZoomList()->setCurrentIndex(3);  // 100 %
    // Scrolled on purpose: a click that ignored the offset would be off by 200 pixels, 3000 twips
    // at 96 dpi, against the 20 allowed below.
    view.verticalScrollBar()->setValue(200);
    QApplication::processEvents();
    const std::optional<QPointF> at = DarkCentre(*view.viewport());
    ASSERT_TRUE(at);
    sheet->log.clear();
    Mouse(*view.viewport(), QEvent::MouseButtonPress, *at, Qt::LeftButton);
    // The order matters: the selection changes first, and the page composed after it then shows
    // the new state.
    EXPECT_EQ(sheet->log, (std::vector<std::string>{"Sheetclick", "RefreshSheet"}));
    ASSERT_EQ(sheet->clicks.size(), 1u);
    EXPECT_NEAR(sheet->clicks[0].x, 5 * TwipsPerCm, 20);
    EXPECT_NEAR(sheet->clicks[0].y, 10 * TwipsPerCm, 20);

    sheet->log.clear();
    Mouse(*view.viewport(), QEvent::MouseButtonPress, *at, Qt::RightButton);
    EXPECT_EQ(sheet->log, (std::vector<std::string>{"ShowOptions"}));
}

TEST_F(PreviewWindowTest, MenusButtonsAndToolbarSetSevenReachTheirCommands) {
    // The export dialog proposes a file in this folder, as checked further down.
    Database().WorkPath = folder.path().string();
    frmPreview& preview = Open();
    // What each runs, by the sheet's calls or the dialog it opens (cancelled here).
    struct Case {
        std::function<void()> run;
        const char* expected;
    };
    const auto item = [&](const char* menu, int index) {
        // Menu and index are copied because the inner function runs after the outer one has
        // returned; the preview outlives both and is held by reference.
        return [=, this, &preview] { Item(preview, menu, index)->trigger(); };
    };
    const auto button = [&](const char* name) {
        return [&preview, name] { preview.findChild<QPushButton*>(name)->click(); };
    };
    const auto toolbar = [&](const char* key) { return [this, key] { window.tlbMain_ButtonClick(key); }; };
    // Print and export expect the dialog alone: when it is cancelled, the page must not have been
    // composed for paper. The toolbar's refresh expects PreviewClicked, unlike the Page menu's
    // first item.
    const Case cases[] = {
        {item("mnuFile", 1), "OpenConfig"},
        {item("mnuFile", 2), "SaveConfig"},
        {item("mnuFile", 3), "dialog Export Page..."},
        {item("mnuFile", 5), "PrinterSetup"},
        {item("mnuFile", 6), "dialog Print to PDF File..."},
        {item("mnuPage", 1), "RefreshSheet"},
        {item("mnuPage", 2), "AutoPosition"},
        {item("mnuPage", 3), "ShowOptions"},
        {button("cmd_1"), "dialog Print to PDF File..."},
        {button("cmd_2"), "ShowOptions"},
        {toolbar("save"), "SaveConfig"},
        {toolbar("open"), "OpenConfig"},
        {toolbar("print"), "dialog Print to PDF File..."},
        {toolbar("export"), "dialog Export Page..."},
        {toolbar("properties"), "ShowOptions"},
        {toolbar("refresh"), "PreviewClicked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Gives every case the same start, with the preview as the active child window whatever
        // the case before it did.
        window.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(preview.parentWidget()));
        sheet->log.clear();
        ui->fileRequests.clear();
        c.run();
        std::vector<std::string> seen = sheet->log;
        for (const FileDialogRequest& r : ui->fileRequests) seen.push_back("dialog " + r.title);
        // Compares the whole list, so a command that reaches the right call but also a second one
        // fails.
        EXPECT_EQ(seen, std::vector<std::string>{c.expected});
    }
    // The export dialog as it opens.
    ui->fileRequests.clear();
    Item(preview, "mnuFile", 3)->trigger();
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    const FileDialogRequest& r = ui->fileRequests[0];
    EXPECT_EQ(r.filter, PageExportFilter);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.action, fd::Save);
    EXPECT_TRUE(r.flags & fd::OverwritePrompt);
    EXPECT_EQ(r.fileName, folder.file("UNTITLED.svg"));
    EXPECT_EQ(FindToolbarButtonSpec(7, "export")->ToolTipText, "Export as SVG or PDF");

    // "Close" closes it, as Quit and the close box do.
    sheet->log.clear();
    preview.findChild<QPushButton*>("cmd_0")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmPreview::Loaded(), nullptr);
    EXPECT_EQ(sheet->log, std::vector<std::string>{"EndSheet CLOSE PREVIEW"});
}

TEST_F(PreviewWindowTest, ClosingEndsTheSheetKeepsThePositionAndGoesWithTheGraphsOrAGraphFile) {
    struct Case {
        const char* how;
        std::function<void(frmPreview&)> close;
    };
    PrintOptionsSlot::Scope<> link{MakePageLayoutLink(*window.mdiArea())};
    GraphWindowFactorySlot::Scope<> factory{MakeQtGraphWindows(*window.mdiArea())};
    const Case cases[] = {
        {"Quit", [this](frmPreview& p) { Item(p, "mnuFile", 8)->trigger(); }},
        {"close box", [](frmPreview& p) { qobject_cast<QMdiSubWindow*>(p.parentWidget())->close(); }},
        {"last graph window",
         [](frmPreview&) {
             const int id = NewPlotProc();
             NameGraph(id);
             graphWindows().Window(id)->Close();
         }},
        {"all graph windows",
         [](frmPreview&) {
             // Two windows close here, yet the log below must hold a single EndSheet.
             for (int i = 0; i < 2; ++i) NameGraph(NewPlotProc());
             CloseGraphScreens();
         }},
        {"graph file opened", [](frmPreview&) { PrintOptions().ClosePrintOptions(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Clears what an earlier case saved, so that the width found below was written by this
        // one.
        settings().Delete("Settings", "");
        frmPreview& preview = Open();
        sheet->log.clear();
        c.close(preview);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(frmPreview::Loaded(), nullptr);
        EXPECT_EQ(sheet->log, std::vector<std::string>{"EndSheet CLOSE PREVIEW"});
        EXPECT_EQ(GraphMode(), "");
        EXPECT_TRUE(settings().Get("Settings", "previewWidth").has_value());
        // Leaves no graph windows or used slots behind for the next case, also where this case
        // opened none.
        CloseGraphScreens();
        ResetGraphTables();
    }
}

}  // namespace
}  // namespace tembrel
