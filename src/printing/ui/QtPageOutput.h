#pragma once
// The page on the run's printer and in SVG and PDF bytes, for the sheet's Print and Export.
#include <memory>

#include "printing/SheetOutput.h"

namespace tembrel {

std::unique_ptr<PageOutput> MakeQtPageOutput();

}  // namespace tembrel
