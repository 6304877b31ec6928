/*
 * Keeps a bare pointer into the template list and answers the windows from it. A new choice goes
 * to the page setup first, then its margins are checked, then one redraw runs. The fill-in rows
 * are read from and written to the chosen template's own text boxes and headers, and a typed value
 * asks for no redraw here. The list counts from 1 and the windows from 0, so an index shifts by
 * one on its way in or out.
 */
#include "printing/SheetTemplates.h"

#include <algorithm>

#include "platform/UserInterface.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

// The values go one a line into the settings file, so a line break or TAB in one becomes a blank.
std::string oneLineValue(std::string_view text) {
    std::string value(text);
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return value;
}

}  // namespace

void SheetTemplates::Read() { templates_.Read(path_); }

int SheetTemplates::chosenTemplateIndex() const {
    return chosen_ != nullptr ? static_cast<int>(templates_.IndexOf(chosen_)) - 1 : -1;
}

void SheetTemplates::ChooseTemplate(int index) {
    Template* t = templates_.Item(static_cast<long>(index) + 1);
    // An index without a template leaves the present choice as it is, and nothing is redrawn.
    if (t == nullptr) return;
    chosen_ = t;
    session_.pageSetup().ShowTemplatePageSetup();
    const PrintableArea area = PrintableSize(
        SheetPage{t->mSize, t->mOrientation, t->mMarginLeft, t->mMarginRight, t->mMarginTop, t->mMarginBottom});
    // Negative margins are tested apart from the area, so one is reported even when width and
    // height still come out positive. The message only warns: the template stays chosen and the
    // redraw follows.
    if (t->mMarginLeft < 0 || t->mMarginRight < 0 || t->mMarginTop < 0 || t->mMarginBottom < 0 || area.Width <= 0 ||
        area.Height <= 0)
        Message("The margins of the template \"" + t->mName +
                    "\" leave no printable area on its paper. Plots are not laid out on it until its margins are "
                    "mended in the designer.",
                mb::Exclamation);
    session_.Redraw();
}

void SheetTemplates::TemplatesChanged() {
    if (chosen_ != nullptr && templates_.IndexOf(chosen_) > 0) return;
    // Cleared first, because ChooseTemplate(0) returns early on an empty list and would leave the
    // pointer on the removed template.
    chosen_ = nullptr;
    ChooseTemplate(0);
}

TemplateControls SheetTemplates::UpdateTemplateControls() const {
    const bool none = chosen_ == nullptr || IsNoTemplate(chosen_->mName);
    return TemplateControls{none, !none, !none, !none, !none, none};
}

std::vector<GridRow> SheetTemplates::FillTextboxGrid() const {
    std::vector<GridRow> rows;
    if (chosen_ == nullptr) return rows;
    for (long i = 1; i <= chosen_->TextBoxes.Count(); ++i) {
        const Text& t = *chosen_->TextBoxes.Item(i);
        rows.push_back({t.Caption, t.mValue});
    }
    for (long i = 1; i <= chosen_->Headers.Count(); ++i) {
        const Text& h = *chosen_->Headers.Item(i);
        rows.push_back({(h.Header.mPosition == 0 ? "Header: " : "Footer: ") + h.Caption, h.mValue});
    }
    return rows;
}

void SheetTemplates::UpdateTextBoxCaption(int row, std::string_view text) {
    if (chosen_ == nullptr || row < 1) return;
    const long boxes = chosen_->TextBoxes.Count();
    // Must follow the row order of FillTextboxGrid: with 3 text boxes, row 5 is header 5 - 3 = 2.
    Text* field = row <= boxes ? chosen_->TextBoxes.Item(row) : chosen_->Headers.Item(row - boxes);
    if (field != nullptr) field->mValue = oneLineValue(text);
}

}  // namespace tembrel
