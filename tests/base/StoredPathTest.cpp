#include "base/StoredPath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ForeignNames.h"

namespace tembrel {
namespace {

using testing::ChineseName;
using testing::CyrillicName;

// What a stored single-byte field can hold of a path, and what comes back from it.
TEST(StoredPath, OnlyPathsTheCodePageHoldsGoIntoAField) {
    struct Case {
        std::string path;
        std::optional<std::string> stored;
    };
    const Case cases[] = {
        {"/home/anna/maps/basin.dxf", "/home/anna/maps/basin.dxf"},
        {"/home/j\xC3\xBCrg/M\xC3\xBChle.dxf", "/home/j\xFCrg/M\xFChle.dxf"},  // "jürg/Mühle"
        {"/data/\xE2\x82\xAC \xC5\xA0.dxf", "/data/\x80 \x8A.dxf"},            // "€ Š": 0x80-0x9F
        {std::string("/home/") + CyrillicName + "/basin.dxf", std::nullopt},
        {std::string("/home/") + ChineseName + "/basin.dxf", std::nullopt},
        {"/home/j\xFCrg/basin.dxf", std::nullopt},  // a Latin-1 name from another system: no UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredPathText(c.path), c.stored) << c.path;
        if (c.stored) {
            EXPECT_EQ(PathFromStoredText(*c.stored), c.path) << c.path;
        }
    }
    EXPECT_EQ(PathFromStoredText("C:\\MAPS\\M\xDCHLE.DXF"), "C:/MAPS/M\xC3\x9CHLE.DXF");
}

TEST(StoredPath, AFieldTakesAPathWholeCutOrNotAtAll) {
    FixedText<12> field;
    EXPECT_EQ(StorePath(field, "/m/\xC3\xA9t\xC3\xA9.map"), StoredPathFit::Whole);  // "/m/été.map": 10 characters
    EXPECT_EQ(field.bytes(), "/m/\xE9t\xE9.map  ");
    EXPECT_EQ(StorePath(field, "/maps/\xC3\xA9t\xC3\xA9.map"), StoredPathFit::Cut);
    EXPECT_EQ(field.bytes(), "/maps/\xE9t\xE9.ma");
    EXPECT_EQ(StorePath(field, std::string("/") + ChineseName), StoredPathFit::Unstorable);
    EXPECT_EQ(field.bytes(), std::string(12, ' '));
}

}  // namespace
}  // namespace tembrel
