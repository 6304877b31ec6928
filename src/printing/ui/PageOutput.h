#pragma once
// The composed page on paper and in files. A printer gets the sheet's paper by its name from a
// table of the paper list (a printer picks its tray by the name, and Qt's papers of some names
// are other sizes), the page's orientation, and the whole sheet of paper with the page's own
// margins drawn in. A file is written whole beside its target and renamed over it, so a failed
// export leaves an existing file as it was.
#include <QPageSize>
#include <string>

#include "printing/PageExportName.h"

class QPrinter;

namespace tembrel {

class PageSurface;

// The paper of position 1 to 13 of the paper list (A4 for any other).
QPageSize PrinterPaper(int position);

struct PrintResult {
    std::string error;           // empty when printed
    bool narrowMargins = false;  // a margin lies inside what the printer can reach
};
PrintResult PrintSheetPage(QPrinter& printer, const PageSurface& page);

// The whole file of the page in the format; false when the page could not be drawn.
bool PageFileBytes(const PageSurface& page, PageFormat format, std::string& bytes);

}  // namespace tembrel
