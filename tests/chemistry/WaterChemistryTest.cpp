#include "chemistry/WaterChemistry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ChemistryTestSupport.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WaterType.h"
#include "database/DatabaseState.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

namespace an = testing::analyses;
using testing::Stored;

float Code(int record, int code, int unit = unit::MgPerL) {
    float v = 0;
    Fillvalue(record, code, unit, v);
    return v;
}

// Columns of the published files, by the analyses template's short names.
const std::vector<std::pair<std::string, std::string>> YangColumns = {
    {"pH", "PH"},   {"Ca", "Ca"},     {"Mg", "Mg"}, {"K", "K"}, {"Na", "Na"},  {"Cl", "Cl"},
    {"SO4", "SO4"}, {"HCO3", "HCO3"}, {"Fe", "FE"}, {"F", "F"}, {"NH4", "NH4"}};
const std::vector<std::pair<std::string, std::string>> LiuColumns = {
    {"pH", "PH"}, {"Ca", "Ca"},   {"Mg", "Mg"},     {"K", "K"},     {"Na", "Na"},
    {"Cl", "Cl"}, {"SO4", "SO4"}, {"HCO3", "HCO3"}, {"NO3", "NO3"}, {"F", "F"}};
const std::vector<std::pair<std::string, std::string>> MorenoColumns = {{"Ca", "Ca"}, {"Mg", "Mg"},     {"Na", "Na"},
                                                                        {"K", "K"},   {"HCO3", "HCO3"}, {"CO3", "CO3"},
                                                                        {"Cl", "Cl"}, {"SO4", "SO4"}};

class WaterChemistry : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(testing::AnalysesTemplate());
    }
    int AddPublished(std::string_view file, int row, const std::vector<std::pair<std::string, std::string>>& columns) {
        const testing::CsvTable table = testing::ReadCsv(testing::SharedData("samples/" + std::string(file)));
        EXPECT_LT(row, static_cast<int>(table.rows.size()));
        return AddSample(testing::IonsOf(table, row, columns));
    }
};

// Each published analysis computed by hand with the template's weights (meq/l = mg/l / (FMW /
// charge); Ca 20.039, Mg 12.1525, Na 22.99, K 39.098, Fe 27.9225, Cl 35.453, SO4 48.03, HCO3
// 61.017, NO3 62.004, F 18.998) and the hydrogen ion 10^(3 - pH) meq/l.
struct Published {
    const char* file;
    int row;
    const std::vector<std::pair<std::string, std::string>>* columns;
    float cations, anions, balance;  // meq/l, with H+; per cent to two decimals
    float sar, esr, mh;
    float hardness, alkalinity;  // mmol/l
    float tds, molality;         // mg/l, mol/l
    const char* waterType;
};

const Published Analyses[] = {
    // Yang et al. 2020, well J1, 1992 dry season: pH 6.9, Ca 62.7, Mg 13, K 0.9, Na 14.9, Cl 12.5,
    // SO4 10, HCO3 257.5, Fe 0.05, F 0.16 mg/l, NH4 not detected.
    //   cations 3.12890 + 1.06974 + 0.02302 + 0.64811 + 0.00179 + H+ 0.000126 = 4.87168
    //   anions 0.35258 + 0.20820 + 4.22014 + 0.00842 = 4.78934; balance 0.08234 / 9.66102 = 0.85 %
    //   SAR 0.64811 / sqrt(4.19864 / 2) = 0.44731; ESR 0.64811 / 4.19864 = 0.15436; MH 25.478
    //   hardness 62.7 / 40.078 + 13 / 24.305 = 1.56445 + 0.53487 = 2.09932 mmol/l
    //   TDS 371.71 of ions - 257.5 x (1 - 60.009 / 122.034) = 371.71 - 130.877 = 240.833
    //   type: tenth of 9.66089 is 0.96609: Ca 3.129, Mg 1.070, HCO3 4.220
    {"data_Yang_et_al_2020.csv", 0, &YangColumns, 4.87168f, 4.78934f, 0.85f, 0.44731f, 0.15436f, 25.4782f, 2.09932f,
     4.22014f, 240.833f, 0.00744726f, "Ca-Mg-HCO3"},
    // Liu et al. 2021, W17 in June 2001: pH 8, Ca 63.76, Mg 70, K 20.5, Na 405, Cl 271.32, SO4
    // 588.18, HCO3 460.06, NO3 0.1, F 0.65 mg/l. The authors give hardness 447.5 and alkalinity
    // 377.29 mg/l as CaCO3: 4.4710 mmol/l x 100.09 = 447.5 and 7.53987 meq/l x 50.04 = 377.29.
    //   cations 3.18180 + 5.76013 + 0.52432 + 17.61635 + 0.00001 = 27.08262
    //   anions 7.65295 + 12.24610 + 7.53987 + 0.00161 + 0.03421 = 27.47474; balance -0.72 %
    //   SAR 17.61635 / sqrt(8.94193 / 2) = 8.33135; ESR 1.97008; MH 5.76013 / 8.94193 = 64.417
    //   TDS 1879.57 - 460.06 x 0.508273 = 1645.740
    //   type: tenth 5.45573: Na 17.6, Mg 5.76; SO4 12.2, Cl 7.65, HCO3 7.54
    {"data_Liu_et_al_2021.csv", 0, &LiuColumns, 27.08262f, 27.47474f, -0.72f, 8.33135f, 1.97008f, 64.4171f, 4.47096f,
     7.53987f, 1645.740f, 0.0439275f, "Na-Mg-SO4-Cl-HCO3"},
    // Liu et al. 2021, W10 in June 2016, an acid water of pH 5.5 (H+ 10^-2.5 = 0.00316 meq/l): Ca
    // 182.77, Mg 63.64, K 2.65, Na 70.25, Cl 205.02, SO4 315.96, HCO3 62.3, NO3 518.57, F 0.02.
    //   cations 9.12071 + 5.23678 + 0.06778 + 3.05568 + 0.00316 = 17.48411; anions 21.74683
    //   balance -4.26272 / 39.23094 = -10.87 %
    //   TDS 1421.18 - 62.3 x 0.508273 = 1389.515; type: Ca 9.12, Mg 5.24; NO3 8.36, SO4 6.58, Cl 5.78
    {"data_Liu_et_al_2021.csv", 176, &LiuColumns, 17.48411f, 21.74683f, -10.87f, 1.14047f, 0.21283f, 36.4742f, 7.17875f,
     1.02103f, 1389.515f, 0.0203953f, "Ca-Mg-NO3-SO4-Cl"},
    // Moreno Merino et al. 2021, sample 57: Ca 50, Mg 26, Na 12, K 3, HCO3 230, CO3 0, Cl 22, SO4 20.
    //   cations 2.49513 + 2.13948 + 0.52197 + 0.07673 = 5.23331; anions 3.76944 + 0.62054 + 0.41641
    //   = 4.80639; balance 0.42692 / 10.0397 = 4.25 %; TDS 363 - 230 x 0.508273 = 246.100
    {"data_Moreno_Merino_et_al_2021.csv", 0, &MorenoColumns, 5.23331f, 4.80639f, 4.25f, 0.34289f, 0.112624f, 46.163f,
     2.31731f, 3.76944f, 246.100f, 0.00751419f, "Ca-Mg-HCO3"},
    // Moreno Merino et al. 2021, sample 61, a sodium bicarbonate water: Ca 21, Mg 2, Na 113, K 2,
    // HCO3 244, CO3 0, Cl 64, SO4 21. Its bicarbonate exceeds Ca + Mg - SO4 (3.999 against 0.775
    // meq/l) and still leaves its carbonate (as Na2CO3) in the residue:
    //   TDS 467 - 244 x 0.508273 = 342.985; type: Na 4.915; HCO3 3.999, Cl 1.805
    {"data_Moreno_Merino_et_al_2021.csv", 4, &MorenoColumns, 6.17887f, 6.24132f, -0.50f, 6.31259f, 4.05365f, 13.5729f,
     0.60627f, 3.99889f, 342.985f, 0.0115953f, "Na-HCO3-Cl"},
};

TEST_F(WaterChemistry, PublishedAnalysesAgreeWithTheHandComputation) {
    for (const Published& p : Analyses) {
        SCOPED_TRACE(std::string(p.file) + " row " + std::to_string(p.row));
        int n = AddPublished(p.file, p.row, *p.columns);
        auto near = [](float value, float expected) { EXPECT_NEAR(value, expected, std::abs(expected) * 2e-5 + 1e-6); };
        near(Calcsum(n, ion_sum::Cations, unit::MeqPerL), p.cations);
        near(Calcsum(n, ion_sum::Anions, unit::MeqPerL), p.anions);
        near(Code(n, calculated::SumCations), p.cations);
        near(Code(n, calculated::SumAnions), p.anions);
        EXPECT_FLOAT_EQ(Code(n, calculated::ElectroNeutrality), p.balance);
        near(Code(n, calculated::SAR), p.sar);
        near(Code(n, calculated::ESR), p.esr);
        near(Code(n, calculated::MH), p.mh);
        near(Code(n, calculated::HardnessMmol), p.hardness);
        near(Code(n, calculated::HardnessFrench), p.hardness * 10);    // 10 mg/l CaCO3 a degree
        near(Code(n, calculated::HardnessGerman), p.hardness * 5.6f);  // 10 mg/l CaO a degree
        near(Code(n, calculated::AlkalinityMmol), p.alkalinity);
        near(Code(n, calculated::AlkalinityFrench), p.alkalinity * 5);  // half a mmol CaCO3 per meq
        near(Code(n, calculated::AlkalinityGerman), p.alkalinity * 2.8f);
        near(Code(n, calculated::TDS), p.tds);
        near(CalcSumMolality(n), p.molality);
        EXPECT_EQ(WaterType(n), p.waterType);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// The authors of the Liu et al. analyses give hardness and alkalinity as mg/l CaCO3 beside the
// ions. One French degree is 10 mg/l CaCO3, whether of hardness or of alkalinity, taken as 0.1
// mmol/l of hardness (0.2 meq/l of alkalinity); the authors weigh CaCO3 with 100.09 g/mol, 0.09 %
// more.
TEST_F(WaterChemistry, FrenchDegreesAgreeWithThePublishedHardnessAndAlkalinityAsCalciumCarbonate) {
    int n = AddPublished("data_Liu_et_al_2021.csv", 0, LiuColumns);
    EXPECT_NEAR(Code(n, calculated::HardnessFrench) * 10 * 1.0009f, 447.5f, 0.05f);
    EXPECT_NEAR(Code(n, calculated::AlkalinityFrench) * 10 * 1.0009f, 377.29f, 0.05f);
}

// HCO3 122.0 mg/l is about 2.0 meq/l: 10 French degrees (10 mg/l CaCO3, 0.2 meq/l each) and 5.6 German
// degrees (10 mg/l CaO, 0.357 meq/l each). Total alkalinity adds carbonate (HCO3 + CO3 in meq/l);
// total hardness is Ca + Mg in mmol/l, a stored 0 counting as 0, missing only without Ca or Mg.
TEST_F(WaterChemistry, DegreesOfAlkalinityAndHardness) {
    struct Case {
        const char* what;
        std::map<std::string, Stored> values;
        float alkalinity, hardness;  // meq/l, mmol/l; -999 for none
    } cases[] = {
        {"bicarbonate alone", {{"HCO3", {122.0f}}}, 1.99944f, -999},  // 122.0 / 61.017
        // 100 / 61.017 + 2 x 30 / 60.009 = 1.63889 + 0.99985 meq/l.
        {"bicarbonate and carbonate", {{"HCO3", {100}}, {"CO3", {30}}}, 2.63874f, -999},
        {"carbonate without bicarbonate", {{"CO3", {30}}}, -999, -999},
        {"no magnesium", {{"Ca", {40.078f}}, {"Mg", {0}}}, -999, 1},
        {"no calcium, as a brine can be", {{"Ca", {0}}, {"Mg", {24.305f}}}, -999, 1},
        {"calcium and magnesium", {{"Ca", {40.078f}}, {"Mg", {12.1525f}}}, -999, 1.5f},
        {"magnesium missing", {{"Ca", {40.078f}}}, -999, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int n = AddSample(c.values);
        auto expect = [&](int code, float expected, float perUnit) {
            if (expected == -999) EXPECT_EQ(Code(n, code), -999.0f) << code;
            else EXPECT_NEAR(Code(n, code), expected * perUnit, 1e-4f * perUnit) << code;
        };
        expect(calculated::AlkalinityMmol, c.alkalinity, 1);
        expect(calculated::AlkalinityFrench, c.alkalinity, 5);
        expect(calculated::AlkalinityGerman, c.alkalinity, 2.8f);
        expect(calculated::HardnessMmol, c.hardness, 1);
        expect(calculated::HardnessFrench, c.hardness, 10);
        expect(calculated::HardnessGerman, c.hardness, 5.6f);
    }
}

// Every analysis of the published sets with both Ca and Mg stored has a hardness, those without
// magnesium too.
TEST_F(WaterChemistry, EveryPublishedAnalysisWithCalciumAndMagnesiumHasAHardness) {
    int analyses = 0, withoutMagnesium = 0;
    for (const char* file :
         {"data_Yang_et_al_2020.csv", "data_Liu_et_al_2021.csv", "data_Moreno_Merino_et_al_2021.csv"}) {
        const testing::CsvTable table = testing::ReadCsv(testing::SharedData("samples/" + std::string(file)));
        for (int row = 0; row < static_cast<int>(table.rows.size()); ++row) {
            const std::map<std::string, Stored> ions = testing::IonsOf(table, row, {{"Ca", "Ca"}, {"Mg", "Mg"}});
            if (ions.size() < 2) continue;
            ++analyses;
            withoutMagnesium += ions.at("Mg").value == 0;
            const int n = AddSample(ions);
            const float expected = ions.at("Ca").value / 40.078f + ions.at("Mg").value / 24.305f;
            EXPECT_NEAR(Code(n, calculated::HardnessMmol), expected, expected * 1e-5f) << file << " row " << row;
        }
    }
    EXPECT_EQ(analyses, 1184 + 377 + 2124);
    EXPECT_EQ(withoutMagnesium, 2);
}

// The hydrogen ion enters the cation sum in the unit asked for: pH 3 is 1 mmol/l of H+.
TEST(IonValues, TheHydrogenIonOfAnAcidWaterIsCountedInTheRequestedUnit) {
    struct Case {
        int unit;
        double hydrogen;
    } cases[] = {
        {unit::MeqPerL, 1},
        {unit::MmolPerL, 1},
        {unit::MgPerL, 1.008},
        {unit::MolPerL, 0.001},
        {unit::Ppm, 1.008 / 1.008},  // mg/kg at a density of 1.008
        {6, 0},                      // micrograms per litre: only an import's source unit
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(HydrogenIon(3, c.unit, 1.008), c.hydrogen) << c.unit;
    EXPECT_EQ(HydrogenIon(0, unit::MeqPerL, 1), 0.0);
    EXPECT_EQ(HydrogenIon(-999, unit::MeqPerL, 1), 0.0);

    // Acid mine water: Ca 2, Na 1, Cl 2, SO4 2 meq/l and pH 3.
    const IonValues meq{{2, 1}, {2, 2}, {}, HydrogenIon(3, unit::MeqPerL, 1)};
    EXPECT_FLOAT_EQ(EvaluateIonSum(meq, ion_sum::Cations), 4);    // Ca 2 + Na 1 + H 1
    EXPECT_FLOAT_EQ(EvaluateIonSum(meq, ion_sum::MajorIons), 7);  // no hydrogen among the major ions
    // Balance (4 - 4) / 8: the acid itself balances the sulphate.
    EXPECT_EQ(EvaluateIonBalance(meq), 0.0f);
}

// Read from a record, the ions and the hydrogen ion come in the unit asked for, ppm with the
// sample's own density.
TEST_F(WaterChemistry, TheSumsOfARecordAreInTheRequestedUnit) {
    int n = AddSample({{"PH", {3}},
                       {"Ca", {40.078f}},
                       {"Na", {22.99f}},
                       {"Cl", {70.906f}},
                       {"SO4", {96.06f}},
                       {"DENSITY", {1.008f}}});
    struct Case {
        int unit;
        float cations;
    } cases[] = {
        {unit::MeqPerL, 3 + 1},       // Ca 2 + Na 1 + H 1
        {unit::MmolPerL, 1 + 1 + 1},  // Ca 1 + Na 1 + H 1
        {unit::MgPerL, 40.078f + 22.99f + 1.008f},
        {unit::MolPerL, 0.001f + 0.001f + 0.001f},
        {unit::Ppm, (40.078f + 22.99f + 1.008f) / 1.008f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Calcsum(n, ion_sum::Cations, c.unit), c.cations) << c.unit;
}

// Bicarbonate is counted as the carbonate it leaves on evaporation (30 mg per meq of alkalinity),
// whatever the calcium and magnesium beside it: the result has no step where Ca + Mg - SO4 passes
// the alkalinity.
TEST(IonValues, CalculatedDissolvedSolidsHaveNoStepAtTheCarbonateBalance) {
    // HCO3 3 meq/l (183.051 mg/l), SO4 1 meq/l; Ca around 4 meq/l, so Ca - SO4 passes 3 meq/l.
    float lastCa = 0, lastTds = 0;
    for (float ca : {79.0f, 80.0f, 80.1f, 80.2f, 81.0f}) {
        float tds = EvaluateTDS({{ca}, {48.03f, 183.051f}, {}, 0}, 183.051f);
        EXPECT_NEAR(tds, ca + 48.03f + 183.051f * 60.009f / 122.034f, 1e-3f) << ca;
        if (lastCa > 0) {
            EXPECT_NEAR(tds - lastTds, ca - lastCa, 1e-3f) << "from Ca " << lastCa << " to " << ca;
        }
        lastCa = ca;
        lastTds = tds;
    }
    // Carbonate counts with its own mass (30.0045 mg per meq, as the bicarbonate's carbonate);
    // the uncharged substances count whole, missing values not at all.
    EXPECT_NEAR(EvaluateTDS({{45.98f, -999}, {30.0045f, 61.017f}, {12.5f, -999}, 0}, 61.017f),
                45.98f + 30.0045f + 30.0045f + 12.5f, 1e-3f);
}

// Free carbon dioxide is a dissolved gas: among the uncharged parameters it stays out of the
// dissolved solids, while silica counts.
TEST_F(WaterChemistry, FreeCarbonDioxideIsNoDissolvedSolid) {
    std::vector<MaskParameter> t = testing::AnalysesTemplate();
    t.push_back(testing::Param(group::Uncharged, "CO2", 44.009f));
    OpenTemplate(t);
    int n = AddSample({{"Na", {22.99f}}, {"Cl", {35.453f}}, {"SIO2", {20}}, {"CO2", {50}}});
    EXPECT_NEAR(CalcTDS(n), 22.99f + 35.453f + 20, 1e-3f);
    EXPECT_NEAR(Code(n, calculated::TDS), 22.99f + 35.453f + 20, 1e-3f);
}

// The irrigation ratios from meq/l: SAR Na / sqrt((Ca + Mg) / 2), ESR Na / (Ca + Mg), MH
// Mg / (Ca + Mg) x 100.
TEST(IonValues, SodiumRatiosOfAnAnalysis) {
    struct Case {
        const char* what;
        float na, ca, mg;
        SodiumRatios expected;
    } cases[] = {
        // Yang et al. 2020, well J1 (the published analyses below): 0.64811 / sqrt(4.19864 / 2).
        {"published", 0.64811f, 3.12890f, 1.06974f, {0.44731f, 0.15436f, 25.4782f}},
        {"no sodium", 0, 2, 2, {0, 0, 50}},
        // As 142 analyses of Liu et al. 2021: Ca and Mg without Na. The magnesium hazard needs no Na.
        {"Na missing", -999, 2, 2, {-999, -999, 50}},
        {"Mg missing", 1, 2, -999, {-999, -999, -999}},
        {"Ca missing", 1, -999, 2, {-999, -999, -999}},
        {"no calcium or magnesium", 1, 0, 0, {-999, -999, -999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SodiumRatios r = EvaluateSodiumRatios(c.na, c.ca, c.mg);
        EXPECT_NEAR(r.SAR, c.expected.SAR, 2e-5f * std::abs(c.expected.SAR));
        EXPECT_NEAR(r.ESR, c.expected.ESR, 2e-5f * std::abs(c.expected.ESR));
        EXPECT_NEAR(r.MH, c.expected.MH, 2e-5f * std::abs(c.expected.MH));
    }
}

TEST(IonValues, AnAnalysisWithoutIonsHasNoBalanceAndSumsOfZero) {
    const IonValues none{{-999, -999}, {-999}, {-999}, 0};
    for (int kind : {ion_sum::Cations, ion_sum::Anions, ion_sum::MajorIons, ion_sum::Uncharged, 5})
        EXPECT_EQ(EvaluateIonSum(none, kind), 0.0f) << kind;
    EXPECT_FALSE(EvaluateIonBalance(none));
    EXPECT_EQ(EvaluateTDS(none, -999), 0.0f);
    // The pH alone makes a cation sum but no balance.
    const IonValues onlyPh{{}, {}, {}, 1e-4};
    EXPECT_FLOAT_EQ(EvaluateIonSum(onlyPh, ion_sum::Cations), 1e-4f);
    EXPECT_FALSE(EvaluateIonBalance(onlyPh));
    // Zero and negative values add nothing; anions alone balance at -100 %.
    EXPECT_EQ(EvaluateIonBalance({{0, -3}, {1}, {}, 0}), -100.0f);
}

TEST_F(WaterChemistry, DegenerateSamplesGiveMissingResultsWithoutMessages) {
    int empty = AddSample({});
    int onlyPh = AddSample({{"PH", {7}}});
    int noDivalent = AddSample({{"Na", {45.98f}}, {"Ca", {0}}, {"Mg", {0}}, {"Cl", {70.906f}}});
    int qualified = AddSample({{"Ca", {40.078f, 1}}, {"Mg", {12.1525f}}, {"Na", {22.99f}}, {"HCO3", {61.017f, 2}}});
    int anionsOnly = AddSample({{"Cl", {35.453f}}});

    EXPECT_EQ(Calcsum(empty, ion_sum::Cations, unit::MeqPerL), 0.0f);
    EXPECT_FLOAT_EQ(Calcsum(onlyPh, ion_sum::Cations, unit::MeqPerL), 1e-4f);
    for (int n : {empty, onlyPh}) {
        EXPECT_FALSE(CalcIonBalance(n));
        EXPECT_EQ(WaterType(n), "");
        float sar = 5, esr = 5, mh = 5;
        CalcSAR(n, sar, esr, mh);
        EXPECT_EQ(sar, -999.0f);
        EXPECT_EQ(esr, -999.0f);
        EXPECT_EQ(mh, -999.0f);
        EXPECT_EQ(Code(n, calculated::ElectroNeutrality), 0.0f);  // an empty balance reads as 0
        EXPECT_EQ(Code(n, calculated::HardnessMmol), -999.0f);
        EXPECT_EQ(Code(n, calculated::AlkalinityFrench), -999.0f);
        EXPECT_EQ(CalcTDS(n), 0.0f);
    }

    // Ca = Mg = 0, both present: no ratio to them exists.
    float sar = 5, esr = 5, mh = 5;
    CalcSAR(noDivalent, sar, esr, mh);
    EXPECT_EQ(sar, -999.0f);
    EXPECT_EQ(esr, -999.0f);
    EXPECT_EQ(mh, -999.0f);
    float value = 0;
    EXPECT_FALSE(Fillvalue(noDivalent, calculated::SAR, unit::MgPerL, value));
    EXPECT_EQ(WaterType(noDivalent), "Na-Cl");

    // "<" and ">" values are missing while the approximate-values switch is off ...
    EXPECT_EQ(Code(qualified, calculated::HardnessMmol), -999.0f);
    EXPECT_EQ(Code(qualified, calculated::AlkalinityMmol), -999.0f);
    CalcSAR(qualified, sar, esr, mh);
    EXPECT_EQ(sar, -999.0f);
    EXPECT_FLOAT_EQ(Calcsum(qualified, ion_sum::Cations, unit::MeqPerL), 2);  // Mg 1 + Na 1
    // ... and count as their number when it is on.
    Database().UseApproximate = true;
    EXPECT_FLOAT_EQ(Code(qualified, calculated::HardnessMmol), 1.5f);
    EXPECT_FLOAT_EQ(Code(qualified, calculated::AlkalinityMmol), 1);
    EXPECT_FLOAT_EQ(Calcsum(qualified, ion_sum::Cations, unit::MeqPerL), 4);
    CalcSAR(qualified, sar, esr, mh);
    EXPECT_FLOAT_EQ(sar, 1 / std::sqrt(1.5f));

    // Every code of every record, and records that do not exist: no message at all.
    for (int n : {empty, onlyPh, noDivalent, qualified, anionsOnly, 99})
        for (int code = FirstCalculatedCode; code < FirstCalculatedCode + CalculatedCount; ++code) Code(n, code);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(WaterChemistry, ATemplateWithoutTheMajorIonsHasNoneOfTheirQuantities) {
    OpenTemplate({testing::Param(group::Header, "SITE"), testing::Param(group::General, "PH"),
                  testing::Param(group::Varia, "B", 10.81f)});
    int n = AddSample({{"PH", {7}}, {"B", {1}}});
    for (int code = FirstCalculatedCode; code < FirstCalculatedCode + CalculatedCount; ++code) {
        float v = Code(n, code);
        bool zeroByDefinition = code == calculated::SumCations || code == calculated::SumAnions ||
                                code == calculated::Molality || code == calculated::ElectroNeutrality ||
                                code == calculated::TDS || code >= calculated::EnthalpyLiquid;
        if (code == calculated::SumCations) EXPECT_FLOAT_EQ(v, 1e-4f);  // the hydrogen ion of pH 7
        else EXPECT_EQ(v, zeroByDefinition ? 0.0f : -999.0f) << code;
    }
    EXPECT_EQ(WaterType(n), "");
    float value = 3;
    FillMissing(Parindex(std::string_view("B")), n, unit::MgPerL, value);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(ui->messages.empty());
}

// Missing ion from the charge balance: A = Cl + HCO3 + SO4, C = Na + Mg + Ca in meq/l.
TEST_F(WaterChemistry, FillMissingBalancesTheOtherFiveMajorIons) {
    // Na 2, Mg 1, Ca 2 meq/l (C = 5); Cl 1, SO4 1.5, HCO3 1.5 meq/l (A = 4); density 1.25.
    std::map<std::string, Stored> all = {{"Na", {45.98f}},    {"Mg", {12.1525f}}, {"Ca", {40.078f}},
                                         {"Cl", {35.453f}},   {"SO4", {72.045f}}, {"HCO3", {91.5255f}},
                                         {"DENSITY", {1.25f}}};
    int n = AddSample(all);
    struct Case {
        int ion, unit;
        float value;
    } cases[] = {
        // The ion asked for counts 0: for Cl, A = 1.5 + 1.5 = 3 and C - A = 2 meq/l.
        {an::Cl, unit::MmolPerL, 2},         {an::Cl, unit::Ppm, 2 * 35.453f / 1.25f},  // 2 mmol/l as mg/kg
        {an::SO4, unit::MeqPerL, 2.5f},                                                 // C - (Cl 1 + HCO3 1.5)
        {an::SO4, unit::MmolPerL, 1.25f},                                               // (C - A) / 2
        {an::HCO3, unit::MolPerL, 0.0025f},   // C - (Cl 1 + SO4 1.5) = 2.5 mmol/l
        {an::Na, unit::MgPerL, 22.99f},       // (A - (Mg 1 + Ca 2)) x FMW
        {an::Ca, unit::MgPerL, 40.078f / 2},  // (A - (Na 2 + Mg 1)) x FMW / 2
    };
    for (const Case& c : cases) {
        float value = 77;
        FillMissing(c.ion, n, c.unit, value);
        EXPECT_FLOAT_EQ(value, c.value) << c.ion << " in " << UnitNames[c.unit];
    }
    float value = 77;
    FillMissing(an::K, n, unit::MgPerL, value);  // not one of the six
    EXPECT_EQ(value, 77.0f);
    EXPECT_TRUE(ui->messages.empty());

    all.erase("Cl");
    all.erase("SO4");
    int twoMissing = AddSample(all);
    FillMissing(an::Cl, twoMissing, unit::MmolPerL, value);
    EXPECT_EQ(value, 77.0f);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "only one missing major ion allowed");
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
}

TEST_F(WaterChemistry, CheckIfAcceptedTestsTheStoredValueAgainstEveryLimitThatIsSet) {
    std::vector<MaskParameter> t = testing::AnalysesTemplate();
    MaskParameter& na = t[an::Na - 1];
    na.RecommendedUpper = 50;  // lower limit exactly -999: not set
    MaskParameter& ph = t[an::PH - 1];
    ph.RecommendedLower = 6.5f;
    ph.RecommendedUpper = 9.5f;
    ph.ToleratedLower = 5.5f;
    ph.ToleratedUpper = 10;
    OpenTemplate(t);
    int n = AddSample({{"Na", {50}}, {"PH", {7.2f}}});
    int other = AddSample({{"Na", {49.9f}}, {"PH", {6.5f}}});
    float value = 0;
    std::string recommended = "old", tolerated = "old";
    EXPECT_FALSE(CheckIfAccepted(n, an::Na, value, recommended, tolerated));  // 50 is not below 50
    EXPECT_EQ(value, 50.0f);
    EXPECT_EQ(recommended, "< 50");
    EXPECT_EQ(tolerated, "");
    EXPECT_TRUE(CheckIfAccepted(other, an::Na, value, recommended, tolerated));
    EXPECT_TRUE(CheckIfAccepted(n, an::PH, value, recommended, tolerated));
    EXPECT_EQ(recommended, " 6.5- 9.5");
    EXPECT_EQ(tolerated, " 5.5- 10");
    EXPECT_FALSE(CheckIfAccepted(other, an::PH, value, recommended, tolerated));  // 6.5 is not above 6.5
    recommended = tolerated = "kept";
    EXPECT_TRUE(CheckIfAccepted(n, an::Cl, value, recommended, tolerated));  // missing
    EXPECT_EQ(value, -999.0f);
    EXPECT_EQ(recommended, "kept");
}

}  // namespace
}  // namespace tembrel
