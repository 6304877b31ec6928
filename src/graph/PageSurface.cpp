#include "graph/PageSurface.h"

#include <cmath>
#include <numbers>

#include "base/NumberText.h"

namespace tembrel {

FillPattern PageFillPattern(int code) {
    static constexpr FillPattern patterns[] = {
        FillPattern::Transparent,   FillPattern::Solid,          FillPattern::DownwardDiagonal, FillPattern::Cross,
        FillPattern::DiagonalCross, FillPattern::UpwardDiagonal, FillPattern::Horizontal,       FillPattern::Vertical,
    };
    return code >= 0 && code < 8 ? patterns[code] : FillPattern::Transparent;
}

std::optional<PaperSize> PaperByPosition(int position) {
    // Centimetres times 567, whole twips (halves to even), as every other length on the page:
    // inches are 2.54 cm, Executive the printer's 7 1/4 by 10 1/2 inches.
    static constexpr PaperSize papers[] = {
        {12242, 15842},  // Letter
        {12242, 20163},  // Legal
        {10441, 15122},  // Executive
        {15842, 24483},  // Tabloid
        {24483, 15842},  // Ledger
        {7921, 12242},   // Statement
        {12242, 18722},  // Folio
        {16840, 23814},  // A3
        {11907, 16840},  // A4
        {8392, 11907},   // A5
        {14175, 20072},  // B4
        {10319, 14572},  // B5
        {12190, 15592},  // Quarto
    };
    if (position < 1 || position > 13) return std::nullopt;
    return papers[position - 1];
}

PageSurface::PageSurface() {
    state.fillStyle = 0;
    state.drawWidth = 0.567f;
}

PaperSize PageSurface::ListedPaper() const { return PaperByPosition(setup.paper).value_or(*PaperByPosition(9)); }

PaperSize PageSurface::Paper() const {
    PaperSize paper = ListedPaper();
    return setup.orientation == 1 ? PaperSize{paper.height, paper.width} : paper;
}

std::int32_t PageSurface::PageWidth() const { return Paper().width; }

std::int32_t PageSurface::PageHeight() const { return Paper().height; }

void PageSurface::OpenPage() {
    drawing_.Clear();
    header_ = {};
    footer_ = {};
}

void PageSurface::ClosePage() { shown_ = PageContent{drawing_, border, header_, footer_}; }

void PageSurface::SetHeader(std::string_view text) { header_ = {std::string(text), state.font, state.foreColor}; }

void PageSurface::SetFooter(std::string_view text) { footer_ = {std::string(text), state.font, state.foreColor}; }

DrawState PageSurface::Snapshot() {
    return state.Snapshot(PageFillPattern(state.fillStyle), state.drawWidth, drawing_);
}

void PageSurface::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    drawing_.SetState(Snapshot());
    drawing_.AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
    state.currentX = static_cast<float>(x2);
    state.currentY = static_cast<float>(y2);
}

void PageSurface::LineTo(std::int32_t x2, std::int32_t y2) {
    drawing_.SetState(Snapshot());
    drawing_.AddLine(state.currentX, state.currentY, static_cast<float>(x2), static_cast<float>(y2));
    state.currentX = static_cast<float>(x2);
    state.currentY = static_cast<float>(y2);
}

void PageSurface::Box(std::int32_t x2, std::int32_t y2) {
    drawing_.SetState(Snapshot());
    drawing_.AddBox(state.currentX, state.currentY, static_cast<float>(x2), static_cast<float>(y2));
}

void PageSurface::Circle(std::int32_t x, std::int32_t y, std::int32_t radius) {
    drawing_.SetState(Snapshot());
    drawing_.AddCircle(static_cast<float>(x), static_cast<float>(y), static_cast<float>(radius));
}

void PageSurface::Pie(std::int32_t right, std::int32_t bottom, std::int32_t xStart, std::int32_t yStart,
                      std::int32_t xEnd, std::int32_t yEnd) {
    double cx = (state.currentX + right) / 2.0;
    double cy = (state.currentY + bottom) / 2.0;
    auto direction = [&](double x, double y) { return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi; };
    double from = direction(xStart, yStart);
    if (from < 0) from += 360.0;
    double to = direction(xEnd, yEnd);
    // Start and end point in one direction: the whole ellipse.
    float sweep = (xStart == xEnd && yStart == yEnd) ? 360.0f : PieSweep(from, to);
    drawing_.SetState(Snapshot());
    drawing_.AddPie(state.currentX, state.currentY, static_cast<float>(right), static_cast<float>(bottom),
                    static_cast<float>(from), sweep);
}

void PageSurface::Point(std::int32_t x, std::int32_t y) {
    drawing_.SetState(Snapshot());
    drawing_.AddPoint(static_cast<float>(x), static_cast<float>(y));
}

void PageSurface::Arc(std::int32_t x, std::int32_t y, std::int32_t radius, float startDegrees, float endDegrees) {
    drawing_.SetState(Snapshot());
    const auto r = static_cast<float>(radius);
    drawing_.AddArc(static_cast<float>(x) - r, static_cast<float>(y) - r, static_cast<float>(x) + r,
                    static_cast<float>(y) + r, startDegrees, PieSweep(startDegrees, endDegrees));
}

void PageSurface::Polygon(std::span<const PolyPoint> points, bool filled) {
    drawing_.SetState(Snapshot());
    drawing_.AddPolygon(points, filled ? kFill : kOutline);
}

void PageSurface::Text(std::int32_t x, std::int32_t y, std::string_view text) {
    drawing_.SetState(Snapshot());
    drawing_.AddText(static_cast<float>(x), static_cast<float>(y), text);
}

void PageSurface::Picture(std::string_view path, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height) {
    drawing_.SetState(Snapshot());
    drawing_.AddPicture(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x) + width,
                        static_cast<float>(y) + height, path);
}

std::int32_t PageSurface::TextWidth(const TextMetrics& metrics, std::string_view text) const {
    return static_cast<std::int32_t>(RoundHalfEven(metrics.TextWidth(state.font, text)));
}

std::int32_t PageSurface::TextHeight(const TextMetrics& metrics) const {
    return static_cast<std::int32_t>(RoundHalfEven(metrics.TextHeight(state.font)));
}

namespace {

void AddMarginText(DisplayList& out, const PageSurface& page, const PageMarginText& line, double marginTop,
                   double marginHeight, const TextMetrics& metrics) {
    if (line.text.empty()) return;
    DrawState state;
    state.foreColor = line.colour;
    state.font = out.FontIndex(line.font);
    out.SetState(state);
    double left = page.setup.marginLeft;
    double width = page.PageWidth() - page.setup.marginLeft - page.setup.marginRight;
    double y = marginTop + (marginHeight - metrics.TextHeight(line.font)) / 2;
    std::string_view rest = line.text;
    for (int part = 0; part < 3; ++part) {
        std::size_t bar = rest.find('|');
        std::string_view text = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        if (text.empty()) continue;
        double w = metrics.TextWidth(line.font, text);
        double x = part == 0 ? left : part == 1 ? left + (width - w) / 2 : left + width - w;
        out.AddText(static_cast<float>(x), static_cast<float>(y), text);
    }
}

}  // namespace

DisplayList PageFrameDrawing(const PageSurface& page, const TextMetrics& metrics) {
    DisplayList out;
    const PageContent& content = page.shown();
    const PageSetup& setup = page.setup;
    if (content.border) {
        DrawState state;
        state.penWidth = 15;
        out.SetState(state);
        out.AddBox(static_cast<float>(setup.marginLeft), static_cast<float>(setup.marginTop),
                   static_cast<float>(page.PageWidth() - setup.marginRight),
                   static_cast<float>(page.PageHeight() - setup.marginBottom), kOutline);
    }
    AddMarginText(out, page, content.header, 0, setup.marginTop, metrics);
    AddMarginText(out, page, content.footer, page.PageHeight() - setup.marginBottom, setup.marginBottom, metrics);
    return out;
}

}  // namespace tembrel
