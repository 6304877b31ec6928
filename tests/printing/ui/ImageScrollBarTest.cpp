// The preview's scroll bar repaints from images of the style's parts, yet shows exactly what the
// style paints for a plain QScrollBar in the same state, wherever its slider lies, and answers the
// mouse, the wheel and the keys as one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>

#include "printing/ui/ImageScrollBar.h"

namespace tembrel {
namespace {

// Both bars pass through the same grab and the same 32 bit format, so that Difference compares
// pixel values that mean the same thing.
QImage Painted(QScrollBar& bar) { return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Where the images differ, for the failure's message; empty when they are the same.
std::string Difference(const QImage& ours, const QImage& style) {
    // The loops below take their bounds from ours and read style at the same places, so the sizes
    // must match before any pixel is read.
    if (ours.size() != style.size()) return "sizes differ";
    int count = 0;
    QPoint first;
    // The counter is touched only for a differing pixel, as && stops before it otherwise, so first
    // keeps the topmost one, and the leftmost in its row. Differences at 5,2 and 1,3 give "2
    // pixels differ, the first at 5,2".
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != style.pixel(x, y) && count++ == 0) first = {x, y};
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
           std::to_string(first.y());
}

// Asks the bar's style where a part lies, from an option filled with the bar's present range,
// value, size and direction. The answer holds only until one of these changes, which is why the
// steps below call it anew inside each action.
QPoint CentreOf(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    // initFrom copies what any widget has and knows nothing of a bar's orientation, so the flag is
    // added here for styles that read the state rather than the orientation field.
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

void Hover(QScrollBar& bar, QPoint at) {
    // What the application does as the pointer enters.
    bar.setAttribute(Qt::WA_UnderMouse, true);
    // sendEvent delivers at once, so the bar has handled the hover when this returns and can be
    // painted without running the event loop.
    QHoverEvent event(QEvent::HoverMove, at, bar.mapToGlobal(at), at);
    QApplication::sendEvent(&bar, &event);
}

// The attribute goes first, so that whatever the bar does on the event already finds the pointer
// gone. The point -1,-1 lies outside every part.
void Leave(QScrollBar& bar) {
    bar.setAttribute(Qt::WA_UnderMouse, false);
    QHoverEvent event(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
    QApplication::sendEvent(&bar, &event);
}

// The button that changes is the left one; held tells which buttons are down after the event, so a
// press passes the left button and a release passes none.
void Mouse(QScrollBar& bar, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
}

// The key goes straight to the bar, which therefore needs no keyboard focus.
void Key(QScrollBar& bar, Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
}

// A plain bar and ours, the same size and range, shown side by side in one window.
struct Pair {
    // The window is the parent of both bars and deletes them, so the two pointers are good for as
    // long as the Pair lives.
    QWidget window;
    QScrollBar* plain;
    ImageScrollBar* ours;

    Pair(Qt::Orientation orientation, QSize size, int maximum, int pageStep) {
        plain = new QScrollBar(orientation, &window);
        ours = new ImageScrollBar(orientation, &window);
        for (QScrollBar* bar : {plain, static_cast<QScrollBar*>(ours)}) {
            bar->setRange(0, maximum);
            bar->setPageStep(pageStep);
            bar->setSingleStep(20);
            bar->resize(size);
        }
        // For bars 16 wide, ours starts at x 26 and the window is 42 wide, so neither bar covers
        // the other.
        ours->move(size.width() + 10, 0);
        window.resize(2 * size.width() + 10, size.height());
        // Away from the pointer, which hovers over the screen's corner.
        window.move(100, 100);
        window.show();
        QApplication::processEvents();
    }
    // The action runs once for each bar, the plain one first, and so must work from the bar it is
    // given and carry nothing over from one call to the next.
    void both(const std::function<void(QScrollBar&)>& act) {
        act(*plain);
        act(*ours);
    }
};

TEST(ImageScrollBarTest, WhereverTheSliderLiesTheBarIsWhatTheStylePaintsAndItsPartsAreNotRenderedAgain) {
    // Lengths where a value moves the slider by less than a pixel and by several, and a slider
    // close to the groove's length.
    struct Case {
        Qt::Orientation orientation;
        QSize size;
        int maximum, pageStep;
    };
    // The page's share of range and page together is 100/800, 40/100 and 400/412, the last being
    // the slider that nearly fills its groove.
    const Case cases[] = {
        {Qt::Vertical, {16, 230}, 700, 100},
        {Qt::Horizontal, {190, 16}, 60, 40},
        {Qt::Vertical, {16, 120}, 12, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bar " + std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()));
        Pair pair(c.orientation, c.size, c.maximum, c.pageStep);
        // Painted only so that the parts get rendered; the count taken next is the one that must
        // still hold after both walks.
        Painted(*pair.ours);
        const int renders = pair.ours->Renders();
        EXPECT_GT(renders, 0);
        // Down to the end and back up, so that every place follows another.
        for (int step : {1, -3}) {
            // One condition ends both walks. Upwards the values are 0, 1, 2 and so on to the
            // maximum; downwards, from 700, they are 700, 697 and so on to 1, as the next would be
            // negative.
            for (int value = step > 0 ? 0 : c.maximum; value >= 0 && value <= c.maximum; value += step) {
                pair.both([&](QScrollBar& bar) { bar.setValue(value); });
                const std::string difference = Difference(Painted(*pair.ours), Painted(*pair.plain));
                // An assertion, so that the test stops at the first wrong value instead of
                // reporting hundreds.
                ASSERT_EQ(difference, "") << "at value " << value;
            }
        }
        EXPECT_EQ(pair.ours->Renders(), renders);
    }
}

TEST(ImageScrollBarTest, HoveredPressedDraggedDisabledRecolouredOrResizedItIsStillWhatTheStylePaints) {
    struct Step {
        const char* what;
        std::function<void(QScrollBar&)> act;
    };
    // The steps build on each other: a release needs the press before it, and the later moves
    // start from the value the earlier ones left. A step put in or moved changes the state in
    // which all that follow are compared.
    const Step steps[] = {
        {"hovered on the slider", [](QScrollBar& b) { Hover(b, CentreOf(b, QStyle::SC_ScrollBarSlider)); }},
        {"moved under the pointer", [](QScrollBar& b) { b.setValue(b.value() + 150); }},
        {"hovered on the first arrow", [](QScrollBar& b) { Hover(b, CentreOf(b, QStyle::SC_ScrollBarSubLine)); }},
        {"hovered on the last arrow", [](QScrollBar& b) { Hover(b, CentreOf(b, QStyle::SC_ScrollBarAddLine)); }},
        {"hovered on the groove", [](QScrollBar& b) { Hover(b, CentreOf(b, QStyle::SC_ScrollBarAddPage)); }},
        {"last arrow pressed",
         [](QScrollBar& b) {
             // No events are processed between this press and its release, so a repeat timer
             // started by the held arrow cannot fire and make the two bars drift apart.
             Mouse(b, QEvent::MouseButtonPress, CentreOf(b, QStyle::SC_ScrollBarAddLine), Qt::LeftButton);
         }},
        {"last arrow released",
         [](QScrollBar& b) { Mouse(b, QEvent::MouseButtonRelease, CentreOf(b, QStyle::SC_ScrollBarAddLine), {}); }},
        {"page below pressed",
         [](QScrollBar& b) {
             Mouse(b, QEvent::MouseButtonPress, CentreOf(b, QStyle::SC_ScrollBarAddPage), Qt::LeftButton);
         }},
        {"page below released",
         [](QScrollBar& b) { Mouse(b, QEvent::MouseButtonRelease, CentreOf(b, QStyle::SC_ScrollBarAddPage), {}); }},
        {"slider pressed",
         [](QScrollBar& b) {
             Mouse(b, QEvent::MouseButtonPress, CentreOf(b, QStyle::SC_ScrollBarSlider), Qt::LeftButton);
         }},
        {"slider dragged",
         [](QScrollBar& b) {
             // The drag runs along the bar's own axis, since a move across it would leave the
             // slider where it is.
             const QPoint by = b.orientation() == Qt::Vertical ? QPoint(0, 37) : QPoint(37, 0);
             Mouse(b, QEvent::MouseMove, CentreOf(b, QStyle::SC_ScrollBarSlider) + by, Qt::LeftButton);
         }},
        {"slider released",
         [](QScrollBar& b) { Mouse(b, QEvent::MouseButtonRelease, CentreOf(b, QStyle::SC_ScrollBarSlider), {}); }},
        {"left", [](QScrollBar& b) { Leave(b); }},
        {"wheel",
         [](QScrollBar& b) {
             // An angle of -120 is one notch of a common wheel, turned towards the user. The
             // horizontal bar gets the same vertical turn.
             const QPoint at = CentreOf(b, QStyle::SC_ScrollBarAddPage);
             QWheelEvent wheel(at, b.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
             QApplication::sendEvent(&b, &wheel);
         }},
        {"page up key", [](QScrollBar& b) { Key(b, Qt::Key_PageUp); }},
        {"down key", [](QScrollBar& b) { Key(b, Qt::Key_Down); }},
        {"disabled", [](QScrollBar& b) { b.setEnabled(false); }},
        {"moved while disabled", [](QScrollBar& b) { b.setValue(b.value() - 90); }},
        {"enabled", [](QScrollBar& b) { b.setEnabled(true); }},
        {"recoloured",
         [](QScrollBar& b) {
             // Only colours change here, not value or size, so images kept from before would show
             // the old ones.
             QPalette palette = b.palette();
             palette.setColor(QPalette::Button, QColor(200, 120, 40));
             palette.setColor(QPalette::WindowText, QColor(0, 0, 160));
             b.setPalette(palette);
         }},
        {"longer",
         [](QScrollBar& b) { b.resize(b.size() + (b.orientation() == Qt::Vertical ? QSize(0, 60) : QSize(60, 0))); }},
        {"thicker",
         [](QScrollBar& b) { b.resize(b.size() + (b.orientation() == Qt::Vertical ? QSize(5, 0) : QSize(0, 5))); }},
        {"longer page", [](QScrollBar& b) { b.setPageStep(b.pageStep() * 3); }},
        {"right to left", [](QScrollBar& b) { b.setLayoutDirection(Qt::RightToLeft); }},
        {"moved right to left", [](QScrollBar& b) { b.setValue(b.value() + 210); }},
    };
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const QSize size = orientation == Qt::Vertical ? QSize(16, 260) : QSize(260, 16);
        // A new pair for each orientation, as the steps leave the bars recoloured, enlarged and
        // running right to left. From 300 in a range of 1000, the first move by 150 reaches 450
        // without meeting an end.
        Pair pair(orientation, size, 1000, 120);
        pair.both([](QScrollBar& b) { b.setValue(300); });
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.what) + (orientation == Qt::Vertical ? ", vertical" : ", horizontal"));
            pair.both(step.act);
            // Value and slider state are compared besides the picture, so that a wrong answer to
            // an event can be told from wrong painting.
            EXPECT_EQ(pair.ours->value(), pair.plain->value());
            EXPECT_EQ(pair.ours->isSliderDown(), pair.plain->isSliderDown());
            EXPECT_EQ(Difference(Painted(*pair.ours), Painted(*pair.plain)), "");
        }
    }
}

TEST(ImageScrollBarTest, UnderAnotherStyleTheBarPaintsAsThatStyleDoes) {
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    if (!windows) GTEST_SKIP() << "no Windows style";
    QStyle* before = QApplication::style();
    // The application deletes the style it replaces, so the pointer is of no use after the change;
    // the name is kept to create the style again.
    const QString name = before->name();
    // The application takes ownership of the style, hence the release.
    QApplication::setStyle(windows.release());
    {
        // The inner block destroys the bars before the style they were painted with is replaced.
        Pair pair(Qt::Vertical, {16, 200}, 500, 80);
        EXPECT_EQ(pair.ours->style(), QApplication::style());
        for (int value : {0, 170, 500}) {
            pair.both([&](QScrollBar& bar) { bar.setValue(value); });
            EXPECT_EQ(Difference(Painted(*pair.ours), Painted(*pair.plain)), "") << "at value " << value;
        }
    }
    // The checks above are expectations, which do not leave the test, so this line is reached
    // after a failure too and the next tests get their style back.
    QApplication::setStyle(name);
}

}  // namespace
}  // namespace tembrel
