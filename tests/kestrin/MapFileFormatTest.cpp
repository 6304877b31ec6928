// The record layout that the Map diagram reads with: it reads back what the converter wrote,
// and a damaged file ends the reading instead of running past its end.
#include "MapFileFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KestrinTestSupport.h"

namespace kestrin::testing {
namespace {

std::vector<MapRecord> ReadAll(const std::string& bytes, MapReadStatus& last) {
    std::vector<MapRecord> records;
    std::size_t offset = 0;
    MapRecord record;
    while ((last = ReadMapRecord(bytes, offset, record)) == MapReadStatus::Record) records.push_back(record);
    return records;
}

TEST(MapFileFormat, ReadsBackEveryKindTheConverterWrites) {
    TempFolder folder;
    folder.write("site.dxf",
                 Drawing(Lines({"  0",   "LINE", " 62", "7",     " 10",  "1",    " 20", "2",      " 30", "0",   " 11",
                                "3",     " 21",  "4",   " 31",   "0",    "  0",  "ARC", " 10",    "10",  " 20", "10",
                                " 40",   "2",    " 50", "300",   " 51",  "30",   "  0", "CIRCLE", " 10", "5",   " 20",
                                "5",     " 40",  "1",   "  0",   "TEXT", " 10",  "5",   " 20",    "6",   " 40", "2.5",
                                " 50",   "90",   "  1", "AB",    "  0",  "TEXT", " 10", "1",      " 20", "1",   "  0",
                                "SOLID", " 10",  "0",   " 20",   "0",    " 11",  "1",   " 21",    "0",   " 12", "1",
                                " 22",   "1",    "  0", "POINT", " 10",  "7",    " 20", "8"})));
    ASSERT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    MapReadStatus last{};
    const std::vector<MapRecord> r = ReadAll(folder.read("site.map"), last);
    EXPECT_EQ(last, MapReadStatus::End);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].kind, MapRecordKind::Line);
    EXPECT_EQ(r[0].colour, 7);
    EXPECT_EQ(r[0].coordinates[3], 3.0);
    EXPECT_EQ(r[1].kind, MapRecordKind::Arc);
    EXPECT_EQ(r[1].coordinates[3], 300.0);
    EXPECT_EQ(r[1].coordinates[4], 30.0);
    EXPECT_EQ(r[2].kind, MapRecordKind::Circle);
    EXPECT_EQ(r[3].kind, MapRecordKind::Text);
    EXPECT_EQ(r[3].text, std::optional<std::string>("AB"));
    EXPECT_EQ(r[3].height, 2.5);
    EXPECT_EQ(r[3].rotation, 1.570796);
    EXPECT_EQ(r[4].text, std::nullopt);
    EXPECT_EQ(r[5].kind, MapRecordKind::Solid);
    EXPECT_EQ(r[5].coordinates[9], 1.0);  // corner 4 repeats corner 3
    EXPECT_EQ(r[6].kind, MapRecordKind::Point);
    EXPECT_EQ(r[6].coordinates[1], 8.0);
}

TEST(MapFileFormat, FaceRecordsRoundTripThoughTheConverterWritesNone) {
    MapRecord face;
    face.kind = MapRecordKind::Face;
    face.colour = 3;
    for (std::size_t i = 0; i < 12; ++i) face.coordinates[i] = static_cast<double>(i);
    std::string bytes;
    AppendMapRecord(bytes, face);
    EXPECT_EQ(bytes.size(), 104u);
    MapReadStatus last{};
    const std::vector<MapRecord> r = ReadAll(bytes, last);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].coordinates, face.coordinates);
    EXPECT_EQ(last, MapReadStatus::End);
}

TEST(MapFileFormat, DamagedRecordsEndTheReading) {
    const std::string point = Bytes().Int32(6).Int32(0).Double(7).Double(8);
    const std::string text = Bytes().Int32(4).Int32(0).Double(1).Double(2);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unknown kind", Bytes().Int32(7).Int32(0).Double(1).Double(2).str()},
        {"negative kind", Bytes().Int32(-1).Int32(0).str()},
        {"cut record", point.substr(0, 20)},
        {"cut kind", std::string("\x06\x00", 2)},
        {"text length past the end", text + Bytes().Int32(1000).Raw("AB").str()},
        {"negative text length", text + Bytes().Int32(-5).Double(1).Double(1).Int32(0).Double(0).str()},
        {"text without its tail", text + Bytes().Int32(3).Raw(std::string("AB\0", 3)).Double(1).str()},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        MapReadStatus last{};
        const std::vector<MapRecord> r = ReadAll(point + damage, last);
        EXPECT_EQ(r.size(), 1u);
        EXPECT_EQ(last, MapReadStatus::Damaged);
    }
}

}  // namespace
}  // namespace kestrin::testing
