// The preview's page view keeps the page rendered at its zoom: what only moves or uncovers the
// view draws nothing anew yet shows the same pixels as a view made afresh at that place; what
// changes the page, its paper or the zoom renders it again, once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <functional>
#include <string>
#include <utility>

#include "graph/DrawingContext.h"
#include "graph/PageSurface.h"
#include "printing/ui/SheetView.h"

namespace tembrel {
namespace {

// Boxes of several colours over the printable area, so that a misplaced pixel shows.
void ComposeBoxes(int shift = 0) {
    PageSurface& page = Drawing().page;
    page.OpenPage();
    for (int k = 0; k < 12; ++k) {
        page.state.fillStyle = 1;
        page.state.fillColor = static_cast<Colour>(0x101010 * (k + 1) + 0x400000 * (k % 3));
        page.state.foreColor = kBlack;
        page.state.currentX = static_cast<float>(300 + 700 * k + shift);
        page.state.currentY = static_cast<float>(200 + 1200 * k);
        page.Box(900 + 700 * k + shift, 1400 + 1200 * k);
    }
    page.ClosePage();
}

// The viewport's pixels as the window holds them (a grab of the widget would paint it afresh and
// miss what scrolling moved).
QImage Shown(SheetView& view) {
    QApplication::processEvents();
    QWidget* window = view.window();
    const QPoint at = view.viewport()->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), view.viewport()->width(), view.viewport()->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class SheetViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDrawing();
        Drawing().page.setup = PageSetup{.paper = 9,
                                         .orientation = 0,
                                         .marginLeft = 850,
                                         .marginTop = 1134,
                                         .marginRight = 567,
                                         .marginBottom = 700};
        ComposeBoxes();
    }
    void TearDown() override { ResetDrawing(); }

    // By default a view of the page at 200 %, smaller than the page so that it scrolls both ways.
    static void Make(SheetView& view, QSize size = {420, 330}, double zoom = 200) {
        view.resize(size);
        view.showPage(&Drawing().page);
        view.setZoom(zoom);
        view.show();
        QApplication::processEvents();
    }
};

TEST_F(SheetViewTest, ScrollingAndUncoveringShowThePageAsRenderedWithoutRenderingItAgain) {
    struct Case {
        const char* what;
        std::function<void(SheetView&)> act;
    };
    const Case cases[] = {
        {"down", [](SheetView& v) { v.verticalScrollBar()->setValue(v.verticalScrollBar()->value() + 137); }},
        {"up", [](SheetView& v) { v.verticalScrollBar()->setValue(v.verticalScrollBar()->value() - 61); }},
        {"right", [](SheetView& v) { v.horizontalScrollBar()->setValue(v.horizontalScrollBar()->value() + 95); }},
        {"left", [](SheetView& v) { v.horizontalScrollBar()->setValue(v.horizontalScrollBar()->value() - 33); }},
        {"to the end", [](SheetView& v) { v.verticalScrollBar()->setValue(v.verticalScrollBar()->maximum()); }},
        {"uncovered", [](SheetView& v) { v.viewport()->repaint(); }},
        {"resized", [](SheetView& v) { v.resize(v.width() + 80, v.height() - 50); }},
    };
    // Larger than the view both ways; and narrower than the view, standing in its middle, but
    // taller.
    const std::pair<QSize, double> views[] = {{{420, 330}, 200}, {{700, 300}, 50}};
    for (const auto& [size, zoom] : views) {
        SheetView view;
        Make(view, size, zoom);
        ASSERT_EQ(view.Renders(), 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(zoom));
            c.act(view);
            QApplication::processEvents();
            EXPECT_EQ(view.Renders(), 1);
            // What a view made afresh at the same place shows.
            SheetView fresh;
            Make(fresh, view.size(), zoom);
            fresh.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
            fresh.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
            EXPECT_TRUE(Shown(view) == Shown(fresh));
        }
    }
}

TEST_F(SheetViewTest, APageOrZoomChangedIsRenderedAgainOnce) {
    struct Case {
        const char* what;
        std::function<void(SheetView&)> change;
    };
    const Case cases[] = {
        {"composed anew", [](SheetView&) { ComposeBoxes(400); }},
        {"margin", [](SheetView&) { Drawing().page.setup.marginLeft += 300; }},
        {"orientation", [](SheetView&) { Drawing().page.setup.orientation = 1; }},
        {"paper colour", [](SheetView&) { Drawing().page.backColor = 0xC0FFFF; }},
        {"zoom", [](SheetView& v) { v.setZoom(150); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SheetView view;
        Make(view);
        ASSERT_EQ(view.Renders(), 1);
        c.change(view);
        view.CheckPage();
        for (int k = 0; k < 3; ++k) {
            view.verticalScrollBar()->setValue(40 * k);
            view.viewport()->repaint();
        }
        EXPECT_EQ(view.Renders(), 2);
        SheetView fresh;
        Make(fresh);
        fresh.setZoom(view.zoom());
        fresh.verticalScrollBar()->setValue(view.verticalScrollBar()->value());
        fresh.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value());
        QApplication::processEvents();
        EXPECT_TRUE(Shown(view) == Shown(fresh));
    }
}

}  // namespace
}  // namespace tembrel
