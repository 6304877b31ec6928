/*
 * Puts a page template on a page by turning its centimetre positions into twips and passing each
 * element to the page surface. DrawTemplate draws pictures first, so lines and texts come over
 * them, and sets headers and footers last. Positions go through longOf, and an empty result drops
 * that one element while the rest go on. Pen, font and colour sit in page.state, so a draw uses
 * whatever was set last.
 */
#include "printing/PageTemplateDrawing.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "graph/DrawingContext.h"

namespace tembrel {
namespace {

constexpr double TwipsPerCm = 567;

std::optional<std::int32_t> longOf(double twips) {
    // Written as a negated less-than so that NaN is refused too; casting such a value to an
    // integer would be undefined.
    if (!(std::fabs(twips) < std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    // Halves go to the even twip: 1.5 cm is 850.5 twips and becomes 850.
    return static_cast<std::int32_t>(RoundHalfEven(twips));
}

// Left off the page, with the drawing's one message.
void leftOff() { ReportDrawingError("function", "DrawTemplate", "Overflow"); }

// The file part of a path written on either system.
std::string fileNameOf(const std::string& path) {
    std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

void drawPicture(BitMap& b, PageSurface& page) {
    if (!FileExists(b.mfile)) {
        // The template keeps the user's path unless the picture is really found elsewhere.
        std::string fallback = ProgramFolder() + "/" + fileNameOf(b.mfile);
        // Missing in both places: the picture is skipped without a message.
        if (!FileExists(fallback)) return;
        b.mfile = fallback;
    }
    auto x = XToPage(b.X1), y = YToPage(page, b.y1);
    auto w = longOf(double(b.mWidth) * TwipsPerCm), h = longOf(double(b.mHeight) * TwipsPerCm);
    // The far edges are added as doubles, since two values that each fit may overflow as 32-bit
    // integers.
    if (!x || !y || !w || !h || !longOf(double(*x) + *w) || !longOf(double(*y) + *h)) return leftOff();
    page.Picture(b.mfile, *x, *y, *w, *h);
}

void drawLine(const Line& l, PageSurface& page) {
    auto x1 = XToPage(l.X1), y1 = YToPage(page, l.y1), x2 = XToPage(l.X2), y2 = YToPage(page, l.y2);
    // The width is in millimetres, hence the division by ten: 0.2 mm gives 11.34 twips.
    const double pen = std::fabs(double(l.mWidth)) / 10 * TwipsPerCm;
    if (!x1 || !y1 || !x2 || !y2 || !longOf(pen)) return leftOff();
    page.state.drawWidth = static_cast<float>(pen);
    page.Line(*x1, *y1, *x2, *y2);
}

void useFont(PageSurface& page, const Text& t, float size) {
    page.state.font = FontSpec{t.mFontName, size, t.mFontBold, t.mFontItalic};
    page.state.foreColor = t.mFontColor;
}

// A text whose lower edge lies at y1, in its font at three quarters of its size.
void drawPlaced(const Text& t, const std::string& text, PageSurface& page, const TextMetrics& metrics) {
    if (text.empty()) return;
    useFont(page, t, 0.75f * t.mFontSize);
    auto x = XToPage(t.X1), y = YToPage(page, t.y1);
    // Measured only after useFont, because the height depends on the font now in page.state.
    const double height = metrics.TextHeight(page.state.font);
    if (!x || !y || !longOf(height) || !longOf(*y - RoundHalfEven(height))) return leftOff();
    page.Text(*x, *y - page.TextHeight(metrics), text);
}

// The value goes into one of three parts split by bars: "Page" gives "||Page" for 1, "|Page|" for
// 2 and "Page||" for anything else.
std::string headerText(const Text& h) {
    switch (h.Header.mAlignement) {
    case 1: return "||" + h.mValue;
    case 2: return "|" + h.mValue + "|";
    default: return h.mValue + "||";
    }
}

}  // namespace

std::optional<std::int32_t> XToPage(double x) { return longOf(x * TwipsPerCm); }

std::optional<std::int32_t> YToPage(const PageSurface& page, double y) {
    // With a height of 16838 and margins of 567 each, 15704 twips are printable, so y = 2 cm lands
    // at 14570.
    const double printable = double(page.PageHeight()) - double(page.setup.marginTop) - double(page.setup.marginBottom);
    return longOf(printable - y * TwipsPerCm);
}

void DrawTemplate(Template& t, PageSurface& page, const TextMetrics& metrics) {
    RedrawScope oneMessage;
    for (BitMap& b : t.Bitmaps.items()) drawPicture(b, page);
    page.state.drawWidth = 10;
    page.state.foreColor = kBlack;
    page.border = t.mBorder != 0;
    for (const Line& l : t.Lines.items()) drawLine(l, page);
    for (const Text& x : t.Texts.items()) drawPlaced(x, x.Caption, page, metrics);
    for (const Text& x : t.TextBoxes.items()) drawPlaced(x, x.mValue, page, metrics);
    for (const Text& h : t.Headers.items()) {
        useFont(page, h, h.mFontSize);
        if (h.Header.mPosition == 0) page.SetHeader(headerText(h));
        else page.SetFooter(headerText(h));
    }
}

}  // namespace tembrel
