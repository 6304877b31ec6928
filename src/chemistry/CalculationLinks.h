#pragma once
// What the parameter codes take from the geothermometer module: the open database's
// geothermometers (codes 301 to 400), and the sample temperature and the enthalpy of water behind
// codes 219 and 220. The module implements ThermometerLink and puts it into
// ChemistryState::Thermometry; the parameter-code tests put a stand-in there, so that they do not
// hang on the equations. It is program wiring, installed once at start-up and kept by
// ResetChemistryState. Until it is installed there are no geothermometers and no sample
// temperature (codes 219 and 220 give 0).
#include <string>

namespace tembrel {

class ThermometerLink {
public:
    virtual ~ThermometerLink() = default;
    // The number of geothermometers in the open database's list; their codes are 301 to 300 +
    // Count (at most 100 of them have a code).
    virtual int Count() const = 0;
    // mShortName of the geothermometer at position 1 .. Count.
    virtual std::string ShortName(int position) const = 0;
    // CalcTemperatures of the geothermometer at position 1 .. Count for record: degrees C, -999
    // when it cannot be computed.
    virtual float Temperature(int record, int position) = 0;
    // GetTemperature: the sample's temperature in degrees C (T(For), T(WA) or the formation
    // temperature).
    virtual float SampleTemperature(int record) = 0;
    // CalcEnthalpy: the specific enthalpy in J/g at a temperature in degrees C; kind 1 liquid
    // water, 2 water vapour.
    virtual float Enthalpy(float temperature, int kind) = 0;
};

}  // namespace tembrel
