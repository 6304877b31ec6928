#pragma once
// Puts the geothermometers, the sample temperature and the enthalpy of water behind the parameter
// codes 219, 220 and 301 to 400. Installed once at start-up; tests install it in their fixtures.
namespace tembrel {

void InstallThermometry();

}  // namespace tembrel
