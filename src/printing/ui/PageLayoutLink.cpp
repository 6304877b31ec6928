#include "printing/ui/PageLayoutLink.h"

#include "graph/PrintOptionsLink.h"
#include "printing/SheetPrintOptionsLink.h"
#include "printing/ui/frmPreview.h"

namespace tembrel {
namespace {

// The preview owns the sheet: whatever ends the sheet closes the preview, which takes the print
// options window with it. Without a preview the sheet ends as the sheet's own link ends it.
class PageLayout final : public PrintOptionsLink {
public:
    void FillAvailablePlots() override { sheet_->FillAvailablePlots(); }
    void ClosePreview() override {
        if (frmPreview::Loaded()) frmPreview::Unload();
        else sheet_->ClosePreview();
    }
    void ClosePrintOptions() override {
        if (frmPreview::Loaded()) frmPreview::Unload();
        else sheet_->ClosePrintOptions();
    }

private:
    std::unique_ptr<PrintOptionsLink> sheet_ = MakeSheetPrintOptionsLink();
};

}  // namespace

std::unique_ptr<PrintOptionsLink> MakePageLayoutLink(QMdiArea&) { return std::make_unique<PageLayout>(); }

}  // namespace tembrel
