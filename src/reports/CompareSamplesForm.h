#pragma once
// The rules of the comparison dialog "Compare Sample...": the main sample (a line of the record
// list), the parameters, and the optional selection of the samples whose r reaches a limit.
#include <string>

#include "reports/NumberBox.h"
#include "reports/ParameterBox.h"

namespace tembrel {

inline constexpr const char* CompareDesignList = "Na, Ca, Mg, Cl, SO4, HCO3 ";

class CompareSamplesForm {
public:
    // Loading: the stored compare list (the design list while none is stored).
    CompareSamplesForm();
    // Activation: the main sample is the record list's current line (none while the list is empty).
    void Activate();

    int SampleLine = 0;  // the chosen line of the record list, from 1; 0 none
    ParameterBox Parameters;
    bool Select = false;
    NumberBox Limit{"0.9"};
    bool LimitEnabled() const { return Select; }
    // The limit box accepts -1 to 1.
    bool LeaveLimit() { return Limit.Leave(-1, 1, false); }

    // OK: true, after the comparison, when a main sample is chosen and every item names a
    // parameter with stored values (the dialog then hides); otherwise a beep, after the check's
    // message, and false.
    bool Ok(const std::string& scratchPath) const;
    // Set Default: the whole items that fit become the compare list; the caller writes the
    // settings records.
    void SetDefault() const;
};

}  // namespace tembrel
