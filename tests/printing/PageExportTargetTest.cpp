// Where an export goes and what it writes: the name's extension decides in any case, else the
// chosen filter, whose extension is then added.
#include <gtest/gtest.h>

#include "printing/PageExportName.h"

namespace tembrel {
namespace {

TEST(PageExportTargetTest, TheExtensionDecidesElseTheFilterWhoseExtensionIsAdded) {
    struct Case {
        const char* chosen;
        int filter;
        const char* path;
        PageFormat format;
    } cases[] = {
        {"/w/page.svg", PageExportSvgFilter, "/w/page.svg", PageFormat::Svg},
        {"/w/page.PDF", PageExportSvgFilter, "/w/page.PDF", PageFormat::Pdf},  // the name wins over the filter
        {"/w/page.Svg", PageExportPdfFilter, "/w/page.Svg", PageFormat::Svg},
        {"/w/page", PageExportPdfFilter, "/w/page.pdf", PageFormat::Pdf},
        {"/w/page", PageExportSvgFilter, "/w/page.svg", PageFormat::Svg},
        {"/w/page.png", PageExportPdfFilter, "/w/page.png.pdf", PageFormat::Pdf},
        {"/w/page", 3, "/w/page.svg", PageFormat::Svg},  // "All Files": the first format
        {"/w/pdf", PageExportSvgFilter, "/w/pdf.svg", PageFormat::Svg},
        {"/w/.pdf/", PageExportSvgFilter, "/w/.pdf/.svg", PageFormat::Svg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const PageExportTarget target = PageExportTargetFor(c.chosen, c.filter);
        EXPECT_EQ(target.path, c.path);
        EXPECT_EQ(target.format, c.format);
    }
}

}  // namespace
}  // namespace tembrel
