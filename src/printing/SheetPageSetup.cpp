// The page setup of the sheet: the chosen template's paper, orientation and margins carried to
// the page and the printer, the boxes that edit them, and legends moved back onto a smaller page.
#include <cmath>

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "platform/UserInterface.h"
#include "printing/PaperMapping.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

float& marginOf(Template& t, MarginSide side) {
    switch (side) {
    case MarginSide::Left: return t.mMarginLeft;
    case MarginSide::Right: return t.mMarginRight;
    case MarginSide::Top: return t.mMarginTop;
    case MarginSide::Bottom: break;
    }
    return t.mMarginBottom;
}

float& marginOf(SheetPage& p, MarginSide side) {
    switch (side) {
    case MarginSide::Left: return p.MarginLeft;
    case MarginSide::Right: return p.MarginRight;
    case MarginSide::Top: return p.MarginTop;
    case MarginSide::Bottom: break;
    }
    return p.MarginBottom;
}

void clamp(SheetLegend& l, PrintableArea area) {
    if (l.Y > area.Height) l.Y = static_cast<float>(area.Height - 1);
    if (l.X > area.Width - 1) l.X = static_cast<float>(area.Width - 4);
}

}  // namespace

PageSetupControls SheetSession::PageSetupBoxes() const {
    PageSetupControls c;
    const SheetPage& p = sheet_.Page;
    c.SizeIndex = p.Paper - 1;
    c.OrientationIndex = p.Orientation;
    c.Margins = {FormatSingle(p.MarginLeft, ""), FormatSingle(p.MarginRight, ""), FormatSingle(p.MarginTop, ""),
                 FormatSingle(p.MarginBottom, "")};
    c.Border = chosen_ != nullptr && chosen_->mBorder != 0;
    return c;
}

bool SheetSession::PageSetupEnabled() const { return UpdateTemplateControls().PageSetupEnabled; }

void SheetSession::PageSetupTabClicked() {
    if (PageSetupEnabled()) return;
    Message(
        "Page Setup options are not available when you are using a Page Template.\n"
        "To adjust the Template Page Setup, select the Design option from the Templates tab.",
        mb::Information);
}

void SheetSession::ApplyPageSetup() {
    if (chosen_ == nullptr) return;
    sheet_.Page.Paper = PreviewToPrinterPaper(chosen_->mSize) ? chosen_->mSize : PaperA4;
    sheet_.Page.Orientation = chosen_->mOrientation == 1 ? 1 : 0;
    printer_.PaperCode = PreviewToPrinterPaper(sheet_.Page.Paper);
    printer_.Orientation = sheet_.Page.Orientation + 1;
    clampLegends();
}

void SheetSession::clampLegends() {
    const PrintableArea area = PrintableSize(sheet_.Page);
    for (SheetLegend& l : sheet_.Legends) clamp(l, area);
    for (AvailableLegend& a : availableLegends_) clamp(a.Legend, area);
}

void SheetSession::ShowTemplatePageSetup() {
    if (chosen_ == nullptr) return;
    ApplyMargins();
    // The Size and Orientation lists take the template's choice, and their reactions carry it
    // to the page while the window is shown.
    if (visible_) ApplyPageSetup();
}

void SheetSession::ApplyMargins() {
    if (chosen_ == nullptr) return;
    sheet_.Page.MarginLeft = chosen_->mMarginLeft;
    sheet_.Page.MarginRight = chosen_->mMarginRight;
    sheet_.Page.MarginTop = chosen_->mMarginTop;
    sheet_.Page.MarginBottom = chosen_->mMarginBottom;
}

void SheetSession::SetPaperBox(int listIndex) {
    if (!visible_ || chosen_ == nullptr || !PreviewToPrinterPaper(listIndex + 1)) return;
    chosen_->mSize = listIndex + 1;
    ApplyPageSetup();
    Redraw();
}

void SheetSession::SetOrientationBox(int listIndex) {
    if (!visible_ || chosen_ == nullptr || listIndex < 0 || listIndex > 1) return;
    chosen_->mOrientation = listIndex;
    ApplyPageSetup();
    Redraw();
}

bool SheetSession::SetMarginBox(MarginSide side, std::string_view text) {
    if (!visible_ || chosen_ == nullptr) return false;
    const std::optional<double> n = ReadUserNumber(text, CurrentLocale().decimalSeparator);
    if (!n || !std::isfinite(*n) || *n < 0) return false;
    SheetPage trial = sheet_.Page;
    marginOf(trial, side) = static_cast<float>(*n);
    const PrintableArea area = PrintableSize(trial);
    if (area.Width <= 0 || area.Height <= 0) return false;
    marginOf(*chosen_, side) = static_cast<float>(*n);
    ApplyMargins();
    return true;
}

void SheetSession::SetBorderBox(bool ticked) {
    if (visible_ && chosen_ != nullptr) chosen_->mBorder = ticked ? 1 : 0;
}

}  // namespace tembrel
