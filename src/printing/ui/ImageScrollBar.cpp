#include "printing/ui/ImageScrollBar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tembrel {
namespace {

// How far a part may paint beyond its own rectangle: Fusion outlines the slider one pixel before
// its start.
constexpr int Reach = 2;

bool isFusion(const QStyle* style) { return style && qstrcmp(style->metaObject()->className(), "QFusionStyle") == 0; }

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
    }
    return true;
}

bool isWhole(qreal value) { return value == std::round(value); }

}  // namespace

// The bar's own style: Fusion, except that the bar is painted from the parts' images. A proxy
// rather than a paintEvent of the bar's own, because only QScrollBar knows which part is hovered
// or pressed, and it says so in the option it hands the style.
class ImageScrollBar::PartsStyle final : public QProxyStyle {
public:
    PartsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int Renders() const { return renders_; }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // The images hold device pixels at whole places: anything scaled, shifted by a fraction,
        // faded or composed otherwise than over the ground is left to the style.
        const QTransform& transform = painter->worldTransform();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
        if (control != CC_ScrollBar || !bar || bar->rect.topLeft() != QPoint() || bar->rect.isEmpty() ||
            transform.type() > QTransform::TxTranslate || !isWhole(transform.dx()) || !isWhole(transform.dy()) ||
            !isWhole(ratio) || painter->opacity() != 1 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (slider.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const Key key{.size = bar->rect.size(),
                      .ratio = static_cast<int>(ratio),
                      .orientation = bar->orientation,
                      .direction = bar->direction,
                      .state = static_cast<int>(bar->state),
                      .subControls = static_cast<int>(bar->subControls),
                      .active = static_cast<int>(bar->activeSubControls),
                      .palette = bar->palette.cacheKey(),
                      .sliderLength = slider.size()};
        if (parts_.empty() || !(key == key_)) {
            render(*bar, slider, *painter, widget, ratio);
            key_ = key;
        }
        // Only the slider moves; its image is the slider as the style paints it anywhere along the
        // groove, whose colour does not change along the bar.
        const QPoint moved = slider.topLeft() - sliderAt_;
        // Unscaled at whole pixels a smooth transform changes no pixel, yet with it on the raster
        // engine blends an image with alpha span by span through its thread pool.
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const Part& part : parts_) {
            const QPoint shift = part.followsSlider ? moved : QPoint();
            const QRect target = part.rect.translated(shift) & bar->rect;
            if (target.isEmpty()) continue;
            const QRect source = target.translated(-shift - part.rect.topLeft());
            painter->drawImage(target.topLeft(), part.image, QRect(source.topLeft() * ratio, source.size() * ratio));
        }
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }

private:
    // What the parts' pixels depend on; the slider's place is not part of it.
    struct Key {
        QSize size;
        int ratio = 0;
        int orientation = 0, direction = 0, state = 0, subControls = 0, active = 0;
        qint64 palette = 0;
        QSize sliderLength;
        bool operator==(const Key&) const = default;
    };
    // A part's image where it lies with the slider at sliderAt_.
    struct Part {
        QImage image;
        QRect rect;
        bool followsSlider = false;
    };

    // The parts in the style's own order, each painted alone onto a transparent image, so that
    // drawing them one over another gives the style's whole bar.
    void render(const QStyleOptionSlider& bar, QRect slider, const QPainter& like, const QWidget* widget,
                qreal ratio) const {
        parts_.clear();
        sliderAt_ = slider.topLeft();
        const auto add = [&](SubControls controls, QRect rect, bool followsSlider) {
            controls &= bar.subControls;
            if (!controls || rect.isEmpty()) return;
            rect = rect.adjusted(-Reach, -Reach, Reach, Reach) & bar.rect;
            QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setPen(like.pen());
            painter.setBrush(like.brush());
            painter.setFont(like.font());
            painter.setBackground(like.background());
            painter.setBackgroundMode(like.backgroundMode());
            painter.setRenderHints(like.renderHints());
            painter.setLayoutDirection(like.layoutDirection());
            painter.translate(-rect.topLeft());
            painter.setBrushOrigin(like.brushOrigin());
            QStyleOptionSlider only = bar;
            only.subControls = controls;
            QProxyStyle::drawComplexControl(CC_ScrollBar, &only, &painter, widget);
            painter.end();
            // An opaque part (the ground) is then copied rather than blended.
            if (isOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
            ++renders_;
            parts_.push_back({std::move(image), rect, followsSlider});
        };
        add(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage, bar.rect, false);
        add(SC_ScrollBarSlider, slider, true);
        for (const SubControl line : {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarFirst, SC_ScrollBarLast})
            add(line, subControlRect(CC_ScrollBar, &bar, line, widget), false);
    }

    mutable Key key_;
    mutable std::vector<Part> parts_;
    mutable QPoint sliderAt_;
    mutable int renders_ = 0;
};

ImageScrollBar::ImageScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    if (isFusion(QApplication::style())) {
        parts_ = std::make_unique<PartsStyle>();
        setStyle(parts_.get());
        // Fusion's ground fills the whole bar (unless its bars are transient, shown over the
        // content), so what lies beneath need not be painted first: without this every repaint of
        // the bar repainted its window's frame and title under it.
        setAttribute(Qt::WA_OpaquePaintEvent, !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this));
    }
}

ImageScrollBar::~ImageScrollBar() = default;

int ImageScrollBar::Renders() const { return parts_ ? parts_->Renders() : 0; }

}  // namespace tembrel
