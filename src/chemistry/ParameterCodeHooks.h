#pragma once
// Puts the parameter codes behind the questions the database code asks of them (well-known codes,
// values of codes that are not stored, the resolution after every template read). Installed once
// at start-up, before the first database opens; tests install it in their fixtures.
namespace tembrel {

void InstallParameterCodeHooks();

}  // namespace tembrel
