/*
 * Passes each call on to the window concerned, looking the list up anew whenever its group is told
 * or asked.
 */
#include "workspace/ui/TemplateWindowsLink.h"

#include <QComboBox>

#include "database/ui/frmMaskMakerTest.h"
#include "workspace/ui/frmAvailParams.h"

namespace tembrel {

void ShowAvailableParameters(int group) { ShowAvailParams(group); }

void TellAvailableParametersGroup(int group) {
    if (frmAvailParams* list = LoadedAvailParams()) list->PreferencesGroup = group;
}

std::optional<int> AvailableParametersGroup() {
    const frmAvailParams* list = LoadedAvailParams();
    if (!list) return std::nullopt;
    // The constructor adds the groups in order from 0, so the index is the group number.
    return list->CB_Type->currentIndex();
}

void ShowTemplateTest(QWidget* parent) { ShowMaskMakerTest(parent); }

}  // namespace tembrel
