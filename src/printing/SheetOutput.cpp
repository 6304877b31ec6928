/*
 * Recomposes the sheet's page with no plot selected, and turns a composed page into a file,
 * encoding it in memory before anything is written.
 */
#include "printing/SheetOutput.h"

#include "base/AtomicFile.h"
#include "graph/DrawingContext.h"
#include "platform/UserInterface.h"

namespace tembrel {

void PrepareSheetForOutput(SheetSession& session) {
    for (SheetPlot& plot : session.sheet().Plots) plot.Selected = false;
    session.Redraw();
}

bool WritePageFile(const PageSurface& page, const std::string& path, PageFormat format) {
    std::string bytes, reason;
    ShownText error;
    // Encoding runs first, so a page that cannot be encoded leaves path untouched; either failure
    // ends in the same message box.
    if (!PageWriter().Encode(page, format, bytes, reason)) error = reason;
    else if (FileResult written = WriteFileAtomically(path, bytes); !written) error = written.error;
    else return true;
    ui().MsgBox("Could not write " + ShownText::Path(path) + ": " + error, mb::Critical, ProductName);
    return false;
}

}  // namespace tembrel
