#pragma once
// Puts the open database's settings behind the chemistry that reads them: the isotope relations
// behind the calculated quantities 215 to 218, the geothermal gradient behind the formation
// temperature. Installed once at start-up, before the first database opens; tests install them in
// their fixtures.
namespace tembrel {

void InstallSettingsLinks();

}  // namespace tembrel
