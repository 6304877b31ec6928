#pragma once
// A fixture for the chemistry tests that need geothermometers: the chemistry fixture with the
// geothermal template (tests/fixtures/geothermal/GEO.MSK) beside an empty database, the
// geothermometers installed, the default geothermometer list and the geothermal gradient of a new
// settings file, and a helper that appends a sample with values in mg/l by code.
#include <initializer_list>
#include <utility>

#include "ChemistryTestSupport.h"

namespace tembrel::testing {

// Codes of the geothermal template.
namespace geo {
inline constexpr int PH = 11, DEPTH = 12, TWA = 13, TFor = 14, Li = 15, Na = 16, K = 17, Ca = 18, Mg = 19, Cl = 20,
                     SO4 = 21, SIO2 = 22, O18 = 23, O18SO4 = 24, H2 = 25, Calcite = 26;
inline constexpr int ParameterCount = 26, FirstValueParameter = 10;
}  // namespace geo

class GeothermalDatabase : public ChemistryFixture {
protected:
    void SetUp() override;

    // Appends a record holding the given values (code, mg/l); returns its number.
    int AddSample(std::initializer_list<std::pair<int, float>> values);
};

}  // namespace tembrel::testing
