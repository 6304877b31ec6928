#include "window/ui/WindowPositions.h"

#include <QMdiSubWindow>

#include "platform/ui/Twips.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

// The widget whose geometry is the window's place: the sub-window frame of a child of the main
// window, else the top-level window.
QWidget& frameOf(QWidget& window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) return *sub;
    return *window.window();
}

}  // namespace

void GetFormPosition(std::string_view name, QWidget& window, const FormPosition& defaults) {
    FormPosition p = GetFormPosition(name, defaults);
    QWidget& frame = frameOf(window);
    int left = TwipsToPixelsX(p.Left, &frame), top = TwipsToPixelsY(p.Top, &frame);
    int width = std::max(TwipsToPixelsX(p.Width, &frame), 1), height = std::max(TwipsToPixelsY(p.Height, &frame), 1);
    if (frame.isWindow()) {
        // move() places the outer frame, resize() sizes the inside: the store keeps the same.
        frame.move(left, top);
        frame.resize(width, height);
    } else {
        frame.setGeometry(left, top, width, height);
    }
    // A place stored on a larger screen, or sizes meant for a smaller font, may not fit here.
    KeepInsideSpace(window);
}

void GetFormPosition(std::string_view name, QWidget& window) {
    if (auto defaults = RestoredFormDefaults(name)) GetFormPosition(name, window, *defaults);
}

void SaveFormPosition(std::string_view name, QWidget& window) {
    QWidget& frame = frameOf(window);
    QPoint place = frame.isWindow() ? frame.frameGeometry().topLeft() : frame.pos();
    FormPosition p{static_cast<float>(PixelsToTwipsX(place.x(), &frame)),
                   static_cast<float>(PixelsToTwipsY(place.y(), &frame)),
                   static_cast<float>(PixelsToTwipsX(frame.width(), &frame)),
                   static_cast<float>(PixelsToTwipsY(frame.height(), &frame))};
    SaveFormPosition(name, p, frame.isMinimized());
}

}  // namespace tembrel
