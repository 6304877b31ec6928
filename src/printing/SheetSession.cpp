#include "printing/SheetSession.h"

#include <algorithm>
#include <utility>

#include "graph/DrawingContext.h"
#include "printing/PaperMapping.h"

namespace tembrel {

namespace {

std::unique_ptr<SheetSession>& activeSheet() {
    static std::unique_ptr<SheetSession> sheet;
    return sheet;
}

}  // namespace

SheetSession::SheetSession(const SheetStart& start) : templatesPath_(start.templatesPath) { InitPrintOptions(start); }

PageSurface& SheetSession::page() { return Drawing().page; }

int SheetSession::chosenTemplateIndex() const {
    return chosen_ != nullptr ? static_cast<int>(templates_.IndexOf(chosen_)) - 1 : -1;
}

void SheetSession::InitPrintOptions(const SheetStart& start) {
    // The steps' own redraws wait for the one at the end.
    initialising_ = true;
    sheet_.AutoPos = false;
    sheet_.Plots.clear();
    sheet_.CurrentPlot = -1;
    templates_.Read(templatesPath_);
    FillAvailablePlots();
    ChooseTemplate(0);
    // The printer's paper and orientation come after the template's, so they hold at start.
    sheet_.Page.Paper = FirstSheetPaper(start.printerPaperCode, start.inches);
    sheet_.Page.Orientation = start.printerOrientation == 2 ? 1 : 0;
    printer_.PaperCode = start.printerPaperCode;
    printer_.Orientation = sheet_.Page.Orientation + 1;
    for (SheetTitle& t : sheet_.Titles) t.Caption.clear();
    initialising_ = false;
    Redraw();
}

void SheetSession::Redraw() {
    if (initialising_) return;
    DropGoneGraphs();
    if (sheet_.AutoPos) LayOutPlots();
    ++redraws_;
    SheetComposerSlot::Get().RefreshSheet(*this);
    NotifyChanged();
}

int SheetSession::Listen(SheetListener listener) {
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SheetSession::Unlisten(int id) { listeners_.erase(id); }

void SheetSession::NotifyChanged() {
    if (initialising_) return;
    // A listener may stop listening while it hears.
    std::vector<std::function<void()>> calls;
    for (const auto& [id, l] : listeners_)
        if (l.Changed) calls.push_back(l.Changed);
    for (const auto& call : calls) call();
}

SheetSession* ActiveSheet() { return activeSheet().get(); }

SheetSession& StartSheet(const SheetStart& start) {
    std::unique_ptr<SheetSession>& sheet = activeSheet();
    if (!sheet) sheet = std::make_unique<SheetSession>(start);
    return *sheet;
}

void EndSheet() {
    // Gone before anyone hears of it, so nobody reaches it while the windows close.
    std::unique_ptr<SheetSession> ended = std::move(activeSheet());
    if (!ended) return;
    std::vector<std::function<void()>> calls;
    for (const auto& [id, l] : ended->listeners_)
        if (l.Ended) calls.push_back(l.Ended);
    for (const auto& call : calls) call();
}

}  // namespace tembrel
