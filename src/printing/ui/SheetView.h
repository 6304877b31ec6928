#pragma once
// The preview's page: the composed page on its paper, on the ground colour, at a zoom, in a
// scrolled view. The page is kept rendered at its zoom, so scrolling moves pixels and uncovering
// the view copies them; the page is rendered again only when it was composed anew, its paper,
// margins or zoom changed. Mouse positions are reported in twips from the top-left corner of the
// printable area, as the sheet's conversion takes them.
#include <QAbstractScrollArea>
#include <QImage>
#include <cstdint>

namespace tembrel {

class PageSurface;

class SheetView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SheetView(QWidget* parent = nullptr);

    // The page must outlive the view or be replaced first; it is looked at whenever it shows.
    void showPage(const PageSurface* page);
    // Per cent; 100 shows twips at the view's logical DPI.
    void setZoom(double percent);
    double zoom() const { return zoom_; }

    // The ground around the paper.
    static QColor Ground();

    // A point of the printable area (twips) in viewport pixels as the view lies now, and back.
    QPointF ViewportPointOf(QPointF printableTwips) const;
    QPointF PrintableTwipsAt(QPointF viewportPoint) const;

    // The page as it is kept, brought up to date first; null without a page.
    const QImage& PageImage();
    // How often the page was rendered since the view was made.
    int Renders() const { return renders_; }
    // Repaints when the page changed since it was rendered.
    void CheckPage();

signals:
    void MouseMoved(QPointF printableTwips);
    void Clicked(QPointF printableTwips);
    void OptionsWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // What the kept image shows.
    struct Rendered {
        std::uint64_t revision = 0;
        int paper = 0, orientation = 0;
        std::int32_t left = 0, top = 0, right = 0, bottom = 0;
        bool border = false;
        std::int32_t backColor = 0;
        double zoom = 0;
        double ratio = 0;
        bool operator==(const Rendered&) const = default;
    };
    Rendered wanted() const;
    double pixelsPerTwipX() const;
    double pixelsPerTwipY() const;
    // The paper's size in viewport pixels and its top-left corner in the viewport now.
    QSizeF paperSize() const;
    QPointF paperOrigin() const;
    void updateScrollBars();

    const PageSurface* page_ = nullptr;
    double zoom_ = 100;
    QImage image_;
    Rendered renderedFor_;
    int renders_ = 0;
};

}  // namespace tembrel
