// The template and the database file as the program writes them, byte for byte against the
// copies in tests/fixtures/golden/ (GoldenFile.h says how to rewrite them on purpose).
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

#include "DatabaseTestSupport.h"
#include "GoldenFile.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/TemplateFile.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

using testing::MatchesGoldenFile;
using testing::Param;

// A small template with a parameter of every kind the file writes: limits set and unset, a
// reference, formats, the kept extra number, a degree sign (Windows-1252), a PHREEQC mineral,
// and record-list columns of its own.
void SetGoldenTemplate() {
    std::vector<MaskParameter> t;
    for (const char* name :
         {"SITE", "Location", "DATE", "TIME", "GEOLOGY", "LITHOLOGY", "REFERENCE", "PROJECT", "SAMPLEID"})
        t.push_back(Param(group::Header, name, name));
    MaskParameter ph = Param(group::General, "pH", "PH");
    ph.RecommendedUpper = 9.5f;
    ph.RecommendedLower = 6.5f;
    ph.Reference = "EU 98/83";
    ph.Format = "0.00";
    t.push_back(ph);
    MaskParameter temperature = Param(group::General,
                                      "Water temperature \xB0"
                                      "C",
                                      "T(WA)");
    temperature.Format = "0.0";
    t.push_back(temperature);
    t.push_back(Param(group::Cations, "Calcium", "Ca", 40.078f, 2));
    MaskParameter na = Param(group::Cations, "Sodium, dissolved", "Na", 22.99f, 1);
    na.RecommendedUpper = 200;
    na.ToleratedUpper = 250;
    na.ToleratedLower = 0.5f;
    t.push_back(na);
    t.push_back(Param(group::Anions, "Chloride", "Cl", 35.453f, 1));
    t.push_back(Param(group::Anions, "Hydrogencarbonate", "HCO3", 61.017f, 1));
    MaskParameter silica = Param(group::Uncharged, "Silica", "SIO2", 60.084f);
    silica.Extra = 3;
    t.push_back(silica);
    t.push_back(Param(group::PhreeqcMinerals, "Calcite", "#Calcite_si"));
    DatabaseState& db = Database();
    db.MaskParameters = t;
    db.RecListColumns = {{1, 12}, {9, 10}, {3, 10}};
}

// Codes of the golden template.
namespace golden {
inline constexpr int PH = 10, Ca = 12, Na = 13, Cl = 14, HCO3 = 15, SIO2 = 16;
}

class GoldenFiles : public testing::DatabaseFixture {
protected:
    void OpenGoldenDatabase() {
        SetGoldenTemplate();
        ASSERT_TRUE(SaveMaskFile(tmp.file("GOLDEN.MSK")));
        tmp.write("GOLDEN.QX3", "");
        DatabaseState& db = Database();
        db.DatabasePath = tmp.file("GOLDEN.QX3");
        db.MaskPath = tmp.file("GOLDEN.MSK");
        ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
        ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
        InitIndArr();
    }
    // A record with its header and values (mg/l with a qualifier: 0 none, 1 "<", 2 ">").
    void AddSample(SampleHeader header, std::initializer_list<std::tuple<int, float, std::uint8_t>> values) {
        int n = 0;
        SampleHeader fresh;
        ASSERT_TRUE(NewRecord(fresh, n));
        header.DBINDEX = static_cast<std::int16_t>(n);
        ASSERT_TRUE(SaveHeader(n, header));
        for (auto [code, value, qualifier] : values) {
            ValueSlot slot{qualifier, value};
            ASSERT_TRUE(SaveElement(n, code, unit::MgPerL, slot)) << code;
        }
    }
};

TEST_F(GoldenFiles, AWrittenTemplateMatchesItsGoldenCopy) {
    SetGoldenTemplate();
    ASSERT_TRUE(SaveMaskFile(tmp.file("GOLDEN.MSK")));
    EXPECT_TRUE(MatchesGoldenFile(tmp.read("GOLDEN.MSK"), "GOLDEN.MSK", tmp));
}

TEST_F(GoldenFiles, AWrittenDatabaseMatchesItsGoldenCopy) {
    OpenGoldenDatabase();
    SampleHeader spring;
    spring.SITE = "Spring A";
    spring.Location = "Valley";
    spring.DATE = 35897;   // 12 April 1998
    spring.TIME = 0.4375;  // 10:30
    spring.SAMPLEID = "S-1";
    AddSample(spring, {{golden::PH, 7.2f, 0}, {golden::Ca, 50.5f, 0}, {golden::Na, 12, 0}, {golden::HCO3, 5, 1}});
    SampleHeader well;
    well.SITE = "Brunnen M\xFCller";
    well.GEOLOGY = "Limestone";
    well.COMMENT = "no date";
    well.Status = -1;  // representative
    AddSample(well, {{golden::Na, 100, 0}, {golden::Cl, 250, 2}, {golden::SIO2, 12.25f, 0}});
    SampleHeader deleted;
    deleted.SITE = "Well C";
    deleted.DATE = 36000.5;
    deleted.Status = DeletedStatus;
    AddSample(deleted, {{golden::Ca, 0, 0}});
    CloseDatabaseFile();
    EXPECT_TRUE(MatchesGoldenFile(tmp.read("GOLDEN.QX3"), "GOLDEN.QX3", tmp));
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
