#include "base/TextCodec.h"

#include <gtest/gtest.h>

namespace tembrel {
namespace {

TEST(TextCodec, Windows1252RoundTripsThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("\xB0"
                           "C"),
              "\xC2\xB0"
              "C");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
}

TEST(TextCodec, CharactersTheCodePageLacksBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("\xCE\xB1-Quartz"), "?-Quartz");  // Greek alpha
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x92\xA7"), "?");        // an emoji
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                  // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");               // overlong "/"
}

TEST(TextCodec, UserFilesAreReadAsUtf8WhenValidElseAsWindows1252) {
    EXPECT_EQ(UserTextToCp1252("\xEF\xBB\xBF"
                               "T\xC2\xB0"
                               "C"),
              "T\xB0"
              "C");
    EXPECT_EQ(UserTextToCp1252("T\xB0"
                               "C"),
              "T\xB0"
              "C");
    EXPECT_TRUE(IsValidUtf8("plain ascii"));
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
}

}  // namespace
}  // namespace tembrel
