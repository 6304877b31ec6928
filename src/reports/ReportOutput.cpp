#include "reports/ReportOutput.h"

#include "base/ScratchFile.h"
#include "platform/UserInterface.h"
#include "records/TextWindows.h"

namespace tembrel {

void ReportFailure(const ReportProcedure& procedure, const ShownText& description) {
    ShowError(procedure.kind, procedure.name, description);
}

bool WriteReportFile(const ReportWriter& report, const std::string& scratchPath, const ReportProcedure& procedure) {
    const FileResult written = WriteScratchFile(scratchPath, report.FileBytes());
    if (!written)
        ReportFailure(procedure, "the report file " + ShownPath(scratchPath) + " could not be written: " + written.error);
    return static_cast<bool>(written);
}

bool ShowReport(const ReportWriter& report, const std::string& scratchPath, HandOver how,
                const ReportProcedure& procedure) {
    const bool ok = WriteReportFile(report, scratchPath, procedure);
    TextDocument* window = ActiveTextWindow();
    if (!window) {
        ReportFailure(procedure, "no text window is active to show the report in");
        return false;
    }
    if (how == HandOver::Replace)
        window->ReplaceText(report.WindowText());
    else
        window->AppendText(report.WindowText());
    return ok;
}

}  // namespace tembrel
