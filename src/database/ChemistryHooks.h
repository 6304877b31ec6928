#pragma once
// What the database code asks of the parameter codes: the codes of the well-known parameters
// (the header fields, DENSITY for ppm) and the value of a code that is not a stored parameter
// (COMMENT, DBINDEX, calculated quantities, geothermometers, expressions). The parameter-code
// module installs the real implementation; until then every such question has no answer.
#include <memory>
#include <string_view>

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

// Installs the implementation and returns the previous one (nullptr when none was installed).
std::unique_ptr<ChemistryHooks> InstallChemistryHooks(std::unique_ptr<ChemistryHooks> hooks);

// The calls as the database code makes them; with nothing installed: nothing happens, every
// code is 0 (no such parameter) and every value is missing.
void TemplateWasRead();
int WellKnownCode(std::string_view name);
bool FillvalueOf(int record, int code, int unit, float& value);

}  // namespace tembrel
