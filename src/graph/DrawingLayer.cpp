#include "graph/DrawingLayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "base/NumberText.h"
#include "graph/DrawingContext.h"
#include "graph/GraphRecords.h"

namespace tembrel {
namespace {

enum class Device { Screen, Preview, Other };

Device Which(std::string_view keyword) {
    if (keyword == "SCREEN") return Device::Screen;
    if (keyword == "PREVIEW") return Device::Preview;
    return Device::Other;
}

GraphPicture& Screen(int graph) {
    GraphPicture* picture = Drawing().pictures.Find(graph);
    if (!picture) throw std::invalid_argument("there is no graph window " + std::to_string(graph));
    return *picture;
}

PageSurface& Page() { return Drawing().page; }

// The page takes whole twips: the nearest, halves to the even neighbour.
std::int32_t ToLong(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) throw std::overflow_error("Overflow");
    return static_cast<std::int32_t>(RoundHalfEven(v));
}

// Runs one operation; a failure becomes its error message.
template <class F>
void Trap(std::string_view kind, std::string_view name, F&& operation) {
    try {
        operation();
    } catch (const std::exception& e) {
        ReportDrawingError(kind, name, e.what());
    }
}

template <class F>
float TrapValue(std::string_view kind, std::string_view name, F&& operation) {
    try {
        return operation();
    } catch (const std::exception& e) {
        ReportDrawingError(kind, name, e.what());
        return 0;
    }
}

// Draws on the page in the given colour (a line in its own, some outlines in black whatever the
// drawing colour); the drawing colour comes back after, also when drawing fails.
template <class F>
void InColour(PageSurface& page, Colour colour, F&& draw) {
    Colour kept = page.state.foreColor;
    page.state.foreColor = colour;
    try {
        draw();
    } catch (...) {
        page.state.foreColor = kept;
        throw;
    }
    page.state.foreColor = kept;
}

// The slice's angles go through radians as the window's circle takes them.
constexpr double kSinglePi = 3.1415927410125732;
double Radians(float degrees) { return degrees / 360.0 * 2.0 * kSinglePi; }

void MoveTo(std::string_view device, int graph, float x, float y) {
    switch (Which(device)) {
    case Device::Screen: {
        GraphPicture& picture = Screen(graph);
        picture.state.currentX = x;
        picture.state.currentY = y;
        break;
    }
    case Device::Preview:
        Page().state.currentX = x;
        Page().state.currentY = y;
        break;
    case Device::Other: break;
    }
}

float FontHeight(Device device, int graph) {
    switch (device) {
    case Device::Screen: return static_cast<float>(Metrics().TextHeight(Screen(graph).state.font));
    case Device::Preview: return static_cast<float>(Page().TextHeight(Metrics()));
    case Device::Other: break;
    }
    return 0;
}

void CheckFontSize(double size) {
    if (!std::isfinite(size) || size < 0) throw std::invalid_argument("Invalid property value");
}

}  // namespace

int PageFillCode(int style) {
    static constexpr int codes[] = {1, 0, 6, 7, 5, 2, 3, 4};
    return style >= 0 && style < 8 ? codes[style] : 0;
}

void SetForeColor(std::string_view device, int graph, Colour colour) {
    Trap("Sub", "SetForeColor", [&] {
        if (Which(device) == Device::Screen) Screen(graph).state.foreColor = colour;
        if (Which(device) == Device::Preview) Page().state.foreColor = colour;
    });
}

void SetFillColor(std::string_view device, int graph, Colour colour) {
    Trap("sub", "SetFillColor", [&] {
        if (Which(device) == Device::Screen) Screen(graph).state.fillColor = colour;
        if (Which(device) == Device::Preview) Page().state.fillColor = colour;
    });
}

void SetDrawWidth(std::string_view device, int graph, int width) {
    Trap("Sub", "SetDrawWidth", [&] {
        if (Which(device) == Device::Screen) Screen(graph).state.drawWidth = static_cast<float>(width);
        if (Which(device) == Device::Preview) Page().state.drawWidth = static_cast<float>(width / 100.0 * 567.0);
    });
}

void SetDrawStyle(std::string_view device, int graph, int style) {
    Trap("sub", "SetDrawStyle", [&] {
        if (Which(device) == Device::Screen) Screen(graph).state.drawStyle = style;
        if (Which(device) == Device::Preview) Page().state.drawStyle = style;
    });
}

void SetFillStyle(std::string_view device, int graph, int style) {
    Trap("sub", "SetFillStyle", [&] {
        if (Which(device) == Device::Screen) Screen(graph).state.fillStyle = style;
        if (Which(device) == Device::Preview) Page().state.fillStyle = PageFillCode(style);
    });
}

void SetDefault(std::string_view device, int graph) {
    Trap("sub", "SetDefault", [&] {
        if (Which(device) == Device::Screen) {
            SurfaceState& s = Screen(graph).state;
            s.drawStyle = 0;
            s.foreColor = kBlack;
            s.fillStyle = 1;
            s.drawWidth = 1;
            s.fillColor = kWhite;
        } else if (Which(device) == Device::Preview) {
            PageSurface& page = Page();
            page.state.drawStyle = 0;
            page.state.drawWidth = 0.567f;
            page.state.fillStyle = 0;
            page.backColor = kWhite;
        }
    });
}

void SetCurrentPos(std::string_view device, int graph, float x, float y) {
    Trap("sub", "SetCurrentPos", [&] { MoveTo(device, graph, x, y); });
}

void SetPoint(std::string_view device, int graph, float x, float y) {
    Trap("sub", "SetPoint", [&] { MoveTo(device, graph, x, y); });
}

void LineProc(std::string_view device, int graph, float x1, float y1, float x2, float y2, Colour colour) {
    bool fromCurrent = x1 == -999 && y1 == -999;
    try {
        if (Which(device) == Device::Screen) {
            GraphPicture& picture = Screen(graph);
            if (fromCurrent) {
                x1 = picture.state.currentX;
                y1 = picture.state.currentY;
            }
            picture.Line(x1, y1, x2, y2, colour);
        } else if (Which(device) == Device::Preview) {
            PageSurface& page = Page();
            InColour(page, colour, [&] {
                if (fromCurrent) page.LineTo(ToLong(x2), ToLong(y2));
                else page.Line(ToLong(x1), ToLong(y1), ToLong(x2), ToLong(y2));
            });
        }
    } catch (const std::exception&) {
        // Lines never report: a curve with one bad point still draws the rest.
    }
}

void SquareProc(std::string_view device, int graph, float x1, float y1, float x2, float y2, std::string_view mode) {
    Trap("sub", "SquareProc", [&] {
        if (Which(device) == Device::Screen) {
            Screen(graph).Box(x1, y1, x2, y2, mode == "B");
        } else if (Which(device) == Device::Preview) {
            PageSurface& page = Page();
            page.state.currentX = x1;
            page.state.currentY = y1;
            page.Box(ToLong(x2), ToLong(y2));
        }
    });
}

void CircleProc(std::string_view device, int graph, float x, float y, float radius) {
    Trap("function", "CircleProc", [&] {
        if (Which(device) == Device::Screen) Screen(graph).Circle(x, y, radius);
        if (Which(device) == Device::Preview) Page().Circle(ToLong(x), ToLong(y), ToLong(radius));
    });
}

void ArcProc(std::string_view device, int graph, float x, float y, float start, float end, float radius) {
    Trap("sub", "ArcProc", [&] {
        if (Which(device) == Device::Screen) {
            Screen(graph).Pie(x, y, radius, start, end);
        } else if (Which(device) == Device::Preview) {
            PageSurface& page = Page();
            double a = Radians(start), b = Radians(end);
            page.state.currentX = x - radius;
            page.state.currentY = y - radius;
            std::int32_t xs = ToLong(x + radius * std::cos(a)), ys = ToLong(y - radius * std::sin(a));
            std::int32_t xe = ToLong(x + radius * std::cos(b)), ye = ToLong(y - radius * std::sin(b));
            // A slice this thin would come out as a stray line on paper.
            if (std::fabs(start - end) <= 1) return;
            std::int32_t right = ToLong(x + radius), bottom = ToLong(y + radius);
            page.Pie(right, bottom, xs, ys, xe, ye);
            InColour(page, kBlack, [&] {
                page.state.fillStyle = 0;
                page.Pie(right, bottom, xs, ys, xe, ye);
            });
        }
    });
}

void PointProc(std::string_view device, int graph, float x, float y) {
    Trap("sub", "PointProc", [&] {
        if (Which(device) == Device::Screen) Screen(graph).Point(x, y);
        if (Which(device) == Device::Preview) Page().Point(ToLong(x), ToLong(y));
    });
}

void OpenArcProc(std::string_view device, int graph, float x, float y, float start, float end, float radius) {
    Trap("sub", "OpenArcProc", [&] {
        if (Which(device) == Device::Screen) Screen(graph).Arc(x, y, radius, start, end);
        if (Which(device) == Device::Preview) Page().Arc(ToLong(x), ToLong(y), ToLong(radius), start, end);
    });
}

void PolygonProc(std::string_view device, int graph, std::span<const PolyPoint> points) {
    Trap("function", "PolygonProc", [&] {
        if (Which(device) == Device::Screen) {
            Screen(graph).Polygon(points);
        } else if (Which(device) == Device::Preview) {
            PageSurface& page = Page();
            page.Polygon(points, true);
            InColour(page, kBlack, [&] { page.Polygon(points, false); });
        }
    });
}

void PrintProc(std::string_view device, int graph, std::string_view text, float x, float y) {
    Trap("function", "PrintProc", [&] {
        if (Which(device) == Device::Screen) {
            Screen(graph).Text(x, y, text);
        } else if (Which(device) == Device::Preview) {
            PageSurface& page = Page();
            page.state.foreColor = kBlack;
            page.Text(ToLong(x), ToLong(y), text);
        }
    });
}

void SetFont(std::string_view device, int graph, GraphFont& font, float ratio, float& textHeight) {
    Trap("sub", "SetFont", [&] {
        if (font.Size > 24) font.Size = 24;
        Device which = Which(device);
        if (which == Device::Other) return;
        float size = which == Device::Screen ? font.Size * ratio : static_cast<float>(font.Size * 0.75);
        FontSpec spec{font.Name, size, font.Bold != 0, font.Italic != 0};
        CheckFontSize(spec.size);
        (which == Device::Screen ? Screen(graph).state : Page().state).font = spec;
        textHeight = FontHeight(which, graph);
    });
}

void SetFontSize(std::string_view device, int graph, float size, float& textHeight) {
    Trap("sub", "SetFontSize", [&] {
        Device which = Which(device);
        if (which == Device::Other) return;
        float scaled = which == Device::Screen ? size : static_cast<float>(size * 0.75);
        CheckFontSize(scaled);
        (which == Device::Screen ? Screen(graph).state : Page().state).font.size = scaled;
        textHeight = FontHeight(which, graph);
    });
}

float TextH(std::string_view device, int graph) {
    return TrapValue("Sub", "TextH", [&] { return FontHeight(Which(device), graph); });
}

float TextW(std::string_view device, int graph, std::string_view text) {
    return TrapValue("sub", "TextW", [&]() -> float {
        switch (Which(device)) {
        case Device::Screen: return static_cast<float>(Metrics().TextWidth(Screen(graph).state.font, text));
        case Device::Preview: return static_cast<float>(Page().TextWidth(Metrics(), text));
        case Device::Other: break;
        }
        return 0;
    });
}

float GetYShift(std::string_view device, int graph) {
    return TrapValue("sub", "GetYShift", [&]() -> float {
        if (Which(device) == Device::Screen) return Screen(graph).geometry.scaleHeight;
        const PageSurface& page = Page();
        return static_cast<float>(page.PageHeight() - page.setup.marginBottom - page.setup.marginTop);
    });
}

void GetRatio(std::string_view device, int graph, float& ratio) {
    Trap("function", "GetRatio", [&] {
        if (Which(device) == Device::Preview) ratio = 1;
        if (Which(device) != Device::Screen) return;
        ratio = 0;  // what a failure leaves
        const WindowGeometry& window = Screen(graph).geometry;
        ratio = std::min(std::max(window.width / 5000.0f, (window.height - 500.0f) / 5000.0f), 1.0f);
    });
}

float GetRadius(int graph, float size, std::string_view device) {
    return TrapValue("function", "GetRadius", [&] {
        if (Which(device) != Device::Screen) return size;
        const WindowGeometry& window = Screen(graph).geometry;
        return size * std::min(std::min(window.width, window.height) / 5000.0f, 1.0f);
    });
}

}  // namespace tembrel
