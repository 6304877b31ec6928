/*
 * Splits text into printer pages and sends a file's pages to the chosen printer, using the page
 * fit that printer reports.
 */
#include "records/TextPrinting.h"

#include <algorithm>

#include "base/AtomicFile.h"
#include "base/TextHelpers.h"
#include "platform/UserInterface.h"

namespace tembrel {

std::vector<TextPage> PaginateText(std::string_view text, TextPageFit fit) {
    // At least one line and one character: a negative value would turn into a huge size_t, and
    // zero would never hold a line.
    const auto lines = static_cast<std::size_t>(std::max(fit.linesPerPage, 1));
    const auto width = static_cast<std::size_t>(std::max(fit.charactersPerLine, 1));
    std::vector<TextPage> pages(1);
    for (std::string_view line : SplitLines(text)) {
        if (line.find('\f') != std::string_view::npos) {
            pages.emplace_back();
            continue;
        }
        // A new page waits for a line to put on it, so with 60 lines per page a text of 60 lines
        // fills one page and leaves no blank second one.
        if (pages.back().size() == lines) pages.emplace_back();
        pages.back().emplace_back(line.substr(0, width));
    }
    if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return pages;
}

void PrintAsciiFile(const std::string& path) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) {
        ShowError("sub", "PrintAsciiFile", ShownPath(path) + ": " + error);
        return;
    }
    TextPrinter& printer = Printer();
    if (std::string failed = printer.Print(PaginateText(bytes, printer.Fit())); !failed.empty())
        ShowError("sub", "PrintAsciiFile", failed);
}

}  // namespace tembrel
