#include "chemistry/RecordQuantities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ChemistryTestSupport.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"

namespace tembrel {
namespace {

namespace an = testing::analyses;
using testing::Stored;

// The published analyses of ../shared/data/samples, by the analyses template's short names.
struct PublishedFile {
    const char* file;
    std::vector<std::pair<std::string, std::string>> columns;
};
const PublishedFile Files[] = {
    {"data_Yang_et_al_2020.csv",
     {{"pH", "PH"}, {"Ca", "Ca"}, {"Mg", "Mg"}, {"K", "K"}, {"Na", "Na"}, {"Cl", "Cl"}, {"SO4", "SO4"},
      {"HCO3", "HCO3"}, {"Fe", "FE"}, {"F", "F"}, {"NH4", "NH4"}}},
    {"data_Liu_et_al_2021.csv",
     {{"pH", "PH"}, {"Ca", "Ca"}, {"Mg", "Mg"}, {"K", "K"}, {"Na", "Na"}, {"Cl", "Cl"}, {"SO4", "SO4"},
      {"HCO3", "HCO3"}, {"NO3", "NO3"}, {"F", "F"}}},
    {"data_Moreno_Merino_et_al_2021.csv",
     {{"Ca", "Ca"}, {"Mg", "Mg"}, {"Na", "Na"}, {"K", "K"}, {"HCO3", "HCO3"}, {"CO3", "CO3"}, {"Cl", "Cl"},
      {"SO4", "SO4"}}},
};
constexpr int RowsPerFile = 120;

class RecordQuantitiesTest : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(testing::AnalysesTemplate());
        IsotopeSettings& iso = Settings().CurrentIsotopeSettings;
        iso.OAlta = -526.32f, iso.OAltb = -4526, iso.DAlta = -66.7f, iso.DAltb = -4300;
        iso.OTempa = 1.7f, iso.OTempb = 24.5f, iso.DTempa = 0.21f, iso.DTempb = 22;
        for (const PublishedFile& f : Files) {
            const testing::CsvTable table = testing::ReadCsv(testing::SharedData(std::string("samples/") + f.file));
            for (int row = 0; row < RowsPerFile && row < static_cast<int>(table.rows.size()); ++row)
                AddSample(testing::IonsOf(table, row, f.columns));
        }
        // What the files lack: qualified values, a missing calcium, isotopes, temperatures,
        // a density, and an empty record.
        AddSample({{"Ca", {0.5f, 1}}, {"Mg", {12}}, {"HCO3", {200}}, {"Na", {20, 2}}, {"Cl", {15}}, {"PH", {7.1f}}});
        AddSample({{"Mg", {12}}, {"HCO3", {180}}, {"Na", {40}}, {"SO4", {90}}, {"18O", {-9.4f}}, {"2H", {-62}}});
        AddSample({{"Ca", {80}}, {"Mg", {0}}, {"HCO3", {250}}, {"T(WA)", {48.5f}}, {"DENSITY", {1.02f}}, {"SIO2", {30}}});
        AddSample({{"Ca", {80}}, {"Mg", {20}}, {"Na", {5}}, {"K", {5}}, {"Cl", {5}}, {"SO4", {5}}, {"T(WA)", {-3}}});
        AddSample({});
    }
};

float Code(int record, int code) {
    float v = 0;
    Fillvalue(record, code, unit::MgPerL, v);
    return v;
}

// The water type the record-level reading gives: the major ions through Fillvalue in meq/l.
std::string WaterTypeThroughFillvalue(int n) {
    const DatabaseState& db = Database();
    std::vector<std::string> names;
    names.reserve(64);
    std::vector<WaterTypeIon> ions;
    for (int code = db.ParameterGroups[2].First; code <= db.ParameterGroups[3].Last; ++code) {
        float v = 0;
        if (!Fillvalue(n, code, unit::MeqPerL, v)) continue;
        names.push_back(TrimBlanks(db.Parameters[static_cast<std::size_t>(code)].Name));
        ions.push_back({v, code < db.ParameterGroups[3].First, names.back()});
    }
    return EvaluateWaterType(ions);
}

// Each record read once, all quantities from its values, against the water chemistry's record-level
// procedures and Fillvalue, which read every value from the file: the two roads give the same
// numbers, to the bit.
TEST_F(RecordQuantitiesTest, APassOverTheRecordsGivesWhatEachRecordGivesAlone) {
    for (bool approximate : {false, true}) {
        SCOPED_TRACE(approximate ? "qualified values count" : "qualified values are missing");
        Database().UseApproximate = approximate;
        int passed = 0;
        ASSERT_TRUE(ForEachRecordQuantities(1, RecordCount(), [&](int n, const RecordQuantities& q) {
            SCOPED_TRACE(n);
            ++passed;
            EXPECT_EQ(q.Value(calculated::SumCations), Calcsum(n, ion_sum::Cations, unit::MeqPerL));
            EXPECT_EQ(q.Value(calculated::SumAnions), Calcsum(n, ion_sum::Anions, unit::MeqPerL));
            EXPECT_EQ(q.Value(calculated::Molality), Calcsum(n, ion_sum::MajorIons, unit::MmolPerL));
            const std::optional<float> balance = CalcIonBalance(n);
            EXPECT_EQ(q.Value(calculated::ElectroNeutrality),
                      balance ? static_cast<float>(RoundHalfEven(*balance * 100.0) / 100.0) : 0.0f);
            EXPECT_EQ(q.Value(calculated::TDS), CalcTDS(n));
            float sar = 0, esr = 0, mh = 0;
            CalcSAR(n, sar, esr, mh);
            EXPECT_EQ(q.Value(calculated::SAR), sar);
            EXPECT_EQ(q.Value(calculated::ESR), esr);
            EXPECT_EQ(q.Value(calculated::MH), mh);
            EXPECT_EQ(q.WaterType, WaterTypeThroughFillvalue(n));
            EXPECT_EQ(q.WaterType, WaterType(n));
            for (int code = FirstCalculatedCode; code < FirstCalculatedCode + CalculatedCount; ++code)
                EXPECT_EQ(q.Value(code), Code(n, code)) << "code " << code;
            return true;
        }));
        EXPECT_EQ(passed, 3 * RowsPerFile + 5);
    }
}

TEST_F(RecordQuantitiesTest, TheRecordsAddedByHandGiveTheirQuantities) {
    const int first = 3 * RowsPerFile + 1;
    std::vector<RecordQuantities> q;
    ForEachRecordQuantities(first, first + 4, [&](int, const RecordQuantities& r) { return q.push_back(r), true; });
    ASSERT_EQ(q.size(), 5u);
    // "<" 0.5 Ca is missing while qualified values do not count: no hardness.
    EXPECT_EQ(q[0].Value(calculated::HardnessMmol), MissingValue);
    // No calcium at all: hardness missing too; the isotope lines round to whole numbers.
    EXPECT_EQ(q[1].Value(calculated::HardnessMmol), MissingValue);
    EXPECT_EQ(q[1].Value(calculated::AltitudeFrom18O), std::round(-526.32f * -9.4f - 4526));  // 421.4 -> 421
    EXPECT_EQ(q[1].Value(calculated::TemperatureFrom2H), std::round(0.21f * -62 + 22));      // 8.98 -> 9
    EXPECT_EQ(q[1].Value(calculated::EnthalpyLiquid), 0.0f);  // no temperature, no depth
    // Mg 0 counts as 0: the hardness is the calcium's; T(WA) 48.5 gives the enthalpies.
    EXPECT_NEAR(q[2].Value(calculated::HardnessMmol), 80 / 40.078, 1e-5);
    EXPECT_GT(q[2].Value(calculated::EnthalpyLiquid), 0.0f);
    EXPECT_GT(q[2].Value(calculated::EnthalpyVapour), q[2].Value(calculated::EnthalpyLiquid));
    EXPECT_NEAR(q[3].Value(calculated::HardnessMmol), 80 / 40.078 + 20 / 24.305, 1e-5);
    EXPECT_EQ(q[3].Value(calculated::EnthalpyLiquid), 0.0f);  // a temperature below 0 is none
    EXPECT_EQ(q[4].WaterType, "");
    EXPECT_EQ(q[4].Value(calculated::SumCations), 0.0f);
    EXPECT_EQ(q[4].Value(calculated::SAR), MissingValue);
}

}  // namespace
}  // namespace tembrel
