#pragma once
// The preview's Print and Export: each lets the sheet compose the page for paper first (no plot
// drawn red), then writes it, and tells the user why when it could not.
#include <functional>

namespace tembrel {

// Prints on the run's printer (the one chosen in Printer Setup, else the default). Without a
// printer it asks for a PDF file and writes the page there.
void PrintSheet(const std::function<void()>& composeForPaper);

// The export dialog, then the page as SVG or PDF.
void ExportSheet(const std::function<void()>& composeForPaper);

}  // namespace tembrel
