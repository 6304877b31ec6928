#pragma once
// The temperature of a sample's formation from its depth and the database's geothermal gradient,
// and the temperature a sample is taken to have.
namespace tembrel {

// surface + gradient x depth / 1000 (degrees C, degrees C per km, m) for a depth above 0, else 0;
// an infinity beyond the Single range.
float FormationTemperature(float depth, float surfaceTemperature, float gradient);

// The formation temperature of record from its stored DEPTH and the open database's gradient
// (Settings().CurrentGradient); 0 without a depth above 0. A result beyond the Single range
// shows "Error in Function FormationTemp: Overflow" and gives 0.
float FormationTemp(int record);
// The same for a stored DEPTH already read.
float FormationTempOf(float depth);

// The sample's temperature in degrees C: T(For) when above 0, else T(WA) when above 0, else its
// formation temperature.
void GetTemperature(int record, float& temperature);
// The same on the stored values of T(For), T(WA) and DEPTH, read once.
float SampleTemperature(float tFor, float tWA, float depth);

}  // namespace tembrel
