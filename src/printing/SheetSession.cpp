#include "printing/SheetSession.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "graph/DrawingContext.h"

namespace tembrel {

namespace {

std::unique_ptr<SheetSession>& activeSheet() {
    static std::unique_ptr<SheetSession> sheet;
    return sheet;
}

}  // namespace

SheetSession::SheetSession(const SheetStart& start)
    : templates_(*this, start.templatesPath),
      pageSetup_(*this),
      plots_(*this),
      placement_(*this),
      autoLayout_(*this),
      legends_(*this) {
    InitPrintOptions(start);
}

PageSurface& SheetSession::page() { return Drawing().page; }

void SheetSession::InitPrintOptions(const SheetStart& start) {
    // The steps' own redraws wait for the one at the end.
    initialising_ = true;
    sheet_.AutoPos = false;
    sheet_.Plots.clear();
    sheet_.CurrentPlot = -1;
    templates_.Read();
    plots_.FillAvailablePlots();
    templates_.ChooseTemplate(0);
    // The printer's paper and orientation come after the template's, so they hold at start.
    pageSetup_.TakePrinter(start.printerPaperCode, start.printerOrientation, start.inches);
    for (SheetTitle& t : sheet_.Titles) t.Caption.clear();
    initialising_ = false;
    Redraw();
}

void SheetSession::Redraw() {
    if (initialising_) return;
    plots_.DropGoneGraphs();
    if (sheet_.AutoPos) autoLayout_.LayOutPlots();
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
