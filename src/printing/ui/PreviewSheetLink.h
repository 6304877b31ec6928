#pragma once
// What the preview window asks of the sheet it shows and of the print options window beside it.
// The page layout installs the link that reaches them; until it does, every call does nothing.
#include <cstdint>
#include <memory>

#include "platform/Installable.h"

namespace tembrel {

class PreviewSheetLink {
public:
    virtual ~PreviewSheetLink() = default;
    // A click on the page, in sheet twips (y upwards): toggles the plots under it.
    virtual void Sheetclick(std::int32_t x, std::int32_t y) = 0;
    virtual void RefreshSheet() = 0;
    // The page composed for paper: no plot selected, so none is drawn red.
    virtual void ComposeForPaper() = 0;
    // The print options window: shown with the focus; its commands.
    virtual void ShowOptions() = 0;
    virtual void SaveConfig() = 0;
    virtual void OpenConfig() = 0;
    virtual void PreviewClicked() = 0;
    virtual void AutoPosition() = 0;
    virtual void PrinterSetup() = 0;
    // The preview is closing: the print options window goes, and the sheet with it.
    virtual void EndSheet() = 0;
};

class NoPreviewSheet final : public PreviewSheetLink {
public:
    void Sheetclick(std::int32_t, std::int32_t) override {}
    void RefreshSheet() override {}
    void ComposeForPaper() override {}
    void ShowOptions() override {}
    void SaveConfig() override {}
    void OpenConfig() override {}
    void PreviewClicked() override {}
    void AutoPosition() override {}
    void PrinterSetup() override {}
    void EndSheet() override {}
};

using PreviewSheetSlot = Installable<PreviewSheetLink, NoPreviewSheet>;
inline PreviewSheetLink& PreviewSheet() { return PreviewSheetSlot::Get(); }

// The link to the run's sheet and its print options window.
std::unique_ptr<PreviewSheetLink> MakePreviewSheetLink();

class PreviewWindowLink;
// The preview's answer to whether it is shown, which the sheet's redraws ask before composing.
std::unique_ptr<PreviewWindowLink> MakePreviewWindowLink();

}  // namespace tembrel
