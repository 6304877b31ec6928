#pragma once
// Shows a graph window's picture or the shown page. Its paint event does nothing but replay
// what was drawn before it, so no drawing code, and no message, ever runs while it paints.
#include <QWidget>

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
    // The page's paper on a grey ground, at the zoom.
    void showPage(const PageSurface* page);
    // Per cent; 100 shows twips at the widget's logical DPI.
    void setZoom(double percent);
    double zoom() const { return zoom_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DisplayList* list_ = nullptr;
    const PageSurface* page_ = nullptr;
    double zoom_ = 100;
};

}  // namespace tembrel
