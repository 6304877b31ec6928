#include "ChemistryTestSupport.h"

#include "ProgramTables.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/TemplateFile.h"
#include "database/UnitFactor.h"

namespace tembrel::testing {

MaskParameter Param(int group, std::string_view name, float fmw, int charge) {
    MaskParameter p;
    p.Group = static_cast<std::int16_t>(group);
    p.Label = std::string(name) + " label";
    p.Name = std::string(name);
    p.FMW = fmw;
    p.Charge = static_cast<std::int16_t>(charge);
    p.Format = "Auto";
    return p;
}

MaskParameter Labelled(int group, std::string_view name, std::string_view label, float fmw, int charge) {
    MaskParameter p = Param(group, name, fmw, charge);
    p.Label = std::string(label);
    return p;
}

std::vector<MaskParameter> AnalysesTemplate() {
    std::vector<MaskParameter> t;
    for (const char* name :
         {"SITE", "Location", "DATE", "TIME", "GEOLOGY", "LITHOLOGY", "REFERENCE", "PROJECT", "SAMPLEID"})
        t.push_back(Param(group::Header, name));
    t.push_back(Param(group::General, "PH"));
    // Standard atomic weights; iron as Fe2+, the form of dissolved iron in groundwater.
    t.push_back(Param(group::Cations, "Ca", 40.078f, 2));
    t.push_back(Param(group::Cations, "Na", 22.99f, 1));
    t.push_back(Param(group::Cations, "Mg", 24.305f, 2));
    t.push_back(Param(group::Cations, "K", 39.098f, 1));
    t.push_back(Param(group::Cations, "FE", 55.845f, 2));
    t.push_back(Param(group::Cations, "NH4", 18.038f, 1));
    t.push_back(Param(group::Anions, "Cl", 35.453f, 1));
    t.push_back(Param(group::Anions, "SO4", 96.06f, 2));
    t.push_back(Param(group::Anions, "HCO3", 61.017f, 1));
    t.push_back(Param(group::Anions, "CO3", 60.009f, 2));
    t.push_back(Param(group::Anions, "NO3", 62.004f, 1));
    t.push_back(Param(group::Anions, "F", 18.998f, 1));
    t.push_back(Param(group::Uncharged, "SIO2", 60.084f));
    t.push_back(Param(group::Varia, "DENSITY"));
    t.push_back(Param(group::Varia, "T(WA)"));
    t.push_back(Param(group::Varia, "TDS"));
    t.push_back(Param(group::Varia, "18O"));
    t.push_back(Param(group::Varia, "2H"));
    return t;
}

void ChemistryFixture::SetUp() { ResetProgramTables(); }

void ChemistryFixture::TearDown() { ResetProgramTables(); }

void ChemistryFixture::OpenTemplate(const std::vector<MaskParameter>& parameters) {
    Database().MaskParameters = parameters;
    ASSERT_TRUE(SaveMaskFile(tmp.file("SAMPLES.MSK")));
    OpenDatabase("SAMPLES");
}

void ChemistryFixture::OpenDatabase(const std::string& name) {
    DatabaseState& db = Database();
    db.DatabasePath = tmp.file(name + ".QX3");
    db.MaskPath = tmp.file(name + ".MSK");
    tmp.write(name + ".QX3", "");
    ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
    ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
    InitIndArr();
}

int ChemistryFixture::AddSample(const std::map<std::string, Stored>& values) {
    SampleHeader header;
    int n = 0;
    EXPECT_TRUE(NewRecord(header, n));
    for (const auto& [name, stored] : values) {
        int code = Parindex(std::string_view(name));
        EXPECT_TRUE(Database().IsValueCode(code)) << name;
        ValueSlot slot{stored.qualifier, stored.value};
        EXPECT_TRUE(SaveElement(n, code, unit::MgPerL, slot)) << name;
    }
    return n;
}

std::map<std::string, Stored> IonsOf(const CsvTable& table, int row,
                                     const std::vector<std::pair<std::string, std::string>>& columns) {
    const std::vector<std::string>& cells = table.rows.at(static_cast<std::size_t>(row));
    std::map<std::string, Stored> ions;
    for (const auto& [column, name] : columns) {
        const auto c = static_cast<std::size_t>(table.column(column));
        if (c >= cells.size()) continue;
        if (std::optional<double> v = ParseNumber(cells[c])) ions[name] = {static_cast<float>(*v)};
    }
    return ions;
}

}  // namespace tembrel::testing
