/*
 * Checks the binary form of the sheet settings: four little-endian 16-bit integers (fixed columns,
 * fixed rows, unit, number of codes) followed by one 32-bit parameter code for each column. The
 * byte tests hand packed strings straight to the parser, while the fixture tests open the wells
 * tables first and go through files in a temporary folder. Reading a missing file creates it with
 * defaults, whereas reading a malformed one shows a message and leaves its bytes alone.
 */
#include "records/SheetSettingsFile.h"

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "GoldenFile.h"
#include "base/NumberText.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;
using testing::MatchesGoldenFile;
namespace wells = testing::wells;

// Packs the 16-bit values and then the 32-bit ones, low byte first whatever the host's byte order:
// Bytes({1, 1, 1, 1}, {150}) is 12 bytes ending in 96 00 00 00. The count in the fourth integer is
// not derived from longs, so a test can make the two disagree.
std::string Bytes(std::initializer_list<std::int16_t> integers, std::initializer_list<std::int32_t> longs) {
    std::string bytes;
    for (std::int16_t v : integers) bytes.append({static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)});
    for (std::int32_t v : longs)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    return bytes;
}

TEST(SheetSettingsBytesTest, OnlyAFileOfEightPlusFourNBytesWithAKnownUnitIsASettingsFile) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The length must be exactly 8 + 4 * count. A count of 3 needs 20 bytes but gets 16, a count
    // of 1 needs 12 but gets 13, and a count of 0 needs 8 but gets 10.
    const Case refused[] = {
        {"empty", ""},
        {"short", Bytes({1, 1, 1}, {})},
        {"negative count", Bytes({1, 1, 1, -1}, {})},
        {"count beyond the length", Bytes({1, 1, 1, 3}, {1, 2})},
        {"bytes after the last code", Bytes({1, 1, 1, 1}, {1}) + "x"},
        {"half a code", Bytes({1, 1, 1, 0}, {}) + "ab"},
        {"unit above 5", Bytes({1, 1, 6, 0}, {})},
        {"negative unit", Bytes({1, 1, -1, 0}, {})},
        {"garbage", std::string("This is a template, not settings.\r\n")},
    };
    for (const Case& c : refused) {
        std::string why;
        EXPECT_FALSE(ParseSheetSettings(c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // The fixed counts are not range-checked, so -2 and 40 come through as they are. A count of
    // zero makes a complete file of eight bytes.
    const std::optional<SheetSettings> none = ParseSheetSettings(Bytes({-2, 40, 0, 0}, {}));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->fixedColumns, -2);
    EXPECT_EQ(none->fixedRows, 40);
    EXPECT_EQ(none->unit, 0);
    EXPECT_TRUE(none->codes.empty());
}

class SheetSettingsFileTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        OpenWells();
    }
};

TEST_F(SheetSettingsFileTest, TheGoldenFileReadsAndWritesBackByteForByte) {
    // Fixed columns 2, fixed rows 1, meq/l, SITE, an unmatched column, Ca, a general code, Cl.
    const SheetSettings settings{2, 1, 3, {wells::SITE, 0, wells::Ca, 150, wells::Cl}};
    EXPECT_TRUE(MatchesGoldenFile(SheetSettingsBytes(settings), "WELLS.RPT", tmp));
    EXPECT_EQ(ParseSheetSettings(SheetSettingsBytes(settings)), settings);
    EXPECT_EQ(SheetSettingsBytes(*ParseSheetSettings(SheetSettingsBytes(settings))), SheetSettingsBytes(settings));
}

TEST_F(SheetSettingsFileTest, StoredCodesFillConsecutiveRowsAndNamesGiveTheirCodesBack) {
    const std::vector<std::int32_t> codes{wells::SITE, 0, wells::Ca, 150, 0, wells::Cl};
    // Zero codes are skipped and the rest move up, so the four real codes fill rows 0 to 3 and the
    // two rows left over stay blank.
    const std::vector<std::string> names = SheetColumnNames(codes);
    ASSERT_EQ(names.size(), codes.size());
    EXPECT_EQ(names[2], "GEN150");
    EXPECT_EQ(names[4], "");
    EXPECT_EQ(names[5], "");
    // The way back is not lossless: GEN150 is no parameter name, so its row gives 0 and the code
    // 150 is gone.
    EXPECT_EQ(SheetColumnCodes(names), (std::vector<std::int32_t>{wells::SITE, wells::Ca, 0, wells::Cl, 0, 0}));
}

TEST_F(SheetSettingsFileTest, AMissingFileGetsTheDefaultsWrittenThere) {
    const std::string path = tmp.file("DEFAULT.RPT");
    // For a missing file the two arguments become the fixed columns and rows, and the columns are
    // codes 1 to ParameterCount in order.
    const SheetSettings read = ReadSheetSettingsFile(path, 2, 0);
    EXPECT_EQ(read.fixedColumns, 2);
    EXPECT_EQ(read.fixedRows, 0);
    EXPECT_EQ(read.unit, 1);
    ASSERT_EQ(read.codes.size(), static_cast<std::size_t>(wells::ParameterCount));
    EXPECT_EQ(read.codes.front(), 1);
    EXPECT_EQ(read.codes.back(), wells::ParameterCount);
    EXPECT_EQ(tmp.read("DEFAULT.RPT"), SheetSettingsBytes(read));
    EXPECT_EQ(tmp.read("DEFAULT.RPT").size(), 8u + 4u * wells::ParameterCount);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SheetSettingsFileTest, AFileThatIsNotSettingsIsSaidSoAndNeverWritten) {
    // A template picked by mistake, and a settings file with a unit code the program never wrote.
    for (const std::string& bytes : {tmp.read("WELLS.MSK"), Bytes({1, 1, 9, 1}, {wells::Ca})}) {
        tmp.write("PICKED.RPT", bytes);
        ui->messages.clear();
        const SheetSettings read = ReadSheetSettingsFile(tmp.file("PICKED.RPT"), 3, 3);
        // The 3 and 3 passed in are not used here: a malformed file falls back to 1 and 1, unlike
        // a missing one.
        EXPECT_EQ(read, DefaultSheetSettings(1, 1));
        EXPECT_EQ(tmp.read("PICKED.RPT"), bytes);
        ASSERT_EQ(ui->messages.size(), 1u);
        // rfind with position 0 tests the beginning only, which leaves the reason in the middle of
        // the message open.
        EXPECT_EQ(ui->messages[0].text.rfind("Error occurred in config file: \n", 0), 0u);
        EXPECT_TRUE(ui->messages[0].text.ends_with("\nDefault settings are used"));
        EXPECT_EQ(ui->messages[0].style & mb::IconMask, mb::Information);
    }
}

TEST_F(SheetSettingsFileTest, WritingReplacesTheFileWhole) {
    // The old file is longer than the 12 bytes written next, so a write that did not truncate
    // would leave x bytes at the end.
    tmp.write("S.RPT", std::string(100, 'x'));
    const SheetSettings settings{1, 1, 2, {wells::Na}};
    EXPECT_TRUE(WriteSheetSettingsFile(tmp.file("S.RPT"), settings));
    EXPECT_EQ(tmp.read("S.RPT"), Bytes({1, 1, 2, 1}, {wells::Na}));
}

TEST(SheetCountOfTextTest, TheLeadingNumberRounded) {
    // Text after the number is ignored, and text without a number counts as 0. So does 99999,
    // which would not fit the file's 16-bit fields.
    const std::pair<const char*, int> cases[] = {{"1", 1}, {" 2.6", 3}, {"4 rows", 4}, {"", 0}, {"x", 0}, {"99999", 0}};
    for (const auto& [text, count] : cases) EXPECT_EQ(SheetCountOfText(text), count) << text;
}

}  // namespace
}  // namespace tembrel
