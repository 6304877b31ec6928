// The demo database the build writes: it opens as the program opens a database, every analysis
// reads back as it was typed in, in the unit its source gives it, and its settings file carries
// the symbol groups and the diagram defaults of its ions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "DemoAnalyses.h"
#include "DemoDatabase.h"
#include "DemoTemplate.h"
#include "ProgramTables.h"
#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WaterChemistry.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/ParameterList.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "database/UnitFactor.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using demo::DemoAnalyses;
using demo::DemoAnalysis;

class DemoDatabase : public ::testing::Test {
protected:
    void SetUp() override { testing::ResetProgramTables(); }
    void TearDown() override { testing::ResetProgramTables(); }

    std::string Folder() const { return PathText(tmp.path()); }
    std::string File(const char* extension) const { return tmp.file(std::string(demo::DemoBaseName) + extension); }

    // Writes the demo and opens it the way the program opens a database: template, file, record
    // table, settings.
    void MakeAndOpen() {
        ASSERT_TRUE(demo::MakeDemoDatabase(Folder()));
        DatabaseState& db = Database();
        db.DatabasePath = File(".QX3");
        db.MaskPath = File(".MSK");
        db.SettingsPath = File(".CFG");
        ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
        ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
        InitIndArr();
        ASSERT_TRUE(ReadDefaults());
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
    }

    testing::TempFolder tmp;
    testing::ScopedScriptedUI ui;

private:
    // The settings file names the program folder.
    testing::ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", "/data"};
    testing::ScopedParameterCodes codes_;
};

std::string Trimmed(std::string_view field) { return TrimBlanks(field); }

TEST_F(DemoDatabase, EveryAnalysisReadsBackAsTypedInItsSourceUnit) {
    MakeAndOpen();
    const std::vector<DemoAnalysis> analyses = DemoAnalyses();
    ASSERT_EQ(RecordCount(), static_cast<int>(analyses.size()));
    const DatabaseState& db = Database();
    for (int n = 1; n <= RecordCount(); ++n) {
        const DemoAnalysis& a = analyses[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE(a.SampleId);
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        // Whole texts: a text cut to its field would differ here.
        EXPECT_EQ(Trimmed(h.SAMPLEID.view()), a.SampleId);
        EXPECT_EQ(Trimmed(h.SITE.view()), a.Site);
        EXPECT_EQ(Trimmed(h.Location.view()), a.Location);
        EXPECT_EQ(Trimmed(h.GEOLOGY.view()), a.Geology);
        EXPECT_EQ(Trimmed(h.REFERENCE.view()), a.Reference);
        EXPECT_EQ(Trimmed(h.COMMENT.view()), a.Comment);
        EXPECT_EQ(h.DATE, MissingDate);  // no source gives a sampling date
        EXPECT_EQ(h.DBINDEX, n);
        EXPECT_EQ(h.Status, 0);

        for (const demo::TypedValue& v : a.Values) {
            SCOPED_TRACE(v.Name);
            int code = Parindex(v.Name);
            ASSERT_TRUE(db.IsValueCode(code));
            float toSource = 1;
            ASSERT_TRUE(getFactor(unit::MgPerL, v.Unit, code, toSource, n));
            float read = Element(n, code) * toSource;
            EXPECT_NEAR(read, v.Value, 1e-6 * std::fabs(v.Value));
        }
        int present = 0;
        for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code)
            if (Element(n, code) > -998) ++present;
        EXPECT_EQ(present, static_cast<int>(a.Values.size())) << "only the typed values are stored";
    }
}

// A typed-in number off by a unit or a decimal place shows in the charge balance; the published
// analyses balance within a few percent (the rain, whose pH is not given, by about 6).
TEST_F(DemoDatabase, EveryAnalysisBalancesAndGetsItsWaterType) {
    MakeAndOpen();
    const char* const waterTypes[] = {"Na-Cl",      "Na-Cl",          "Na-Cl",      "Mg-Na-Cl-SO4",
                                      "Ca-Mg-HCO3", "Ca-NH4-SO4-NO3", "Ca-Na-HCO3", "Ca-Na-HCO3"};
    const std::vector<DemoAnalysis> analyses = DemoAnalyses();
    ASSERT_EQ(std::size(waterTypes), analyses.size());
    for (int n = 1; n <= RecordCount(); ++n) {
        SCOPED_TRACE(analyses[static_cast<std::size_t>(n - 1)].SampleId);
        std::optional<float> balance = CalcIonBalance(n);
        ASSERT_TRUE(balance);
        EXPECT_LT(std::fabs(*balance), 10.0f);
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        EXPECT_EQ(Trimmed(h.WTYPE.view()), waterTypes[n - 1]);
    }
}

TEST_F(DemoDatabase, TheTemplateNamesTheWellKnownParametersWithTheirWeights) {
    MakeAndOpen();
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    struct Ion {
        int code;
        const char* formula;
        int charge;
    };
    const Ion ions[] = {
        {known.Na, "Na", 1},     {known.K, "K", 1},          {known.Ca, "Ca", 2},     {known.Mg, "Mg", 2},
        {known.NH4, "NH4", 1},   {known.Li, "Li", 1},        {known.Sr, "Sr", 2},     {known.BA, "Ba", 2},
        {known.FE, "Fe", 2},     {known.Mn, "Mn", 2},        {known.Cl, "Cl", 1},     {known.SO4, "SO4", 2},
        {known.HCO3, "HCO3", 1}, {known.CO3, "CO3", 2},      {known.NO3, "NO3", 1},   {known.F, "F", 1},
        {known.BR, "Br", 1},     {known.SIO2, "SiO2", -999}, {known.CO2, "CO2", -999}};
    for (const Ion& ion : ions) {
        SCOPED_TRACE(ion.formula);
        ASSERT_GT(ion.code, 0);
        const ParameterDef& p = Database().Parameters[static_cast<std::size_t>(ion.code)];
        EXPECT_FLOAT_EQ(p.FMW, Chemistry().SharedFormulaParser.Weight(ion.formula));
        EXPECT_EQ(p.Charge, ion.charge);
    }
    for (int code : {known.SITE, known.SAMPLEID, known.DATE, known.TWA, known.PH, known.EH, known.COND, known.TDS,
                     known.DENSITY, known.DEPTH, known.X, known.Y, known.O18, known.H2Isotope})
        EXPECT_GT(code, 0);
    EXPECT_EQ(known.WTYPE, Database().ParameterCount + 1);
    EXPECT_EQ(Database().RecListColumns.back().Code, known.WTYPE);
    const ParameterDef& nitrate = Database().Parameters[static_cast<std::size_t>(known.NO3)];
    EXPECT_EQ(nitrate.ToleratedUpper, 50.0f);
    EXPECT_EQ(nitrate.Reference, "WHO 2017, guideline value");
}

// A template made from the shipped list of available parameters gets the limits the demo template
// has, so that a new user's template marks the same waters as the demo does.
TEST_F(DemoDatabase, TheShippedParameterListCarriesTheDemoTemplatesLimits) {
    const ParameterListParse shipped =
        ParseParameterList(testing::ReadFileBytes(std::string(TEMBREL_SOURCE_DIR) + "/share/tembrel/ParList.dat"));
    ASSERT_TRUE(shipped.ok) << shipped.error;
    int limited = 0;
    for (const MaskParameter& own : demo::DemoTemplate()) {
        SCOPED_TRACE(own.Name);
        const auto listed = std::ranges::find(shipped.entries, own.Name, &MaskParameter::Name);
        if (listed == shipped.entries.end()) continue;
        EXPECT_EQ(listed->RecommendedUpper, own.RecommendedUpper);
        EXPECT_EQ(listed->ToleratedUpper, own.ToleratedUpper);
        EXPECT_EQ(listed->Reference, own.Reference);
        limited += own.RecommendedUpper != UnsetNumber || own.ToleratedUpper != UnsetNumber;
    }
    EXPECT_EQ(limited, 7);  // Na, Ba, Fe, Cl, NO3, F and B
}

TEST_F(DemoDatabase, TheSettingsFileHoldsTheGroupsAndTheDiagramDefaultsOfItsIons) {
    MakeAndOpen();
    const std::vector<demo::DemoSymbolGroup> groups = demo::DemoSymbolGroups();
    const std::vector<SymbolGroup>& stored = graphTables().SymbolGroups;
    ASSERT_GT(stored.size(), groups.size() + 1);
    for (std::size_t g = 1; g <= groups.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(Trimmed(stored[g].Legend), groups[g - 1].Legend);
        EXPECT_EQ(stored[g].Symbol, groups[g - 1].Symbol);
        EXPECT_EQ(stored[g].SymbolColor, groups[g - 1].Color);
        EXPECT_EQ(stored[g].Visible, 1);
    }
    EXPECT_EQ(stored[groups.size() + 1].Visible, 0);
    const std::vector<DemoAnalysis> analyses = DemoAnalyses();
    for (int n = 1; n <= RecordCount(); ++n)
        EXPECT_EQ(Records().RecordTable[n].GroupNumber, analyses[static_cast<std::size_t>(n - 1)].Group) << n;

    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    const StoredGraphState& piper = diagramDefaults()[diagram_default::Piper];
    EXPECT_EQ(piper.ParamsA, (std::array<std::int32_t, 4>{0, known.Ca, known.Na, known.Mg}));
    EXPECT_EQ(piper.ParamsB, (std::array<std::int32_t, 4>{0, known.HCO3, known.Cl, known.SO4}));
    // No folder of the machine that built it.
    EXPECT_EQ(Settings().CurrentSettings.PhreeqcDatabasePath.bytes(), std::string(50, ' '));
}

// The build writes the demo again over the files of an earlier build: the same bytes, not more
// records.
TEST_F(DemoDatabase, WritingAgainReplacesTheFilesWithTheSameBytes) {
    ASSERT_TRUE(demo::MakeDemoDatabase(Folder()));
    const std::string database = tmp.read("Demo.QX3"), mask = tmp.read("Demo.MSK"), settings = tmp.read("Demo.CFG");
    ASSERT_FALSE(database.empty());
    ASSERT_TRUE(demo::MakeDemoDatabase(Folder()));
    EXPECT_EQ(tmp.read("Demo.QX3"), database);
    EXPECT_EQ(tmp.read("Demo.MSK"), mask);
    EXPECT_EQ(tmp.read("Demo.CFG"), settings);
    EXPECT_FALSE(Database().DatabaseFile.IsOpen());
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
