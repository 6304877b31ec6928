#pragma once
// Puts the parameter codes behind the questions the database code asks of them (well-known codes,
// values of codes that are not stored, the resolution after every template read). The program
// installs them once at start-up, before the first database opens:
//   ChemistryHooksSlot::Install(MakeParameterCodeHooks());
#include <memory>

#include "database/ChemistryHooks.h"

namespace tembrel {

std::unique_ptr<ChemistryHooks> MakeParameterCodeHooks();

}  // namespace tembrel
