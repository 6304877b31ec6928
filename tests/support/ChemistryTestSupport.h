#pragma once
// What the chemistry tests share: a fixture with the parameter codes installed and a small sample
// database in a fresh folder, built through the database file's own template writer and record
// functions, and the published analyses of ../shared/data/samples read by column name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CsvTable.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "database/ParameterDefs.h"

namespace tembrel::testing {

// Codes of the analyses template (AnalysesTemplate): the nine header fields, pH, six cations,
// six anions, silica and five varia. Ca, Na and Mg stand at 11, 12 and 13.
namespace analyses {
inline constexpr int SITE = 1, DATE = 3, TIME = 4, SAMPLEID = 9, PH = 10, Ca = 11, Na = 12, Mg = 13, K = 14, FE = 15,
                     NH4 = 16, Cl = 17, SO4 = 18, HCO3 = 19, CO3 = 20, NO3 = 21, F = 22, SIO2 = 23, DENSITY = 24,
                     TWA = 25, TDS = 26, O18 = 27, H2Isotope = 28;
inline constexpr int ParameterCount = 28;
}  // namespace analyses

// The template: group and short name of every parameter, formula weights and charges of the ions.
std::vector<MaskParameter> AnalysesTemplate();
// A parameter of a group with a weight and charge (-999 when not given).
MaskParameter Param(int group, std::string_view name, float fmw = -999, int charge = -999);
// The same with the label reports show.
MaskParameter Labelled(int group, std::string_view name, std::string_view label, float fmw = -999, int charge = -999);

// One stored value: its number in mg/l and its qualifier (0, 1 "<", 2 ">").
struct Stored {
    float value;
    std::uint8_t qualifier = 0;
};

// Each test starts from the program's fresh tables (no geothermometers), with the parameter codes
// installed; whatever was installed comes back when it ends.
class ChemistryFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the template beside an empty database, reads it and opens the database.
    void OpenTemplate(const std::vector<MaskParameter>& parameters);
    // Reads the folder's template <name>.MSK and opens an empty database <name>.QX3 beside it.
    void OpenDatabase(const std::string& name);
    // Appends a record with the given values (by short name, mg/l); returns its number.
    int AddSample(const std::map<std::string, Stored>& values);

    TempFolder tmp;
    ScopedScriptedUI ui;

private:
    ScopedParameterCodes codes_;
};

// The ions of one row of a published analyses file, by the template's short names: "n.d." and
// empty cells are left out; columns is the list of (file column, short name) pairs to take.
std::map<std::string, Stored> IonsOf(const CsvTable& table, int row,
                                     const std::vector<std::pair<std::string, std::string>>& columns);

}  // namespace tembrel::testing
