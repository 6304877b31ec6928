#include "database/SettingsLinks.h"

#include <memory>

#include "chemistry/ChemistryState.h"
#include "database/SettingsRecords.h"

namespace tembrel {
namespace {

class GradientSettingsLink final : public GradientLink {
public:
    float SurfaceTemperature() const override { return Settings().CurrentGradient.SurfaceTemperature; }
    float Gradient() const override { return Settings().CurrentGradient.Gradient; }
};

}  // namespace

void InstallSettingsLinks() { Chemistry().GeothermalGradient = std::make_unique<GradientSettingsLink>(); }

}  // namespace tembrel
