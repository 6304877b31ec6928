#include "graph/SymbolShapes.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "base/NumberText.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"

namespace tembrel {
namespace {

// Where a shape goes: the drawing layer, or a dialog's picture box.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Mark(float x, float y) = 0;  // shape 0
    virtual void Circle(float x, float y, float r) = 0;
    virtual void Square(float x1, float y1, float x2, float y2) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Polygon(const std::vector<PolyPoint>& points) = 0;
    // Shapes 10 and 11: whether the sink draws them, and their solid fill around the drawing.
    virtual bool Solid(bool on) = 0;
};

// A failing statement of a shape is reported and the next one drawn.
template <class F>
void Statement(F&& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        ReportDrawingError("Sub", "PlotSymbol", e.what());
    }
}

std::int32_t WholeTwips(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) throw std::overflow_error("Overflow");
    return static_cast<std::int32_t>(RoundHalfEven(v));
}

std::vector<PolyPoint> Rounded(std::initializer_list<std::pair<double, double>> points) {
    std::vector<PolyPoint> out;
    for (const auto& [x, y] : points) out.push_back({WholeTwips(x), WholeTwips(y)});
    return out;
}

void Plus(ShapeSink& sink, float x, float y, float r) {
    Statement([&] { sink.Line(x, y - r, x, y + r); });
    Statement([&] { sink.Line(x - r, y, x + r, y); });
}

void Cross(ShapeSink& sink, float x, float y, float r) {
    Statement([&] { sink.Line(x - r, y + r, x + r, y - r); });
    Statement([&] { sink.Line(x - r, y - r, x + r, y + r); });
}

void DrawShape(ShapeSink& sink, int shape, float x, float y, float r, float crossHairCircle) {
    const double X = x, Y = y, R = r;
    switch (shape) {
    case 0: Statement([&] { sink.Mark(x, y); }); break;
    case 1: Statement([&] { sink.Circle(x, y, r); }); break;
    case 2: Statement([&] { sink.Square(x - r, y - r, x + r, y + r); }); break;
    case 3:
        Statement([&] { sink.Circle(x, y, crossHairCircle * r); });
        Plus(sink, x, y, r);
        break;
    case 4: Plus(sink, x, y, r); break;
    case 5: Cross(sink, x, y, r); break;
    case 6:
        Cross(sink, x, y, 0.7f * r);
        Plus(sink, x, y, r);
        break;
    case 7:
        Statement([&] { sink.Polygon(Rounded({{X - R, Y}, {X, Y + R}, {X + R, Y}, {X, Y - R}, {X - R, Y}})); });
        break;
    case 8:
        Statement([&] {
            sink.Polygon(Rounded({{X - R, Y + 0.5 * R}, {X + R, Y + 0.5 * R}, {X, Y - R}, {X - R, Y + 0.5 * R}}));
        });
        break;
    case 9:
        Statement([&] {
            sink.Polygon(Rounded({{X - R, Y - 0.5 * R}, {X + R, Y - 0.5 * R}, {X, Y + R}, {X - R, Y - 0.5 * R}}));
        });
        break;
    case 10:
        if (!sink.Solid(true)) break;
        Statement([&] { sink.Circle(x, y, r); });
        sink.Solid(false);
        break;
    case 11:
        if (!sink.Solid(true)) break;
        Statement([&] { sink.Square(x - r, y - r, x + r, y + r); });
        sink.Solid(false);
        break;
    default: break;
    }
}

// The lines of shapes 3 to 6 take the colour the graph's window had when the symbol started.
Colour WindowForeColour(int graph) {
    if (graph <= 0) return kBlack;
    const GraphPicture* picture = Drawing().pictures.Find(graph);
    return picture ? picture->state.foreColor : kBlack;
}

class DeviceSink final : public ShapeSink {
public:
    DeviceSink(std::string_view device, int graph) : device_(device), graph_(graph), lines_(WindowForeColour(graph)) {}
    void Mark(float x, float y) override { SetPoint(device_, graph_, x, y); }
    void Circle(float x, float y, float r) override { CircleProc(device_, graph_, x, y, r); }
    void Square(float x1, float y1, float x2, float y2) override { SquareProc(device_, graph_, x1, y1, x2, y2, "B"); }
    void Line(float x1, float y1, float x2, float y2) override { LineProc(device_, graph_, x1, y1, x2, y2, lines_); }
    void Polygon(const std::vector<PolyPoint>& points) override { PolygonProc(device_, graph_, points); }
    bool Solid(bool on) override {
        SetFillStyle(device_, graph_, on ? 0 : 1);
        return true;
    }

private:
    std::string_view device_;
    int graph_;
    Colour lines_;
};

// A picture box: shapes 7 to 9 as their outlines, lines in black (the dialogs pass no graph).
class DialogSink final : public ShapeSink {
public:
    DialogSink(DisplayList& list, const DrawState& state, bool pixelForNone) : list_(list), state_(state), pixel_(pixelForNone) {
        list_.SetState(state_);
    }
    void Mark(float x, float y) override {
        if (pixel_) list_.AddPoint(x, y);
    }
    void Circle(float x, float y, float r) override { list_.AddCircle(x, y, r); }
    void Square(float x1, float y1, float x2, float y2) override { list_.AddBox(x1, y1, x2, y2); }
    void Line(float x1, float y1, float x2, float y2) override {
        DrawState black = state_;
        black.foreColor = kBlack;
        list_.SetState(black);
        list_.AddLine(x1, y1, x2, y2);
        list_.SetState(state_);
    }
    void Polygon(const std::vector<PolyPoint>& points) override {
        for (std::size_t i = 1; i < points.size(); ++i)
            list_.AddLine(static_cast<float>(points[i - 1].x), static_cast<float>(points[i - 1].y),
                          static_cast<float>(points[i].x), static_cast<float>(points[i].y));
    }
    bool Solid(bool) override { return false; }

private:
    DisplayList& list_;
    DrawState state_;
    bool pixel_;
};

}  // namespace

SymbolDialogPictures& SymbolDialogs() {
    static SymbolDialogPictures pictures;
    return pictures;
}

void PlotDialogSymbol(SymbolDialog dialog, float x, float y, int symbol, float halfSize) {
    SymbolDialogPictures& pictures = SymbolDialogs();
    if (dialog == SymbolDialog::AssignSymbol) {
        if (symbol < 0 || symbol > 9) return;
        DialogSink sink(pictures.assign, pictures.assignState, true);
        DrawShape(sink, symbol, x, y, halfSize, 0.8f);
        return;
    }
    for (int k = 1; k <= 9; ++k) {
        DialogSink sink(pictures.palette[static_cast<std::size_t>(k)], pictures.paletteState, false);
        DrawShape(sink, k, x, y, halfSize, 0.7f);
    }
}

void PlotSymbol(float x, float y, int symbol, std::string_view device, float halfSize, int graph) {
    if (device == "SCREEN" || device == "PREVIEW") {
        DeviceSink sink(device, graph);
        DrawShape(sink, symbol, x, y, halfSize, 0.8f);
    } else if (device == "ASSIGNYMBOLFORM") {
        PlotDialogSymbol(SymbolDialog::AssignSymbol, x, y, symbol, halfSize);
    } else if (device == "DATASETFORM") {
        PlotDialogSymbol(SymbolDialog::Palette, x, y, symbol, halfSize);
    }
}

}  // namespace tembrel
