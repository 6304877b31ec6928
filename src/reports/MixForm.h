#pragma once
// The rules of the mixing dialog "Mix samples...": two samples and, in optimize mode, the
// observed one (lines of the record list), the fractions and steps of simple mode, the
// parameters, and whether the mixtures are appended to the database.
#include <string>

#include "reports/NumberBox.h"
#include "reports/ParameterBox.h"

namespace tembrel {

class MixForm {
public:
    // Loading: the stored mix list; the first line of the record list in each sample list.
    MixForm();

    // The chosen lines of the record list, from 1; 0 none. OK mixes the records these lines show
    // when it is pressed.
    int Solution1Line = 0, Solution2Line = 0, ObservedLine = 0;
    bool Optimize = false;
    NumberBox BegSol1{"0.1"}, EndSol1{"0.5"}, Steps{"5"};
    ParameterBox Parameters;
    bool Save = false;

    // Optimize mode clears "Append".
    void SetOptimize(bool on);
    // A fraction is a share from 0 to 1; Steps runs from 1 to 20. A refused text beeps and comes back.
    bool LeaveFraction(NumberBox& box) { return box.Leave(0, 1, true); }
    bool LeaveSteps();
    bool OkEnabled() const { return Parameters.OkEnabled(); }

    // OK: the mixing report into a new "Mixing..." window, or "Input incomplete"; a parameter
    // list naming anything without stored values is refused with the check's message. False
    // when nothing ran.
    bool Ok(const std::string& scratchPath) const;
    // Set Default: the whole items that fit become the mix list; the caller writes the settings.
    void SetDefault() const;
};

}  // namespace tembrel
