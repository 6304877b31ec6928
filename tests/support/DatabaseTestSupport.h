#pragma once
// What the database tests share: a stand-in for the parameter codes (name lookup in the open
// template), and a fixture that opens a database with the "wells" template in a fresh folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "database/ChemistryHooks.h"
#include "database/ParameterDefs.h"

namespace tembrel::testing {

// Resolves well-known names by the template's short names, as the parameter codes do, and knows
// no calculated value but the record number.
class TemplateLookupHooks : public ChemistryHooks {
public:
    void FillElementIndexes() override { ++fills; }
    int WellKnownCode(std::string_view name) const override;
    bool Fillvalue(int record, int code, int unit, float& value) override;
    int fills = 0;
};

// Codes of the wells template (tests/fixtures/database_file/wells.MSK).
namespace wells {
inline constexpr int SITE = 1, Location = 2, DATE = 3, TIME = 4, GEOLOGY = 5, LITHOLOGY = 6, REFERENCE = 7, PROJECT = 8,
                     SAMPLEID = 9, DENSITY = 10, PH = 11, TWA = 12, Ca = 13, Na = 14, XION = 15, Cl = 16, SO4 = 17,
                     SIO2 = 18, Calcite = 19;
inline constexpr int ParameterCount = 19, FirstValueParameter = 10, RecordLength = 320;
}  // namespace wells

// A template entry of a group with its label and short name, a formula weight and charge (-999
// when not given) and the "Auto" format.
MaskParameter Param(int group, std::string label, std::string name, float fmw = -999, std::int16_t charge = -999);

class DatabaseFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the wells template beside WELLS.QX3 (holding the given bytes), reads the template,
    // opens the file and builds the record table.
    void OpenWells(std::string_view databaseBytes = {});
    std::string DatabaseBytes() const { return tmp.read("WELLS.QX3"); }
    std::string DatabasePath() const { return tmp.file("WELLS.QX3"); }
    std::string MaskPath() const { return tmp.file("WELLS.MSK"); }
    // Appends n fresh records through NewRecord.
    void AddRecords(int n);

    TempFolder tmp;
    ScopedScriptedUI ui;
    ChemistryHooksSlot::Scope<TemplateLookupHooks> hooks{std::make_unique<TemplateLookupHooks>()};
};

}  // namespace tembrel::testing
