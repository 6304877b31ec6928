// The render check the diagrams are tested with (tests/support/ui/RenderCheck.h): a drawing that
// looks like its control passes, one that does not fails with the two images it wrote named in
// the message, and the tolerance is what it says.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "GoldenFile.h"
#include "RenderCheck.h"
#include "graph/DisplayList.h"
#include "graph/ui/PictureExport.h"

namespace tembrel {
namespace {

using testing::LooksLike;
using testing::RendersLike;
using testing::TempFolder;

// 120 by 80 pixels at 96 dpi.
const QSizeF kExtent(1800, 1200);

// A red disc, a box hatched in blue, a dashed green line: no text, so no font enters the image.
DisplayList Shapes(float boxLeft = 900) {
    DisplayList list;
    DrawState disc;
    disc.fill = FillPattern::Solid;
    disc.fillColor = kRed;
    list.SetState(disc);
    list.AddCircle(450, 450, 300);
    DrawState box;
    box.fill = FillPattern::DiagonalCross;
    box.fillColor = 0xFF0000;
    list.SetState(box);
    list.AddBox(boxLeft, 150, boxLeft + 750, 900);
    DrawState dashed;
    dashed.foreColor = 0x008000;
    dashed.lineStyle = 1;
    dashed.penWidth = 30;
    list.SetState(dashed);
    list.AddLine(150, 1050, 1650, 1050);
    return list;
}

TEST(RenderCheck, ADrawingLikeItsControlPasses) {
    TempFolder folder;
    EXPECT_TRUE(RendersLike(Shapes(), kExtent, "render_check_shapes", folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(RenderCheck, ADrawingUnlikeItsControlFailsAndKeepsBothImagesToLookAt) {
    if (testing::UpdatingGoldenFiles()) GTEST_SKIP() << "the controls are being rewritten";
    std::string where;
    {
        TempFolder folder;
        where = folder.path().string();
        const ::testing::AssertionResult moved = RendersLike(Shapes(930), kExtent, "render_check_shapes", folder);
        ASSERT_FALSE(moved);
        const std::string message = moved.message();
        for (const char* file : {"render_check_shapes.rendered.png", "render_check_shapes.difference.png"}) {
            EXPECT_NE(message.find(folder.file(file)), std::string::npos) << message;
            EXPECT_TRUE(folder.exists(file)) << file;
        }
        EXPECT_EQ(QImage(QString::fromStdString(folder.file("render_check_shapes.rendered.png"))).size(),
                  QSize(120, 80));
    }
    EXPECT_TRUE(std::filesystem::exists(where)) << "the folder is kept";
    std::filesystem::remove_all(where);
}

TEST(RenderCheck, EachChannelMayDifferByTheToleranceAndNoMore) {
    if (testing::UpdatingGoldenFiles()) GTEST_SKIP() << "the controls are being rewritten";
    TempFolder folder;
    QImage image(QString::fromStdString(testing::ControlImage("render_check_shapes").string()));
    ASSERT_FALSE(image.isNull());
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = image.pixel(0, 0);
    ASSERT_EQ(qGreen(white), 255);
    image.setPixel(0, 0, qRgb(255, 255 - testing::RenderTolerance, 255));
    EXPECT_TRUE(LooksLike(image, "render_check_shapes", folder));
    image.setPixel(0, 0, qRgb(255, 255 - testing::RenderTolerance - 1, 255));
    EXPECT_FALSE(LooksLike(image, "render_check_shapes", folder));
    std::filesystem::remove_all(folder.path());
}

}  // namespace
}  // namespace tembrel
