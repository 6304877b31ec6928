#include "printing/SheetPrintOptionsLink.h"

#include "printing/SheetSession.h"

namespace tembrel {

namespace {

class SheetPrintOptions final : public PrintOptionsLink {
public:
    void FillAvailablePlots() override {
        if (SheetSession* sheet = ActiveSheet()) sheet->plots().FillAvailablePlots();
    }
    // The preview goes with the last graph, and the sheet with it.
    void ClosePreview() override { EndSheet(); }
    // The graphs were replaced or all closed: the sheet's ids name other graphs or none.
    void ClosePrintOptions() override { EndSheet(); }
};

}  // namespace

std::unique_ptr<PrintOptionsLink> MakeSheetPrintOptionsLink() { return std::make_unique<SheetPrintOptions>(); }

}  // namespace tembrel
