#pragma once
// The page: what the device "PREVIEW" draws into, and what the preview window shows, prints and
// exports. It offers the operations the page layout and the drawing layer need of a page, in its
// own terms: whole twips from the top-left corner of the printable area (the paper inside the
// margins), its own fill-style codes, pen widths in twips. The page is drawn between OpenPage
// and ClosePage; the closed page is the one shown.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graph/DisplayList.h"
#include "graph/SurfaceState.h"
#include "graph/TextMetrics.h"

namespace tembrel {

// The page's fill-style codes: 0 transparent, 1 solid, 2 downward diagonal, 3 cross,
// 4 diagonal cross, 5 upward diagonal, 6 horizontal, 7 vertical. Any other fills nothing.
FillPattern PageFillPattern(int code);

// Paper sizes in twips (portrait) by their position 1 to 13 in the program's paper list;
// nothing for any other position.
struct PaperSize {
    std::int32_t width;
    std::int32_t height;
};
std::optional<PaperSize> PaperByPosition(int position);

struct PageSetup {
    int paper = 9;        // position in the paper list (9: A4)
    int orientation = 0;  // 0 portrait, 1 landscape
    std::int32_t marginLeft = 567, marginTop = 567, marginRight = 567, marginBottom = 567;  // twips
};

// A page header or footer: three parts (left, centre, right) separated by "|", in the font
// and colour it was set in.
struct PageMarginText {
    std::string text;
    FontSpec font;
    Colour colour = kBlack;
};

// A composed page as the preview shows it.
struct PageContent {
    DisplayList list;
    bool border = false;
    PageMarginText header, footer;
};

class PageSurface {
public:
    PageSurface();

    // fillStyle in the page's codes, drawWidth (the pen width) in twips.
    SurfaceState state;
    Colour backColor = kWhite;
    PageSetup setup;
    // A border around the printable area.
    bool border = false;

    // The paper as the paper list gives it (A4 for a position outside the list), in twips.
    PaperSize ListedPaper() const;
    // Page size for the paper and orientation, in twips.
    std::int32_t PageWidth() const;
    std::int32_t PageHeight() const;

    // Discards what was drawn and starts a new page.
    void OpenPage();
    // The drawn page becomes the shown page.
    void ClosePage();
    const DisplayList& drawing() const { return drawing_; }
    const PageContent& shown() const { return shown_; }

    // In the current font and drawing colour; a new page starts without them.
    void SetHeader(std::string_view text);
    void SetFooter(std::string_view text);
    const PageMarginText& header() const { return header_; }
    const PageMarginText& footer() const { return footer_; }

    // A line; the current position moves to its end.
    void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void LineTo(std::int32_t x2, std::int32_t y2);
    // From the current position to (x2, y2), outlined with the pen and filled.
    void Box(std::int32_t x2, std::int32_t y2);
    void Circle(std::int32_t x, std::int32_t y, std::int32_t radius);
    // The slice of the ellipse in the box from the current position to (right, bottom),
    // counter-clockwise from the start point's direction to the end point's.
    void Pie(std::int32_t right, std::int32_t bottom, std::int32_t xStart, std::int32_t yStart, std::int32_t xEnd,
             std::int32_t yEnd);
    // One pixel in the drawing colour.
    void Point(std::int32_t x, std::int32_t y);
    // The open arc of the circle counter-clockwise from start to end (degrees), in the pen.
    void Arc(std::int32_t x, std::int32_t y, std::int32_t radius, float startDegrees, float endDegrees);
    // Filled by the fill style and colour (no outline), or outlined only.
    void Polygon(std::span<const PolyPoint> points, bool filled);
    // In the current font and drawing colour, top-left corner at (x, y).
    void Text(std::int32_t x, std::int32_t y, std::string_view text);
    void Picture(std::string_view path, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

    // Measured in the current font, whole twips.
    std::int32_t TextWidth(const TextMetrics& metrics, std::string_view text) const;
    std::int32_t TextHeight(const TextMetrics& metrics) const;

private:
    DrawState Snapshot();
    // The paper as it lies.
    PaperSize Paper() const;
    DisplayList drawing_;
    PageMarginText header_, footer_;
    PageContent shown_;
};

// What the page shows around its drawing, in twips from the paper's top-left corner: the border
// of the printable area, the header centred in the top margin and the footer in the bottom
// margin, their parts at the left edge, the centre and the right edge of the printable area.
DisplayList PageFrameDrawing(const PageSurface& page, const TextMetrics& metrics);

}  // namespace tembrel
