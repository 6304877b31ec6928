#include "reports/CompareSamplesForm.h"

#include "chemistry/ParameterListText.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "reports/SampleComparison.h"

namespace tembrel {

CompareSamplesForm::CompareSamplesForm() {
    const std::string stored = StoredText(Settings().CurrentDefaultLists.CompareList);
    Parameters.Text = stored.empty() ? CompareDesignList : stored;
}

void CompareSamplesForm::Activate() {
    SampleLine = LineCount() == 0 ? 0 : ListBox().FocusLine > 0 ? ListBox().FocusLine : 1;
}

bool CompareSamplesForm::Ok(const std::string& scratchPath) const {
    ParameterItems items;
    const int record = RecordOfLine(SampleLine);
    if (record == 0 || !ParamStringCheck(Parameters.Text) || !SplitParameterList(Parameters.Text, items) ||
        !StoredValuesOnly(items)) {
        ui().Beep();
        return false;
    }
    CompareRequest request{record, Parameters.Text, std::nullopt};
    if (Select) request.selectFrom = Limit.Value();
    CompareOutput(request, scratchPath);
    return true;
}

void CompareSamplesForm::SetDefault() const { StoreDefaultList(Settings().CurrentDefaultLists.CompareList, Parameters.Text); }

}  // namespace tembrel
