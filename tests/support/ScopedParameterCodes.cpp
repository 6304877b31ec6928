#include "ScopedParameterCodes.h"

#include "chemistry/ParameterCodeHooks.h"

namespace tembrel::testing {

ScopedParameterCodes::ScopedParameterCodes() : previous_(InstallChemistryHooks(nullptr)) {
    InstallParameterCodeHooks();
}

ScopedParameterCodes::~ScopedParameterCodes() { InstallChemistryHooks(std::move(previous_)); }

}  // namespace tembrel::testing
