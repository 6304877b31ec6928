// A small picture drawn through the drawing layer and replayed by Qt: pixels of the PNG, the
// extents of the PNG, SVG and PDF, the view, the page and the text metrics.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

#include "ExportExtent.h"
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
    EXPECT_NEAR(testing::SvgExtentInches(svgBytes, "width"), width, 0.01);
    EXPECT_NEAR(testing::SvgExtentInches(svgBytes, "height"), height, 0.01);
    QSizeF media = testing::PdfMediaBoxInches(pdfBytes);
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
    QSizeF media = testing::PdfMediaBoxInches(pdf.readAll());
    EXPECT_NEAR(media.width(), 297 / 25.4, 0.02);  // A4 landscape
    EXPECT_NEAR(media.height(), 210 / 25.4, 0.02);
}

// An SVG file holds no clipping: its hatch lines are cut to their shapes before they are
// written, so that an SVG viewer shows no hatch line crossing a neighbour or the margin.
TEST_F(DrawingReplayTest, AnSvgKeepsItsHatchesInsideTheirShapes) {
    DisplayList list;
    DrawState state;
    state.fill = FillPattern::DiagonalCross;
    state.fillColor = kBlue;
    state.foreColor = kBlue;
    list.SetState(state);
    list.AddPie(300, 300, 1500, 1500, 30, 120);  // the pie slices of a diagram are hatched by default
    list.AddCircle(2250, 900, 600);
    state.fill = FillPattern::Horizontal;
    list.SetState(state);
    const std::vector<PolyPoint> triangle = {{300, 1800}, {1500, 1800}, {900, 2600}, {300, 1800}};
    list.AddPolygon(triangle);
    const QSizeF extent(3000, 2800);
    const QString svg = QString::fromStdString(folder.file("hatches.svg"));
    ASSERT_TRUE(SavePictureSvg(list, extent, svg));

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage image(200, 187, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // The three shapes in pixels (15 twips each), grown by the width of their outline.
    QPainterPath shapes;
    QPainterPath pie;
    pie.moveTo(60, 60);
    pie.arcTo(QRectF(20, 20, 80, 80), 30, 120);
    pie.closeSubpath();
    shapes.addPath(pie);
    shapes.addEllipse(QPointF(150, 60), 40, 40);
    shapes.addPolygon(QPolygonF({QPointF(20, 120), QPointF(100, 120), QPointF(60, 173.3), QPointF(20, 120)}));
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    const QPainterPath grown = shapes.united(stroker.createStroke(shapes));
    int inked = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(image.pixel(x, y)) > 200) continue;  // no blue ink
            ++inked;
            if (!grown.contains(QPointF(x + 0.5, y + 0.5))) ++outside;
        }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(outside, 0);
}

// Dashes and dots keep the length they have on the screen (4 and 1 pixels of 1/96 inch for a
// pen of up to one pixel, in proportion for wider pens) in a PDF, whose device has 1200 dots an
// inch and where a pen thinner than a dot is drawn one dot wide.
TEST_F(DrawingReplayTest, DashesKeepTheirPhysicalLengthInAPdf) {
    DisplayList list;
    struct Pen {
        float twips;
        int style;
        double firstDashPoints;  // 72 points an inch
    } pens[] = {{0.567f, 1, 3}, {15, 1, 3}, {0.567f, 2, 0.75}, {30, 1, 6}};
    float y = 200;
    for (const Pen& pen : pens) {
        DrawState state;
        state.penWidth = pen.twips;
        state.lineStyle = pen.style;
        list.SetState(state);
        list.AddLine(100, y, 2900, y);
        y += 300;
    }
    const QString path = QString::fromStdString(folder.file("dashes.pdf"));
    ASSERT_TRUE(SavePicturePdf(list, QSizeF(3000, 1500), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // The page's drawing: its stream inflated, the scale of its device to points, each dash array.
    QString content;
    QRegularExpression streams("stream\\r?\\n(.*?)endstream", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = streams.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        QByteArray raw = it.next().captured(1).toLatin1();
        QByteArray sized(4, '\0');
        sized[0] = 0x01;  // room for the inflated bytes: qUncompress grows it as needed
        const QByteArray inflated = qUncompress(sized + raw);
        if (inflated.contains(" cm")) content += QString::fromLatin1(inflated);
    }
    const auto scale = QRegularExpression("([0-9.]+) 0 0 -?[0-9.]+ [0-9.]+ [0-9.]+ cm").match(content);
    ASSERT_TRUE(scale.hasMatch()) << content.toStdString();
    const double pointsPerUnit = scale.captured(1).toDouble();
    std::vector<double> firstDashes;
    for (auto it = QRegularExpression("\\[([0-9.]+) [0-9. ]*\\]0 +d").globalMatch(content); it.hasNext();)
        firstDashes.push_back(it.next().captured(1).toDouble() * pointsPerUnit);
    ASSERT_EQ(firstDashes.size(), std::size(pens)) << content.toStdString();
    for (std::size_t i = 0; i < firstDashes.size(); ++i)
        EXPECT_NEAR(firstDashes[i], pens[i].firstDashPoints, 0.01) << "pen " << i;
}

// An SVG states its size exactly (10,000 twips are 176.389 mm) and names the font a text asked
// for, with the font it is drawn with as the fallback.
TEST_F(DrawingReplayTest, AnSvgHasTheExactSizeAndNamesTheFontsAskedFor) {
    DisplayList list;
    FontSpec arial{"ARIAL", 10, false, false};
    DrawState state;
    state.font = list.FontIndex(arial);
    list.SetState(state);
    list.AddText(500, 500, "Na");
    const QString path = QString::fromStdString(folder.file("sized.svg"));
    ASSERT_TRUE(SavePictureSvg(list, QSizeF(10000, 5000), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("width=\"176.389mm\" height=\"88.1944mm\"")) << svg.left(300).toStdString();
    const qsizetype text = svg.indexOf("<text");
    ASSERT_GE(text, 0);
    const QByteArray element = svg.mid(text, svg.indexOf("</text>", text) - text);
    EXPECT_TRUE(element.contains("font-family=\"ARIAL, 'Liberation Sans'\"")) << element.toStdString();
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
