#pragma once
// The parameter codes behind the database code's questions, as the program installs them at
// start, for as long as the object lives; whatever was installed before comes back afterwards.
#include "chemistry/ParameterCodeHooks.h"
#include "database/ChemistryHooks.h"

namespace tembrel::testing {

class ScopedParameterCodes : public ChemistryHooksSlot::Scope<> {
public:
    ScopedParameterCodes() : Scope(MakeParameterCodeHooks()) {}
};

}  // namespace tembrel::testing
