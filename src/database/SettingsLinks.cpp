#include "database/SettingsLinks.h"

#include <memory>

#include "chemistry/ChemistryState.h"
#include "database/SettingsRecords.h"

namespace tembrel {
namespace {

class IsotopeSettingsLink final : public IsotopeLink {
public:
    IsotopeLine Line(IsotopeRelation relation) const override {
        const IsotopeSettings& s = Settings().CurrentIsotopeSettings;
        switch (relation) {
        case IsotopeRelation::AltitudeFrom18O: return {s.OAlta, s.OAltb};
        case IsotopeRelation::AltitudeFrom2H: return {s.DAlta, s.DAltb};
        case IsotopeRelation::TemperatureFrom18O: return {s.OTempa, s.OTempb};
        case IsotopeRelation::TemperatureFrom2H: return {s.DTempa, s.DTempb};
        }
        return {};
    }
};

class GradientSettingsLink final : public GradientLink {
public:
    float SurfaceTemperature() const override { return Settings().CurrentGradient.SurfaceTemperature; }
    float Gradient() const override { return Settings().CurrentGradient.Gradient; }
};

}  // namespace

void InstallSettingsLinks() {
    ChemistryState& chemistry = Chemistry();
    chemistry.IsotopeSettings = std::make_unique<IsotopeSettingsLink>();
    chemistry.GeothermalGradient = std::make_unique<GradientSettingsLink>();
}

}  // namespace tembrel
