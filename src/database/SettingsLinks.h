#pragma once
// Puts the open database's geothermal gradient behind the formation temperature. Installed once
// at start-up, before the first database opens; tests install it in their fixtures.
namespace tembrel {

void InstallSettingsLinks();

}  // namespace tembrel
