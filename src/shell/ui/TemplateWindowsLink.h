#pragma once
// The preferences window opens the floating list of available parameters and the template's test
// window, which live with the template editor in database/ui. That folder already includes
// shell/ui, so these calls are declared here and defined there (TemplateWindowsLink.cpp) instead of
// the preferences including database/ui and the two folders including each other.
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
