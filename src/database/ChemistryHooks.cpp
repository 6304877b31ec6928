#include "database/ChemistryHooks.h"

#include "database/SampleRecord.h"

namespace tembrel {
namespace {

std::unique_ptr<ChemistryHooks>& installed() {
    static std::unique_ptr<ChemistryHooks> hooks;
    return hooks;
}

}  // namespace

std::unique_ptr<ChemistryHooks> InstallChemistryHooks(std::unique_ptr<ChemistryHooks> hooks) {
    std::swap(installed(), hooks);
    return hooks;
}

void TemplateWasRead() {
    if (installed()) installed()->FillElementIndexes();
}

int WellKnownCode(std::string_view name) { return installed() ? installed()->WellKnownCode(name) : 0; }

bool FillvalueOf(int record, int code, int unit, float& value) {
    if (installed()) return installed()->Fillvalue(record, code, unit, value);
    value = MissingValue;
    return false;
}

}  // namespace tembrel
