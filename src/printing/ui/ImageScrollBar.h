#pragma once
// A scroll bar that looks as the style paints one, but repaints from images of the style's own
// rendering of its parts. On a long bar the style's gradient fills are slow: the raster engine
// hands their many spans to a thread pool and waits, so that repainting the preview's bar after a
// wheel step cost several times moving the page's pixels. Here the ground, the slider and each
// arrow are rendered through the style once for the bar's size, slider length and state, and a
// repaint only copies them, the slider at its place; the ground, the slider and the arrows are
// not drawn anew when only the slider moves.
//
// It is a QScrollBar in everything else: dragging, clicks, the wheel and the keys are its own.
// The parts compose to the whole only in a style that paints them apart and the same wherever the
// slider lies (Fusion, tested); under any other style the bar paints as QScrollBar does.
#include <QScrollBar>
#include <memory>

namespace tembrel {

class ImageScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit ImageScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ImageScrollBar() override;

    // How often the parts were rendered through the style since the bar was made.
    int Renders() const;

private:
    class PartsStyle;
    std::unique_ptr<PartsStyle> parts_;
};

}  // namespace tembrel
