#include "reports/ui/ChemistryReports.h"

#include "reports/GeneralOutput.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

const std::string& reportPath() { return Shell().Program.ReportPath; }

class ReportsOfOneSample final : public OneSampleReportLink {
public:
    void General_Output(int record, int mode) override { tembrel::General_Output(record, mode, reportPath()); }
    void quality_Output(int) override {}
    void Isotope_Output(int) override {}
    void Thermometer_Output(int) override {}
};

class EntryScreenCalculatedValues final : public EntryScreenReportLink {
public:
    void FillCalculatedValues(int record, CellTable& grid) override { tembrel::FillCalculatedValues(record, grid); }
    bool CanPrintRecord() const override { return false; }
    void PrintRecord(int) override {}
};

}  // namespace

ChemistryReports::ChemistryReports()
    : oneSample_(std::make_unique<ReportsOfOneSample>()),
      entryScreen_(std::make_unique<EntryScreenCalculatedValues>()),
      plugs_(Shell().Commands) {
    PlugMenuCommand(plugs_, MenuArray::Report, {6}, [](int) { ShowGeneralReport(reportPath()); });
}

}  // namespace tembrel
