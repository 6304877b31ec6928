#pragma once
// What the database code asks of the parameter codes, which sit a layer above it: the codes of
// the well-known parameters (the header fields, DENSITY for ppm) and the value of a code that is
// not a stored parameter (COMMENT, DBINDEX, calculated quantities, geothermometers, expressions).
// The parameter codes install the real answers (MakeParameterCodeHooks); until then every
// such question has no answer.
#include <string_view>

#include "platform/Installable.h"

namespace tembrel {

class ChemistryHooks {
public:
    virtual ~ChemistryHooks() = default;
    // Called each time a template has been read, once the parameter tables are filled.
    virtual void FillElementIndexes() = 0;
    // The code of a well-known name as the parameter codes spell it ("SITE", "Location", "DATE",
    // "WTYPE", "COMMENT", "DBINDEX", "DENSITY", ...); 0 when the open template has none.
    virtual int WellKnownCode(std::string_view name) const = 0;
    // The value of any code for a record in a unit; false and value -999 when there is none.
    virtual bool Fillvalue(int record, int code, int unit, float& value) = 0;
};

// Before the parameter codes are installed: nothing happens after a template read, every code is
// 0 (no such parameter) and every value is missing.
class NoChemistry final : public ChemistryHooks {
public:
    void FillElementIndexes() override {}
    int WellKnownCode(std::string_view) const override { return 0; }
    bool Fillvalue(int record, int code, int unit, float& value) override;
};

using ChemistryHooksSlot = Installable<ChemistryHooks, NoChemistry>;

// The calls as the database code makes them, to the installed hooks.
inline void TemplateWasRead() { ChemistryHooksSlot::Get().FillElementIndexes(); }
inline int WellKnownCode(std::string_view name) { return ChemistryHooksSlot::Get().WellKnownCode(name); }
inline bool FillvalueOf(int record, int code, int unit, float& value) {
    return ChemistryHooksSlot::Get().Fillvalue(record, code, unit, value);
}

}  // namespace tembrel
