#pragma once
// Text files on the printer: the lines split into pages, and PrintAsciiFile.
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextPrinter.h"

namespace tembrel {

// The pages of a text ("\n" or any line end between lines): a line holding a form feed (code 12)
// starts a new page and is not printed; a full page goes on to the next; a line wider than the
// page is cut. An empty page at the end is left out; a text with no line gives one empty page.
std::vector<TextPage> PaginateText(std::string_view text, TextPageFit fit);

// Prints the file (the program's Windows-1252 text) on the chosen printer. A failure shows "Error
// in sub PrintAsciiFile: " and the description.
void PrintAsciiFile(const std::string& path);

}  // namespace tembrel
