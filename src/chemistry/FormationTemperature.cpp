#include "chemistry/FormationTemperature.h"

#include <cmath>
#include <limits>

#include "chemistry/ChemistryState.h"
#include "database/DatabaseFile.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

float Stored(int record, int code) { return code > 0 ? Element(record, code) : -999.0f; }

}  // namespace

float FormationTemperature(float depth, float surfaceTemperature, float gradient) {
    if (!(depth > 0)) return 0;
    const double t = surfaceTemperature + static_cast<double>(gradient) * depth / 1000.0;
    if (!(std::fabs(t) <= std::numeric_limits<float>::max())) return std::numeric_limits<float>::infinity();
    return static_cast<float>(t);
}

float FormationTempOf(float depth) {
    const GradientSettings& settings = Settings().CurrentGradient;
    const float t = FormationTemperature(depth, settings.SurfaceTemperature, settings.Gradient);
    if (!std::isfinite(t)) {
        ShowError("Function", "FormationTemp", "Overflow");
        return 0;
    }
    return t;
}

float FormationTemp(int record) { return FormationTempOf(Stored(record, Chemistry().WellKnownCodes.DEPTH)); }

float SampleTemperature(float tFor, float tWA, float depth) {
    if (tFor > 0) return tFor;
    if (tWA > 0) return tWA;
    return FormationTempOf(depth);
}

void GetTemperature(int record, float& temperature) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    temperature = SampleTemperature(Stored(record, known.TFor), Stored(record, known.TWA), Stored(record, known.DEPTH));
}

}  // namespace tembrel
