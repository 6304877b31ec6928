/*
 * Checks the byte codec in both directions: values go through ByteWriter and come back through
 * ByteReader in the same order, then truncated input has to put the reader into its failed state.
 * The last tests cover the functions for fixed-width and stored texts.
 */
#include "base/ByteCodec.h"

#include <gtest/gtest.h>

namespace tembrel {
namespace {

TEST(ByteCodec, EveryScalarRoundTripsAtOddOffsets) {
    ByteWriter w;
    w.Byte(0xAB);  // puts everything after it at an odd offset
    w.Integer(-2);
    w.Long(-999999);
    w.Single(-999.0f);
    w.Double(-99999.0);
    w.Fixed("SITE", 6);
    w.Counted("name");
    const std::string& b = w.bytes();
    // In writing order; Counted takes a 2-byte length and then 4 characters. The Single therefore
    // starts at 1 + 2 + 4 = 7 and the Double at 11, the offsets used below.
    ASSERT_EQ(b.size(), 1u + 2 + 4 + 4 + 8 + 6 + 2 + 4);
    // Little-endian on disk, whatever the host does.
    EXPECT_EQ(b.substr(1, 2), std::string("\xFE\xFF", 2));
    EXPECT_EQ(b.substr(7, 4), std::string("\x00\xC0\x79\xC4", 4));

    ByteReader r(b);
    EXPECT_EQ(r.Byte(), 0xAB);
    EXPECT_EQ(r.Integer(), -2);
    EXPECT_EQ(r.Long(), -999999);
    EXPECT_EQ(r.Single(), -999.0f);
    EXPECT_EQ(r.Double(), -99999.0);
    EXPECT_EQ(r.Fixed(6), "SITE  ");
    EXPECT_EQ(r.Counted(), "name");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(GetDouble(b, 11), -99999.0);
    EXPECT_EQ(GetSingle(b, 7), -999.0f);
}

TEST(ByteCodec, AShortReadFailsAndStaysFailed) {
    std::string bytes("\x01\x02\x03", 3);
    ByteReader r(bytes);
    // A Long needs 4 bytes and only 3 are there.
    EXPECT_EQ(r.Long(), 0);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Byte(), 0);  // even though a byte is there, the record is already broken
    EXPECT_FALSE(r.ok());

    // The reader views its bytes, so they must outlive it.
    const std::string cut(
        "\x05\x00"
        "ab",
        4);
    // The length says 5 but two characters follow; the result is empty, not the "ab" that could be
    // read.
    ByteReader counted(cut);
    EXPECT_EQ(counted.Counted(), "");
    EXPECT_FALSE(counted.ok());
    // Read as a signed Integer, these bytes are -1, which is no valid length.
    const std::string minusOne("\xFF\xFF", 2);
    ByteReader negative(minusOne);
    negative.Counted();
    EXPECT_FALSE(negative.ok());
}

TEST(ByteCodec, FixedTextsArePaddedWithBlanksAndCutToWidth) {
    ByteWriter w;
    w.Fixed("ABCDEFGH", 5);
    w.Fixed("AB", 4);
    EXPECT_EQ(w.bytes(), "ABCDEAB  ");
    std::string buf(10, 'x');
    PutFixed(buf, 2, "abc", 5);
    // Exactly bytes 2 to 6 are written, "abc" and two blanks; the rest stays.
    EXPECT_EQ(buf, "xxabc  xxx");
}

TEST(ByteCodec, StoredTextsAreCutAtTheFirstNulAndTrimmedOfBlanksOnly) {
    EXPECT_EQ(CutAtNul(std::string("ARIAL\0\0junk", 11)), "ARIAL");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimRightBlanks("  /maps/base.dxf   "), "  /maps/base.dxf");
    EXPECT_EQ(TrimBlanks("\tx\t"), "\tx\t");
}

}  // namespace
}  // namespace tembrel
