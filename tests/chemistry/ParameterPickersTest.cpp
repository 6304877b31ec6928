/*
 * Checks the lists a user picks parameters, units and formats from, and the grouping of parameter
 * codes into ions. The fixture supplies an open geothermal database, and the expected lists are
 * put together from two name tables that the tests share. Some tests first change the state behind
 * Chemistry(), such as the phase list or an active flag, and then read the lists again to see the
 * change arrive.
 */
#include "chemistry/ParameterPickers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeothermalDatabase.h"
#include "chemistry/ChemistryState.h"

namespace tembrel {
namespace {

namespace geo = testing::geo;
using Names = std::vector<std::string>;

// Lists are compared element by element, so the order here is part of what is checked.
const Names HeaderNames = {"SITE",      "Location",  "DATE",    "TIME",    "GEOLOGY",
                           "LITHOLOGY", "REFERENCE", "PROJECT", "SAMPLEID"};
// The modeled #Calcite_si is kept out, because it has a list type of its own.
const Names MeasuredNames = {"DENSITY", "PH", "DEPTH", "T(WA)", "T(For)", "Li",  "Na",       "K",
                             "Ca",      "Mg", "Cl",    "SO4",   "SIO2",   "18O", "18O(SO4)", "2H"};

// Keeps the order of the parts and any duplicates; an empty part adds nothing.
Names Joined(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class PickersOfADatabase : public testing::GeothermalDatabase {};

TEST_F(PickersOfADatabase, ComboBoxesByKind) {
    EXPECT_EQ(ComboItems(combo::Units), (Names{"mg/l", "mmol/l", "meq/l", "mol/l", "ppm/l"}));
    EXPECT_EQ(ComboItems(combo::HeaderParameters), Joined({{"none"}, HeaderNames, {"DBIndex"}}));
    EXPECT_EQ(ComboItems(combo::Cations), (Names{"Li", "Na", "K", "Ca", "Mg"}));
    EXPECT_EQ(ComboItems(combo::Operators), (Names{"<", ">", "=", "LIKE"}));
    const Names formats = ComboItems(combo::NumberFormats);
    // Must stop the test on a mismatch, since formats[9] would read past the end of a shorter
    // list.
    ASSERT_EQ(formats.size(), 19u);
    EXPECT_EQ(formats.front(), "Auto");
    EXPECT_EQ(formats[9], "0.000E+00");
    EXPECT_EQ(formats.back(), "0.###E+00");
    const Names units = ComboItems(combo::PhreeqcUnits);
    ASSERT_EQ(units.size(), 21u);
    EXPECT_EQ(units.front(), "mol/l");
    EXPECT_EQ(units[12], "ppt");
    EXPECT_EQ(units.back(), "ug/kgw");
    EXPECT_EQ(ComboItems(8), Names{});
}

TEST_F(PickersOfADatabase, MineralsAreThePhasesOfThePhreeqcDatabase) {
    // Without a phase list one entry remains, the same one that leads the list once phases are
    // set.
    EXPECT_EQ(ComboItems(combo::Minerals), Names{""});
    // Index 0 is Gypsum and index 1 Calcite, yet Calcite is expected first: the combo does not
    // keep the phase list's order.
    struct Phases final : PhaseList {
        size_t PhaseCount() const override { return 2; }
        std::string_view PhaseName(size_t i) const override { return i == 1 ? "Calcite" : "Gypsum"; }
        std::string_view PhaseFormula(size_t i) const override { return i == 1 ? "CaCO3" : "CaSO4:2H2O"; }
    } phases;
    Chemistry().SharedFormulaParser.SetPhaseList(&phases);
    EXPECT_EQ(ComboItems(combo::Minerals), (Names{"", "Calcite", "Gypsum"}));
    // The parser was given the address of a local, so it must let go before phases is destroyed.
    Chemistry().SharedFormulaParser.SetPhaseList(nullptr);
}

TEST_F(PickersOfADatabase, ParameterListsByType) {
    // A template without WTYPE: WTYPE and COMMENT stand between the header and the values, and
    // DBINDEX is never listed.
    EXPECT_EQ(ParameterListItems(param_list::All),
              Joined({HeaderNames, {"WTYPE", "COMMENT"}, MeasuredNames, {"#Calcite_si"}}));
    EXPECT_EQ(ParameterListItems(param_list::Measured), MeasuredNames);
    EXPECT_EQ(ParameterListItems(param_list::Modeled), Names{"#Calcite_si"});

    Chemistry().GeoFunctions.Item(1)->mActive = false;
    const Names calculated = ParameterListItems(param_list::Calculated);
    ASSERT_EQ(calculated.size(), 19u);
    EXPECT_EQ(calculated.front(), "Sum Anions");
    EXPECT_EQ(calculated.back(), "H H2Ov J/g");

    // The key is the stored 12-character name. This entry is next to last of 20, so both ends stay
    // and only the count, 19, shows that it is gone.
    Chemistry().Thermometers.Item("SO4-H2O KUS7")->mActive = false;
    const Names thermometers = ParameterListItems(param_list::Geothermometers);
    ASSERT_EQ(thermometers.size(), 19u);
    EXPECT_EQ(thermometers.front(), "SiO2 Am");
    EXPECT_EQ(thermometers.back(), "SO4-H2O MI69");
    EXPECT_EQ(ParameterListItems(5), Names{});
}

// Kind 0 takes Li to Mg and kind 1 takes Cl and SO4. Kind 2 takes both groups and also SIO2, which
// kind 1 refuses; other kinds give false.
TEST_F(PickersOfADatabase, ChemParTellsTheIonGroups) {
    struct Case {
        long code;
        int kind;
        bool inside;
    };
    const Case cases[] = {
        {geo::Li, 0, true},   {geo::Mg, 0, true},   {geo::Cl, 0, false},  // the first anion is no cation
        {geo::Cl, 1, true},   {geo::SO4, 1, true},  {geo::SIO2, 1, false}, {geo::Mg, 1, false}, {geo::Li, 2, true},
        {geo::SIO2, 2, true}, {geo::O18, 2, false}, {geo::PH, 2, false},   {geo::Na, 3, false}, {geo::Na, -1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ChemPar(c.code, c.kind), c.inside) << c.code << " kind " << c.kind;
}

}  // namespace
}  // namespace tembrel
