#pragma once
// Printing lines of text on the printer the user chose (the printer dialog of UserInterface), in
// the fixed-pitch "COURIER NEW" of size 10. The program installs the Qt printer; until then no
// line fits a page and nothing is printed.
#include <string>
#include <vector>

#include "platform/Installable.h"

namespace tembrel {

// How much text a page of the printer's printable area holds.
struct TextPageFit {
    int linesPerPage = 0;
    int charactersPerLine = 0;
};

// A printed page: its lines, top to bottom (Windows-1252 texts).
using TextPage = std::vector<std::string>;

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual TextPageFit Fit() = 0;
    // Prints the pages as one document; "" when printed, else the description of the failure.
    virtual std::string Print(const std::vector<TextPage>& pages) = 0;
};

class NoTextPrinter final : public TextPrinter {
public:
    TextPageFit Fit() override { return {}; }
    std::string Print(const std::vector<TextPage>&) override { return {}; }
};

using TextPrinterSlot = Installable<TextPrinter, NoTextPrinter>;
inline TextPrinter& Printer() { return TextPrinterSlot::Get(); }

}  // namespace tembrel
