#pragma once
// What a graph window's File > Print opens: the print options over the main window and the
// preview of their page in the main window's area.
#include <memory>

#include "graph/PrintOptionsLink.h"

class QMdiArea;

namespace tembrel {

std::unique_ptr<PrintWindowsLink> MakePrintWindowsLink(QMdiArea& area);

}  // namespace tembrel
