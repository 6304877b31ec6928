/*
 * Adapts the page drawing and printing functions to the sheet's output interface, turning their
 * results into success or a reason.
 */
#include "printing/ui/QtPageOutput.h"

#include "platform/UserInterface.h"
#include "platform/ui/ProgramPrinter.h"
#include "printing/ui/PageOutput.h"

namespace tembrel {
namespace {

class QtPageOutput final : public PageOutput {
public:
    // The bytes are filled even when drawing fails, so a caller may use them only after true.
    bool Encode(const PageSurface& page, PageFormat format, std::string& bytes, std::string& reason) override {
        if (PageFileBytes(page, format, bytes)) return true;
        reason = "the page could not be drawn";
        return false;
    }
    bool Print(const PageSurface& page, std::string& reason) override {
        const PrintResult printed = PrintSheetPage(ProgramPrinter(), page);
        reason = printed.error;
        if (!printed.error.empty()) return false;
        // Narrow margins only bring a warning: the job has already gone out, so the result stays
        // true.
        if (printed.narrowMargins)
            Message("The page's margins are narrower than the printer can print; its edges may be cut off.",
                    mb::Exclamation);
        return true;
    }
};

}  // namespace

std::unique_ptr<PageOutput> MakeQtPageOutput() { return std::make_unique<QtPageOutput>(); }

}  // namespace tembrel
