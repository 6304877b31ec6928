#pragma once
// The parameter codes behind the database code's questions (InstallParameterCodeHooks), as the
// program installs them at start, for as long as the object lives; whatever was installed
// before comes back afterwards.
#include <memory>

#include "database/ChemistryHooks.h"

namespace tembrel::testing {

class ScopedParameterCodes {
public:
    ScopedParameterCodes();
    ~ScopedParameterCodes();
    ScopedParameterCodes(const ScopedParameterCodes&) = delete;
    ScopedParameterCodes& operator=(const ScopedParameterCodes&) = delete;

private:
    std::unique_ptr<ChemistryHooks> previous_;
};

}  // namespace tembrel::testing
