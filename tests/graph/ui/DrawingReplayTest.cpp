// A small picture drawn through the drawing layer and replayed by Qt: pixels of the PNG, the
// extents of the PNG, SVG and PDF, the view, the page and the text metrics.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

#include "TempFolder.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphRecords.h"
#include "graph/ui/DisplayListPainter.h"
#include "graph/ui/DisplayListView.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtFonts.h"
#include "graph/ui/QtTextMetrics.h"

namespace tembrel {
namespace {

using testing::TempFolder;

constexpr Colour kBlue = 0xFF0000;
// 200 by 132 pixels at 96 dpi.
const QSizeF kExtent(3000, 1980);

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool IsWhite(QRgb c) { return qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250; }

// A red disc, a box hatched in blue with horizontal lines, and a text, on graph 1.
const DisplayList& DrawSmallPicture() {
    ResetDrawing();
    TextMetricsSlot::Scope<> metrics(std::make_unique<QtTextMetrics>());
    Drawing().pictures.Open(1);
    SetDefault("SCREEN", 1);
    SetFillStyle("SCREEN", 1, 0);
    SetFillColor("SCREEN", 1, kRed);
    CircleProc("SCREEN", 1, 600, 600, 300);
    SetFillStyle("SCREEN", 1, 2);
    SetFillColor("SCREEN", 1, kBlue);
    SquareProc("SCREEN", 1, 1200, 240, 2400, 1440, "B");
    GraphFont font{"ARIAL", 10, 0, 0};
    float height = 0;
    SetFont("SCREEN", 1, font, 1, height);
    PrintProc("SCREEN", 1, "Na", 1200, 1560);
    return Drawing().pictures.Find(1)->list();
}

// The bounding box of the pixels that are not white.
QRect InkBox(const QImage& image, QRect within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (!IsWhite(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

double SvgWidthInches(const QByteArray& svg, const char* attribute) {
    QRegularExpression re(QString(" %1=\"([0-9.]+)mm\"").arg(attribute));
    auto match = re.match(QString::fromUtf8(svg));
    return match.hasMatch() ? match.captured(1).toDouble() / 25.4 : -1;
}

QSizeF PdfMediaBoxInches(const QByteArray& pdf) {
    QRegularExpression re("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    auto match = re.match(QString::fromLatin1(pdf));
    if (!match.hasMatch()) return {};
    return QSizeF(match.captured(1).toDouble() / 72, match.captured(2).toDouble() / 72);
}

class DrawingReplayTest : public ::testing::Test {
protected:
    void TearDown() override { ResetDrawing(); }
    TempFolder folder;
};

TEST_F(DrawingReplayTest, PngShowsTheFillAndTheHatchSpacing) {
    const DisplayList& list = DrawSmallPicture();
    QString path = QString::fromStdString(folder.file("picture.png"));
    ASSERT_TRUE(SavePicturePng(list, kExtent, 96, path));
    QImage png(path);
    ASSERT_EQ(png.size(), QSize(200, 132));

    EXPECT_TRUE(IsRed(png.pixel(40, 40))) << std::hex << png.pixel(40, 40);  // the disc's centre
    EXPECT_FALSE(IsRed(png.pixel(40, 61)));                                  // outside its 20-pixel radius

    // Down the middle of the box (80..160 by 16..96 pixels): blue lines every 120 twips, 8 pixels.
    std::vector<double> centres;
    double weight = 0, sum = 0;
    for (int y = 18; y <= 94; ++y) {
        QRgb c = png.pixel(120, y);
        double blue = (255 - qRed(c)) / 255.0;  // a blue line takes red away from white
        if (qBlue(c) > 200 && blue > 0.2) {
            weight += blue;
            sum += blue * y;
        } else if (weight > 0) {
            centres.push_back(sum / weight);
            weight = sum = 0;
        }
    }
    ASSERT_GE(centres.size(), 8u);
    for (std::size_t i = 1; i < centres.size(); ++i) EXPECT_NEAR(centres[i] - centres[i - 1], 8.0, 0.5) << i;
    // Between the lines the inside stays white: the fill is a hatch, not a wash.
    EXPECT_TRUE(IsWhite(png.pixel(120, static_cast<int>(std::lround(centres[0] + 4)))));

    // The text hangs from its position (80, 104): the ink starts there, below the line's top.
    QRect text = InkBox(png, QRect(70, 100, 60, 30));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.left(), 81, 2);
    EXPECT_GE(text.top(), 104);
    EXPECT_LE(text.top(), 108);
}

TEST_F(DrawingReplayTest, PngSvgAndPdfAgreeInExtent) {
    const DisplayList& list = DrawSmallPicture();
    QString png = QString::fromStdString(folder.file("p.png"));
    QString svg = QString::fromStdString(folder.file("p.svg"));
    QString pdf = QString::fromStdString(folder.file("p.pdf"));
    ASSERT_TRUE(SavePicturePng(list, kExtent, 96, png));
    ASSERT_TRUE(SavePictureSvg(list, kExtent, svg));
    ASSERT_TRUE(SavePicturePdf(list, kExtent, pdf));

    QImage image(png);
    QFile svgFile(svg), pdfFile(pdf);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    QByteArray svgBytes = svgFile.readAll(), pdfBytes = pdfFile.readAll();
    const double width = kExtent.width() / 1440, height = kExtent.height() / 1440;  // inches
    EXPECT_NEAR(image.width() / 96.0, width, 0.01);
    EXPECT_NEAR(image.height() / 96.0, height, 0.01);
    EXPECT_NEAR(SvgWidthInches(svgBytes, "width"), width, 0.01);
    EXPECT_NEAR(SvgWidthInches(svgBytes, "height"), height, 0.01);
    QSizeF media = PdfMediaBoxInches(pdfBytes);
    EXPECT_NEAR(media.width(), width, 0.01);
    EXPECT_NEAR(media.height(), height, 0.01);

    // What is drawn lies at the same place in the SVG as in the PNG.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage fromSvg(image.size(), QImage::Format_ARGB32);
    fromSvg.fill(Qt::white);
    QPainter painter(&fromSvg);
    renderer.render(&painter);
    painter.end();
    QRect inkPng = InkBox(image, image.rect()), inkSvg = InkBox(fromSvg, fromSvg.rect());
    EXPECT_NEAR(inkSvg.left(), inkPng.left(), 1);
    EXPECT_NEAR(inkSvg.top(), inkPng.top(), 1);
    EXPECT_NEAR(inkSvg.right(), inkPng.right(), 1);
    EXPECT_NEAR(inkSvg.bottom(), inkPng.bottom(), 1);
    EXPECT_TRUE(IsRed(fromSvg.pixel(40, 40)));
}

TEST_F(DrawingReplayTest, AHugeHatchedShapeGetsLinesWhereItShows) {
    DisplayList list;
    DrawState state;
    state.fill = FillPattern::Horizontal;
    state.fillColor = kBlue;
    list.SetState(state);
    list.AddBox(-2e9f, -2e9f, 2e9f, 2e9f, kFill);  // some 33 million lines, were all of them drawn
    QImage image = RenderPicture(list, kExtent, 96);
    int blueRows = 0;
    for (int y = 0; y < image.height(); ++y) blueRows += qRed(image.pixel(100, y)) < 200 ? 1 : 0;
    EXPECT_GE(blueRows, 132 / 8);
    EXPECT_LE(blueRows, 2 * 132 / 8 + 2);
}

TEST_F(DrawingReplayTest, TheViewReplaysThePicture) {
    const DisplayList& list = DrawSmallPicture();
    DisplayListView view;
    view.resize(300, 200);
    view.showList(&list);
    QImage shot = view.grab().toImage();
    ReplayFrame frame = FrameFor(view);
    QPoint centre(static_cast<int>(600 * frame.pixelsPerTwipX), static_cast<int>(600 * frame.pixelsPerTwipY));
    EXPECT_TRUE(IsRed(shot.pixel(centre)));
}

TEST_F(DrawingReplayTest, ThePageDrawsInsideItsMarginsAndPrints) {
    ResetDrawing();
    PageSurface& page = Drawing().page;
    page.OpenPage();
    SetFillStyle("PREVIEW", 0, 0);
    SetFillColor("PREVIEW", 0, kRed);
    SquareProc("PREVIEW", 0, 0, 0, 567, 567, "B");
    page.ClosePage();

    QImage image = RenderPage(page, 96);  // A4: 794 by 1123 pixels, margins of 1 cm (37.8 pixels)
    EXPECT_EQ(image.size(), QSize(794, 1123));
    EXPECT_TRUE(IsWhite(image.pixel(20, 20)));
    EXPECT_TRUE(IsRed(image.pixel(57, 57)));

    QString path = QString::fromStdString(folder.file("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    page.setup.orientation = 1;
    ASSERT_TRUE(PrintPage(printer, page));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    QSizeF media = PdfMediaBoxInches(pdf.readAll());
    EXPECT_NEAR(media.width(), 297 / 25.4, 0.02);  // A4 landscape
    EXPECT_NEAR(media.height(), 210 / 25.4, 0.02);
}

TEST_F(DrawingReplayTest, ArialIsMeasuredWithLiberationSans) {
    FontSpec arial{"ARIAL", 10, false, false};
    EXPECT_EQ(QFontInfo(ToQFont(arial, 10)).family(), "Liberation Sans");
    QtTextMetrics metrics;
    // A line of a 10-point font (200 twips an em) with its leading, and N (0.722 em) and a (0.556 em).
    EXPECT_NEAR(metrics.TextHeight(arial), 229.9, 1);
    EXPECT_NEAR(metrics.TextWidth(arial, "Na"), 255.6, 1);
    EXPECT_NEAR(metrics.TextWidth(FontSpec{"ARIAL", 20, false, false}, "Na"), 511.2, 2);
}

}  // namespace
}  // namespace tembrel
