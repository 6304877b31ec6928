#include "graph/ui/DisplayListPainter.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "graph/ui/QtFonts.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbColor.h"

namespace tembrel {
namespace {

QColor ToQColor(Colour colour) { return FromVbColor(static_cast<std::uint32_t>(colour)); }

Qt::PenStyle PenStyleOf(int lineStyle) {
    switch (lineStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case kInvisibleLine: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

bool IsHatch(FillPattern fill) { return fill != FillPattern::Solid && fill != FillPattern::Transparent; }

// An SVG file holds no clipping of what QPainter clips: there, everything must carry its own
// geometry.
bool KeepsClipping(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine == nullptr || engine->type() != QPaintEngine::SVG;
}

// The parts of line inside path (its own fill rule), the path's curves taken as the polygons
// QPainterPath flattens them to.
void AppendInside(const QLineF& line, const QList<QPolygonF>& polygons, const QPainterPath& path,
                  std::vector<QLineF>& inside) {
    std::vector<double> at{0.0, 1.0};
    const QPointF d = line.p2() - line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    if (length2 <= 0) return;
    for (const QPolygonF& polygon : polygons)
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            QPointF crossing;
            const QLineF edge(polygon[i], polygon[(i + 1) % polygon.size()]);
            if (line.intersects(edge, &crossing) == QLineF::BoundedIntersection)
                at.push_back(QPointF::dotProduct(crossing - line.p1(), d) / length2);
        }
    std::sort(at.begin(), at.end());
    for (std::size_t i = 1; i < at.size(); ++i) {
        const double a = std::clamp(at[i - 1], 0.0, 1.0), b = std::clamp(at[i], 0.0, 1.0);
        if (b - a > 1e-9 && path.contains(line.pointAt((a + b) / 2)))
            inside.emplace_back(line.pointAt(a), line.pointAt(b));
    }
}

class Replayer {
public:
    Replayer(QPainter& painter, const DisplayList& list, const ReplayFrame& frame)
        : painter_(painter), list_(list), frame_(frame) {}

    void Run() {
        painter_.save();
        for (const Primitive& p : list_.primitives()) Draw(p);
        painter_.restore();
    }

private:
    double X(float x) const { return frame_.origin.x() + x * frame_.pixelsPerTwipX; }
    double Y(float y) const { return frame_.origin.y() + y * frame_.pixelsPerTwipY; }
    QPointF At(float x, float y) const { return {X(x), Y(y)}; }
    QRectF Rect(float left, float top, float right, float bottom) const {
        return QRectF(At(left, top), At(right, bottom)).normalized();
    }
    // A pen thinner than a device pixel is drawn one device pixel wide.
    double PenPixels(float twips) const {
        double pixels = twips * frame_.pixelsPerTwipX;
        return pixels < 1 ? 0 : pixels;
    }

    // A dashed or dotted pen's pattern as it looks on the screen, where a pen is at least one
    // pixel (15 twips) wide, kept at that physical length on every device: Qt measures a pattern
    // in pen widths, and a pen thinner than a device pixel would otherwise get dashes of device
    // pixels (4/1200 inch on a printer, which looks solid).
    void SetDashes(QPen& pen, float penTwips, int lineStyle) const {
        const QList<qreal> base = QPen(Qt::black, 1, PenStyleOf(lineStyle), Qt::RoundCap).dashPattern();
        if (base.isEmpty()) return;
        const double screenPixel = 15.0 * frame_.pixelsPerTwipX;  // device pixels of a screen pixel
        const double unit = std::max(1.0, penTwips / 15.0) * screenPixel;
        const double penUnit = std::max(1.0, PenPixels(penTwips));
        QList<qreal> pattern;
        for (qreal length : base) pattern.append(length * unit / penUnit);
        pen.setDashPattern(pattern);
    }

    // Pen and brush follow the primitive's state and the parts it draws. A line or a point takes
    // no brush, so it leaves the brush as it is. Either is set only when it changes: a new pen or
    // brush makes the paint engine prepare its next drawing again.
    void Apply(const Primitive& p) {
        const DrawState& s = list_.state(p.state);
        if (p.kind == PrimitiveKind::Line || p.kind == PrimitiveKind::Point) return UsePen(s, true);
        UsePen(s, (p.parts & kOutline) != 0);
        UseBrush(s, (p.parts & kFill) && s.fill == FillPattern::Solid);
        hatched_ = (p.parts & kFill) && IsHatch(s.fill);
    }

    struct PenKey {
        Colour colour;
        float width;
        int style;
        bool operator==(const PenKey&) const = default;
    };
    void UsePen(const DrawState& s, bool outline) {
        const std::optional<PenKey> key = outline ? std::optional(PenKey{s.foreColor, s.penWidth, s.lineStyle}) : std::nullopt;
        if (pen_ && *pen_ == key) return;
        pen_ = key;
        if (!outline) {
            painter_.setPen(Qt::NoPen);
            return;
        }
        QPen pen(ToQColor(s.foreColor), PenPixels(s.penWidth), PenStyleOf(s.lineStyle), Qt::RoundCap, Qt::RoundJoin);
        SetDashes(pen, s.penWidth, s.lineStyle);
        painter_.setPen(pen);
    }
    void UseBrush(const DrawState& s, bool solid) {
        const std::optional<Colour> key = solid ? std::optional(s.fillColor) : std::nullopt;
        if (brush_ && *brush_ == key) return;
        brush_ = key;
        painter_.setBrush(solid ? QBrush(ToQColor(s.fillColor)) : QBrush(Qt::NoBrush));
    }

    void Draw(const Primitive& p) {
        switch (p.kind) {
        case PrimitiveKind::Line:
            Apply(p);
            painter_.drawLine(At(p.x1, p.y1), At(p.x2, p.y2));
            break;
        case PrimitiveKind::Point:
            Apply(p);
            painter_.drawPoint(At(p.x1, p.y1));
            break;
        case PrimitiveKind::Box: {
            QRectF r = Rect(p.x1, p.y1, p.x2, p.y2);
            Shape(
                p, [&](QPainterPath& path) { path.addRect(r); }, [&] { painter_.drawRect(r); });
            break;
        }
        case PrimitiveKind::Circle: {
            QRectF r = Rect(p.x1 - p.x2, p.y1 - p.x2, p.x1 + p.x2, p.y1 + p.x2);
            Shape(
                p, [&](QPainterPath& path) { path.addEllipse(r); }, [&] { painter_.drawEllipse(r); });
            break;
        }
        case PrimitiveKind::Pie: {
            QRectF r = Rect(p.x1, p.y1, p.x2, p.y2);
            if (p.sweep >= 360) {
                Shape(
                    p, [&](QPainterPath& path) { path.addEllipse(r); }, [&] { painter_.drawEllipse(r); });
                break;
            }
            auto start = static_cast<int>(std::lround(p.start * 16)),
                 span = static_cast<int>(std::lround(p.sweep * 16));
            Shape(
                p,
                [&](QPainterPath& path) {
                    path.moveTo(r.center());
                    path.arcTo(r, p.start, p.sweep);
                    path.closeSubpath();
                },
                [&] { painter_.drawPie(r, start, span); });
            break;
        }
        case PrimitiveKind::Arc: {
            Apply(p);
            const QRectF r = Rect(p.x1, p.y1, p.x2, p.y2);
            if (p.sweep >= 360)
                painter_.drawEllipse(r);
            else
                painter_.drawArc(r, static_cast<int>(std::lround(p.start * 16)), static_cast<int>(std::lround(p.sweep * 16)));
            break;
        }
        case PrimitiveKind::Polygon: {
            polygon_.clear();
            for (const PolyPoint& q : list_.points(p))
                polygon_.emplace_back(At(static_cast<float>(q.x), static_cast<float>(q.y)));
            Shape(
                p,
                [&](QPainterPath& path) {
                    path.addPolygon(QPolygonF(QList<QPointF>(polygon_.begin(), polygon_.end())));
                },
                [&] { painter_.drawPolygon(polygon_.data(), static_cast<int>(polygon_.size())); });
            break;
        }
        case PrimitiveKind::Text: Text(p); break;
        case PrimitiveKind::Picture: Picture(p); break;
        }
    }

    // A closed shape: solid and transparent fills go with the outline in one call; hatch lines
    // are drawn inside the shape first.
    template <class AddPath, class DrawShape>
    void Shape(const Primitive& p, AddPath&& addPath, DrawShape&& draw) {
        Apply(p);
        if (hatched_) {
            QPainterPath path;
            addPath(path);
            Hatch(path, list_.state(p.state));
            if (!(p.parts & kOutline)) return;
            UseBrush(list_.state(p.state), false);
            draw();
            return;
        }
        draw();
    }

    void Hatch(const QPainterPath& path, const DrawState& s) {
        painter_.save();
        const bool clipping = KeepsClipping(painter_);
        if (clipping) painter_.setClipPath(path, Qt::IntersectClip);
        painter_.setPen(QPen(ToQColor(s.fillColor), PenPixels(15), Qt::SolidLine, Qt::FlatCap));
        // The lines are laid in twips from the picture's origin, so that neighbouring shapes'
        // hatches meet and the spacing is the same on every device.
        // Only the part of the shape on the device gets lines, however large the shape.
        QRectF box = path.boundingRect();
        if (const QPaintDevice* device = painter_.device())
            box &= painter_.transform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
        if (box.isEmpty()) {
            painter_.restore();
            return;
        }
        double left = (box.left() - frame_.origin.x()) / frame_.pixelsPerTwipX;
        double right = (box.right() - frame_.origin.x()) / frame_.pixelsPerTwipX;
        double top = (box.top() - frame_.origin.y()) / frame_.pixelsPerTwipY;
        double bottom = (box.bottom() - frame_.origin.y()) / frame_.pixelsPerTwipY;
        auto lines = [&](double from, double to, auto&& line) {
            for (double k = std::floor(from / kHatchSpacingTwips); k * kHatchSpacingTwips <= to; ++k)
                line(k * kHatchSpacingTwips);
        };
        // Where clipping is kept the lines are drawn whole and clipped; elsewhere each is cut to
        // the shape first.
        const QList<QPolygonF> polygons = clipping ? QList<QPolygonF>() : path.toFillPolygons();
        std::vector<QLineF> inside;
        auto draw = [&](double x1, double y1, double x2, double y2) {
            const QLineF line(At(static_cast<float>(x1), static_cast<float>(y1)),
                              At(static_cast<float>(x2), static_cast<float>(y2)));
            if (clipping) {
                painter_.drawLine(line);
                return;
            }
            inside.clear();
            AppendInside(line, polygons, path, inside);
            for (const QLineF& part : inside) painter_.drawLine(part);
        };
        FillPattern f = s.fill;
        if (f == FillPattern::Horizontal || f == FillPattern::Cross)
            lines(top, bottom, [&](double y) { draw(left, y, right, y); });
        if (f == FillPattern::Vertical || f == FillPattern::Cross)
            lines(left, right, [&](double x) { draw(x, top, x, bottom); });
        if (f == FillPattern::UpwardDiagonal || f == FillPattern::DiagonalCross)  // x + y = c
            lines(left + top, right + bottom, [&](double c) { draw(c - bottom, bottom, c - top, top); });
        if (f == FillPattern::DownwardDiagonal || f == FillPattern::DiagonalCross)  // x - y = c
            lines(left - bottom, right - top, [&](double c) { draw(c + top, top, c + bottom, bottom); });
        painter_.restore();
    }

    void Text(const Primitive& p) {
        const DrawState& s = list_.state(p.state);
        const FontSpec& spec = list_.font(s.font);
        if (!(spec.size > 0) || p.count == 0) return;
        if (s.font != textFont_ || !textMetrics_) {
            // Point sizes are relative to the drawing: a 10-point text is 200 twips high on
            // every device, whatever its DPI and the zoom.
            double devicePixels = spec.size * 20.0 * frame_.pixelsPerTwipY;
            double dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96.0;
            textQFont_ = ToQFont(spec, devicePixels * 72.0 / dpi);
            if (!KeepsClipping(painter_)) NameAskedFontFirst(textQFont_, spec.name);
            textMetrics_.emplace(textQFont_, painter_.device());
            textFont_ = s.font;
        }
        painter_.setFont(textQFont_);
        painter_.setPen(ToQColor(s.foreColor));
        pen_.reset();  // no longer the state's outline pen
        painter_.drawText(QPointF(X(p.x1), Y(p.y1) + textMetrics_->ascent()), ToQt(list_.text(p)));
    }

    void Picture(const Primitive& p) {
        QImage image(PathToQt(list_.text(p)));
        if (image.isNull()) return;  // a missing picture is left out, as the page template asks
        painter_.drawImage(Rect(p.x1, p.y1, p.x2, p.y2), image);
    }

    QPainter& painter_;
    const DisplayList& list_;
    ReplayFrame frame_;
    // What the painter holds: an outline pen (none: Qt::NoPen) and a solid brush's colour (none:
    // Qt::NoBrush); unknown until first set.
    std::optional<std::optional<PenKey>> pen_;
    std::optional<std::optional<Colour>> brush_;
    bool hatched_ = false;
    std::vector<QPointF> polygon_;
    std::uint32_t textFont_ = UINT32_MAX;
    QFont textQFont_;
    std::optional<QFontMetricsF> textMetrics_;
};

}  // namespace

void NameAskedFontFirst(QFont& font, std::string_view asked) {
    QString name = ToQt(asked).trimmed();
    name.remove(QRegularExpression("[\"'<>&,]"));
    const QString substitute = QFontInfo(font).family();  // as the font database spells it
    if (name.isEmpty() || name.compare(substitute, Qt::CaseInsensitive) == 0) return;
    // The first "family" is the list the file names, which no font has: the font is found, and
    // measured, as the substitute that follows it.
    font.setFamilies({name + ", '" + substitute + "'", substitute});
}

ReplayFrame FrameFor(const QPaintDevice& device, double zoom, QPointF origin) {
    return ReplayFrame{device.logicalDpiX() / kTwipsPerInch * zoom, device.logicalDpiY() / kTwipsPerInch * zoom,
                       origin};
}

void PaintDisplayList(QPainter& painter, const DisplayList& list, const ReplayFrame& frame) {
    Replayer(painter, list, frame).Run();
}

}  // namespace tembrel
