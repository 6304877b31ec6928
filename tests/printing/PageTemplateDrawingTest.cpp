// A page template on the page, with fixed text metrics: the places worked out by hand from the
// template's centimetres and the page's printable height (page less its top and bottom margins).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "graph/DrawingContext.h"
#include "printing/PageTemplateDrawing.h"
#include "printing/PageTemplateFile.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;
using testing::TempFolder;

class PageTemplateDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDrawing(); }
    void TearDown() override { ResetDrawing(); }

    // The default title block with its logo somewhere that does not exist, filled in.
    static Template titleBlock() {
        Template t = *DefaultTemplates("/nowhere/LOGO.BMP").Item(2);
        t.TextBoxes.Item(1)->mValue = "P-17";
        t.TextBoxes.Item(3)->mValue = "Piper diagram of the valley wells";
        t.Headers.Item(1)->mValue = "Appendix 2";
        t.Headers.Item(2)->mValue = "Page 3";
        return t;
    }

    // The page as the template sets it up: its paper, orientation and margins.
    static PageSurface pageFor(const Template& t, int paper, int orientation) {
        PageSurface page;
        page.setup = PageSetup{.paper = paper,
                               .orientation = orientation,
                               .marginLeft = static_cast<std::int32_t>(t.mMarginLeft * 567),
                               .marginTop = static_cast<std::int32_t>(t.mMarginTop * 567),
                               .marginRight = static_cast<std::int32_t>(t.mMarginRight * 567),
                               .marginBottom = static_cast<std::int32_t>(t.mMarginBottom * 567)};
        page.OpenPage();
        return page;
    }

    std::vector<std::string> lines(const PageSurface& page) {
        std::vector<std::string> out;
        for (const Primitive& p : page.drawing().primitives()) out.push_back(page.drawing().DumpLine(p));
        return out;
    }

    FixedTextMetrics metrics;
    TempFolder folder;
    testing::ScopedEnvironmentVariable data{"XDG_DATA_HOME", folder.path().string()};
};

TEST_F(PageTemplateDrawingTest, TheDefaultTitleBlockOnA4Portrait) {
    Template t = titleBlock();
    PageSurface page = pageFor(t, 9, 0);
    DrawTemplate(t, page, metrics);
    // Printable height: 16840 less 1134 and 567 = 15139 twips. The line at 2 cm lies 2 cm above
    // the bottom of the printable area: 15139 - 1134 = 14005. Pens 0.2 mm: 11.34 twips.
    // Texts at 0.75 of their size, their lower edge at Y1: a 6-point text is drawn at 4.5 points,
    // 103.5 twips high (104 whole), so "PROJECT NO.:" at (9.5, 0.2) has its top at
    // 15139 - 113.4 (15026 whole) - 104 = 14922; x 9.5 cm = 5386.5, both halves to even.
    const std::vector<std::string> expected = {
        "line 0 14005 10773 14005 pen=0/11.34/0",
        "line 0 13154 10773 13154 pen=0/11.34/0",     // 3.5 cm: 15139 - 1984.5 = 13154.5
        "line 5245 15139 5245 14005 pen=0/11.34/0",   // 9.25 cm: 5244.75
        "line 5245 14383 10773 14383 pen=0/11.34/0",  // 1.3333 cm: 755.98
        "line 5245 14761 10773 14761 pen=0/11.34/0",  // two thirds of a cm: 378
        "line 7867 15139 7867 14761 pen=0/11.34/0",   // 13.875 cm: 7867.125
        "text 5386 14922 \"PROJECT NO.:\" colour=0 font=ARIAL/4.5",
        "text 5386 14544 \"PROJECT:\" colour=0 font=ARIAL/4.5",      // 0.8666667 cm: 491.4
        "text 113 13303 \"FIGURE:\" colour=0 font=ARIAL/5.8500004",  // 7.8 points: 134.55 high, 135
        "text 5386 14184 \"CLIENT:\" colour=0 font=ARIAL/4.5",       // 1.5 cm: 14288.5 to 14288
        "text 7995 14922 \"BY:\" colour=0 font=ARIAL/4.5",           // 14.1 cm: 7994.7
        "text 6691 14922 \"P-17\" colour=0 font=ARIAL/4.5",          // 11.8 cm: 6690.6
        // 2.5 cm: 15139 - 1417.5 = 13721.5 to 13722, less 135.
        "text 113 13587 \"Piper diagram of the valley wells\" colour=0 font=ARIAL/5.8500004",
    };
    EXPECT_EQ(lines(page), expected);
    EXPECT_TRUE(page.border);
    EXPECT_EQ(page.header().text, "||Appendix 2");
    EXPECT_EQ(page.header().font, (FontSpec{"ARIAL", 12, false, false}));
    EXPECT_EQ(page.footer().text, "|Page 3|");
    EXPECT_EQ(page.footer().font.size, 10);
}

// The line at 2 cm on other papers and turned: always the printable height less 2 cm.
TEST_F(PageTemplateDrawingTest, TheTitleBlockFollowsThePaperAndOrientation) {
    struct Case {
        int paper, orientation;
        int lineY;  // page height - 1701 - 1134
    };
    for (const Case& c : {Case{9, 1, 11907 - 2835}, Case{1, 0, 15842 - 2835}, Case{1, 1, 12242 - 2835},
                          Case{8, 0, 23814 - 2835}, Case{10, 1, 8392 - 2835}, Case{99, 0, 16840 - 2835}}) {
        SCOPED_TRACE(std::to_string(c.paper) + "/" + std::to_string(c.orientation));
        Template t = titleBlock();
        PageSurface page = pageFor(t, c.paper, c.orientation);
        DrawTemplate(t, page, metrics);
        EXPECT_EQ(lines(page).front(),
                  "line 0 " + std::to_string(c.lineY) + " 10773 " + std::to_string(c.lineY) + " pen=0/11.34/0");
        EXPECT_EQ(YToPage(page, 2), c.lineY);
    }
}

TEST_F(PageTemplateDrawingTest, FieldCaptionsAndEmptyValuesDrawNothing) {
    Template t = *DefaultTemplates("/nowhere/LOGO.BMP").Item(2);
    PageSurface page = pageFor(t, 9, 0);
    DrawTemplate(t, page, metrics);
    for (const std::string& line : lines(page)) {
        for (const char* caption : {"\"PROJECT NO.\"", "\"PROJECT\"", "\"FIGURE\"", "\"CLIENT\""})
            EXPECT_EQ(line.find(caption), std::string::npos) << line;
    }
    EXPECT_EQ(page.drawing().size(), 6u + 5u);  // the lines and the fixed texts
    EXPECT_EQ(page.header().text, "||");
}

TEST_F(PageTemplateDrawingTest, HeaderAlignmentsAndTheBorderFlag) {
    struct Case {
        int alignment, position, border;
        const char* header;
        const char* footer;
        bool framed;
    };
    for (const Case& c : {Case{0, 0, 0, "Page 3||", "", false}, Case{1, 0, 1, "||Page 3", "", true},
                          Case{2, 1, -1, "", "|Page 3|", true}, Case{2, 7, 1, "", "|Page 3|", true}}) {
        Template t;
        t.mBorder = c.border;
        t.Headers.Add("PAGE", "ARIAL", 10, true, false, 255, c.alignment, c.position)->mValue = "Page 3";
        PageSurface page = pageFor(t, 9, 0);
        DrawTemplate(t, page, metrics);
        EXPECT_EQ(page.header().text, c.header);
        EXPECT_EQ(page.footer().text, c.footer);
        EXPECT_EQ(page.border, c.framed);
    }
    // A later header of the same place replaces an earlier one.
    Template t;
    t.Headers.Add("A", "ARIAL", 10, false, false, 0, 0, 0)->mValue = "first";
    t.Headers.Add("B", "ARIAL", 14, false, false, 0, 1, 0)->mValue = "second";
    PageSurface page = pageFor(t, 9, 0);
    DrawTemplate(t, page, metrics);
    EXPECT_EQ(page.header().text, "||second");
    EXPECT_EQ(page.header().font.size, 14);
}

TEST_F(PageTemplateDrawingTest, AMissingPictureIsTakenFromTheDataFolderOnlyWhenItIsThere) {
    Template t;
    t.Bitmaps.Add(0, 2, 6.3f, 2, "C:\\OLD\\LOGO.BMP");
    PageSurface page = pageFor(t, 9, 0);
    DrawTemplate(t, page, metrics);
    EXPECT_TRUE(page.drawing().empty());
    EXPECT_EQ(t.Bitmaps.Item(1)->mfile, "C:\\OLD\\LOGO.BMP");  // kept for a later save

    std::filesystem::create_directories(folder.path() / "Tembrel");
    const std::string logo = folder.file("Tembrel/LOGO.BMP");
    testing::WriteFileBytes(logo, "BM");
    page.OpenPage();
    DrawTemplate(t, page, metrics);
    EXPECT_EQ(t.Bitmaps.Item(1)->mfile, logo);
    // Its top-left corner at (0, 2): 15706 - 1134 with margins of 1 cm; 6.3 by 2 cm.
    EXPECT_EQ(lines(page), std::vector<std::string>({"picture 0 14572 3572 15706 \"" + logo + "\""}));
}

TEST_F(PageTemplateDrawingTest, ElementsBeyondTheTwipsOfALongAreLeftOffWithOneMessage) {
    ScopedScriptedUI ui;
    Template t;
    t.Lines.Add(0, 0, 1e7f, 0, 0.2f, 0);
    t.Texts.Add(0, -1e7f, "FAR", "ARIAL", 6, false, false, 0);
    t.Lines.Add(0, 0, 1, 1, 1e30f, 0);
    t.Lines.Add(0, 0, 1, 0, 0.2f, 0);
    PageSurface page = pageFor(t, 9, 0);
    DrawTemplate(t, page, metrics);
    EXPECT_EQ(lines(page), std::vector<std::string>({"line 0 15706 567 15706 pen=0/11.34/0"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in function DrawTemplate: Overflow");
}

}  // namespace
}  // namespace tembrel
