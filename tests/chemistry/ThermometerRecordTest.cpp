#include "chemistry/ThermometerRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/ByteCodec.h"

namespace tembrel {
namespace {

std::string DefaultListBytes() {
    cThermometers list;
    list.Init();
    ByteWriter out;
    WriteThermometerList(out, list);
    return out.take();
}

TEST(ThermometerRecord, TheTwentyDefaultsTakeTheirExactBytes) {
    const std::string bytes = DefaultListBytes();
    // The count, 20 records of 101 bytes, and the parameter names (6 x "SIO2", "K" "MG",
    // "MG" "LI", 3 x "NA" "LI", 6 x "NA" "K", 3 x "18OSO4").
    ASSERT_EQ(bytes.size(), 2101u);
    EXPECT_EQ(GetInteger(bytes, 0), 20);
    // The first record, field by field.
    EXPECT_EQ(GetInteger(bytes, 2), -1);
    EXPECT_EQ(bytes.substr(4, 12), "SiO2 Am     ");
    EXPECT_EQ(bytes.substr(16, 28), "Amorphous Silica            ");
    EXPECT_EQ(bytes.substr(44, 20), "Fournier 1977       ");
    EXPECT_EQ(bytes.substr(64, 7), "0-250  ");
    EXPECT_EQ(GetSingle(bytes, 71), 731.0f);
    EXPECT_EQ(GetSingle(bytes, 75), 4.52f);
    EXPECT_EQ(GetInteger(bytes, 79), -1);
    EXPECT_EQ(GetInteger(bytes, 81), 4);
    EXPECT_EQ(bytes.substr(83, 4), "SIO2");
    EXPECT_EQ(GetInteger(bytes, 87), 0);
    EXPECT_EQ(GetLong(bytes, 89), 1);
    EXPECT_EQ(GetLong(bytes, 93), 0);
    EXPECT_EQ(GetSingle(bytes, 97), 1.0f);
    EXPECT_EQ(GetSingle(bytes, 101), 0.0f);
    EXPECT_EQ(GetInteger(bytes, 105), 0);
    // The last record begins 101 + 6 bytes before the end: its short name of 13 characters is
    // stored as its first 12, and its type is the last Integer.
    const size_t last = bytes.size() - 107;
    EXPECT_EQ(bytes.substr(last + 2, 12), "SO4-H2O MI69");
    EXPECT_EQ(GetInteger(bytes, bytes.size() - 2), 4);
}

TEST(ThermometerRecord, ReadingAndWritingAgainGivesTheSameBytes) {
    const std::string bytes = DefaultListBytes();
    cThermometers list;
    ByteReader in(bytes);
    ASSERT_TRUE(ReadThermometerList(in, list));
    EXPECT_EQ(in.position(), bytes.size());
    ByteWriter again;
    WriteThermometerList(again, list);
    EXPECT_EQ(again.bytes(), bytes);
}

TEST(ThermometerRecord, FixedTextsAreCutToTheirWidthsAndTheKeyWithThem) {
    cThermometers list;
    list.Add(false, 1, "SO4-H2O KUS75", "A name longer than twenty-eight characters", "0-1000000",
             "Fournier & Potter 1979 b", 1.5f, -2, -1, "na", "k", 2.5f, 0.5f, "SO4-H2O KUS75");
    const ThermometerRecord record = ThermometerToRecord(*list.Item(1));
    EXPECT_EQ(record.shortName, "SO4-H2O KUS7");
    EXPECT_EQ(record.reference, "Fournier & Potter 19");
    EXPECT_EQ(record.range, "0-10000");
    EXPECT_EQ(record.active, 0);
    EXPECT_EQ(record.N1Rounded, 2);  // halves go to the even neighbour
    EXPECT_EQ(record.N2Rounded, 0);

    ByteWriter out;
    WriteThermometerList(out, list);
    cThermometers read;
    ByteReader in(out.bytes());
    ASSERT_TRUE(ReadThermometerList(in, read));
    ASSERT_EQ(read.Count(), 1);
    const cThermometer& t = *read.Item(1);
    EXPECT_EQ(t.mShortName, "SO4-H2O KUS7");
    EXPECT_NE(read.Item("SO4-H2O KUS7"), nullptr);
    EXPECT_EQ(read.Item("SO4-H2O KUS75"), nullptr);
    EXPECT_EQ(t.mName, "A name longer than twenty-ei");
    EXPECT_FALSE(t.mActive);
    EXPECT_EQ(t.mN1, 2.5f);  // the Singles, not the rounded Longs, are read back
    EXPECT_EQ(t.mN2, 0.5f);
    EXPECT_EQ(t.mPlus, -1);
    EXPECT_EQ(t.mPar1, "NA");
}

TEST(ThermometerRecord, AListLongerThanTheCodesIsWrittenAsItsFirstHundred) {
    cThermometers list;
    for (int i = 1; i <= MaxThermometerCount + 1; ++i) {
        const std::string name = "T" + std::to_string(i);
        list.Add(true, 0, name, name, "", "", 1309, 5.19f, -1, "SIO2", "", 1, 0, name);
    }
    ByteWriter out;
    WriteThermometerList(out, list);
    cThermometers read;
    ByteReader in(out.bytes());
    ASSERT_TRUE(ReadThermometerList(in, read));
    EXPECT_EQ(in.position(), out.size());
    ASSERT_EQ(read.Count(), MaxThermometerCount);
    EXPECT_EQ(read.Item(MaxThermometerCount)->mShortName, "T100");
}

TEST(ThermometerRecord, ADamagedListReadsAsNothing) {
    const std::string bytes = DefaultListBytes();
    std::string tooMany = bytes;
    PutInteger(tooMany, 0, 101);
    std::string negative = bytes;
    PutInteger(negative, 0, -1);
    std::string badName = bytes;
    PutInteger(badName, 81, -4);  // a negative character count
    std::string noNumber = bytes;
    PutSingle(noNumber, 75, std::nanf(""));  // Y of the first record
    std::string infinite = bytes;
    PutSingle(infinite, 97, -INFINITY);  // N1 of the first record
    for (const std::string& damaged :
         {bytes.substr(0, bytes.size() - 1), tooMany, negative, badName, noNumber, infinite}) {
        cThermometers list;
        list.Init();
        ByteReader in(damaged);
        EXPECT_FALSE(ReadThermometerList(in, list));
        EXPECT_EQ(list.Count(), 0);
    }
}

// N1 and N2 are also stored rounded as Longs; a constant no Long holds is stored as 0 there
// rather than converted.
TEST(ThermometerRecord, ConstantsBeyondALongAreStoredRoundedAsZero) {
    cThermometer t;
    t.mN1 = 3e9f;
    t.mN2 = -1e30f;
    const ThermometerRecord huge = ThermometerToRecord(t);
    EXPECT_EQ(huge.N1Rounded, 0);
    EXPECT_EQ(huge.N2Rounded, 0);
    t.mN1 = 2.5f;
    t.mN2 = -1e9f;
    const ThermometerRecord ordinary = ThermometerToRecord(t);
    EXPECT_EQ(ordinary.N1Rounded, 2);
    EXPECT_EQ(ordinary.N2Rounded, -1'000'000'000);
}

TEST(ThermometerRecord, StoredTextsAreTrimmedAndCutAtANul) {
    cThermometers list;
    list.Add(true, 0, "Qz", "Quartz", "0-250", "Fournier 1977", 1309, 5.19f, -1, "SIO2", "", 1, 0, "Qz");
    ThermometerRecord record = ThermometerToRecord(*list.Item(1));
    record.name = std::string("Quartz\0\0\0", 9) + std::string(19, ' ');
    cThermometers read;
    AddStoredThermometer(read, record);
    EXPECT_EQ(read.Item("QZ")->mName, "Quartz");
    EXPECT_EQ(read.Item("QZ")->mRef, "Fournier 1977");
}

}  // namespace
}  // namespace tembrel
