#include "reports/GeneralOutput.h"

#include <vector>

#include "base/NumberText.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/SampleText.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "reports/CalculatedValuesGrid.h"
#include "reports/GeneralReport.h"
#include "reports/ReportOutput.h"

namespace tembrel {

bool ReadGeneralQuantities(int n, GeneralQuantities& q) {
    const DatabaseState& db = Database();
    std::string bytes(static_cast<std::size_t>(db.RecordLength()), '\0');
    std::string error;
    const std::size_t got = n >= 1 && !bytes.empty()
                                ? db.DatabaseFile.Read(static_cast<std::uint64_t>(n - 1) * bytes.size(), bytes.data(),
                                                       bytes.size(), &error)
                                : 0;
    if (bytes.empty() || got != bytes.size()) {
        ReportFailure(report_procedure::General, "record " + PlainNumberText(static_cast<long long>(n)) +
                                                     " cannot be read" + (error.empty() ? "" : ": " + error));
        return false;
    }
    QuantityCalculator calculator;
    PrepareGeneralQuantities(RecordView(n, bytes, calculator.Layout()), calculator, q);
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
    if (LineCount() == 0) return;
    const int n = RecordOfLine(ListBox().FocusLine > 0 ? ListBox().FocusLine : 1);
    if (n == 0) return;
    Database().CurrentRecord = n;
    TextDocument* window = TextWindow(NewTextScreen());
    if (!window) return;
    window->SetDocType(doc_type::OneSample);
    window->SetFilename(scratchPath);
    window->SetCaption("General Information:" + GetSampleID(n));
    General_Output(n, general_mode::OwnWindow, scratchPath);
    GraphMode().clear();
}

}  // namespace tembrel
