#pragma once
// The printer the user chose in the printer dialog, kept for the whole run: text windows print on
// it, and page printing uses it too. Text goes out in "COURIER NEW" of size 10 (Liberation Mono
// where that font stands in for it).
#include "platform/TextPrinter.h"

class QPrinter;
class QWidget;

namespace tembrel {

QPrinter& ProgramPrinter();

// The printer dialog on the program's printer; false when the user cancelled it.
bool RunPrinterDialog(QWidget* parent, int flags);

// Prints text pages on the program's printer, within its printable area.
class QtTextPrinter final : public TextPrinter {
public:
    TextPageFit Fit() override;
    std::string Print(const std::vector<TextPage>& pages) override;
};

}  // namespace tembrel
