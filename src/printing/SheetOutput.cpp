#include "printing/SheetOutput.h"

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "graph/DrawingContext.h"
#include "platform/UserInterface.h"

namespace tembrel {

std::optional<PageFileFormat> PageFileFormatOf(std::string_view path) {
    if (HasExtension(path, ".svg")) return PageFileFormat::Svg;
    if (HasExtension(path, ".pdf")) return PageFileFormat::Pdf;
    return std::nullopt;
}

void PrepareSheetForOutput(SheetSession& session) {
    for (SheetPlot& plot : session.sheet().Plots) plot.Selected = false;
    session.Redraw();
}

bool WritePageFile(const PageSurface& page, const std::string& path, PageFileFormat format) {
    std::string bytes, reason;
    ShownText error;
    if (!PageWriter().Encode(page, format, bytes, reason)) error = reason;
    else if (FileResult written = WriteFileAtomically(path, bytes); !written) error = written.error;
    else return true;
    ui().MsgBox("Could not write " + ShownText::Path(path) + ": " + error, mb::Critical, ProductName);
    return false;
}

bool ExportSheet(SheetSession& session, const std::string& path, PageFileFormat format) {
    PrepareSheetForOutput(session);
    return WritePageFile(Drawing().page, path, format);
}

bool PrintSheet(SheetSession& session) {
    PrepareSheetForOutput(session);
    std::string reason;
    if (PageWriter().Print(Drawing().page, reason)) return true;
    ui().MsgBox("Printing failed: " + reason, mb::Critical, ProductName);
    return false;
}

}  // namespace tembrel
