#pragma once
// Shows a graph window's picture or the shown page. Its paint event does nothing but replay
// what was drawn before it, so no drawing code, and no message, ever runs while it paints.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace tembrel {

class DisplayList;
class PageSurface;

class DisplayListView : public QWidget {
    Q_OBJECT
public:
    explicit DisplayListView(QWidget* parent = nullptr);

    // A picture from the widget's top-left corner, on the window colour. The list must outlive
    // the view or be replaced first.
    void showList(const DisplayList* list);
    // The picture that source gives now (nullptr: none), looked up at every paint, so a picture
    // that was closed or replaced is never read. The replay is kept as an image of the view's
    // size at the screen's pixel ratio and made again only when the picture, its revision or the
    // size changed: uncovering the view copies pixels.
    void showSource(std::function<const DisplayList*()> source);
    // The view as it paints now: the kept image, brought up to date first (source mode only).
    QImage currentImage();
    // The picture changed since the view last painted it (source mode).
    bool stale();
    // The page's paper on a grey ground, at the zoom.
    void showPage(const PageSurface* page);
    // Per cent; 100 shows twips at the widget's logical DPI.
    void setZoom(double percent);
    double zoom() const { return zoom_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Rendered {
        const DisplayList* list = nullptr;
        std::uint64_t revision = 0;
        QSize size;
        qreal ratio = 0;
        bool operator==(const Rendered&) const = default;
    };
    Rendered wanted();
    const QImage& cached();

    std::function<const DisplayList*()> source_;
    QImage cache_;
    Rendered cachedFor_;
    const DisplayList* list_ = nullptr;
    const PageSurface* page_ = nullptr;
    double zoom_ = 100;
};

}  // namespace tembrel
