#pragma once
// The temperature of a sample's formation from its depth and the database's geothermal gradient,
// and the temperature a sample is taken to have.
namespace tembrel {

// The open database's gradient settings as its settings file holds them. The settings module
// implements it and puts it into ChemistryState::GeothermalGradient; until it does, the defaults
// of a new settings file stand (10 degrees C at the surface, 33.3 degrees C per km).
class GradientLink {
public:
    virtual ~GradientLink() = default;
    virtual float SurfaceTemperature() const = 0;  // degrees C
    virtual float Gradient() const = 0;            // degrees C per km
};

inline constexpr float DefaultSurfaceTemperature = 10.0f;
inline constexpr float DefaultGradient = 33.3f;

// surface + gradient x depth / 1000 (degrees C, degrees C per km, m) for a depth above 0, else 0;
// an infinity beyond the Single range.
float FormationTemperature(float depth, float surfaceTemperature, float gradient);

// The formation temperature of record from its stored DEPTH and the open database's gradient;
// 0 without a depth above 0. A result beyond the Single range shows "Error in Function
// FormationTemp: Overflow" and gives 0.
float FormationTemp(int record);

// The sample's temperature in degrees C: T(For) when above 0, else T(WA) when above 0, else its
// formation temperature.
void GetTemperature(int record, float& temperature);

}  // namespace tembrel
