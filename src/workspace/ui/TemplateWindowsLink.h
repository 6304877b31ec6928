#pragma once
// The preferences window opens the floating list of available parameters and the template's test
// window, which live with the template editor; these calls are all it needs of them, so it does
// not include the editor's windows (TemplateWindowsLink.cpp).
#include <optional>

class QWidget;

namespace tembrel {

// Shows the available-parameter list at `group` and tells it the group the preferences edit.
void ShowAvailableParameters(int group);
// Tells a shown list the group the preferences now edit; nothing when no list is shown.
void TellAvailableParametersGroup(int group);
// The group a shown list offers; nothing when no list is shown.
std::optional<int> AvailableParametersGroup();
// Shows the template's test window modal over parent.
void ShowTemplateTest(QWidget* parent);

}  // namespace tembrel
