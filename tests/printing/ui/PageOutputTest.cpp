// The page written out: SVG and PDF files of the paper's named size that look as their control
// images in their own renderers, the printer's paper by name, Print without a printer, and
// exports that fail with the reason and leave an existing file as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ExportExtent.h"
#include "PageFiles.h"
#include "RenderCheck.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/FileFaults.h"
#include "database/DatabaseState.h"
#include "graph/DrawingContext.h"
#include "graph/PageSurface.h"
#include "graph/ui/QtTextMetrics.h"
#include "printing/PageExportName.h"
#include "printing/ui/PageOutput.h"
#include "printing/ui/QtPageOutput.h"
#include "printing/ui/SheetOutputCommands.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;
using testing::TempFolder;

// The resolution the files are looked at: small control images, every line still there.
constexpr int LookDpi = 50;

// Lines of each dash, a solid and a hatched box, a circle, a pie, a polygon and two texts, within
// a border, under a header; colour from composeColour (red as a selected plot, black on paper).
void ComposeSamplePage(PageSurface& page, Colour ink) {
    // The calls that draw take their pen, fill, font and, for boxes and the pie, their starting
    // point from page.state, so each assignment has to stand before the call it is meant for.
    page.OpenPage();
    page.border = true;
    page.state.font = FontSpec{"ARIAL", 9, false, false};
    page.SetHeader("Valley wells||Page 1");
    for (int style = 0; style <= 4; ++style) {
        page.state.drawStyle = style;
        page.state.foreColor = ink;
        // The five lines lie 300 apart, at 600, 900, 1200, 1500 and 1800, above the boxes that
        // start at 2400.
        const std::int32_t y = 600 + 300 * style;
        page.Line(400, y, 4400, y);
    }
    // The loop leaves the last dash and the ink behind. Both are put back, so that the outlines of
    // the shapes are solid and black whatever ink was asked for.
    page.state.drawStyle = 0;
    page.state.foreColor = kBlack;
    page.state.fillStyle = 1;
    page.state.fillColor = 0x00C000;
    page.state.currentX = 400;
    page.state.currentY = 2400;
    page.Box(2200, 4200);
    page.state.fillStyle = 3;
    page.state.fillColor = 0xFF0000;
    page.state.currentX = 2600;
    page.state.currentY = 2400;
    page.Box(4400, 4200);
    page.state.fillStyle = 1;
    page.state.fillColor = 0x00FFFF;
    page.Circle(6500, 1800, 1200);
    page.state.currentX = 5300;
    page.state.currentY = 3300;
    // The points 7700,4500 and 6500,3300 are the middles of the right and top sides of the square
    // from 5300,3300 to 7700,5700.
    page.Pie(7700, 5700, 7700, 4500, 6500, 3300);
    const PolyPoint triangle[] = {{400, 9000}, {4400, 9000}, {2400, 5600}};
    page.state.fillColor = 0xC0C0C0;
    page.Polygon(triangle, true);
    page.Polygon(triangle, false);
    // The ink returns for the two texts, so the lines and the texts are what shows it.
    page.state.foreColor = ink;
    page.state.font = FontSpec{"ARIAL", 14.25f, true, false};
    page.Text(400, 10000, "Piper diagram, Ca 12.5 mg/l");
    page.state.font = FontSpec{"ARIAL", 9.75f, false, false};
    page.Text(400, 10600, "Footer of the sheet");
    page.ClosePage();
}

// Gives a finished page of its own, in black, without touching the shared Drawing().page. The
// margins are in twips, about 15, 20, 10 and 12 mm; as all four differ, two sides mixed up would
// show in the control images.
PageSurface SamplePage(int paper, int orientation) {
    PageSurface page;
    page.setup = PageSetup{.paper = paper,
                           .orientation = orientation,
                           .marginLeft = 850,
                           .marginTop = 1134,
                           .marginRight = 567,
                           .marginBottom = 700};
    ComposeSamplePage(page, kBlack);
    return page;
}

// Reads in binary, so the bytes are those on disk. A file that cannot be opened gives an empty
// string, which then fails a comparison with the expected start or content.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Drawing() is shared by the whole program, so it is reset before and after each test. The text
// metrics and the page output are members, so they are in place before SetUp and stay until after
// TearDown.
class PageOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDrawing(); }
    void TearDown() override { ResetDrawing(); }
    TempFolder folder;
    ScopedScriptedUI ui;
    TextMetricsSlot::Scope<> metrics{std::make_unique<QtTextMetrics>()};
    PageOutputSlot::Scope<> output{MakeQtPageOutput()};
};

TEST_F(PageOutputTest, TheFilesHaveThePapersNamedSizeInBothOrientations) {
    struct Case {
        int paper, orientation;
        const char* pdfSize;
        double widthMm, heightMm;
    } cases[] = {
        {9, 0, "(A4)", 210, 297},
        {9, 1, "(A4)", 297, 210},
        {1, 1, "(letter)", 279.4, 215.9},
    };
    // Each case writes over the files of the one before. Landscape keeps the paper's name and
    // swaps the sides: letter is 11 by 8.5 inches there, or 279.4 by 215.9 mm.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paper) + " " + std::to_string(c.orientation));
        const PageSurface page = SamplePage(c.paper, c.orientation);
        const std::string pdf = folder.file("page.pdf"), svg = folder.file("page.svg");
        ASSERT_TRUE(WritePageFile(page, pdf, PageFormat::Pdf));
        ASSERT_TRUE(WritePageFile(page, svg, PageFormat::Svg));
        const std::string size = testing::PdfPageSize(pdf);
        EXPECT_NE(size.find(c.pdfSize), std::string::npos) << size;
        const QByteArray svgBytes = QByteArray::fromStdString(Bytes(svg));
        // The extents come back in inches, and 25.4 turns them into the millimetres of the table.
        EXPECT_NEAR(testing::SvgExtentInches(svgBytes, "width") * 25.4, c.widthMm, 0.2);
        EXPECT_NEAR(testing::SvgExtentInches(svgBytes, "height") * 25.4, c.heightMm, 0.2);
    }
}

TEST_F(PageOutputTest, ThePdfAndTheSvgLookAsTheirControlImagesInTheirOwnRenderers) {
    const PageSurface page = SamplePage(9, 0);
    const std::string pdf = folder.file("sample.pdf"), svg = folder.file("sample.svg");
    ASSERT_TRUE(WritePageFile(page, pdf, PageFormat::Pdf));
    ASSERT_TRUE(WritePageFile(page, svg, PageFormat::Svg));
    const QImage fromPdf = testing::PdfAsImage(pdf, folder, LookDpi);
    ASSERT_FALSE(fromPdf.isNull()) << "pdftoppm gave no image";
    // The sides come to 210 / 25.4 * 50 = 413.4 and 297 / 25.4 * 50 = 584.6 pixels, each rounded
    // up.
    EXPECT_EQ(fromPdf.size(), QSize(414, 585));  // A4 at 50 dpi, whole pixels up
    EXPECT_TRUE(testing::LooksLike(fromPdf, "page_export_pdf", folder, 8, 0.005));
    // The SVG is drawn at the size the PDF came out at, but has its own control image, as two
    // renderers smooth lines and letters differently.
    const QImage fromSvg = testing::SvgAsImage(svg, fromPdf.size());
    ASSERT_FALSE(fromSvg.isNull());
    EXPECT_TRUE(testing::LooksLike(fromSvg, "page_export_svg", folder, 8, 0.005));
}

TEST_F(PageOutputTest, ThePrinterGetsEachListedPaperByNameAtTheListsSize) {
    for (int position = 1; position <= 13; ++position) {
        SCOPED_TRACE(position);
        const QSizeF qt = PrinterPaper(position).size(QPageSize::Millimeter);
        // The result is dereferenced unchecked, so each position from 1 to 13 must be in the list.
        const PaperSize listed = *PaperByPosition(position);
        // The list keeps whole twips, Qt whole millimetres or hundredths of an inch.
        EXPECT_NEAR(qt.width(), listed.width / 1440.0 * 25.4, 1.1);
        EXPECT_NEAR(qt.height(), listed.height / 1440.0 * 25.4, 1.1);
    }
    // Position 0 is outside the positions walked above, and the printer then gets A4.
    EXPECT_EQ(PrinterPaper(0).id(), QPageSize::A4);

    // A printer writing a file shows what the printer was given.
    QPrinter printer(QPrinter::HighResolution);
    // With the PDF format set, QPrinter writes a file and needs no printer on the machine.
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = folder.file("printed.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    const PageSurface page = SamplePage(2, 1);
    const PrintResult printed = PrintSheetPage(printer, page);
    EXPECT_EQ(printed.error, "");
    EXPECT_FALSE(printed.narrowMargins);
    // The size is in points, 72 to the inch: 14 inches make 1008 and 8.5 make 612.
    EXPECT_NE(testing::PdfPageSize(pdf).find("1008 x 612"), std::string::npos)
        << testing::PdfPageSize(pdf);  // Legal, landscape
}

TEST_F(PageOutputTest, ExportWritesTheComposedForPaperPageInTheFormatOfTheName) {
    Database().WorkPath = folder.path().string();
    // ExportSheet is handed this to compose the shared page for paper; it draws the same sample in
    // black over the red one composed next.
    const auto composeForPaper = [] { ComposeSamplePage(Drawing().page, kBlack); };
    ComposeSamplePage(Drawing().page, kRed);
    // The dialog opens on the SVG filter; a name of another extension decides.
    struct Case {
        const char* chosen;
        const char* written;
        const char* magic;
    } cases[] = {
        {"a.PDF", "a.PDF", "%PDF"},
        {"c", "c.svg", "<?xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The answer for the file dialog is queued before the call that asks for it.
        ui->files.push_back(folder.file(c.chosen));
        ExportSheet(composeForPaper);
        // Searching backwards from position 0 can match only at the start, so the result is 0 just
        // when the file begins with the magic.
        EXPECT_EQ(Bytes(folder.file(c.written)).rfind(c.magic, 0), 0u);
    }
    EXPECT_TRUE(ui->texts().empty());
    // The written page is the one composed for paper: black, where the preview showed red.
    const QImage image = testing::SvgAsImage(folder.file("c.svg"), QSize(413, 585));
    int red = 0;
    // Black fails the test on red and white the one on green; the limits leave room for smoothed
    // edges.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80;
    EXPECT_EQ(red, 0);
}

TEST_F(PageOutputTest, PrintWithoutAPrinterWritesAPdfWhereTheUserSays) {
    Database().WorkPath = folder.path().string();
    ComposeSamplePage(Drawing().page, kBlack);
    int composed = 0;
    // The chosen name has no extension; the file is looked for below as sheet.pdf.
    ui->files.push_back(folder.file("sheet"));
    PrintSheet([&composed] { ++composed; });
    // An assertion, because the next line reads the first request.
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].fileName, folder.file("UNTITLED.pdf"));
    EXPECT_EQ(composed, 1);
    EXPECT_NE(testing::PdfPageSize(folder.file("sheet.pdf")).find("(A4)"), std::string::npos);
    EXPECT_TRUE(ui->texts().empty());
    // Cancelled: nothing composed, nothing written.
    PrintSheet([&composed] { ++composed; });
    // The one queued answer was used by the first call, so the second found none, and the count
    // stays at 1.
    EXPECT_EQ(composed, 1);
}

TEST_F(PageOutputTest, AFailedExportSaysWhyAndLeavesAnExistingFileAsItWas) {
    Database().WorkPath = folder.path().string();
    ComposeSamplePage(Drawing().page, kBlack);
    // The page is already composed above, so the callback has nothing to do.
    const auto nothing = [] {};

    const std::string missing = folder.file("no-such-folder") + "/page.svg";
    ui->files.push_back(missing);
    ExportSheet(nothing);
    ASSERT_EQ(ui->texts().size(), 1u);
    EXPECT_EQ(ui->texts()[0], "Could not write " + missing + ": No such file or directory");

    const std::string existing = folder.file("kept.pdf");
    // The old file is written before the fault is set, as its own writing would otherwise run into
    // it.
    ASSERT_TRUE(WriteFileAtomically(existing, "the old page"));
    const FileFaultHook previous = SetFileFaultHook(FailingFileStep(2, ENOSPC, std::make_shared<int>(0)));
    ui->files.push_back(existing);
    ExportSheet(nothing);
    // The hook is put back before any check, so an assertion that ends the test cannot leave the
    // fault in place for later tests.
    SetFileFaultHook(previous);
    // The messages add up over the test: the first export left one, so the second export's is at
    // index 1.
    ASSERT_EQ(ui->texts().size(), 2u);
    EXPECT_EQ(ui->texts()[1], "Could not write " + existing + ": No space left on device");
    EXPECT_EQ(Bytes(existing), "the old page");
    // Counts regular files directly in the folder. Only kept.pdf may be there, as the export to
    // the missing folder wrote nothing either.
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left += entry.is_regular_file();
    EXPECT_EQ(left, 1u) << "no temporary file stays behind";
}

}  // namespace
}  // namespace tembrel
