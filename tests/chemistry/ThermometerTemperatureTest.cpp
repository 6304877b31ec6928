#include "chemistry/ThermometerTemperature.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GeothermalDatabase.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

// One analysis in mg/l: Na 1000, K 100, Ca 20, Mg 2, Li 5, SiO2 250; d18O of the water -6 and
// of the sulphate +8 per mil.
ThermometerInputs Analysis() {
    ThermometerInputs in;
    in.Na = 1000;
    in.K = 100;
    in.Ca = 20;
    in.Mg = 2;
    in.Silica = 250;
    in.O18Water = -6;
    in.O18Sulphate = 8;
    return in;
}

// The stored values of a definition's two parameters, as the database would give them.
ThermometerInputs WithParameters(ThermometerInputs in, const cThermometer& t) {
    const std::map<std::string, float> stored{{"NA", in.Na}, {"K", in.K}, {"CA", in.Ca}, {"MG", in.Mg}, {"LI", 5}};
    auto value = [&](const std::string& name) { return stored.contains(name) ? stored.at(name) : -999.0f; };
    in.Par1 = value(t.mPar1);
    in.Par2 = value(t.mPar2);
    return in;
}

struct Expected {
    const char* shortName;
    float temperature;
    const char* remark;
};

// The temperature of each default for the analysis, worked from the published equation
// (T in degrees C, log base 10; the whole degrees rounded, halves to even, those of the
// sulphate-water equations rounded down).
const Expected Published[] = {
    {"SiO2 Am", 71, ""},        // Fournier 1977: 731 / (4.52 - log 250) - 273.15 = 71.33
    {"SiO2 CriA", 147, ""},     // Fournier 1977: 1000 / (4.78 - log 250) - 273.15 = 146.66
    {"SiO2 CriB", 97, ""},      // Fournier 1977: 781 / (4.51 - log 250) - 273.15 = 96.63
    {"SiO2 Chalc", 177, ""},    // Fournier 1977: 1032 / (4.69 - log 250) - 273.15 = 177.10
    {"SiO2 Qz", 196, ""},       // Fournier 1977: 1309 / (5.19 - log 250) - 273.15 = 195.68
    {"SiO2 Qz SL", 181, ""},    // Fournier 1977: 1522 / (5.75 - log 250) - 273.15 = 180.90
    {"K/Mg GIG83", 155, ""},    // Giggenbach 1988: 4410 / (14.0 - log(100^2 / 2)) - 273.15 = 154.96
    {"Mg/Li KA89", 174, ""},    // Kharaka and Mariner 1989: 2200 / (log(sqrt 2 / 5) + 5.47) - 273.15 = 173.86
    {"Na/Li KA89", 243, ""},    // Kharaka et al. 1982: 1590 / (0.779 + log 200) - 273.15 = 243.08
    {"Na/Li Cl<10g", 190, ""},  // Fouillac and Michard 1981: 1000 / (log 200 - 0.14) - 273.15 = 189.59
    {"Na/Li Cl>10g", 451, ""},  // Fouillac and Michard 1981: 1195 / (log 200 - 0.65) - 273.15 = 450.64
    {"Na/K FOUR73", 184, ""},   // Fournier and Truesdell 1973: 777 / (0.70 + log 10) - 273.15 = 183.91
    {"Na/K TR76", 188, ""},     // Truesdell 1976: 856 / (0.857 + log 10) - 273.15 = 187.81
    {"Na/K F,P79", 238, ""},    // 1180 / (1.31 + log 10) - 273.15 = 237.67 (as shipped)
    {"Na/K FOUR79", 217, ""},   // Fournier 1979: 1217 / (1.483 + log 10) - 273.15 = 216.98
    // Fournier and Truesdell 1973: log(sqrt 20 / 1000) + 2.06 = -0.289 is negative, so beta
    // = 1/3: 1647 / (1 + (-0.289) / 3 + 2.47) - 273.15 = 215.07.
    {"Na-K-Ca", 215, "Beta = 1/3"},
    // Fournier and Potter 1979: R = 100 (2/12.16) / (2/12.16 + 20/20.04 + 100/39) = 4.41; with
    // r = log R, Tk = 215.07 + 273.15: -1.03 + 59.971 r + 145.05 r^2 - 36711 r^2 / Tk
    // - 1.67e7 r / Tk^2 = 21.49, so 215.07 - 21.49 = 193.58.
    {"Na-K-Ca-Mg", 194, "R = 4.4"},
    // 1000 ln(1008 / 994) = 13.986.
    {"SO4-H2O LD68", 199,
     "alpha = 1.0141"},  // Lloyd 1968 (as shipped): sqrt(3.88e6 / (13.986 + 3.4)) - 273.15 = 199.25
    {"SO4-H2O KUS7", 102, "alpha = 1.0141"},  // Kusakabe and Robinson: sqrt(3.01e6 / (13.986 + 7.3)) - 273.15 = 102.89
    {"SO4-H2O MI69", 125,
     "alpha = 1.0141"},  // Mizutani and Rafter 1969: sqrt(2.88e6 / (13.986 + 4.1)) - 273.15 = 125.90
};

using testing::GeothermalDatabase;
namespace geo = testing::geo;

class ThermometersOfADatabase : public GeothermalDatabase {
protected:
    // The analysis above as a record of the open database.
    int AddAnalysis() {
        return AddSample({{geo::Na, 1000},
                          {geo::K, 100},
                          {geo::Ca, 20},
                          {geo::Mg, 2},
                          {geo::Li, 5},
                          {geo::SIO2, 250},
                          {geo::O18, -6},
                          {geo::O18SO4, 8}});
    }
};

TEST_F(ThermometersOfADatabase, EveryDefaultGivesItsPublishedTemperature) {
    const int record = AddAnalysis();
    ASSERT_EQ(Chemistry().Thermometers.Count(), static_cast<int>(std::size(Published)));
    int position = 0;
    for (const Expected& row : Published) {
        ASSERT_EQ(Chemistry().Thermometers.Item(++position)->mShortName, row.shortName);
        float temperature = 0;
        std::string remark = "as passed";
        CalcTemperatures(record, row.shortName, temperature, remark);
        EXPECT_EQ(temperature, row.temperature) << row.shortName;
        EXPECT_EQ(remark, row.remark) << row.shortName;
        // The same value through its parameter code.
        float value = 0;
        EXPECT_TRUE(Fillvalue(record, 300 + position, 1, value)) << row.shortName;
        EXPECT_EQ(value, row.temperature) << row.shortName;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ThermometersOfADatabase, ParameterNamesResolveToTheTemplatesCodes) {
    const cThermometer& kmg = *Chemistry().Thermometers.Item("K/Mg GIG83");
    EXPECT_EQ(kmg.mPar1Ind, geo::K);
    EXPECT_EQ(kmg.mPar2Ind, geo::Mg);
    // A name the template lacks has code 0, and such a ratio gives nothing.
    Chemistry().Thermometers.Add(true, 1, "B/Li", "B/Li", "", "", 1000, 1, 1, "b", "li", 1, 1, "B/Li");
    const int record = AddAnalysis();
    EXPECT_EQ(Chemistry().Thermometers.Item("B/Li")->mPar1Ind, 0);
    float temperature = 0;
    std::string remark = "as passed";
    CalcTemperatures(record, "b/li", temperature, remark);
    EXPECT_EQ(temperature, NoTemperature);
    EXPECT_EQ(remark, "as passed");
    EXPECT_TRUE(ui->messages.empty());
    // Labels and names of the codes come from the list.
    std::string label;
    EXPECT_TRUE(GetElLabel(305, label));
    EXPECT_EQ(label, "SiO2 Qz");
    EXPECT_EQ(Parindex(std::string_view(" so4-h2o mi69 ")), 320);
}

TEST_F(ThermometersOfADatabase, QualifiedValuesCountOnlyWithTheApproximateSwitch) {
    const int record = AddAnalysis();
    ValueSlot below{1, 1000};  // Na "<1000"
    ASSERT_TRUE(SaveElement(record, geo::Na, 1, below));
    float temperature = 0;
    std::string remark;
    CalcTemperatures(record, "Na/K FOUR79", temperature, remark);
    EXPECT_EQ(temperature, NoTemperature);
    Database().UseApproximate = true;
    CalcTemperatures(record, "Na/K FOUR79", temperature, remark);
    EXPECT_EQ(temperature, 217);
}

// The settings file keeps "SO4-H2O KUS75" as its first 12 characters; the whole name, in any
// case and with blanks around it, still finds it, as it finds its parameter code.
TEST_F(ThermometersOfADatabase, ANameLongerThanTheStoredShortNameFindsTheCutOne) {
    const int record = AddAnalysis();
    for (const char* name : {"SO4-H2O KUS75", " so4-h2o kus75 ", "SO4-H2O KUS7"}) {
        float temperature = 0;
        std::string remark;
        CalcTemperatures(record, name, temperature, remark);
        EXPECT_EQ(temperature, 102) << name;
        EXPECT_EQ(Parindex(std::string_view(name)), 319) << name;
        EXPECT_EQ(ThermometerIndex(name), 19) << name;
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ThermometersOfADatabase, AnUnknownShortNameIsReported) {
    const int record = AddAnalysis();
    float temperature = 0;
    std::string remark = "as passed";
    CalcTemperatures(record, "Quartz", temperature, remark);
    EXPECT_EQ(temperature, NoTemperature);
    EXPECT_EQ(remark, "as passed");
    EXPECT_EQ(ui->texts(),
              std::vector<std::string>{"Error in sub CalcTemperatures: there is no geothermometer \"Quartz\""});
    // A code beyond the list has no value.
    float value = 0;
    EXPECT_FALSE(Fillvalue(record, 321, 1, value));
}

ThermometerResult Evaluate(std::string_view shortName, const ThermometerInputs& in) {
    cThermometers list;
    list.Init();
    const cThermometer& t = *list.Item(shortName);
    return EvaluateThermometer(t, WithParameters(in, t), list);
}

TEST(ThermometerTemperature, NaKCaTakesBetaFourThirdsUpTo100Degrees) {
    // Fournier and Truesdell 1973, Na 100, K 10, Ca 40, Mg 10: log(sqrt 40 / 100) + 2.06 = 0.861
    // is positive and beta = 4/3 gives 1647 / (1 + 4/3 0.861 + 2.47) - 273.15 = 83.49, not above
    // 100, so it stands (beta = 1/3 would give 165). Fournier and Potter 1979: R = 26.7 lies in
    // 5 .. 50, and 10.66 - 4.7415 R + 325.87 r^2 - 1.032e5 r^2 / Tk - 1.968e7 r^2 / Tk^2
    // + 1.605e7 r^3 / Tk^2 = 9.90 with Tk = 83.49 + 273.15, so 83.49 - 9.90 = 73.60.
    ThermometerInputs in;
    in.Na = 100;
    in.K = 10;
    in.Ca = 40;
    in.Mg = 10;
    const ThermometerResult nkc = Evaluate("Na-K-Ca", in);
    EXPECT_EQ(nkc.temperature, 83);
    EXPECT_EQ(nkc.remark, "Beta = 4/3");
    const ThermometerResult corrected = Evaluate("Na-K-Ca-Mg", in);
    EXPECT_EQ(corrected.temperature, 74);
    EXPECT_EQ(corrected.remark, "R = 26.7");
    // Ca 19.5: log(sqrt 19.5 / 100) + 2.06 = 0.705, and beta = 4/3 gives 100.32, above 100
    // though it shows as 100, so beta = 1/3: 1647 / (1 + 0.705 / 3 + 2.47) - 273.15 = 171.38.
    in.Ca = 19.5f;
    const ThermometerResult hot = Evaluate("Na-K-Ca", in);
    EXPECT_EQ(hot.temperature, 171);
    EXPECT_EQ(hot.remark, "Beta = 1/3");
}

// Fournier and Potter 1979 from the Na-K-Ca temperature T0: no correction at 70 degrees or
// below; no temperature for R of 50 or more; T0 for R up to 0.5 or a correction of 0 or less;
// T0 less the correction between, with no gap at R = 5.
TEST(ThermometerTemperature, TheMgCorrectionAppliesWhereItIsDefined) {
    struct Case {
        const char* what;
        float na, k, ca, mg;
        float temperature;
        const char* remark;
    };
    const Case cases[] = {
        // Na-K-Ca 83.49, R = 6.8: the correction comes out negative, so T0 stands.
        {"negative correction", 100, 10, 40, 2, 83, "R = 6.8"},
        // Na-K-Ca 22 (beta 4/3), not above 70 degrees: it stands.
        {"cool water", 100, 5, 400, 10, 22, "Beta = 4/3"},
        // Na-K-Ca 100 (beta 4/3 gives 99.9), R = 93: a cool aquifer's water.
        {"R above 50", 100, 10, 20, 200, NoTemperature, "Beta = 4/3"},
        // R = 100 (0.1/12.16) / (0.1/12.16 + 40/20.04 + 10/39) = 0.36: no correction.
        {"R below 0.5", 100, 10, 40, 0.1f, 83, "R = 0.4"},
        // Na-K-Ca 215.07 (beta 1/3). R just below 5 takes the equation of 0.5 to 5 (a correction
        // of 26.04), R from 5 the one of 5 to 50 (25.54): the two meet there, with no gap.
        {"R just below 5", 1000, 100, 20, 2.2797f, 189, "R = 5."},
        {"R just above 5", 1000, 100, 20, 2.2798f, 190, "R = 5."},
    };
    for (const Case& c : cases) {
        ThermometerInputs in;
        in.Na = c.na;
        in.K = c.k;
        in.Ca = c.ca;
        in.Mg = c.mg;
        const ThermometerResult result = Evaluate("Na-K-Ca-Mg", in);
        EXPECT_EQ(result.temperature, c.temperature) << c.what;
        EXPECT_EQ(result.remark, c.remark) << c.what;
        EXPECT_EQ(result.failure, "") << c.what;
    }
}

TEST(ThermometerTemperature, MissingInputsGiveNoTemperatureAndKeepTheRemark) {
    ThermometerInputs in = Analysis();
    in.Mg = 0;  // ratios and the Mg correction need values above 0
    in.Silica = -999;
    in.O18Water = -200;  // isotopes above -200
    for (const char* name : {"K/Mg GIG83", "Na-K-Ca-Mg", "SiO2 Qz", "SO4-H2O MI69"}) {
        const ThermometerResult result = Evaluate(name, in);
        EXPECT_EQ(result.temperature, NoTemperature) << name;
        EXPECT_EQ(result.remark, std::nullopt) << name;
    }
}

TEST(ThermometerTemperature, WorkedValuesOfTheShippedEquations) {
    ThermometerInputs in;
    in.Silica = 100;  // 1309 / (5.19 - 2) - 273.15 = 137.20
    EXPECT_EQ(Evaluate("SiO2 Qz", in).temperature, 137);
    in.Na = 1000;
    in.K = 100;  // 1217 / (1.483 + 1) - 273.15 = 216.98
    EXPECT_EQ(Evaluate("Na/K FOUR79", in).temperature, 217);
    // K 100, Mg 5: 4410 / (14 - log(100^2 / 5)) - 273.15 = 139.3 (not 15 as with K^1 and +log).
    in.Mg = 5;
    EXPECT_EQ(Evaluate("K/Mg GIG83", in).temperature, 139);
}

TEST(ThermometerTemperature, SulphateLighterThanItsWaterGivesNoTemperature) {
    ThermometerInputs in;
    in.O18Water = 5;
    in.O18Sulphate = 2;
    const ThermometerResult result = Evaluate("SO4-H2O MI69", in);
    EXPECT_EQ(result.temperature, NoTemperature);
    EXPECT_EQ(result.remark, "alpha = 0.9970");
}

TEST(ThermometerTemperature, FailuresAndUnknownTypesGiveNoTemperature) {
    cThermometers list;
    // Y = log 100 makes the silica denominator 0.
    const cThermometer zero = list.Add(true, 0, "zero", "", "", "", 1000, 2, -1, "SIO2", "", 1, 0, "zero");
    ThermometerInputs in;
    in.Silica = 100;
    ThermometerResult result = EvaluateThermometer(zero, in, list);
    EXPECT_EQ(result.temperature, NoTemperature);
    EXPECT_EQ(result.failure, "Division by zero");

    // No Na-K-Ca definition to correct: the remark says so, without a failure message.
    const cThermometer mg = list.Add(true, 3, "Mg", "", "", "", 1647, 2.47f, 1, "NA", "K", 1, 1, "Mg");
    in = Analysis();
    result = EvaluateThermometer(mg, in, list);
    EXPECT_EQ(result.temperature, NoTemperature);
    EXPECT_EQ(result.remark, "no Na-K-Ca geothermometer");
    EXPECT_EQ(result.failure, "");

    const cThermometer unknown = list.Add(true, 9, "nine", "", "", "", 1, 1, 1, "", "", 1, 1, "nine");
    result = EvaluateThermometer(unknown, in, list);
    EXPECT_EQ(result.temperature, NoTemperature);
    EXPECT_EQ(result.remark, "");
    EXPECT_EQ(result.failure, "");
}

}  // namespace
}  // namespace tembrel
