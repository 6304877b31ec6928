// The point tables of the diagram types, computed from a small wells database: each row gives a
// sample's stored values and the entry worked by hand beside it.
#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <map>
#include <optional>

#include "DatabaseTestSupport.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "diagrams/GlyphFillers.h"
#include "diagrams/PointComputation.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

using namespace testing::wells;

// Stores small samples in a wells database, computes the points of graph 1 and compares them with
// values worked by hand. Samples writes and lists the records, sizes the tables and marks the
// entries; a test then sets the diagram type and parameters and calls FillXYData, or one of the
// glyph fillers directly. Results are read from PlotPoints, TrianglePoints or GlyphPoints,
// depending on the type. Records, settings, chemistry codes and graph tables are reached through
// global accessors, so Samples has to run before the computation, and the graph tables are reset
// around each test.
constexpr float Missing = -999;

// Entries hold 7777 and 77 before a computation, so a test can tell a value that was written from
// one that was left alone, and a cleared Valid from an untouched -1.
class PointComputationTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        OpenWells();
    }
    // Clears the diagram type, parameters and points set on graph 1, which would otherwise still
    // be there for the next test in the same process.
    void TearDown() override {
        ResetGraphTables();
        DatabaseFixture::TearDown();
    }
    // Records 1 .. values.size(), listed in that order; each row its stored values by code.
    void Samples(const std::vector<std::map<int, float>>& values, int schoeller = 4) {
        // With no values this adds 0 records, and the loops below do nothing: the list then holds
        // only its unused element 0.
        AddRecords(static_cast<int>(values.size()));
        for (std::size_t r = 0; r < values.size(); ++r)
            for (const auto& [code, v] : values[r]) {
                ValueSlot slot{.Qualifier = 0, .Value = v};
                ASSERT_TRUE(SaveElement(static_cast<int>(r + 1), code, 1, slot));
            }
        RecordsState& rs = Records();
        // Positions count from 1, so element 0 is a filler; position r then shows record r.
        rs.ListOrder.assign(1, 0);
        for (std::size_t r = 1; r <= values.size(); ++r) {
            rs.ListOrder.push_back(static_cast<int>(r));
            rs.RecordTable[static_cast<int>(r)].ListState = list_state::Listed;
        }
        // The count goes into the settings and into the table sizes below; both have to agree, as
        // it fixes how many columns each sample takes.
        Settings().CurrentSettings.SchoellerParamCount = static_cast<std::int16_t>(schoeller);
        GraphTables& t = graphTables();
        t.ResizeSlots(1, schoeller);
        t.SizePointTables(1, static_cast<int>(values.size()), schoeller, false);
        // Every entry starts marked, so that one left alone shows.
        for (auto* row : {&t.PlotPoints[1], &t.TrianglePoints[1], &t.GlyphPoints[1]})
            for (PlotPoint& p : *row) p = {.DataX = 7777, .DataY = 7777, .PropValue = 7777, .Record = 77, .Valid = -1};
    }
    GraphState& State() { return graphTables().GraphStates[1]; }
    GraphAxis& X() { return graphTables().XAxes[1]; }
    GraphAxis& Y() { return graphTables().YAxes[1]; }
    static float Meq(int record, int code) {
        // Code 3 is the unit in which the Stiff test also asks for its values. A value that is not
        // found gives 0, the same as a stored 0.
        float v = 0;
        return Fillvalue(record, code, 3, v) ? v : 0;
    }
};

// One point entry as a test expects it: valid is -1 for a drawn point and 0 for one left out, and
// a marker value in x, y or prop means that the field was not written.
struct Expected {
    float x, y, prop;
    int record, valid;
};

// The tolerance of 0.001 absorbs float rounding, while Record and Valid have to match exactly.
// Device coordinates are not compared.
void ExpectPoint(const PlotPoint& p, const Expected& e, const std::string& what) {
    EXPECT_NEAR(p.DataX, e.x, 0.001) << what;
    EXPECT_NEAR(p.DataY, e.y, 0.001) << what;
    EXPECT_NEAR(p.PropValue, e.prop, 0.001) << what;
    EXPECT_EQ(p.Record, e.record) << what;
    EXPECT_EQ(p.Valid, e.valid) << what;
}

TEST_F(PointComputationTest, ScatterTakesBothValuesAndDropsWhatALogAxisCannotShow) {
    Samples({{{Na, 10}, {Cl, 20}, {Ca, 3}},  // both found: drawn, proportional Ca
             {{Cl, 20}},                     // Na missing: only Valid changes
             {{Na, -1}, {Cl, 5}},            // Na below 0 on the logarithmic X axis: written, not drawn
             {{Na, 4}, {Cl, 0}}});           // Y 0 on the linear Y axis: drawn
    // Lower case here and upper case in other tests: the type has to be recognised either way.
    State().DiagramType = "scatter";
    State().UnitCode = 1;
    // Symbol mode 1 with a PropParameter has PropValue filled: 3 for the first sample, -999 where
    // Ca is missing. The list order test sets neither and sees the marker 7777 stay.
    State().SymbolMode = 1;
    State().PropParameter = "Ca";
    X().Parameter = "Na";
    Y().Parameter = "Cl";
    X().IsLog = -1;
    FillXYData(1);
    const auto& row = graphTables().PlotPoints[1];
    ExpectPoint(row[1], {10, 20, 3, 1, -1}, "both values");
    ExpectPoint(row[2], {7777, 7777, 7777, 77, 0}, "Na missing");
    // The entry holds its values and record although it is not drawn, so Valid alone decides
    // whether a point counts.
    ExpectPoint(row[3], {-1, 5, Missing, 3, 0}, "log X, Na -1; no Ca");
    ExpectPoint(row[4], {4, 0, Missing, 4, -1}, "Cl 0 on linear Y");
}

TEST_F(PointComputationTest, EveryListPositionGetsItsOwnRecordWhateverTheListOrder) {
    Samples({{{Na, 1}, {Cl, 10}}, {{Na, 2}, {Cl, 20}}, {{Na, 3}, {Cl, 30}}});
    const struct {
        const char* what;
        std::vector<int> order;
    } lists[] = {
        {"sorted against record order, record 3 twice, record 99 not in the file", {0, 3, 99, 1, 3, 2}},
        {"in record order, record 1 twice, records 0 and 99 at the ends", {0, 0, 1, 1, 3, 99}},
        {"in record order, a gap", {0, 1, 3}},
    };
    for (const auto& list : lists) {
        // Replaces the order set by Samples; the records themselves stay as they are.
        Records().ListOrder = list.order;
        const int n = static_cast<int>(list.order.size()) - 1;
        // The lists have up to five positions for three records, so the tables are sized by the
        // list and not by the number of records.
        graphTables().SizePointTables(1, n, 4, false);
        // Marked again for each list, since points of the previous one could pass for results.
        for (PlotPoint& p : graphTables().PlotPoints[1])
            p = {.DataX = 7777, .DataY = 7777, .PropValue = 7777, .Record = 77, .Valid = -1};
        State().DiagramType = "SCATTER";
        State().UnitCode = 1;
        X().Parameter = "Na";
        Y().Parameter = "Cl";
        FillXYData(1);
        const auto& row = graphTables().PlotPoints[1];
        for (int i = 1; i <= n; ++i) {
            // In the first list position 2 names record 99 and keeps the markers with Valid 0,
            // while position 4 names record 3 a second time and gets 3 and 30 like position 1.
            const int r = list.order[static_cast<std::size_t>(i)];
            const std::string what = std::string(list.what) + ", position " + std::to_string(i);
            // Record r holds Na r and Cl 10 r; the others have no values and leave their entry.
            if (r >= 1 && r <= 3)
                ExpectPoint(row[static_cast<std::size_t>(i)], {1.0f * r, 10.0f * r, 7777, r, -1}, what);
            else ExpectPoint(row[static_cast<std::size_t>(i)], {7777, 7777, 7777, 77, 0}, what);
        }
    }
}

TEST_F(PointComputationTest, LangelierLudwigTakesItsListsAsSharesOfTheIonSums) {
    // Ca 40.08 mg/l = 2 meq/l, Na 22.99 = 1, Cl 35.453 = 1, SO4 96.06 = 2.
    Samples({{{Ca, 40.08f}, {Na, 22.99f}, {Cl, 35.453f}, {SO4, 96.06f}},   // X Na 1/3, Y Cl 1/3 of the sums
             {{Ca, 40.08f}, {Na, -22.99f}, {Cl, 35.453f}, {SO4, 96.06f}},  // Na below 0 counts 0
             {{Ca, 40.08f}, {Na, 22.99f}}});                               // no anions: invalid
    State().DiagramType = "LL";
    X().Parameter = "Na, XION, NOSUCH";  // items without a value or a code count 0
    Y().Parameter = "Cl";
    // No unit is set for this type, and the shares still come from meq/l: by weight Na would be
    // 22.99 of 63.07 mg/l, which gives 18.2 instead of the expected 16.67.
    FillXYData(1);
    const auto& row = graphTables().PlotPoints[1];
    // Each side of the plot runs to 50: Na is 1 of 3 meq/l of cations and Cl is 1 of 3 meq/l of
    // anions, so both give 50 / 3.
    ExpectPoint(row[1], {50.0f / 3, 50.0f / 3, 7777, 1, -1}, "1 of 3 meq/l each side");
    ExpectPoint(row[2], {0, 50.0f / 3, 7777, 2, -1}, "negative Na");
    // Without anions the sum under the Y share is 0, so there is no share to plot.
    EXPECT_EQ(row[3].Valid, 0);
}

// X().Parameter carries the mode as text and Y().Parameter the name of the thermometer. Blanks
// around the mode are accepted, as " 1 " shows.
TEST_F(PointComputationTest, GeothermometerPointsByModeNeedATemperatureAndTheModesValues) {
    // Record 1: T(WA) 25 C, SiO2 60.08 mg/l (1 mmol/l), Na 100, Ca 25, 18O -10, 18O(SO4) 15.
    // Record 2: the same without a temperature. Record 3: 100 C, no SiO2, Ca 0, no 18O.
    Samples({{{TWA, 25}, {SIO2, 60.08f}, {Na, 100}, {Ca, 25}, {Cl, -10}, {SO4, 15}},
             {{SIO2, 60.08f}, {Na, 100}, {Ca, 25}, {Cl, -10}, {SO4, 15}},
             {{TWA, 100}, {Na, 100}, {Ca, 0}, {SO4, 15}}});
    FillElementIndexes();
    // The wells template has no isotopes: chloride and sulphate stand in for them.
    Chemistry().WellKnownCodes.O18 = Cl;
    Chemistry().WellKnownCodes.O18SO4 = SO4;
    // The Y parameter of a case has to match this entry's name. Its two ions carry the exponents 1
    // and 0.5, which give 100 / 5 = 20 for record 1.
    Chemistry().Thermometers.Add(true, 1, "Na/Ca", "Na/Ca", "", "", 0, 0, 0, "Na", "Ca", 1, 0.5f, "Na/Ca");
    State().DiagramType = "THERMOMETER1";
    // A failed point loses only its Valid mark; the other fields keep the markers.
    const Expected none{7777, 7777, 7777, 77, 0};
    struct Case {
        const char* mode;
        const char* thermometer;
        Expected first;
        const char* why;
    } cases[] = {
        // 1000 / 298.15 = 3.35402; log10(1 mmol/l x 60) = 1.77815
        {"0", "", {3.35402f, 1.77815f, 7777, 1, -1}, "silica"},
        // log10(100^1 / 25^0.5) = log10(20) = 1.30103
        {" 1 ", "Na/Ca", {3.35402f, 1.30103f, 7777, 1, -1}, "cation ratio of stored values"},
        {"1", "NOSUCH", none, "unknown thermometer"},
        // 10^6 / 298.15^2 = 11.24943; 1000 ln(1015 / 990) = 24.93895
        {"5", "", {11.24943f, 24.93895f, 7777, 1, -1}, "oxygen isotopes"},
        {"2", "Na/Ca", none, "Na-K-Ca is never drawn"},
        {"3", "Na/Ca", none, "no such mode"},
        {"1.5", "Na/Ca", none, "not a whole number"},
    };
    for (const Case& c : cases) {
        X().Parameter = c.mode;
        Y().Parameter = c.thermometer;
        // All cases use the same row, so a point drawn by one mode has to be wiped before the next
        // mode is checked.
        for (PlotPoint& p : graphTables().PlotPoints[1])
            p = {.DataX = 7777, .DataY = 7777, .PropValue = 7777, .Record = 77, .Valid = -1};
        FillXYData(1);
        const auto& row = graphTables().PlotPoints[1];
        ExpectPoint(row[1], c.first, std::string(c.why) + ", record 1");
        ExpectPoint(row[2], none, std::string(c.why) + ", no temperature");
        ExpectPoint(row[3], none, std::string(c.why) + ", no SiO2, Ca 0, no 18O");
    }
    // Bad modes and unknown thermometers leave points out without a message to the user.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(PointComputationTest, TernaryPointsLieOnTheTriangleByTheirPercentages) {
    Samples({{{Ca, 20}, {Na, 30}, {Cl, 50}},   // p2 30, p3 50: x 30 + 25, y 43.3
             {{Ca, 0}, {Na, 25}, {Cl, 75}},    // edge 2-3: x 25 + 37.5, y 64.95
             {{Ca, -20}, {Na, 30}, {Cl, 50}},  // the first corner counts by its absolute value
             {{Ca, 20}, {Na, 0}, {Cl, 50}},    // 0 in corner 2: invalid
             {{Na, 30}, {Cl, 50}}});           // corner 1 missing: invalid
    State().DiagramType = "TERNARY";
    State().UnitCode = 1;
    IonSet& ions = graphTables().IonSets[1];
    // Element 0 is unused; corners 1, 2 and 3 are Ca, Na and Cl, and each is multiplied by the
    // factor at the same index.
    ions.ParamsA = {0, Ca, Na, Cl};
    ions.FactorsA = {0, 1, 1, 1};
    FillXYData(1);
    const auto& row = graphTables().PlotPoints[1];
    // The height is 0.866 times the third percentage. The exact half root of 3 would give 43.3013
    // for 50 percent, which is outside the tolerance of ExpectPoint.
    ExpectPoint(row[1], {55, 43.3f, 7777, 1, -1}, "20/30/50");
    ExpectPoint(row[2], {62.5f, 64.95f, 7777, 2, -1}, "0/25/75");
    // With its sign kept, -20 would make the sum 60 and move the point to other percentages; as 20
    // it gives the same point as the first sample.
    ExpectPoint(row[3], {55, 43.3f, 7777, 3, -1}, "-20/30/50");
    // A 0 is accepted in corner 1, as the second sample shows, but not in corner 2.
    EXPECT_EQ(row[4].Valid, 0);
    EXPECT_EQ(row[5].Valid, 0);
}

TEST_F(PointComputationTest, PiperPointsFollowTheProjectionsAndPureWatersTheCorners) {
    // Cations Ca, Na, SO4 (any ion with a charge serves the geometry); anions Cl, SO4, and Cl
    // again with factor 0 (a third anion of 0).
    Samples({{{Na, 100}, {Cl, 100}, {Ca, 0}, {SO4, 0}},  // Na-Cl water
             {{Ca, 50}, {Na, 30}, {Cl, 40}, {SO4, 60}},
             {{Ca, 10}, {Na, 40}, {Cl, 90}, {SO4, 5}},
             {{Ca, 10}, {Na, 10}, {Cl, 90}},                      // SO4 missing: all three invalid
             {{Ca, 0}, {Na, 0}, {Cl, 0}, {SO4, 0}, {SIO2, 1}}});  // both sums 0
    State().DiagramType = "Piper";
    IonSet& ions = graphTables().IonSets[1];
    ions.ParamsA = {0, Ca, Na, SO4};
    ions.ParamsB = {0, Cl, SO4, Cl};
    ions.FactorsA = {0, 1, 1, 1};
    ions.FactorsB = {0, 1, 1, 0};
    // Fills three entries for each sample in TrianglePoints: cation point, anion point and diamond
    // point, at 3r - 2, 3r - 1 and 3r for record r.
    FillXYData(1);
    const auto& row = graphTables().TrianglePoints[1];
    // Na-Cl: cation corner 2 (100, 0), anion corner 1 (0, 0) + 110, diamond (105, 8.66).
    ExpectPoint(row[1], {100, 0, 7777, 1, -1}, "cation corner");
    ExpectPoint(row[2], {110, 0, 7777, 1, -1}, "anion corner");
    ExpectPoint(row[3], {105, 8.66f, 7777, 1, -1}, "diamond vertex");
    for (int rec = 2; rec <= 3; ++rec) {
        // The expected points are worked out from the values in meq/l as the database gives them,
        // so the test does not repeat equivalent weights.
        const float c = Meq(rec, Ca) + Meq(rec, Na) + Meq(rec, SO4);
        const float a = Meq(rec, Cl) + Meq(rec, SO4);
        const float c2 = 100 * Meq(rec, Na) / c, c3 = 100 * Meq(rec, SO4) / c;
        // The third anion has factor 0, so its share is 0 and the anion point has to lie on the
        // base line.
        const float a1 = 100 * Meq(rec, Cl) / a, a3 = 0;
        const PlotPoint& cat = row[static_cast<std::size_t>(3 * rec - 2)];
        const PlotPoint& an = row[static_cast<std::size_t>(3 * rec - 1)];
        const PlotPoint& d = row[static_cast<std::size_t>(3 * rec)];
        EXPECT_NEAR(cat.DataX, c2 + c3 / 2, 0.01);
        EXPECT_NEAR(cat.DataY, 0.866 * c3, 0.01);
        EXPECT_NEAR(an.DataY, 0.866 * a3, 0.01);
        // The line up from the cation point meets the base at c2, the one from the anion point at
        // 210 - a1, since that triangle starts at 110. The diamond point is the apex of the
        // equilateral triangle over these two feet: halfway between them, and half the root of 3
        // times their distance high. For the Na-Cl water the feet are 100 and 110, hence 105 and
        // 8.66.
        EXPECT_NEAR(d.DataX, (c2 + 210 - a1) / 2, 0.01) << rec;
        EXPECT_NEAR(d.DataY, std::sqrt(3.0) / 2 * (210 - c2 - a1), 0.01) << rec;
        // On both projection lines.
        EXPECT_NEAR(d.DataY - cat.DataY, 1.7321 * (d.DataX - cat.DataX), 0.01);
        // The slopes of plus and minus 1.7321 are those of lines at 60 degrees. This checks the
        // diamond point against the two computed points, independently of the formula above.
        EXPECT_NEAR(d.DataY - an.DataY, -1.7321 * (d.DataX - an.DataX), 0.01);
    }
    // Entries 10 to 12 belong to record 4 and 13 to 15 to record 5. One missing ion or an empty
    // sum takes out all three points of the sample.
    for (std::size_t t = 10; t <= 15; ++t) EXPECT_EQ(row[t].Valid, 0) << t;
}

TEST_F(PointComputationTest, DurovSquarePointTakesTheAnionXAndTheCationY) {
    Samples({{{Ca, 50}, {Na, 30}, {Cl, 40}, {SO4, 60}}});
    State().DiagramType = "DUROV";
    IonSet& ions = graphTables().IonSets[1];
    ions.ParamsA = {0, Ca, Na, SO4};
    ions.ParamsB = {0, Cl, SO4, Cl};
    ions.FactorsA = {0, 1, 1, 1};
    ions.FactorsB = {0, 1, 1, 0};
    FillXYData(1);
    const auto& row = graphTables().TrianglePoints[1];
    // Compared for equality, without a tolerance: the square point has to line up with both
    // triangle points exactly.
    EXPECT_EQ(row[3].DataX, row[2].DataX);
    EXPECT_EQ(row[3].DataY, row[1].DataY);
    EXPECT_NEAR(row[2].DataY, 100, 0.01) << "anion triangle above the square, a third anion of 0";
}

TEST_F(PointComputationTest, SchoellerColumnsBreakAtZeroAndAtValuesALogAxisCannotShow) {
    Samples({{{Na, 10}, {Cl, 0}, {Ca, -5}}, {{Na, 100}}}, 3);
    State().DiagramType = "SCHOELLER";
    State().UnitCode = 1;
    // Three parameters match the count given to Samples, so sample s has its column c at entry 3(s
    // - 1) + c, and the second sample starts at entry 4.
    graphTables().SchoellerElements[1] = {0, Na, Cl, Ca};
    Y().IsLog = -1;
    FillXYData(1);
    const auto& row = graphTables().GlyphPoints[1];
    ExpectPoint(row[1], {1, 1, 7777, 1, -1}, "Na 10: log 1");
    // A break still gets its column number and record; only DataY stays unwritten and Valid
    // becomes 0.
    ExpectPoint(row[2], {2, 7777, 7777, 1, 0}, "Cl 0 breaks the line");
    ExpectPoint(row[3], {3, 7777, 7777, 1, 0}, "Ca -5 on a log axis");
    ExpectPoint(row[4], {1, 2, 7777, 2, -1}, "second sample, Na 100");
    ExpectPoint(row[5], {2, 7777, 7777, 2, 0}, "Cl missing");
}

TEST_F(PointComputationTest, TimeSeriesSortsByDayKeepingListOrderForEqualDays) {
    Samples({{{Na, 5}}, {{Na, -5}}, {{SIO2, 7}}, {{Na, 2}}, {{Na, 3}}});
    // The whole part is the day and the fraction the time of day. Records 2 and 5 differ only in
    // the fraction, so they tie once it is cut off.
    const double days[] = {45000.75, 44000.2, 43000, MissingDate, 44000.9};
    for (int r = 1; r <= 5; ++r) {
        SampleHeader h;
        // The header is read first so that saving it changes nothing but the date.
        ASSERT_TRUE(GetHeader(r, h));
        h.DATE = days[r - 1];
        ASSERT_TRUE(SaveHeader(r, h));
    }
    State().DiagramType = "TIME";
    State().UnitCode = 1;
    Y().Parameter = "Na";
    FillXYData(1);
    const auto& row = graphTables().PlotPoints[1];
    ExpectPoint(row[1], {45000, 5, 7777, 1, -1}, "day truncated");
    ExpectPoint(row[2], {44000, 5, 7777, 2, -1}, "an ion's -5 plotted at 5");
    EXPECT_EQ(row[3].Valid, 0) << "no Na";
    EXPECT_EQ(row[4].Valid, 0) << "no date";
    // Failed positions sort as day 0 and hold 0; records 2 and 5 share day 44000.
    EXPECT_EQ(graphTables().DateOrder[1], (std::vector<std::int16_t>{0, 0, 0, 2, 5, 1}));
}

TEST_F(PointComputationTest, MapPointsNeedBothCoordinatesInsideTheRange) {
    Samples({{{Ca, 1000}, {Na, 2000}}, {{Ca, 0}, {Na, 2000}}, {{Ca, 1e7f}, {Na, 5}}, {{Ca, -3}, {Na, 5}}});
    // Ca and Na serve as the coordinates, so each sample can hold any X and Y the test needs.
    Chemistry().WellKnownCodes.X = Ca;
    Chemistry().WellKnownCodes.Y = Na;
    State().DiagramType = "MAP";
    FillXYData(1);
    const auto& row = graphTables().PlotPoints[1];
    ExpectPoint(row[1], {1000, 2000, 7777, 1, -1}, "inside");
    // The X values 0, 1e7 and -3 each rule out the point, although Y is present in all of them.
    for (std::size_t i = 2; i <= 4; ++i) EXPECT_EQ(row[i].Valid, 0) << i;
}

TEST_F(PointComputationTest, PieAnglesFollowTheValuesAndAnEmptySampleHasNone) {
    Samples({{{Na, 10}, {Cl, 0}, {Ca, -30}, {SO4, 40}}, {{SIO2, 1}}, {{SO4, 100}}});
    State().DiagramType = "PIE";
    State().UnitCode = 1;
    State().GlyphParamCount = 3;
    // The slices are 10, 0 and 30 of a total of 40, which makes 90, 0 and 270 degrees. The angle
    // is kept in DevX and the value in DataX.
    State().GlyphParams = {0, Na, Cl, Ca};
    State().PropParameter = "SO4";
    State().PropEnd = -999;
    State().GlyphSample = 1;
    // Outside a map, Auto looks at selected records only. Record 3 with its SO4 of 100 is merely
    // listed, so the maximum becomes 40.
    Records().RecordTable[1].ListState = list_state::Selected;
    FillXYData(1);
    const auto& row = graphTables().GlyphPoints[1];
    EXPECT_NEAR(row[1].DevX, 90, 1e-4);
    EXPECT_NEAR(row[2].DevX, 0, 1e-4);
    EXPECT_NEAR(row[3].DevX, 270, 1e-4);
    EXPECT_EQ(row[3].DataX, 30) << "absolute value";
    EXPECT_EQ(graphTables().PlotPoints[1][1].PropValue, 40);
    EXPECT_EQ(State().PropEnd, 40) << "Auto from the one selected record";
    State().GlyphSample = 2;
    // Sample 2 holds none of the three parameters, so their total is 0 and the angles 90 and 270
    // left by sample 1 have to be overwritten with 0.
    FillPieXY(1);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(row[i].DevX, 0) << "no slices of the previous sample";
    EXPECT_EQ(graphTables().PlotPoints[1][1].PropValue, 0);
    // On a map every listed record counts.
    State().PropEnd = -999;
    // PropEnd is set back to Auto first, because the earlier run replaced it with 40. In this mode
    // record 3 counts too and raises the maximum to 100.
    State().SymbolMode = 4;
    FillPieXY(1);
    EXPECT_EQ(State().PropEnd, 100);
}

TEST_F(PointComputationTest, RadialAndStiffGlyphsStayInsideTheTableAndFindTheirAutoRange) {
    Samples({{{Na, 5}, {Cl, -6}, {Ca, 2}}});
    State().DiagramType = "STIFF";
    State().GlyphParamCount = 10;
    State().UnitCode = 3;
    for (std::size_t i = 1; i <= 10; ++i) {
        State().GlyphListA[i] = i == 1 ? Na : 9999;  // unknown codes count as missing
        State().GlyphListB[i] = i == 1 ? Cl : Ca;
    }
    State().GlyphSample = 1;
    State().GlyphAxis.End = -999;
    FillXYData(1);
    const auto& row = graphTables().GlyphPoints[1];
    // Ten rows on two sides take entries 1 to 20, cations first and anions from 11, so with the
    // unused element 0 the table needs 21. Heights run down from 10 to 1 on each side.
    ASSERT_GE(row.size(), 21u);
    // Cations are drawn to the left, hence the minus sign; the anion of the same row goes to the
    // right by its absolute value.
    EXPECT_NEAR(row[1].DataX, -Meq(1, Na), 1e-5);
    EXPECT_EQ(row[1].DataY, 10);
    EXPECT_NEAR(row[11].DataX, Meq(1, Cl) < 0 ? -Meq(1, Cl) : Meq(1, Cl), 1e-5);
    EXPECT_EQ(row[2].DataX, 0) << "a missing cation lies on the centre line";
    EXPECT_EQ(row[20].DataY, 1);
    EXPECT_EQ(State().GlyphAxis.End, -999) << "nothing selected: stays Auto";
    // In this mode the listed record is enough to find the maximum. Na 5 mg/l is about 0.217 meq/l
    // and Ca 2 mg/l about 0.100, so End becomes 0.217.
    State().SymbolMode = 6;
    FillStiffXY(1);
    EXPECT_NEAR(State().GlyphAxis.End, std::max(Meq(1, Na), Meq(1, Ca)), 1e-5) << "sign kept: Cl -6 is not the largest";

    State().DiagramType = "RADIAL";
    State().GlyphParamCount = 4;
    State().UnitCode = 1;
    State().GlyphParams = {0, Na, Cl, Ca, SO4};
    State().GlyphAxis.End = -999;
    State().SymbolMode = 0;
    Records().RecordTable[1].ListState = list_state::Selected;
    FillXYData(1);
    // Four spokes lie a quarter turn apart, which gives the second column 1, 0, -1, 0. The first
    // is the absolute value, so Cl -6 becomes 6. The missing SO4 gets 0 and still counts as valid,
    // which keeps the outline closed over all spokes.
    const float expected[][2] = {{5, 1}, {6, 0}, {2, -1}, {0, 0}};
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_NEAR(row[i].DataX, expected[i - 1][0], 1e-4) << i;
        EXPECT_NEAR(row[i].DataY, expected[i - 1][1], 1e-6) << i;
        EXPECT_EQ(row[i].Valid, -1);
    }
}

TEST_F(PointComputationTest, RegistrationPutsTheComputationAndTheFillersIntoTheEngine) {
    DiagramProceduresScope scope;
    RegisterDiagramTypes();
    EXPECT_TRUE(Diagrams().FillXYData);
    EXPECT_TRUE(Diagrams().FillPieXY && Diagrams().FillRadialXY && Diagrams().FillStiffXY);
    // The refresh procedures are looked up by name, so a changed spelling at registration would
    // show here.
    for (const char* name : {"Refresh_Pie", "Refresh_Radial", "Refresh_Stiff"})
        EXPECT_TRUE(Diagrams().Refresh.count(name));
    EXPECT_TRUE(Diagrams().Prepare_Pie && Diagrams().Prepare_Radial && Diagrams().Prepare_Stiff &&
                Diagrams().PlotWaterType);
}

TEST_F(PointComputationTest, AnEmptyListOrAStrangeGraphComputesNothing) {
    // Every point row of graph 1, as entries (x, y, record, valid): all still marked when nothing
    // was computed.
    auto rows = [] {
        const GraphTables& t = graphTables();
        // The values are copied out, so a snapshot stays as it was when the tables change later.
        std::vector<std::vector<std::array<float, 4>>> all;
        for (const auto* row : {&t.PlotPoints[1], &t.TrianglePoints[1], &t.GlyphPoints[1]}) {
            all.emplace_back();
            for (const PlotPoint& p : *row)
                all.back().push_back({p.DataX, p.DataY, static_cast<float>(p.Record), static_cast<float>(p.Valid)});
        }
        return all;
    };
    Samples({});
    // Taken after Samples has marked the tables and before the computation, so any write in
    // between shows as a difference.
    const auto untouched = rows();
    State().DiagramType = "SCATTER";
    FillXYData(1);
    EXPECT_EQ(rows(), untouched) << "an empty list";

    Samples({{{Na, 10}, {Cl, 20}}});
    const auto marked = rows();
    // Samples sized the tables for graph 1, so 0 and 5 are numbers without a graph to compute.
    FillXYData(0);
    FillXYData(5);
    EXPECT_EQ(rows(), marked) << "graphs outside the tables";
    State().DiagramType = "HISTOGRAM";
    FillXYData(1);
    EXPECT_EQ(rows(), marked) << "a type without points of its own";
}

}  // namespace
}  // namespace tembrel
