// The four Axis boxes: what a typed place does to the selected plots, and when it is refused.
// The bounds are the sheet's own printable area, so that they hold without a printer and in
// landscape.
#include <cmath>

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"
#include "printing/SheetLayout.h"
#include "printing/SheetSession.h"

namespace tembrel {

namespace {

std::size_t at(PlacementBox box) { return static_cast<std::size_t>(box); }

// Room kept beside a length, cm.
constexpr double lengthMargin = 4;

// A refused place: a beep, and the box shows what it had.
bool refuse(SheetSession& s, PlacementBox box) {
    ui().Beep();
    s.LeaveBox(box);
    return false;
}

bool validPlot(int i, const Sheet& sheet) { return i >= 1 && i <= static_cast<int>(sheet.Plots.size()); }

}  // namespace

const std::string& SheetSession::BoxText(PlacementBox box) const { return boxTexts_[at(box)]; }

void SheetSession::FocusBox(PlacementBox box) { remembered_[at(box)] = boxTexts_[at(box)]; }

void SheetSession::TypeInBox(PlacementBox box, std::string_view text) { boxTexts_[at(box)] = std::string(text); }

void SheetSession::LeaveBox(PlacementBox box) { boxTexts_[at(box)] = remembered_[at(box)]; }

std::optional<double> SheetSession::boxNumber(PlacementBox box) const {
    std::optional<double> n = ReadUserNumber(boxTexts_[at(box)], CurrentLocale().decimalSeparator);
    // Places are Singles: a number beyond them is no place.
    if (n && !std::isfinite(static_cast<float>(*n))) return std::nullopt;
    return n;
}

void SheetSession::CommitBox(PlacementBox box) {
    if (boxTexts_[at(box)] == remembered_[at(box)]) return;
    if (!AnySelectedPlot()) {
        LeaveBox(box);
        return;
    }
    bool (SheetSession::*change)(int) = nullptr;
    switch (box) {
    case PlacementBox::X0: change = &SheetSession::ChangeXAxX0; break;
    case PlacementBox::Y0: change = &SheetSession::ChangeYAxY0; break;
    case PlacementBox::XLength: change = &SheetSession::ChangeXAxLen; break;
    case PlacementBox::YLength: change = &SheetSession::ChangeYAxLen; break;
    }
    for (std::size_t i = 0; i < sheet_.Plots.size(); ++i) {
        if (!sheet_.Plots[i].Selected) continue;
        // A refused X length still applies the text it went back to; any other refusal leaves
        // every plot where it was.
        if (!(this->*change)(static_cast<int>(i) + 1) && box != PlacementBox::XLength) break;
    }
    remembered_[at(box)] = boxTexts_[at(box)];
    Redraw();
}

bool SheetSession::ChangeXAxX0(int i) {
    std::optional<double> x0 = boxNumber(PlacementBox::X0);
    if (!x0 || !validPlot(i, sheet_)) {
        LeaveBox(PlacementBox::X0);
        return false;
    }
    sheet_.Plots[static_cast<std::size_t>(i - 1)].X0 = static_cast<float>(*x0);
    return true;
}

bool SheetSession::ChangeYAxY0(int i) {
    const std::optional<double> y0 = boxNumber(PlacementBox::Y0);
    const std::optional<double> yLength = boxNumber(PlacementBox::YLength);
    const double height = PrintableSize(sheet_.Page).Height;
    if (!validPlot(i, sheet_) || !y0 || !yLength || !(*y0 > 1 && *y0 < height - *yLength))
        return refuse(*this, PlacementBox::Y0);
    sheet_.Plots[static_cast<std::size_t>(i - 1)].Y0 = static_cast<float>(*y0);
    return true;
}

bool SheetSession::ChangeYAxLen(int i) {
    const std::optional<double> yLength = boxNumber(PlacementBox::YLength);
    const double height = PrintableSize(sheet_.Page).Height;
    if (!validPlot(i, sheet_) || !yLength || !(*yLength > 0 && *yLength < height - lengthMargin))
        return refuse(*this, PlacementBox::YLength);
    sheet_.Plots[static_cast<std::size_t>(i - 1)].YLength = static_cast<float>(*yLength);
    return true;
}

bool SheetSession::ChangeXAxLen(int i) {
    if (!validPlot(i, sheet_)) return false;
    std::optional<double> xLength = boxNumber(PlacementBox::XLength);
    const double width = PrintableSize(sheet_.Page).Width;
    const bool accepted = xLength && *xLength > 0 && *xLength < width - lengthMargin;
    if (!accepted) {
        LeaveBox(PlacementBox::XLength);
        xLength = boxNumber(PlacementBox::XLength);
        if (!xLength) return false;
    }
    SheetPlot& plot = sheet_.Plots[static_cast<std::size_t>(i - 1)];
    plot.XLength = static_cast<float>(*xLength);
    const GraphTables& t = graphTables();
    if (plot.Graph >= 1 && plot.Graph <= t.SlotCount()) {
        const auto g = static_cast<std::size_t>(plot.Graph);
        if (std::optional<float> y =
                FollowingYLength(t.GraphStates[g].DiagramType, plot.XLength, t.XAxes[g], t.YAxes[g])) {
            plot.YLength = *y;
            boxTexts_[at(PlacementBox::YLength)] = FormatSingle(*y, "");
        }
    }
    return accepted;
}

}  // namespace tembrel
