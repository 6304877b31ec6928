/*
 * Answers the database code's questions about parameter codes by forwarding each one to the
 * chemistry functions or the well-known code set.
 */
#include "chemistry/ParameterCodeHooks.h"

#include <memory>

#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WellKnownCodes.h"
#include "database/ChemistryHooks.h"

namespace tembrel {
namespace {

class ParameterCodeHooks final : public ChemistryHooks {
public:
    // The tembrel:: qualifier selects the namespace function; without it the name would find this
    // method, which would call itself without end.
    void FillElementIndexes() override { tembrel::FillElementIndexes(); }
    int WellKnownCode(std::string_view name) const override { return Chemistry().WellKnownCodes.ByName(name); }
    bool Fillvalue(int record, int code, int unit, float& value) override {
        return tembrel::Fillvalue(record, code, unit, value);
    }
};

}  // namespace

std::unique_ptr<ChemistryHooks> MakeParameterCodeHooks() { return std::make_unique<ParameterCodeHooks>(); }

}  // namespace tembrel
