#include "chemistry/ThermometryLink.h"

#include <memory>

#include "chemistry/ChemistryState.h"
#include "chemistry/Enthalpy.h"
#include "chemistry/FormationTemperature.h"
#include "chemistry/ThermometerTemperature.h"

namespace tembrel {
namespace {

class Thermometry final : public ThermometerLink {
public:
    int Count() const override { return Chemistry().Thermometers.Count(); }
    std::string ShortName(int position) const override {
        const cThermometer* t = Chemistry().Thermometers.Item(position);
        return t != nullptr ? t->mShortName : std::string();
    }
    float Temperature(int record, int position) override { return ThermometerTemperatureAt(record, position); }
    float SampleTemperature(int record) override {
        float temperature = 0;
        GetTemperature(record, temperature);
        return temperature;
    }
    float Enthalpy(float temperature, int kind) override { return CalcEnthalpy(temperature, kind); }
};

}  // namespace

void InstallThermometry() { Chemistry().Thermometry = std::make_unique<Thermometry>(); }

}  // namespace tembrel
