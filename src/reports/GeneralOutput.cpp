#include "reports/GeneralOutput.h"

#include <vector>

#include "database/SampleText.h"
#include "reports/CalculatedValuesGrid.h"
#include "reports/GeneralReport.h"
#include "reports/ReportOutput.h"
#include "reports/ReportRecord.h"
#include "reports/ReportWindow.h"

namespace tembrel {

bool ReadGeneralQuantities(int n, GeneralQuantities& q) {
    ReportRecord read;
    if (!read.Read(n, report_procedure::General)) return false;
    QuantityCalculator calculator;
    PrepareGeneralQuantities(RecordView(n, read.Bytes(), calculator.Layout()), calculator, q);
    return true;
}

void General_Output(int record, int mode, const std::string& scratchPath) {
    if (mode != general_mode::OwnWindow && mode != general_mode::Appended) return;
    GeneralQuantities q;
    if (!ReadGeneralQuantities(record, q)) return;
    ReportWriter report;
    WriteGeneralReport(report, q, mode);
    ShowReport(report, scratchPath, mode == general_mode::OwnWindow ? HandOver::Replace : HandOver::Append,
               report_procedure::General);
}

void FillCalculatedValues(int record, CellTable& grid) {
    GeneralQuantities q;
    grid.ClearTexts();
    if (ReadGeneralQuantities(record, q)) FillCalculatedGrid(grid, q);
}

void ShowGeneralReport(const std::string& scratchPath) {
    ShowOneSampleReport({[](int n) { return "General Information:" + GetSampleID(n); },
                         [&](int n) { General_Output(n, general_mode::OwnWindow, scratchPath); }, scratchPath});
}

}  // namespace tembrel
