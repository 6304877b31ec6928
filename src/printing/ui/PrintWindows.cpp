#include "printing/ui/PrintWindows.h"

#include "printing/ui/frmPrinterOptions.h"

namespace tembrel {
namespace {

class QtPrintWindows final : public PrintWindowsLink {
public:
    void ShowPrintOptions() override { frmPrinterOptions::Open(); }
};

}  // namespace

std::unique_ptr<PrintWindowsLink> MakePrintWindowsLink() { return std::make_unique<QtPrintWindows>(); }

}  // namespace tembrel
