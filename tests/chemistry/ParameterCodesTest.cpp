#include "chemistry/ParameterCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ChemistryTestSupport.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ThermometerRecord.h"
#include "chemistry/WellKnownCodes.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

namespace an = testing::analyses;
using testing::Param;

std::optional<float> ValueOf(int record, int code, int unit) {
    float v = 12345;
    bool found = Fillvalue(record, code, unit, v);
    EXPECT_EQ(found, v != -999.0f) << "code " << code << " unit " << unit;
    return found ? std::optional<float>(v) : std::nullopt;
}

std::string LabelOf(int code) {
    std::string label = "before";
    EXPECT_TRUE(GetElLabel(code, label)) << code;
    return label;
}

// Two geothermometers: the quartz equation of Fournier (1977) and a cation ratio whose
// parameters the analyses template lacks, so that it has no temperature.
void AddTwoThermometers() {
    cThermometers& list = Chemistry().Thermometers;
    list.Add(true, 0, "SiO2 Qz", "Quartz", "0-250", "Fournier 1977", 1309, 5.19f, 1, "", "", 0, 0, "SiO2 Qz");
    list.Add(true, 1, "Na/K FOUR79", "Na/K", "", "Fournier 1979", 1217, 1.483f, 1, "LI", "RB", 1, 1, "Na/K FOUR79");
}

// The lines of the isotope settings: altitude and temperature from 18O and from 2H.
void SetIsotopeLines() {
    IsotopeSettings& s = Settings().CurrentIsotopeSettings;
    s.OAlta = -526.32f;
    s.OAltb = -4526;
    s.DAlta = -65.8f;
    s.DAltb = -4000;
    s.OTempa = 1.5f;
    s.OTempb = 24;
    s.DTempa = 0.2f;
    s.DTempb = 22;
}

class ParameterCodes : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(testing::AnalysesTemplate());
        // Round amounts: Ca 1 mmol/l (2 meq/l), Na 2, Mg 0.5 mmol/l (1 meq/l), Cl 2, SO4 0.5 mmol/l
        // (1 meq/l), HCO3 1; density 1.25 for ppm.
        record = AddSample({{"PH", {7.5f}},
                            {"Ca", {40.078f}},
                            {"Na", {45.98f}},
                            {"Mg", {12.1525f}},
                            {"Cl", {70.906f}},
                            {"SO4", {48.03f}},
                            {"HCO3", {61.017f}},
                            {"DENSITY", {1.25f}}});
        SampleHeader header;
        ASSERT_TRUE(GetHeader(record, header));
        header.DATE = 45000.75;
        ASSERT_TRUE(SaveHeader(record, header));
    }
    int record = 0;
};

TEST_F(ParameterCodes, EveryKindOfCodeResolvesToItsLabelAndItsValueInEveryUnit) {
    constexpr float none = -999;
    const float hydrogen = std::pow(10.0f, 3 - 7.5f);  // 10^-pH mol/l in meq/l
    struct Case {
        int code;
        const char* label;
        float mg, mmol, meq, mol, ppm;  // none: no value in that unit
    } cases[] = {
        {an::SITE, "SITE", none, none, none, none, none},
        {an::DATE, "DATE", 45000, 45000, 45000, 45000, 45000},  // whole days
        {an::TIME, "TIME", none, none, none, none, none},
        {an::PH, "PH", 7.5f, 7.5f, 7.5f, 7.5f, 7.5f},  // general group: never converted
        {an::Ca, "Ca", 40.078f, 1, 2, 0.001f, 40.078f / 1.25f},
        {an::SO4, "SO4", 48.03f, 0.5f, 1, 0.0005f, 48.03f / 1.25f},
        {an::K, "K", none, none, none, none, none},  // not measured
        {29, "WTYPE", none, none, none, none, none},
        {30, "COMMENT", none, none, none, none, none},
        {31, "DBINDEX", 1, 1, 1, 1, 1},
        {calculated::SumCations, "Sum Cations", 5 + hydrogen, 5 + hydrogen, 5 + hydrogen, 5 + hydrogen, 5 + hydrogen},
        {calculated::SumAnions, "Sum Anions", 4, 4, 4, 4, 4},
        {calculated::Molality, "Molality", 7, 7, 7, 7, 7},  // 1 + 2 + 0.5 + 2 + 0.5 + 1 mmol/l
        // (5.0000316 - 4) / 9.0000316 x 100 = 11.1114, to two decimals
        {calculated::ElectroNeutrality, "Electro Neutrality (E.N.%)", 11.11f, 11.11f, 11.11f, 11.11f, 11.11f},
        {calculated::HardnessMmol, "Total Hardness mmol", 1.5f, 1.5f, 1.5f, 1.5f, 1.5f},
        {calculated::HardnessFrench,
         "Total Hardness \xB0"
         "f",
         15, 15, 15, 15, 15},
        {calculated::HardnessGerman, "Total hardness \xB0g", 8.4f, 8.4f, 8.4f, 8.4f, 8.4f},
        {calculated::AlkalinityMmol, "Alkalinity mmol", 1, 1, 1, 1, 1},
        {calculated::AlkalinityFrench,
         "Alkalinity \xB0"
         "f",
         5, 5, 5, 5, 5},
        {calculated::AlkalinityGerman, "Alkalinity \xB0g", 2.8f, 2.8f, 2.8f, 2.8f, 2.8f},
        // 278.1635 mg/l of ions, less 61.017 of bicarbonate, plus the 30.0045 of carbonate it leaves
        {calculated::TDS, "TDS (mg/l)", 247.151f, 247.151f, 247.151f, 247.151f, 247.151f},
        {calculated::SAR, "SAR", 1.632993f, 1.632993f, 1.632993f, 1.632993f, 1.632993f},  // 2 / sqrt(3/2)
        {calculated::ESR, "ESR", 2 / 3.0f, 2 / 3.0f, 2 / 3.0f, 2 / 3.0f, 2 / 3.0f},
        {calculated::MH, "MH", 100 / 3.0f, 100 / 3.0f, 100 / 3.0f, 100 / 3.0f, 100 / 3.0f},
        {calculated::AltitudeFrom18O, "z(18O)", none, none, none, none, none},  // no 18O stored
        {calculated::EnthalpyLiquid, "H H2Ol J/g", 0, 0, 0, 0, 0},              // no sample temperature
        {11112, "Ca+Na", 40.078f + 45.98f, 3, 4, 0.003f, (40.078f + 45.98f) / 1.25f},
        {21113, "Ca-Mg", 40.078f - 12.1525f, 0.5f, 1, 0.0005f, (40.078f - 12.1525f) / 1.25f},
        {31117, "Ca/Cl", 40.078f / 70.906f, 0.5f, 1, 0.5f, 40.078f / 70.906f},
        {41102, "Ca^2", none, none, none, none, none},  // labelled, no value
        {51100, "SQR(Ca)", std::sqrt(40.078f), 1, std::sqrt(2.0f), std::sqrt(0.001f), std::sqrt(40.078f / 1.25f)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelOf(c.code), c.label);
        const float expected[] = {c.mg, c.mmol, c.meq, c.mol, c.ppm};
        for (int u = unit::MgPerL; u <= unit::Ppm; ++u) {
            std::optional<float> v = ValueOf(record, c.code, u);
            float want = expected[u - 1];
            if (want == none) EXPECT_FALSE(v) << c.label << " in " << UnitNames[u];
            else if (!v) ADD_FAILURE() << c.label << " in " << UnitNames[u] << " has no value";
            else EXPECT_NEAR(*v, want, std::abs(want) * 2e-6 + 1e-6) << c.label << " in " << UnitNames[u];
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ParameterCodes, NamesAndExpressionsBecomeCodesAndTheCallersTextIsNormalised) {
    std::string text = "  na ";
    EXPECT_EQ(Parindex(text), an::Na);
    EXPECT_EQ(text, "NA");
    text = "NA\r\n";
    EXPECT_EQ(Parindex(text), an::Na);
    EXPECT_EQ(text, "NA");
    struct Case {
        const char* text;
        int code;
    } cases[] = {
        {"CA/MG", 31113},    {"CA^2", 41102},
        {"SQR(NA)", 51200},  {"na + k", 11214},
        {"CL-SO4", 21718},   {"CA^2.5", 41102},
        {"CA^", 41100},      {"NA+XYZ", 0},
        {"XYZ", 0},          {"", 0},
        {"SQR(NA", 0},       {"SQR NA", 0},
        {"SAR", 212},        {"sum cations", 201},
        {"E.N.", 0},         {"Electro Neutrality (E.N.%)", 204},
        {"TDS (mg/l)", 211},  // not TDS / L
        {"TDS", an::TDS},    {"WTYPE", 29},
        {"COMMENT", 30},     {"DBINDEX", 31},
        {"NA+DBINDEX", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Parindex(std::string_view(c.text)), c.code) << c.text;
}

TEST_F(ParameterCodes, ATemplateParameterWinsOverACalculatedQuantityOfTheSameName) {
    std::vector<MaskParameter> t = testing::AnalysesTemplate();
    t.push_back(Param(group::Varia, "SAR"));
    t.push_back(Param(group::Varia, "87Sr/86Sr"));
    t.push_back(Param(group::Varia, "87SR"));
    t.push_back(Param(group::Varia, "86SR"));
    OpenTemplate(t);
    EXPECT_EQ(Parindex(std::string_view("SAR")), 29);
    EXPECT_EQ(Parindex(std::string_view("87sr/86sr")), 30);  // the whole name before the quotient
    EXPECT_EQ(Parindex(std::string_view("87SR/86SR ")), 30);
    EXPECT_EQ(Chemistry().WellKnownCodes.Sr87Sr86, 30);
}

TEST_F(ParameterCodes, ValidParAcceptsNamesAndOneOperatorExpressionsOnly) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"na", true},          {" Ca/Mg ", true}, {"CA^2", true}, {"SQR(NA)", true},
        {"DBINDEX", true},     {"COMMENT", true}, {"SAR", true},  {"Electro Neutrality (E.N.%)", true},
        {"TDS (MG/L)", true},  {"", false},       {"NA+", false}, {"+NA", false},
        {"CA+MG-NA", false},   {"E.N.", false},   {"XYZ", false}, {"SQR(NA", false},
        {"NA^", true},         {"WTYPE", false},  // not in this template
        {"NA+DBINDEX", false}, {"CA^150", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ValidPar(c.text), c.valid) << c.text;
}

TEST_F(ParameterCodes, FillvalueChecksItsRecordAndCodeFirst) {
    float v = 42;
    EXPECT_FALSE(Fillvalue(0, an::Ca, unit::MgPerL, v));
    EXPECT_FALSE(Fillvalue(record, 0, unit::MgPerL, v));
    EXPECT_EQ(v, 42.0f);  // untouched
    EXPECT_FALSE(Fillvalue(-1, an::Ca, unit::MgPerL, v));
    EXPECT_EQ(v, -999.0f);
    v = 42;
    EXPECT_FALSE(Fillvalue(record, -5, unit::MgPerL, v));
    EXPECT_EQ(v, -999.0f);
    EXPECT_EQ(ValueOf(7, 31, unit::MgPerL), 7.0f);   // DBINDEX, whatever the record holds
    EXPECT_FALSE(ValueOf(2, an::Ca, unit::MgPerL));  // no such record
    EXPECT_FALSE(ValueOf(record, an::Ca, 7));        // no such unit
    for (int code : {10000, 20000, 30000, 40000, 50000, 60000, 65432, 250, 300, 5000})
        EXPECT_FALSE(ValueOf(record, code, unit::MgPerL)) << code;
}

TEST_F(ParameterCodes, AnExpressionWithoutBothValuesHasNone) {
    int other = AddSample({{"Ca", {40.078f}}, {"Na", {-999}}, {"Cl", {0}}, {"K", {0.5f, 1}}});
    EXPECT_FALSE(ValueOf(other, 31117, unit::MgPerL));  // Ca / Cl with Cl 0
    EXPECT_FALSE(ValueOf(other, 11112, unit::MgPerL));  // Ca + Na with Na missing
    EXPECT_FALSE(ValueOf(other, 11114, unit::MgPerL));  // Ca + K with K "<" and approximate values off
    EXPECT_FALSE(ValueOf(other, 51700, unit::MgPerL));  // SQR(Cl) of 0
    Database().UseApproximate = true;
    EXPECT_EQ(ValueOf(other, 11114, unit::MgPerL), 40.078f + 0.5f);
}

TEST_F(ParameterCodes, LabelsOfCodesWithoutAParameter) {
    std::string label = "xyz";
    EXPECT_FALSE(GetElLabel(0, label));
    EXPECT_EQ(label, "xyz");
    for (int code : {20000, 30000, 40000, 50000, 60000}) {
        EXPECT_TRUE(GetElLabel(code, label));
        EXPECT_EQ(label, "xyz");
    }
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(GetElLabel(5000, label));
    EXPECT_EQ(label, "xyz");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Parameter xyz unknown");
    EXPECT_EQ(ui->messages[0].style, mb::Critical);
    EXPECT_TRUE(GetElLabel(225, label));    // no 25th calculated quantity
    EXPECT_TRUE(GetElLabel(301, label));    // no geothermometers in the list
    EXPECT_TRUE(GetElLabel(19950, label));  // operand 50 beyond the template
    EXPECT_EQ(label, "xyz");
    EXPECT_EQ(ui->texts(),
              (std::vector<std::string>{"Parameter xyz unknown",
                                        "Error in function GetElLabel: no calculated quantity has the code 225",
                                        "Error in function GetElLabel: no geothermometer has the code 301",
                                        "Error in function GetElLabel: code 19950 names a parameter beyond "
                                        "the template"}));
}

// An operand beyond 99 does not fit the two digits of the encoding: 120 + 5 would give 22005,
// which reads as parameter 20 minus parameter 5.
TEST_F(ParameterCodes, OperandsAndExponentsBeyondTwoDigitsHaveNoCode) {
    std::vector<MaskParameter> t = testing::AnalysesTemplate();
    for (int i = an::ParameterCount + 1; i <= 130; ++i) t.push_back(Param(group::Varia, "P" + std::to_string(i)));
    OpenTemplate(t);
    EXPECT_EQ(Parindex(std::string_view("P120")), 120);
    EXPECT_EQ(Parindex(std::string_view("P99+NA")), 19912);
    EXPECT_EQ(Parindex(std::string_view("P99^99")), 49999);
    for (const char* text : {"P120+NA", "NA+P120", "P100/CA", "SQR(P100)", "P120^2", "CA^100", "CA^99.5"}) {
        EXPECT_EQ(Parindex(std::string_view(text)), 0) << text;
        EXPECT_FALSE(ValidPar(text)) << text;
    }
    EXPECT_TRUE(ValidPar("P99+NA"));
    EXPECT_TRUE(ValidPar("P120"));
}

TEST_F(ParameterCodes, GeothermometersHaveTheCodesOfTheirPlacesInTheList) {
    AddTwoThermometers();
    EXPECT_EQ(Parindex(std::string_view("sio2 qz")), 301);
    EXPECT_EQ(Parindex(std::string_view("Na/K FOUR79")), 302);  // a name, not Na divided by K FOUR79
    EXPECT_EQ(ThermometerIndex(" NA/K four79 "), 2);
    EXPECT_FALSE(ThermometerIndex("Na-K-Ca"));
    EXPECT_TRUE(ValidPar("SiO2 Qz"));
    EXPECT_EQ(LabelOf(302), "Na/K FOUR79");
    // 100 mg/l SiO2: 1309 / (5.19 - 2) - 273.15 = 137.19, in whole degrees.
    int sample = AddSample({{"SIO2", {100}}, {"T(WA)", {100}}});
    EXPECT_EQ(ValueOf(sample, 301, unit::MeqPerL), 137.0f);
    EXPECT_FALSE(ValueOf(sample, 302, unit::MgPerL));  // no Li and Rb in this template
    EXPECT_FALSE(ValueOf(sample, 303, unit::MgPerL));  // no third one, and no message per record
    // 219 and 220: the enthalpy at the sample's temperature, T(WA) = 100 degrees C.
    EXPECT_NEAR(ValueOf(sample, calculated::EnthalpyLiquid, unit::MgPerL).value_or(0), 419.87, 0.01);
    EXPECT_NEAR(ValueOf(sample, calculated::EnthalpyVapour, unit::MgPerL).value_or(0), 2676.14, 0.01);
    EXPECT_TRUE(ui->messages.empty());
}

// A settings file keeps each short name in 12 characters. Every default keeps its code through
// it, and the longer name earlier versions showed for one of them still names it.
TEST_F(ParameterCodes, EveryDefaultGeothermometerKeepsItsNameThroughTheSettingsFile) {
    cThermometers defaults;
    defaults.Init();
    ByteWriter out;
    WriteThermometerList(out, defaults);
    ByteReader in(out.bytes());
    ASSERT_TRUE(ReadThermometerList(in, Chemistry().Thermometers));
    int code = FirstThermometerCode;
    for (const cThermometer& t : defaults) EXPECT_EQ(Parindex(std::string_view(t.mShortName)), code++) << t.mShortName;
    EXPECT_EQ(Parindex(std::string_view("SO4-H2O KUS7")), 319);
    EXPECT_EQ(Parindex(std::string_view(" so4-h2o kus75 ")), 319);
    EXPECT_EQ(Parindex(std::string_view("SO4-H2O KUS85")), 0);
}

TEST_F(ParameterCodes, IsotopeQuantitiesComeFromTheSettingsLinesRoundedToWholeNumbers) {
    SetIsotopeLines();
    int sample = AddSample({{"18O", {-10.5f}}, {"2H", {-75}}});
    EXPECT_EQ(ValueOf(sample, calculated::AltitudeFrom18O, unit::MgPerL), 1000.0f);  // 5526.36 - 4526
    EXPECT_EQ(ValueOf(sample, calculated::AltitudeFrom2H, unit::MgPerL), 935.0f);    // 4935 - 4000
    EXPECT_EQ(ValueOf(sample, calculated::TemperatureFrom18O, unit::MgPerL), 8.0f);  // 8.25
    EXPECT_EQ(ValueOf(sample, calculated::TemperatureFrom2H, unit::MgPerL), 7.0f);   // 7, exactly
    EXPECT_FALSE(ValueOf(record, calculated::AltitudeFrom18O, unit::MgPerL));        // no 18O
}

TEST_F(ParameterCodes, WellKnownCodesFollowEveryTemplateRead) {
    const WellKnownCodeSet& k = Chemistry().WellKnownCodes;
    EXPECT_EQ(k.SITE, 1);
    EXPECT_EQ(k.SAMPLEID, an::SAMPLEID);
    EXPECT_EQ(k.PH, an::PH);
    EXPECT_EQ(k.Na, an::Na);
    EXPECT_EQ(k.HCO3, an::HCO3);
    EXPECT_EQ(k.TWA, an::TWA);
    EXPECT_EQ(k.O18, an::O18);
    EXPECT_EQ(k.H2Isotope, an::H2Isotope);
    EXPECT_EQ(k.Li, 0);
    EXPECT_EQ(k.TFor, 0);
    EXPECT_EQ(k.WTYPE, 29);
    EXPECT_EQ(k.COMMENT, 30);
    EXPECT_EQ(k.DBINDEX, 31);
    // Through the database's hooks, as the unit rule and the header texts ask.
    EXPECT_EQ(WellKnownCode("DENSITY"), an::DENSITY);
    EXPECT_EQ(WellKnownCode("t(wa)"), an::TWA);
    EXPECT_EQ(WellKnownCode("Unknown"), 0);

    std::vector<MaskParameter> t = testing::AnalysesTemplate();
    t.insert(t.begin() + 9, Param(group::Header, "WTYPE"));
    OpenTemplate(t);
    EXPECT_EQ(k.WTYPE, 10);
    EXPECT_EQ(k.Na, an::Na + 1);
    EXPECT_EQ(k.COMMENT, 31);
    EXPECT_EQ(k.DBINDEX, 32);
    EXPECT_EQ(Parindex(std::string_view("WTYPE")), 10);
    EXPECT_TRUE(ValidPar("WTYPE"));
}

TEST_F(ParameterCodes, CalculatedValuesReachTheCellTextsOfTheDatabase) {
    SampleHeader header;
    ASSERT_TRUE(GetHeader(record, header));
    EXPECT_EQ(GetCellString(header, record, calculated::SumAnions, unit::MeqPerL), "4.0");
    EXPECT_EQ(GetCellString(header, record, 31, unit::MeqPerL), "1.0");  // DBINDEX
    EXPECT_EQ(GetCellString(header, record, calculated::AltitudeFrom18O, unit::MeqPerL), "");
}

// Codes are kept in graph and settings files, so a template that reaches 201 keeps its
// positions: the calculated quantities whose codes it covers are unavailable, and the user is
// told once why.
class LargeTemplate : public testing::ChemistryFixture {
protected:
    void OpenWithParameters(int count) {
        std::vector<MaskParameter> t = testing::AnalysesTemplate();
        for (int i = an::ParameterCount + 1; i <= count; ++i) t.push_back(Param(group::Varia, "P" + std::to_string(i)));
        OpenTemplate(t);
    }
};

TEST_F(LargeTemplate, UpTo197ParametersEveryCodeStaysAvailable) {
    OpenWithParameters(197);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(Parindex(std::string_view("Sum Cations")), 201);
    EXPECT_EQ(Chemistry().WellKnownCodes.DBINDEX, 200);
    EXPECT_TRUE(TemplateSizeAccepted(197));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LargeTemplate, CalculatedQuantitiesThatATemplateCoversAreUnavailable) {
    OpenWithParameters(210);  // codes 1..210, then 211, 212, 213 for WTYPE, COMMENT, DBINDEX
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("holds 210 parameters"), std::string::npos);
    TemplateWasRead();  // start-up resolves the codes once more: no second warning
    EXPECT_EQ(ui->messages.size(), 1u);

    int n = AddSample({{"P205", {3.5f}}, {"Na", {45.98f}}, {"Ca", {40.078f}}, {"Mg", {12.1525f}}});
    for (const char* covered : {"Sum Cations", "TDS (mg/l)", "SAR", "ESR"}) {
        EXPECT_EQ(Parindex(std::string_view(covered)), 0) << covered;
        EXPECT_FALSE(ValidPar(covered)) << covered;
    }
    EXPECT_EQ(Parindex(std::string_view("MH")), 214);
    EXPECT_EQ(Parindex(std::string_view("P205")), 205);
    EXPECT_EQ(LabelOf(205), "P205");  // the template's parameter, not the hardness
    EXPECT_EQ(ValueOf(n, 205, unit::MgPerL), 3.5f);
    EXPECT_EQ(LabelOf(211), "WTYPE");
    EXPECT_EQ(LabelOf(212), "COMMENT");
    EXPECT_EQ(LabelOf(213), "DBINDEX");
    EXPECT_EQ(ValueOf(n, 212, unit::MgPerL), std::nullopt);
    EXPECT_EQ(ValueOf(n, 213, unit::MgPerL), static_cast<float>(n));
    EXPECT_FLOAT_EQ(ValueOf(n, 214, unit::MgPerL).value_or(0), 100 / 3.0f);  // MH: 1 meq/l Mg of 3 of Ca + Mg
    EXPECT_EQ(ui->messages.size(), 1u);

    EXPECT_FALSE(TemplateSizeAccepted(198));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_NE(ui->messages[1].text.find("at most 197 parameters"), std::string::npos);
    EXPECT_EQ(ui->messages[1].style, mb::Exclamation);
}

TEST(GeoFunctionCatalogue, HoldsTheTwentyInCodeOrderUnderTheirKeys) {
    cGeoFunctions catalogue = StandardGeoFunctions();
    ASSERT_EQ(catalogue.Count(), CalculatedCount);
    EXPECT_EQ(catalogue.Item(4)->mName, "Electro Neutrality (E.N.%)");
    EXPECT_EQ(catalogue.Item("e.n.")->mReference, "(Cations-Anions)/(Cations+Anions)*100");
    EXPECT_EQ(catalogue.Item(12)->mReference, "Lloyd and Heathcote (1985)");
    EXPECT_EQ(catalogue
                  .Item("total hardness \xB0"
                        "F")
                  ->mDescription,
              "Total Hardness in french degrees");
    EXPECT_EQ(catalogue.Item(20)->mName, "H H2Ov J/g");
    EXPECT_EQ(catalogue.Item(21), nullptr);
    EXPECT_EQ(catalogue.Item(0), nullptr);
    for (const cGeoFunction& f : catalogue) EXPECT_TRUE(f.mActive) << f.mName;
    EXPECT_TRUE(catalogue.Remove("SAR"));
    EXPECT_EQ(catalogue.Item(12)->mName, "ESR");
    EXPECT_FALSE(catalogue.Remove(20));
    EXPECT_EQ(GeoFunctionIndex("  sum anions"), 2);
    EXPECT_FALSE(GeoFunctionIndex("E.N."));
}

}  // namespace
}  // namespace tembrel
