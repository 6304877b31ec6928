#pragma once
// What a text window showing a PHREEQC input file tells the PHREEQC input builder: the file it
// was saved as under a new name becomes the builder's input file (frmPhrExport.Inputfile). The
// PHREEQC interface installs it; until then nobody is told.
#include <string>

#include "platform/Installable.h"

namespace tembrel {

class PhreeqcInputLink {
public:
    virtual ~PhreeqcInputLink() = default;
    virtual void SetInputfile(const std::string& path) = 0;
};

class NoPhreeqcInput final : public PhreeqcInputLink {
public:
    void SetInputfile(const std::string&) override {}
};

using PhreeqcInputSlot = Installable<PhreeqcInputLink, NoPhreeqcInput>;
inline PhreeqcInputLink& PhreeqcInputBuilder() { return PhreeqcInputSlot::Get(); }

}  // namespace tembrel
