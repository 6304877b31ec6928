#pragma once
// Puts the chemistry reports into the program for as long as the main window lives: the reports
// of one sample that a report window writes again when it steps, the entry screen's calculated
// values, and the Reports menu items that open a report window. Each report writes its report
// file, the scratch file of the program folder.
#include <memory>

#include "records/EntryScreenReports.h"
#include "records/OneSampleReportLink.h"
#include "window/MenuCommands.h"

namespace tembrel {

class ChemistryReports {
public:
    ChemistryReports();
    ChemistryReports(const ChemistryReports&) = delete;
    ChemistryReports& operator=(const ChemistryReports&) = delete;

private:
    OneSampleReportSlot::Scope<> oneSample_;
    EntryScreenReportSlot::Scope<> entryScreen_;
    CommandPlugs plugs_;
};

}  // namespace tembrel
