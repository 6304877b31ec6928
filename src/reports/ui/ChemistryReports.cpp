#include "reports/ui/ChemistryReports.h"

#include <QMdiArea>

#include "platform/UserInterface.h"
#include "platform/ui/TopmostWindow.h"
#include "records/ListBox.h"
#include "reports/DataListing.h"
#include "reports/GeneralOutput.h"
#include "reports/IsotopeReport.h"
#include "reports/QualityReport.h"
#include "reports/ThermometerReport.h"
#include "reports/ui/frmCompareSamples.h"
#include "reports/ui/frmMix.h"
#include "reports/ui/frmStatInput.h"
#include "window/ShellLink.h"
#include "window/ui/ChildHostLink.h"

namespace tembrel {
namespace {

std::string reportPath() { return MainShell().ReportPath(); }

QMdiArea* programArea() { return ChildHost().ChildArea(); }

void showStatInput(const char* caption) {
    if (QMdiArea* area = programArea()) frmStatInput::Show(*area, caption);
}

class ReportsOfOneSample final : public OneSampleReportLink {
public:
    void General_Output(int record, int mode) override { tembrel::General_Output(record, mode, reportPath()); }
    void quality_Output(int record) override { tembrel::quality_Output(record, reportPath()); }
    void Isotope_Output(int record) override {
        const BusyPointer busy;
        tembrel::Isotope_Output(record, reportPath());
    }
    void Thermometer_Output(int record) override { tembrel::Thermometer_Output(record, reportPath()); }
};

class EntryScreenCalculatedValues final : public EntryScreenReportLink {
public:
    void FillCalculatedValues(int record, CellTable& grid) override { tembrel::FillCalculatedValues(record, grid); }
    bool CanPrintRecord() const override { return true; }
    void PrintRecord(int record) override { PrintRecordWithCalculatedValues(record, reportPath()); }
};

}  // namespace

ChemistryReports::ChemistryReports()
    : oneSample_(std::make_unique<ReportsOfOneSample>()),
      entryScreen_(std::make_unique<EntryScreenCalculatedValues>()),
      plugs_(MainShell().MainCommands()) {
    PlugMenuCommand(plugs_, MenuArray::Report, {1}, [](int) {
        // With no line in the record list there is nothing to compare (the list's "print" comes here too).
        if (QMdiArea* area = programArea(); area && LineCount() > 0) frmCompareSamples::Show(*area);
    });
    PlugMenuCommand(plugs_, MenuArray::Report, {4}, [](int) {
        if (QMdiArea* area = programArea()) frmMix::Show(*area);
    });
    PlugMenuCommand(plugs_, MenuArray::Report, {2}, [](int) { showStatInput(stat_caption::Correlation); });
    PlugMenuCommand(plugs_, MenuArray::Report, {5}, [](int) { showStatInput(stat_caption::Statistics); });
    PlugMenuCommand(plugs_, MenuArray::Report, {3}, [](int) { ShowThermometerReport(reportPath()); });
    PlugMenuCommand(plugs_, MenuArray::Report, {6}, [](int) { ShowGeneralReport(reportPath()); });
    PlugMenuCommand(plugs_, MenuArray::Report, {7}, [](int) { ShowIsotopeReport(reportPath()); });
    PlugMenuCommand(plugs_, MenuArray::Report, {8}, [](int) { ShowQualityReport(reportPath()); });
    PlugMenuCommand(plugs_, MenuArray::Report, {11}, [](int) { PrintAllData(reportPath()); });
}

}  // namespace tembrel
