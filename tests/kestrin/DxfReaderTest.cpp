// How lines are read and recognised: blanks, case, CR LF line ends, over-long lines, sections
// the map does not use, and numbers that are no numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KestrinTestSupport.h"

namespace kestrin::testing {
namespace {

std::string PointRecord(double x, double y) { return Bytes().Int32(6).Int32(0).Double(x).Double(y); }

struct Converted {
    int result;
    std::string map;
};

Converted Convert(const std::string& drawing) {
    TempFolder folder;
    folder.write("site.dxf", drawing);
    const int result = DxfToBin(folder.file("site.dxf"));
    return {result, folder.exists("site.map") ? folder.read("site.map") : "(none)"};
}

TEST(DxfReader, GroupCodeZeroAfterBlanksAndTabsEndsAnEntity) {
    const Converted c =
        Convert(Drawing(Lines({"  0", "POINT", " 10", "1", " 20", "2", " \t 0", "POINT", "10", "3", "20", "4"})));
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.map, PointRecord(1, 2) + PointRecord(3, 4));
}

TEST(DxfReader, ZeroWithATrailingBlankIsNoGroupCodeZero) {
    // The point takes "0 " for a group code and "ENDSEC" for its value; the drawing then never
    // reaches its end marker.
    const Converted c = Convert(Lines(
        {"  0", "SECTION", "  2", "ENTITIES", "  0", "POINT", " 10", "1", " 20", "2", "0 ", "ENDSEC", "  0", "EOF"}));
    EXPECT_EQ(c.result, 0);
    EXPECT_EQ(c.map, "(none)");
}

TEST(DxfReader, KeywordsAreCaseSensitive) {
    const Converted c = Convert(Drawing(Lines(
        {"  0", "line", " 10", "1", " 20", "2", " 11", "3", " 21", "4", "  0", "point", " 10", "1", " 20", "2"})));
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.map, "");
}

TEST(DxfReader, UnusedSectionsAreSkippedToTheirEnd) {
    const std::string classes =
        Lines({"  0", "SECTION", "  2", "CLASSES", "  0", "CLASS", "  1", "LINE", "  2", "ENTITIES", "  0", "ENDSEC"});
    const std::string blocks = Lines({"  0", "SECTION", "  2", "BLOCKS", "  0", "BLOCK", "  2", "B", "  0", "POINT",
                                      " 10", "9", " 20", "9", "  0", "ENDBLK", "  0", "ENDSEC"});
    // An unknown section name followed by another "2": that one names the section.
    const std::string renamed = Lines({"  0", "SECTION", "  2", "THUMBNAILIMAGE", "  2", "ENTITIES", "  0", "POINT",
                                       " 10", "5", " 20", "6", "  0", "ENDSEC"});
    const Converted c = Convert(classes + blocks + renamed + Drawing(Lines({"  0", "POINT", " 10", "1", " 20", "2"})));
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.map, PointRecord(5, 6) + PointRecord(1, 2));
}

TEST(DxfReader, OverLongLineArrivesAsSeveralLines) {
    // 300 characters: the text keeps the first 254; the other 46 come as a line of their own,
    // read as a group code whose value ("999") is dropped.
    const std::string longText(254, 'a');
    const Converted c =
        Convert(Drawing(Lines({"  0", "TEXT", "  1", longText + std::string(46, 'b'), "999", " 10", "5", " 20", "6"})));
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.map, Bytes()
                         .Int32(4)
                         .Int32(0)
                         .Double(5)
                         .Double(6)
                         .Int32(255)
                         .Raw(longText)
                         .Raw(std::string(1, '\0'))
                         .Double(1)
                         .Double(1)
                         .Int32(0)
                         .Double(0)
                         .str());
}

TEST(DxfReader, HugeLineDoesNotOverrunAnything) {
    const Converted c = Convert(Drawing(Lines({"  0", "TEXT", "  1", std::string(1 << 20, 'x'), " 10", "1"})));
    EXPECT_EQ(c.result, 1);
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

TEST(DxfReader, CrLfDrawingConvertsExactlyLikeItsLfTwin) {
    // Texts of 252 to 256 characters put the CR LF on both sides of the 254-character cut; a lone
    // CR inside a text stays.
    std::string body = Lines({"  0", "TEXT", "  1", "lone\rCR", " 10", "1", " 20", "2"});
    for (int n = 252; n <= 256; ++n)
        body += Lines({"  0", "TEXT", "  1", std::string(static_cast<std::size_t>(n), 't'), "999", " 10",
                       std::to_string(n), " 20", "7"});
    body += Lines({"  0", "POLYLINE", "  8", "P",      " 70", "1", "  0", "VERTEX", " 10", "0",
                   " 20", "0",        "  0", "VERTEX", " 10", "3", " 20", "4",      "  0", "SEQEND"});
    const std::string lf = Drawing(body, {{"P", 2}});

    TempFolder folder;
    folder.write("lf.dxf", lf);
    folder.write("crlf.dxf", WithCrLf(lf));
    ASSERT_EQ(DxfToBin(folder.file("lf.dxf")), 1);
    ASSERT_EQ(DxfToBin(folder.file("crlf.dxf")), 1);
    EXPECT_GT(folder.read("lf.map").size(), 1000u);
    EXPECT_EQ(folder.read("crlf.map"), folder.read("lf.map"));
    EXPECT_EQ(folder.read("crlf.ext"), folder.read("lf.ext"));
    EXPECT_NE(folder.read("lf.map").find("lone\rCR"), std::string::npos);
}

TEST(DxfReader, CrLfAcrossTheEndOfAReadBlockReadsLikeLf) {
    // Points of 33 bytes with CR LF behind a first comment of growing length: over the lengths
    // every byte of a point's lines once stands at the end of a 32000-byte block.
    std::string body;
    for (int i = 0; i < 1000; ++i) body += Lines({"  0", "POINT", " 10", "1.5", " 20", std::to_string(1000 + i)});
    for (std::size_t extra = 0; extra < 33; ++extra) {
        SCOPED_TRACE(extra);
        const std::string lf = Lines({"999", std::string(extra, 'x')}) + Drawing(body);
        TempFolder folder;
        folder.write("lf.dxf", lf);
        folder.write("crlf.dxf", WithCrLf(lf));
        ASSERT_EQ(DxfToBin(folder.file("lf.dxf")), 1);
        ASSERT_EQ(DxfToBin(folder.file("crlf.dxf")), 1);
        ASSERT_EQ(folder.read("crlf.map"), folder.read("lf.map"));
    }
}

TEST(DxfReader, LineEndsAtANulByteBeyondTheFirstBlock) {
    // A NUL within the first block marks a binary file, which is refused whole.
    std::string comments;
    while (comments.size() < 40000) comments += Lines({"999", "padding"});
    const Converted c =
        Convert(comments + Drawing(Lines({"  0", "TEXT", " 10", "1", " 20", "2", "  1", std::string("AB\0CD", 5)})));
    EXPECT_EQ(c.result, 1);
    EXPECT_EQ(c.map, Bytes()
                         .Int32(4)
                         .Int32(0)
                         .Double(1)
                         .Double(2)
                         .Int32(3)
                         .Raw(std::string("AB\0", 3))
                         .Double(1)
                         .Double(1)
                         .Int32(0)
                         .Double(0)
                         .str());
}

struct NumberCase {
    const char* text;
    double real;
    int integer;
};

TEST(DxfReader, NumbersThatAreNoNumbersReadAsZero) {
    const std::vector<NumberCase> cases = {
        {"2.5", 2.5, 2},
        {"+7", 7, 7},
        {"-3.25e1", -32.5, -3},
        {".5", 0.5, 0},
        {"1.5abc", 1.5, 1},
        {"1,5", 1, 1},
        {"abc", 0, 0},
        {"", 0, 0},
        {"--5", 0, 0},
        {"+-5", 0, 0},
        {"1e999", 0, 1},
        {"-1e999", 0, -1},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"99999999999", 99999999999.0, 0},
        {"-2147483648", -2147483648.0, -2147483647 - 1},
        {"2147483648", 2147483648.0, 0},
    };
    for (const NumberCase& n : cases) {
        SCOPED_TRACE(n.text);
        // The number as a point's x and as a text's justification.
        const Converted c = Convert(Drawing(
            Lines({"  0", "POINT", " 10", n.text, " 20", "0", "  0", "TEXT", " 72", n.text, " 10", "0", " 20", "0"})));
        ASSERT_EQ(c.result, 1);
        EXPECT_EQ(c.map, PointRecord(n.real, 0) + Bytes()
                                                      .Int32(4)
                                                      .Int32(0)
                                                      .Double(0)
                                                      .Double(0)
                                                      .Int32(0)
                                                      .Double(1)
                                                      .Double(1)
                                                      .Int32(n.integer)
                                                      .Double(0)
                                                      .str());
    }
}

TEST(DxfReader, HostileCountsAndFlagsAreHarmless) {
    const std::string tables = Lines({"  0", "SECTION",      "  2", "TABLES", "  0", "TABLE", "  2", "LAYER",
                                      " 70", "-99999999999", "  0", "LAYER",  "  2", "L",     " 62", "-2147483649",
                                      " 70", "4294967297",   "  0", "ENDTAB", "  0", "ENDSEC"});
    const std::string body = Lines(
        {"  0", "POLYLINE",    "  8", "L",      " 70", "-2147483648", "  0", "VERTEX", " 10", "0",      " 20", "0",
         " 70", "99999999999", "  0", "VERTEX", " 10", "1",           " 20", "1",      "  0", "SEQEND", "  0", "LINE",
         "  8", "L",           " 10", "0",      " 20", "0",           " 11", "1",      " 21", "1"});
    const Converted c = Convert(tables + Drawing(body));
    EXPECT_EQ(c.result, 1);
    // The polyline's flags are no valid flags: no segments. The layer's colour did not parse: 0.
    EXPECT_EQ(c.map, Bytes().Int32(0).Int32(0).Double(0).Double(0).Double(-1).Double(1).Double(1).Double(-1).str());
}

TEST(DxfReader, DrawingWithoutItsEndMarkerFails) {
    for (const std::string& drawing :
         {std::string(), Lines({"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC"}), std::string("  0\nEOF"),
          Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$EXTMIN", " 10", "1"})}) {
        SCOPED_TRACE(drawing);
        EXPECT_EQ(Convert(drawing).result, drawing == "  0\nEOF" ? 1 : 0);
    }
}

}  // namespace
}  // namespace kestrin::testing
