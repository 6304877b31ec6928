#pragma once
// What the Reports menu does for each report of one sample: a new single-sample text window for
// the record list's current record, captioned for the report, and the report written into it.
#include <functional>
#include <string>

namespace tembrel {

struct OneSampleWindow {
    std::function<std::string(int record)> caption;
    std::function<void(int record)> report;
    std::string filename;  // the file the window is on, when the report names one
};

// For the record list's focus line (line 1 when none has the focus): CurrentRecord set to its
// record, a new text window of kind 5 with the caption, then the report. Nothing while the list
// is empty or when no window can be made.
void ShowOneSampleReport(const OneSampleWindow& window);

}  // namespace tembrel
