/*
 * Copies paper, orientation and margins from the chosen template to the sheet's page, and paper
 * and orientation on to the printer record. Edits from the boxes run through the template: a
 * setter changes it first, then ApplyPageSetup or ApplyMargins copies it to the page, so a value
 * written to the page alone is lost at the next copy. TakePrinter is the exception, setting page
 * and printer without touching the template. The setters do nothing while the window is hidden or
 * no template is chosen.
 */
#include "printing/SheetPageSetup.h"

#include <cmath>

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "platform/UserInterface.h"
#include "printing/PaperMapping.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

// Returns a reference, so the same call reads or assigns the margin; Bottom breaks out to the
// final return, which gives every path a result.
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

}  // namespace

void SheetPageSetup::TakePrinter(std::optional<int> paperCode, int orientation, bool inches) {
    SheetPage& page = session_.sheet().Page;
    page.Paper = FirstSheetPaper(paperCode, inches);
    // The page counts orientation from 0 and the printer from 1: landscape comes in as 2, is kept
    // as 1 and goes back to the printer as 2. Any value other than 2 becomes portrait.
    page.Orientation = orientation == 2 ? 1 : 0;
    printer_.PaperCode = paperCode;
    printer_.Orientation = page.Orientation + 1;
}

PageSetupControls SheetPageSetup::PageSetupBoxes() const {
    PageSetupControls c;
    const SheetPage& p = session_.sheet().Page;
    const Template* chosen = session_.templates().chosenTemplate();
    // Papers count from 1 and list rows from 0, so paper 9 shows as row 8; SetPaperBox adds the 1
    // back.
    c.SizeIndex = p.Paper - 1;
    c.OrientationIndex = p.Orientation;
    c.Margins = {FormatSingle(p.MarginLeft, ""), FormatSingle(p.MarginRight, ""), FormatSingle(p.MarginTop, ""),
                 FormatSingle(p.MarginBottom, "")};
    c.Border = chosen != nullptr && chosen->mBorder != 0;
    return c;
}

bool SheetPageSetup::PageSetupEnabled() const { return session_.templates().UpdateTemplateControls().PageSetupEnabled; }

void SheetPageSetup::PageSetupTabClicked() {
    if (PageSetupEnabled()) return;
    Message(
        "Page Setup options are not available when you are using a Page Template.\n"
        "To adjust the Template Page Setup, select the Design option from the Templates tab.",
        mb::Information);
}

void SheetPageSetup::ApplyPageSetup() {
    const Template* chosen = session_.templates().chosenTemplate();
    if (chosen == nullptr) return;
    SheetPage& page = session_.sheet().Page;
    // A template size with no printer paper falls back to A4. The printer's code is then looked up
    // from the page, not the template, so that both name the same paper.
    page.Paper = PreviewToPrinterPaper(chosen->mSize) ? chosen->mSize : PaperA4;
    page.Orientation = chosen->mOrientation == 1 ? 1 : 0;
    printer_.PaperCode = PreviewToPrinterPaper(page.Paper);
    printer_.Orientation = page.Orientation + 1;
    // Comes last, because the legends must fit the area that the new paper and orientation leave.
    session_.legends().KeepOnPage();
}

void SheetPageSetup::ShowTemplatePageSetup() {
    if (session_.templates().chosenTemplate() == nullptr) return;
    // Margins go first, so that ApplyPageSetup moves the legends against the new margins.
    ApplyMargins();
    // The Size and Orientation lists take the template's choice, and their reactions carry it
    // to the page while the window is shown.
    if (session_.visible()) ApplyPageSetup();
}

void SheetPageSetup::ApplyMargins() {
    const Template* chosen = session_.templates().chosenTemplate();
    if (chosen == nullptr) return;
    SheetPage& page = session_.sheet().Page;
    page.MarginLeft = chosen->mMarginLeft;
    page.MarginRight = chosen->mMarginRight;
    page.MarginTop = chosen->mMarginTop;
    page.MarginBottom = chosen->mMarginBottom;
}

Template* SheetPageSetup::editedTemplate() const {
    return session_.visible() ? session_.templates().chosenTemplate() : nullptr;
}

void SheetPageSetup::SetPaperBox(int listIndex) {
    Template* chosen = editedTemplate();
    // The row is checked before the template is touched, so a row without a printer paper changes
    // nothing and causes no redraw.
    if (chosen == nullptr || !PreviewToPrinterPaper(listIndex + 1)) return;
    chosen->mSize = listIndex + 1;
    ApplyPageSetup();
    session_.Redraw();
}

void SheetPageSetup::SetOrientationBox(int listIndex) {
    Template* chosen = editedTemplate();
    if (chosen == nullptr || listIndex < 0 || listIndex > 1) return;
    chosen->mOrientation = listIndex;
    ApplyPageSetup();
    session_.Redraw();
}

bool SheetPageSetup::SetMarginBox(MarginSide side, std::string_view text) {
    Template* chosen = editedTemplate();
    if (chosen == nullptr) return false;
    const std::optional<double> n = ReadUserNumber(text, CurrentLocale().decimalSeparator);
    if (!n || !std::isfinite(*n) || *n < 0) return false;
    // The margin is tried on a copy of the page together with the other three, since a margin that
    // is fine alone may use up the remaining width or height. A refusal therefore leaves template
    // and page as they were. A margin of 0 is accepted.
    SheetPage trial = session_.sheet().Page;
    marginOf(trial, side) = static_cast<float>(*n);
    const PrintableArea area = PrintableSize(trial);
    if (area.Width <= 0 || area.Height <= 0) return false;
    marginOf(*chosen, side) = static_cast<float>(*n);
    ApplyMargins();
    return true;
}

void SheetPageSetup::SetBorderBox(bool ticked) {
    if (Template* chosen = editedTemplate()) chosen->mBorder = ticked ? 1 : 0;
}

}  // namespace tembrel
