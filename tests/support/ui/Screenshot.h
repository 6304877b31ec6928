#pragma once
// A picture of a window for people to look at, taken by tests that check the window's behaviour:
// saved into the test's folder, and copied into the folder named by TEMBREL_SCREENSHOTS when that
// is set (so a run can keep every window's picture).
#include <string_view>

#include "TempFolder.h"

class QWidget;

namespace tembrel::testing {

void SaveScreenshot(QWidget& window, const TempFolder& folder, std::string_view name);

}  // namespace tembrel::testing
