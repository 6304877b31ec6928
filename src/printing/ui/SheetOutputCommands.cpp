#include "printing/ui/SheetOutputCommands.h"

#include <QPrinter>
#include <optional>
#include <string>
#include <utility>

#include "database/DatabaseState.h"
#include "graph/DrawingContext.h"
#include "platform/FileDialogFilter.h"
#include "platform/UserInterface.h"
#include "platform/ui/ProgramPrinter.h"
#include "platform/ui/QtText.h"
#include "printing/PageExportName.h"
#include "printing/SheetOutput.h"

namespace tembrel {
namespace {

std::string InWorkFolder(const char* name) {
    const std::string& folder = Database().WorkPath;
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

// The chosen path and the filter chosen with it.
std::optional<std::pair<std::string, int>> AskForFile(const char* title, std::string_view filter, int filterIndex,
                                                      const char* proposed) {
    std::string name = InWorkFolder(proposed);
    if (!ShowFileDialog(title, filterIndex, std::string(filter), fd::OverwritePrompt, fd::Save, name))
        return std::nullopt;
    return std::pair{name, ChosenFileFilter()};
}

// Through the sheet's page writer, which says why when the file could not be written.
void WriteReporting(const PageExportTarget& target) { WritePageFile(Drawing().page, target.path, target.format); }

// The run has no printer to send a job to: none is installed, and none was chosen as a file.
bool NoPrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

}  // namespace

void PrintSheet(const std::function<void()>& composeForPaper) {
    QPrinter& printer = ProgramPrinter();
    if (NoPrinter(printer)) {
        const auto chosen = AskForFile("Print to PDF File...", "PDF|*.pdf|All Files|*", 1, "UNTITLED.pdf");
        if (!chosen) return;
        // The file holds a PDF whatever the name, so a name without ".pdf" gets it.
        PageExportTarget target = PageExportTargetFor(chosen->first, PageExportPdfFilter);
        if (target.format != PageFormat::Pdf) target = {chosen->first + ".pdf", PageFormat::Pdf};
        BusyPointer busy;
        composeForPaper();
        WriteReporting(target);
        return;
    }
    BusyPointer busy;
    composeForPaper();
    std::string reason;
    if (!PageWriter().Print(Drawing().page, reason)) Message("Printing failed: " + reason, mb::Exclamation);
}

void ExportSheet(const std::function<void()>& composeForPaper) {
    const auto chosen = AskForFile("Export Page...", PageExportFilter, PageExportSvgFilter, "UNTITLED.svg");
    if (!chosen) return;
    BusyPointer busy;
    composeForPaper();
    WriteReporting(PageExportTargetFor(chosen->first, chosen->second));
}

}  // namespace tembrel
