#pragma once
// The rules of the statistics dialog "Statistics..." / "Parameter Correlation...": one dialog
// for both reports, which tells them apart by its caption. The window mirrors this state.
#include <string>

#include "reports/ParameterBox.h"
#include "reports/StatisticsReport.h"

namespace tembrel {

namespace stat_caption {
inline constexpr const char* Statistics = "Statistics...";
inline constexpr const char* Correlation = "Parameter Correlation...";
}  // namespace stat_caption

class StatInputForm {
public:
    // The caller sets the caption before it shows the dialog. The box is filled from the default
    // list of the mode when the dialog loads and when the caption changes the mode, never at a
    // mere activation, so a list the user typed survives a visit to the record list.
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    bool CorrelationMode() const;
    // "Sa&ve average values as record " is offered in statistics mode only.
    bool AppendRecordShown() const { return !CorrelationMode(); }

    ParameterBox Parameters;
    int UnitIndex = 0;  // the unit combo's index; -1 when none is chosen
    bool SelectedOnly = false;
    bool AppendRecord = false;

    // The request OK runs: the unit is the combo's index + 1, the first unit when none is chosen.
    StatRequest Request() const;
    // OK: the report of the mode into text window `window`.
    void Ok(int window, const std::string& scratchPath) const;
    // Set Default: the box's whole items that fit become the mode's default list. The caller then
    // rewrites the settings records.
    void SetDefault() const;

    // Help context of the mode.
    int HelpContext() const { return CorrelationMode() ? 42 : 46; }

private:
    void fillFromDefault();
    std::string caption_;
    bool loaded_ = false;
    bool correlation_ = false;
};

}  // namespace tembrel
