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

// A chosen path goes into a 20-character field whole, else relative to the owning file's folder,
// else not at all; what is stored names the same file again.
TEST(StoredPath, ALongPathIsKeptRelativeToItsFolderOrRefused) {
    struct Case {
        const char* path;
        const char* folder;
        PathStoring how;
        const char* text;
    };
    const Case cases[] = {
        {"/d/phreeqc.dat", "/data/wells", PathStoring::Whole, "/d/phreeqc.dat"},
        {"/data/wells/thermo/phreeqc.dat", "/data/wells", PathStoring::Relative, "thermo/phreeqc.dat"},
        {"/data/wells/thermo/llnl-extended.dat", "/data/wells", PathStoring::TooLong, ""},  // 27 below the folder
        {"/data/wellsB/thermo/phreeqc.dat", "/data/wells", PathStoring::TooLong, ""},  // a sibling, not inside
        {"/data/wells/thermo/phreeqc.dat", "", PathStoring::TooLong, ""},
        {"/data/wells/th\xC3\xA9rmo/phreeqc.dat", "/data/wells", PathStoring::Relative, "th\xE9rmo/phreeqc.dat"},
        {"/d/\xE4\xB8\xAD.dat", "/d", PathStoring::Unstorable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const StorablePath stored = StorablePathText(c.path, c.folder, 20);
        EXPECT_EQ(stored.how, c.how);
        EXPECT_EQ(stored.text, c.text);
        if (c.how == PathStoring::Whole || c.how == PathStoring::Relative) {
            EXPECT_EQ(ResolveStoredPath(stored.text, c.folder), c.path);
        }
    }
    EXPECT_EQ(ResolveStoredPath("", "/data"), "");
    EXPECT_EQ(ResolveStoredPath("sub\\x.dat", "/data/"), "/data/sub/x.dat");
}

}  // namespace
}  // namespace tembrel
