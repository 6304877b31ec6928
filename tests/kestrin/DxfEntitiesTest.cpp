// Each entity kind the map draws, converted from a small drawing and compared byte for byte with
// the map record and the extents file worked out by hand.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "KestrinTestSupport.h"

namespace kestrin::testing {
namespace {

struct EntityCase {
    const char* name;
    std::string body;
    // Name and colour of each layer, in table order; the order counts, because of two names that
    // differ only in case the first gives the colour.
    std::vector<LayerSpec> layers;
    // The raw bytes of site.map, zero bytes included, so it must be built with its length and not
    // from a plain C string.
    std::string map;
    // Four numbers with six decimals, in the order smallest x, largest x, smallest y, largest y.
    std::string extents;
};

// The layers go to Drawing as a braced list, whose length is fixed where it is written, hence one
// branch per count. A case may have at most two layers: the default branch reads just the first
// two, and a case with more needs a branch of its own.
std::string DrawingWith(const EntityCase& c) {
    switch (c.layers.size()) {
    case 0: return Drawing(c.body);
    case 1: return Drawing(c.body, {c.layers[0]});
    default: return Drawing(c.body, {c.layers[0], c.layers[1]});
    }
}

// A line record is the kind 0, the colour, then both ends as x, y, z. The chain works on a
// temporary that dies with the statement, so the result is moved out by value; returning a
// reference to it would dangle.
Bytes Line(int colour, double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::move(Bytes().Int32(0).Int32(colour).Double(x1).Double(y1).Double(z1).Double(x2).Double(y2).Double(z2));
}

// The box before anything has widened it. The minimum starts far above the maximum, so the first
// coordinate replaces both, and a file that still holds these numbers shows that nothing was
// measured.
const std::string kNoExtents =
    ExtentsText("99999999.000000", "-99999999.000000", "99999999.000000", "-99999999.000000");

// Groups left out of a fragment are part of the test, since the expected record then shows the
// start values. A line begins with -1 in all six coordinates, so one without group 30 and 31 has z
// -1, and one without coordinates puts -1 into the extents too. Solids begin with 0, and a text
// has height and width factor 1 unless groups 40 and 41 say otherwise.
std::vector<EntityCase> SimpleEntityCases() {
    // Some numbers traced: the arc runs from 0 to 90 degrees about (10, 10) with radius 2, yet its
    // box is 8 to 12 on both axes, that of the full circle. A text's length counts its closing
    // zero byte, so "Well 3" gives 7, and " \tAB  " loses its leading blanks only and gives 4 + 1
    // = 5. A rotation of 90 becomes 90 * 3.141592 / 180 = 1.570796.
    return {
        {"LineTakesTheColourOfItsLayer",
         Lines({"  0", "LINE", "  8", "ROADS", " 10", "1.0", " 20", "2.0", " 30", "0.0", " 11", "3.0", " 21", "4.0",
                " 31", "0.0"}),
         {{"ROADS", 1}},
         Line(1, 1, 2, 0, 3, 4, 0),
         ExtentsText("1.000000", "3.000000", "2.000000", "4.000000")},
        {"LineColourGivenWinsOverItsLayer",
         Lines({"  0", "LINE", "  8", "ROADS", " 62", "5", " 10", "1", " 20", "2", " 11", "3", " 21", "4"}),
         {{"ROADS", 1}},
         Line(5, 1, 2, -1, 3, 4, -1),
         ExtentsText("1.000000", "3.000000", "2.000000", "4.000000")},
        {"LineWithoutCoordinatesKeepsItsStartValues",
         Lines({"  0", "LINE", "  8", "0"}),
         {},
         Line(0, -1, -1, -1, -1, -1, -1),
         ExtentsText("-1.000000", "-1.000000", "-1.000000", "-1.000000")},
        {"LayerIsFoundWithoutRegardToCaseFirstOneWins",
         Lines({"  0", "LINE", "  8", "walls", " 10", "0", " 20", "5", " 11", "10", " 21", "8"}),
         {{"Walls", 3}, {"WALLS", 5}},
         Line(3, 0, 5, -1, 10, 8, -1),
         ExtentsText("0.000000", "10.000000", "5.000000", "8.000000")},
        {"LayerMissingFromTheTableGivesColourZero",
         Lines({"  0", "LINE", "  8", "SHEDS", " 10", "0", " 20", "0", " 11", "1", " 21", "1"}),
         {{"ROADS", 1}},
         Line(0, 0, 0, -1, 1, 1, -1),
         ExtentsText("0.000000", "1.000000", "0.000000", "1.000000")},
        {"ArcKeepsDegreesAndWidensByItsWholeCircle",
         Lines({"  0", "ARC", "  8", "0", " 10", "10", " 20", "10", " 30", "0", " 40", "2", " 50", "0", " 51", "90"}),
         {},
         Bytes().Int32(1).Int32(0).Double(10).Double(10).Double(2).Double(0).Double(90),
         ExtentsText("8.000000", "12.000000", "8.000000", "12.000000")},
        {"Circle",
         Lines({"  0", "CIRCLE", "  8", "0", " 62", "2", " 10", "5", " 20", "-3", " 40", "1.5"}),
         {},
         Bytes().Int32(2).Int32(2).Double(5).Double(-3).Double(1.5),
         ExtentsText("3.500000", "6.500000", "-4.500000", "-1.500000")},
        {"TextRotationBecomesRadiansWithPiAsSixDecimals",
         Lines({"  0", "TEXT", "  8", "0", " 10", "5", " 20", "6", " 30", "0", " 40", "2.5", " 50", "90", "  1",
                "Well 3"}),
         {},
         Bytes()
             .Int32(4)
             .Int32(0)
             .Double(5)
             .Double(6)
             .Int32(7)
             .Raw(std::string("Well 3\0", 7))
             .Double(2.5)
             .Double(1)
             .Int32(0)
             .Double(1.570796),
         ExtentsText("5.000000", "5.000000", "6.000000", "6.000000")},
        {"TextWithoutGroupOneHasNoTextBytes",
         Lines({"  0", "TEXT", " 10", "1", " 20", "2", " 41", "0.8", " 72", "2"}),
         {},
         Bytes().Int32(4).Int32(0).Double(1).Double(2).Int32(0).Double(1).Double(0.8).Int32(2).Double(0),
         ExtentsText("1.000000", "1.000000", "2.000000", "2.000000")},
        {"TextKeepsTrailingBlanksAndTheLastOfTwoTexts",
         Lines({"  0", "TEXT", " 10", "1", " 20", "2", "  1", "first", "  1", " \tAB  "}),
         {},
         Bytes()
             .Int32(4)
             .Int32(0)
             .Double(1)
             .Double(2)
             .Int32(5)
             .Raw(std::string("AB  \0", 5))
             .Double(1)
             .Double(1)
             .Int32(0)
             .Double(0),
         ExtentsText("1.000000", "1.000000", "2.000000", "2.000000")},
        {"Point",
         Lines({"  0", "POINT", "  8", "0", " 10", "7", " 20", "8", " 30", "9"}),
         {},
         Bytes().Int32(6).Int32(0).Double(7).Double(8),
         ExtentsText("7.000000", "7.000000", "8.000000", "8.000000")},
        {"SolidOfThreeCornersRepeatsTheThird",
         Lines({"  0", "SOLID", "  8", "0", " 10", "0", " 20", "0", " 11", "4", " 21", "0", " 12", "4", " 22", "3"}),
         {},
         Bytes()
             .Int32(5)
             .Int32(0)
             .Double(0)
             .Double(0)
             .Double(0)
             .Double(4)
             .Double(0)
             .Double(0)
             .Double(4)
             .Double(3)
             .Double(0)
             .Double(4)
             .Double(3)
             .Double(0),
         ExtentsText("0.000000", "4.000000", "0.000000", "3.000000")},
        {"SolidReadsPastAGroupItDoesNotUse",
         Lines({"  0", "SOLID", "  8", "0", " 39", "0", " 10", "1", " 20", "1", " 30", "1", " 11", "2", " 21", "1",
                " 31", "1",     " 12", "1", " 22", "2", " 32", "1", " 13", "2", " 23", "2", " 33", "1"}),
         {},
         Bytes()
             .Int32(5)
             .Int32(0)
             .Double(1)
             .Double(1)
             .Double(1)
             .Double(2)
             .Double(1)
             .Double(1)
             .Double(1)
             .Double(2)
             .Double(1)
             .Double(2)
             .Double(2)
             .Double(1),
         ExtentsText("1.000000", "2.000000", "1.000000", "2.000000")},
        {"FaceAndLightweightPolylineGiveNothingEvenWithAZeroValueInside",
         Lines({"  0", "3DFACE", "  8", "0",  " 10", "50", " 20", "50", " 30", "0",          " 11", "60", " 21", "50",
                " 31", "0",      " 12", "60", " 22", "60", " 32", "0",  "  0", "LWPOLYLINE", "  8", "0",  " 90", "2",
                " 10", "70",     " 20", "0",  " 10", "80", " 20", "0",  "  0", "POINT",      " 10", "1",  " 20", "2"}),
         {},
         Bytes().Int32(6).Int32(0).Double(1).Double(2),
         ExtentsText("1.000000", "1.000000", "2.000000", "2.000000")},
        {"InsertIsPassedOverByItsGroups",
         Lines({"  0", "INSERT", "  8", "0", "  2", "LINE", " 10", "5", " 20", "5", "  0", "POINT", " 10", "1", " 20",
                "2"}),
         {},
         Bytes().Int32(6).Int32(0).Double(1).Double(2),
         ExtentsText("1.000000", "1.000000", "2.000000", "2.000000")},
        {"NoEntitiesGiveTheStartExtents", "", {}, Bytes(), kNoExtents},
    };
}

// A polyline A (0, 0, 1), B (4, 0, 2), C (4, 3, 3) on layer P with the given flags; vertex B
// carries vertexFlagsB.
std::string Polyline(const char* flags, const char* vertexFlagsB = "0", bool ownColour = false) {
    std::string text = Lines({"  0", "POLYLINE", "  8", "P", " 66", "1"});
    // The colour has to stand before the first VERTEX, where it still belongs to the polyline
    // itself.
    if (ownColour) text += Lines({" 62", "6"});
    // The point in the polyline's own groups is no vertex: the expected segments join A, B and C
    // only.
    text += Lines({" 70", flags, " 10", "0", " 20", "0", " 30", "0"});
    // The three vertices have different z values, 1, 2 and 3, so a record shows which vertex its z
    // was taken from.
    text += Lines({"  0", "VERTEX", "  8", "P", " 10", "0", " 20", "0", " 30", "1"});
    text += Lines({"  0", "VERTEX", "  8", "P", " 10", "4", " 20", "0", " 30", "2", " 70", vertexFlagsB});
    text += Lines({"  0", "VERTEX", "  8", "P", " 10", "4", " 20", "3", " 30", "3"});
    text += Lines({"  0", "SEQEND", "  8", "P"});
    return text;
}

// Shared by the cases that draw no segment as well, because vertices widen the extents whether or
// not their segments are written.
const std::string kTriangleExtents = ExtentsText("0.000000", "4.000000", "0.000000", "3.000000");
// A segment starts at the newer vertex and ends at the one before it, so B comes first here.
// Swapping the ends would draw the same line but fail the byte comparison.
const Bytes kBA = Line(3, 4, 0, 2, 0, 0, 1);
const Bytes kCB = Line(3, 4, 3, 3, 4, 0, 2);
// A's own z is 1, but the record ends with 2, the z of B with which the C to B segment ended; only
// x and y are taken from A.
const Bytes kCA = Line(3, 4, 3, 3, 0, 0, 2);  // z stays that of the segment before

// The flags are sums of bits. 129 is 128 + 1 and behaves like 1, closed; 3 is 1 + 2, where the
// curve fit suppresses the closing segment; 9 is 8 + 1, a closed 3D polyline. In the spline case
// flag 16 on B drops the segment that arrives at B, while the one from C back to B stays. A single
// vertex has no partner, so it gives no segment and does not widen the extents.
std::vector<EntityCase> PolylineCases() {
    return {
        {"OpenPolylineGivesASegmentPerVertexPair", Polyline("0"), {{"P", 3}}, kBA.str() + kCB.str(), kTriangleExtents},
        {"ClosedPolylineAddsTheClosingSegment",
         Polyline("1"),
         {{"P", 3}},
         kBA.str() + kCB.str() + kCA.str(),
         kTriangleExtents},
        {"FlagOf128AndMoreIsReducedBy128",
         Polyline("129"),
         {{"P", 3}},
         kBA.str() + kCB.str() + kCA.str(),
         kTriangleExtents},
        {"ClosedCurveFitGivesNoClosingSegment", Polyline("3"), {{"P", 3}}, kBA.str() + kCB.str(), kTriangleExtents},
        {"Closed3DPolylineWritesNothingButWidens", Polyline("9"), {{"P", 3}}, "", kTriangleExtents},
        {"MeshFlagsWriteNothingButWiden", Polyline("16"), {{"P", 3}}, "", kTriangleExtents},
        {"SplineFrameControlPointIsNotDrawn", Polyline("4", "16"), {{"P", 3}}, kCB.str(), kTriangleExtents},
        {"PolylineColourGivenWinsOverItsLayer",
         Polyline("0", "0", true),
         {{"P", 3}},
         Line(6, 4, 0, 2, 0, 0, 1).str() + Line(6, 4, 3, 3, 4, 0, 2).str(),
         kTriangleExtents},
        {"ClosedPolylineOfOneVertexGivesNothing",
         Lines({"  0", "POLYLINE", " 70", "1", "  0", "VERTEX", " 10", "5", " 20", "5", "  0", "SEQEND"}),
         {},
         "",
         kNoExtents},
    };
}

// GoogleTest finds this through the namespace of the type, so it must stay in the same one as
// EntityCase; without it a failure would list the bytes of the struct.
void PrintTo(const EntityCase& c, std::ostream* os) { *os << c.name; }

// The plain tests below use the same suite name without a clash, because an instantiation puts its
// prefix in front, as in SimpleEntities/EntityConversion.
class EntityConversion : public ::testing::TestWithParam<EntityCase> {};

TEST_P(EntityConversion, WritesTheRecordsAndExtentsWorkedOutByHand) {
    const EntityCase& c = GetParam();
    TempFolder folder;
    folder.write("site.dxf", DrawingWith(c));
    // Asserted and not just expected, since the files read next mean nothing after a failed
    // conversion.
    ASSERT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), c.map);
    EXPECT_EQ(folder.read("site.ext"), c.extents);
}

// GoogleTest accepts only letters, digits and underscores here and wants each name once per
// instantiation, which binds the name field of every row.
std::string CaseName(const ::testing::TestParamInfo<EntityCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(SimpleEntities, EntityConversion, ::testing::ValuesIn(SimpleEntityCases()), CaseName);
INSTANTIATE_TEST_SUITE_P(Polylines, EntityConversion, ::testing::ValuesIn(PolylineCases()), CaseName);

// A circle stands between two points, so output grouped by kind would put the points side by side
// and fail.
TEST(EntityConversion, RecordsStandInDrawingOrder) {
    TempFolder folder;
    const std::string body = Lines({"  0", "POINT", " 10", "7", " 20", "8",     "  0", "CIRCLE", " 10", "0",
                                    " 20", "0",     " 40", "1", "  0", "POINT", " 10", "-7",     " 20", "100"});
    folder.write("site.dxf", Drawing(body));
    ASSERT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.map"), Bytes()
                                           .Int32(6)
                                           .Int32(0)
                                           .Double(7)
                                           .Double(8)
                                           .Int32(2)
                                           .Int32(0)
                                           .Double(0)
                                           .Double(0)
                                           .Double(1)
                                           .Int32(6)
                                           .Int32(0)
                                           .Double(-7)
                                           .Double(100)
                                           .str());
    // The smallest y, -1, comes from the circle of radius 1 about the origin; the other three
    // sides come from the points.
    EXPECT_EQ(folder.read("site.ext"), ExtentsText("-7.000000", "7.000000", "-1.000000", "100.000000"));
}

struct HeaderBoxCase {
    const char* name;
    std::string header;  // the variables of the HEADER section
    std::string extents;
};

void PrintTo(const HeaderBoxCase& c, std::ostream* os) { *os << c.name; }

// A header variable is its name under group 9 followed by its point. The z is there as in a real
// header, though the extents have no place for it.
std::string Corner(std::string_view variable, std::string_view x, std::string_view y) {
    return Lines({"  9", variable, " 10", x, " 20", y, " 30", "0"});
}

// The geometry of every case: two lines spanning x 2 .. 6 and y 3 .. 9.
const std::string kGeometryExtents = ExtentsText("2.000000", "6.000000", "3.000000", "9.000000");

class HeaderBox : public ::testing::TestWithParam<HeaderBoxCase> {};

// Writers leave placeholders in the header's box; only a real box replaces the geometry's.
TEST_P(HeaderBox, ReplacesTheGeometrysExtentsOnlyWhenItIsARealBox) {
    TempFolder folder;
    // The corners stand between two other variables, so they must be found by name, and the group
    // 9 of the next variable ends a corner that is incomplete.
    const std::string header = Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009"}) +
                               GetParam().header + Lines({"  9", "$INSUNITS", " 70", "6", "  0", "ENDSEC"});
    const std::string body = Lines({"  0", "LINE", " 10", "2", " 20", "3", " 11", "6", " 21", "9"});
    folder.write("site.dxf", header + Drawing(body));
    ASSERT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    EXPECT_EQ(folder.read("site.ext"), GetParam().extents);
}

// A box counts when both corners have x and y and the minimum lies below the maximum on both axes.
// FlatInY is 10 wide but runs from y 5 to 5, so it has no height and the geometry's extents stay;
// the inverted boxes fail because 1e+20 is above -1e+20.
INSTANTIATE_TEST_SUITE_P(
    EntityConversion, HeaderBox,
    ::testing::Values(
        HeaderBoxCase{"RealBox", Corner("$EXTMIN", "1.5", "-2") + Corner("$EXTMAX", "50", "60"),
                      ExtentsText("1.500000", "50.000000", "-2.000000", "60.000000")},
        HeaderBoxCase{"AllZero", Corner("$EXTMIN", "0", "0") + Corner("$EXTMAX", "0", "0"), kGeometryExtents},
        HeaderBoxCase{"InvertedHuge", Corner("$EXTMIN", "1e+20", "1e+20") + Corner("$EXTMAX", "-1e+20", "-1e+20"),
                      kGeometryExtents},
        HeaderBoxCase{"InvertedLarge",
                      Corner("$EXTMIN", "1.0E+10", "1.0E+10") + Corner("$EXTMAX", "-1.0E+10", "-1.0E+10"),
                      kGeometryExtents},
        HeaderBoxCase{"FlatInY", Corner("$EXTMIN", "0", "5") + Corner("$EXTMAX", "10", "5"), kGeometryExtents},
        HeaderBoxCase{"MinimumOnly", Corner("$EXTMIN", "1.5", "-2"), kGeometryExtents},
        HeaderBoxCase{"MaximumOnly", Corner("$EXTMAX", "50", "60"), kGeometryExtents},
        HeaderBoxCase{"CornerWithoutY",
                      Lines({"  9", "$EXTMIN", " 10", "1", "  9", "$EXTMAX", " 10", "50", " 20", "60"}),
                      kGeometryExtents}),
    [](const auto& info) { return std::string(info.param.name); });

// The four numbers of an extents file.
std::vector<double> ExtentsValues(const std::string& text) {
    std::vector<double> values;
    std::size_t start = 0;
    // Each number must end with a line feed; text after the last one is not read. For "1.0\n2.0\n"
    // the ends found are 3 and 7, then the search from 8 finds none and the loop stops.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        double value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        // A line counts only if all of it was parsed and the value fits a double. Anything else
        // becomes NaN, which equals nothing, so the comparison fails instead of passing on a
        // leftover 0.
        values.push_back(ec == std::errc() && ptr == text.data() + end ? value : std::nan(""));
    }
    return values;
}

// A circle at the edge of the Double range reaches beyond it on one side: that side widens
// nothing, and the extents file holds only finite numbers.
TEST(EntityConversion, ExtentsBeyondTheLargestDoubleAreSkipped) {
    TempFolder folder;
    // The point comes after the circle to show that later entities still widen the box once a side
    // has been skipped.
    folder.write("site.dxf", Drawing(Lines({"  0", "CIRCLE", " 10", "1.5e308", " 20", "-1.5e308", " 40", "1e308", "  0",
                                            "POINT", " 10", "1", " 20", "2"})));
    ASSERT_EQ(DxfToBin(folder.file("site.dxf")), 1);
    // The circle's right side, 1.5e308 + 1e308, and its bottom, -1.5e308 - 1e308, overflow and are
    // skipped. Its left side, about 5e307, therefore remains the largest x and its top, about
    // -5e307, the smallest y, while the point supplies 1 and 2. The comparison is exact, so the
    // expected values are written as the same sums and round the same way.
    EXPECT_EQ(ExtentsValues(folder.read("site.ext")), (std::vector<double>{1, 1.5e308 - 1e308, -1.5e308 + 1e308, 2}));
}

}  // namespace
}  // namespace kestrin::testing
