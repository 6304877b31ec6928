#include "reports/StatInputForm.h"

#include "base/TextHelpers.h"
#include "database/SettingsRecords.h"

namespace tembrel {

bool StatInputForm::CorrelationMode() const { return UpperCase(caption_).find("CORRELATION") != std::string::npos; }

void StatInputForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    const bool correlation = CorrelationMode();
    if (loaded_ && correlation == correlation_) return;
    loaded_ = true;
    correlation_ = correlation;
    fillFromDefault();
}

void StatInputForm::fillFromDefault() {
    const DefaultParameterLists& lists = Settings().CurrentDefaultLists;
    Parameters.Text = StoredText(correlation_ ? lists.CorrelationList : lists.StatisticsList);
}

StatRequest StatInputForm::Request() const {
    StatRequest request;
    request.parameters = Parameters.Text;
    request.unit = UnitIndex >= 0 && UnitIndex < 5 ? UnitIndex + 1 : 1;
    request.selectedOnly = SelectedOnly;
    request.saveAverage = AppendRecord && AppendRecordShown();
    return request;
}

void StatInputForm::Ok(int window, const std::string& scratchPath) const {
    if (CorrelationMode()) CorrelationOutput(Request(), window, scratchPath);
    else StatOutput(Request(), window, scratchPath);
}

void StatInputForm::SetDefault() const {
    DefaultParameterLists& lists = Settings().CurrentDefaultLists;
    // Set Default tells the lists apart by "STAT" in the caption.
    const bool statistics = UpperCase(caption_).find("STAT") != std::string::npos;
    StoreDefaultList(statistics ? lists.StatisticsList : lists.CorrelationList, Parameters.Text);
}

}  // namespace tembrel
