/*
 * Carries the preview's commands to the active sheet or to the loaded print options window, and
 * answers whether the preview is shown. Neither link holds any state: a command looks its target
 * up afresh when it comes, so the same link goes on working after the sheet and its window are
 * closed and opened again.
 */
#include "printing/ui/PreviewSheetLink.h"

#include "printing/SheetComposition.h"
#include "printing/SheetOutput.h"
#include "printing/SheetSession.h"
#include "printing/ui/frmPreview.h"
#include "printing/ui/frmPrinterOptions.h"

namespace tembrel {
namespace {

// The print options window lives as long as the sheet; a command that comes while neither is
// there (the preview closing) has nothing to act on.
class RunSheet final : public PreviewSheetLink {
public:
    void Sheetclick(std::int32_t x, std::int32_t y) override {
        if (SheetSession* sheet = ActiveSheet()) sheet->plots().Sheetclick(x, y);
    }
    void RefreshSheet() override {
        if (SheetSession* sheet = ActiveSheet()) sheet->Redraw();
    }
    void ComposeForPaper() override {
        if (SheetSession* sheet = ActiveSheet()) PrepareSheetForOutput(*sheet);
    }
    // Open is called only when the window is already loaded, so this command brings the options
    // forward but does not start them for a sheet that has ended.
    void ShowOptions() override {
        if (frmPrinterOptions::Loaded()) frmPrinterOptions::Open();
    }
    void SaveConfig() override {
        if (frmPrinterOptions* options = frmPrinterOptions::Loaded()) options->SaveConfig();
    }
    void OpenConfig() override {
        if (frmPrinterOptions* options = frmPrinterOptions::Loaded()) options->OpenConfig();
    }
    void PreviewClicked() override {
        if (frmPrinterOptions* options = frmPrinterOptions::Loaded()) options->PreviewClicked();
    }
    void AutoPosition() override {
        if (frmPrinterOptions* options = frmPrinterOptions::Loaded()) options->AutoClicked();
    }
    void PrinterSetup() override {
        if (frmPrinterOptions* options = frmPrinterOptions::Loaded()) options->PrinterSetup();
    }
    void EndSheet() override { frmPrinterOptions::Unload(); }
};

// Asks for Shown and not Loaded, since a preview that exists but is hidden needs no page composed.
class PreviewOnScreen final : public PreviewWindowLink {
public:
    bool PreviewShown() const override { return frmPreview::Shown(); }
};

}  // namespace

std::unique_ptr<PreviewSheetLink> MakePreviewSheetLink() { return std::make_unique<RunSheet>(); }

std::unique_ptr<PreviewWindowLink> MakePreviewWindowLink() { return std::make_unique<PreviewOnScreen>(); }

}  // namespace tembrel
