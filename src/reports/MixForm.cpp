#include "reports/MixForm.h"

#include "base/NumberText.h"
#include "chemistry/ParameterListText.h"
#include "database/ProgramMode.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "reports/SampleMixing.h"

namespace tembrel {

MixForm::MixForm() {
    Parameters.Text = StoredText(Settings().CurrentDefaultLists.MixList);
    const int first = LineCount() > 0 ? 1 : 0;
    Solution1Line = Solution2Line = ObservedLine = first;
}

void MixForm::SetOptimize(bool on) {
    Optimize = on;
    if (on) Save = false;
}

bool MixForm::LeaveSteps() { return Steps.Leave(0, 20, true, true); }

bool MixForm::Ok(const std::string& scratchPath) const {
    MixRequest request;
    request.sample1 = RecordOfLine(Solution1Line);
    request.sample2 = RecordOfLine(Solution2Line);
    request.observed = Optimize ? RecordOfLine(ObservedLine) : 0;
    request.steps = static_cast<int>(RoundHalfEven(Steps.Value().value_or(0)));
    request.start = BegSol1.Value().value_or(0);
    request.end = EndSol1.Value().value_or(0);
    request.save = Save;
    const bool complete = (request.observed > 0 || (request.steps != 0 && request.end != 0)) && request.sample1 > 0 &&
                          request.sample2 > 0;
    if (!complete) {
        Message("Input incomplete", mb::Exclamation);
        return false;
    }
    if (!SplitParameterList(Parameters.Text, request.items)) {
        ParamStringCheck(Parameters.Text);
        return false;
    }
    if (!StoredValuesOnly(request.items)) return false;
    const GraphModeScope reporting("S");
    TextDocument* window = TextWindow(NewTextScreen());
    if (!window) return false;
    window->SetCaption("Mixing...");
    MixSamples(request, scratchPath);
    return true;
}

void MixForm::SetDefault() const { StoreDefaultList(Settings().CurrentDefaultLists.MixList, Parameters.Text); }

}  // namespace tembrel
