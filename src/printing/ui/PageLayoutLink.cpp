#include "printing/ui/PageLayoutLink.h"

#include "graph/PrintOptionsLink.h"
#include "printing/ui/frmPreview.h"

namespace tembrel {
namespace {

// The preview owns the sheet: whatever ends the sheet closes the preview, which takes the print
// options window with it.
class PageLayout final : public PrintOptionsLink {
public:
    void FillAvailablePlots() override {}
    void ClosePreview() override { frmPreview::Unload(); }
    void ClosePrintOptions() override { frmPreview::Unload(); }
};

}  // namespace

std::unique_ptr<PrintOptionsLink> MakePageLayoutLink(QMdiArea&) { return std::make_unique<PageLayout>(); }

}  // namespace tembrel
