// The filled-in default title block alone on an A4 page, as the preview shows it and as a PDF
// holds it, against a control image.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderCheck.h"
#include "TempFolder.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "printing/PageTemplateDrawing.h"
#include "printing/PageTemplateFile.h"

namespace tembrel {
namespace {

using testing::TempFolder;

// The title block with the logo the data folder is seeded with, filled in, on a closed page.
PageSurface titleBlockPage() {
    Template t = *DefaultTemplates(std::string(TEMBREL_SOURCE_DIR) + "/share/tembrel/LOGO.BMP").Item(2);
    t.TextBoxes.Item(1)->mValue = "P-17";
    t.TextBoxes.Item(2)->mValue = "Valley wells 2026";
    t.TextBoxes.Item(3)->mValue = "Piper diagram of the valley wells";
    t.TextBoxes.Item(4)->mValue = "Water board";
    t.Headers.Item(1)->mValue = "Appendix 2";
    t.Headers.Item(2)->mValue = "Page 3";
    PageSurface page;
    page.setup = PageSetup{
        .paper = 9, .orientation = 0, .marginLeft = 567, .marginTop = 1134, .marginRight = 567, .marginBottom = 567};
    page.OpenPage();
    DrawTemplate(t, page, QtTextMetrics());
    page.ClosePage();
    return page;
}

TEST(PageTemplateRenderTest, TheFilledInTitleBlockLooksAsItsControlImage) {
    TempFolder folder;
    const PageSurface page = titleBlockPage();
    ASSERT_EQ(page.shown().list.size(), 1u + 6u + 5u + 4u);  // the logo was found and drawn

    const QImage image = RenderPage(page, 96);
    EXPECT_EQ(image.size(), QSize(794, 1123));
    EXPECT_TRUE(testing::LooksLike(image, "page_template_title_block", folder, 8, 0.005));
    // The border's bottom edge (567 twips above the paper's, 1085 pixels down) runs on under the
    // logo, which reaches into the margin: the border is drawn over the page's pictures.
    for (int x = 60; x <= 260; x += 20) {
        bool dark = false;
        for (int y = 1080; y <= 1090; ++y) dark = dark || qGray(image.pixel(x, y)) < 128;
        EXPECT_TRUE(dark) << "no border at x = " << x;
    }

    // The same page as a PDF; with TEMBREL_SCREENSHOTS set both pictures are kept for people to see.
    const std::string pdf = folder.file("page_template_title_block.pdf");
    ASSERT_TRUE(SavePagePdf(page, QString::fromStdString(pdf)));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS")) {
        image.save(QString::fromStdString(std::string(keep) + "/page_template_title_block.png"));
        std::filesystem::copy_file(pdf, std::string(keep) + "/page_template_title_block.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace tembrel
