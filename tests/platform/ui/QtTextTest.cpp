#include "platform/ui/QtText.h"

#include <gtest/gtest.h>

#include "ForeignNames.h"

namespace tembrel {
namespace {

// The core's texts are Windows-1252, paths the file system's bytes: a shown text reaches the
// screen with each of its pieces turned the way it is.
TEST(QtText, AShownTextTurnsTextAndPathsEachTheirWay) {
    const std::string path = std::string("/home/") + testing::CyrillicName + "/M\xC3\xBChle.QX3";
    const ShownText text = "Die M\xFChle " + ShownPath(path) + " \x80";
    EXPECT_EQ(ToQt(text), QString::fromUtf8("Die M\xC3\xBChle /home/\xD0\x94\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB5"
                                            "/M\xC3\xBChle.QX3 \xE2\x82\xAC"));
    EXPECT_EQ(PathToQt(path), QString::fromUtf8(path.c_str()));
    EXPECT_EQ(PathFromQt(PathToQt(path)), path);
    EXPECT_EQ(FromQt(PathToQt(path)), "/home/" + std::string(6, '?') + "/M\xFChle.QX3");
}

}  // namespace
}  // namespace tembrel
