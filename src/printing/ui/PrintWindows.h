#pragma once
// What a graph window's File > Print opens: the print options over the main window.
#include <memory>

#include "graph/PrintOptionsLink.h"

namespace tembrel {

std::unique_ptr<PrintWindowsLink> MakePrintWindowsLink();

}  // namespace tembrel
