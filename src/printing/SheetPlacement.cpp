/*
 * Turns text typed into the four Axis boxes into places and lengths, in cm, of the selected plots.
 * Each box has a shown text and a remembered one: FocusBox remembers, TypeInBox changes the shown
 * text, and LeaveBox restores it. CommitBox compares the two and, if they differ, runs the box's
 * change routine for the selected plots. The routines read the shown text afresh for each plot, so
 * a refusal that restores it also decides what the next plot gets.
 */
#include "printing/SheetPlacement.h"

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
bool refuse(SheetPlacement& s, PlacementBox box) {
    ui().Beep();
    s.LeaveBox(box);
    return false;
}

// Plot numbers count from 1 here, so number 1 is Plots[0] and 0 is refused.
bool validPlot(int i, const Sheet& sheet) { return i >= 1 && i <= static_cast<int>(sheet.Plots.size()); }

}  // namespace

Sheet& SheetPlacement::sheet() const { return session_.sheet(); }

const std::string& SheetPlacement::BoxText(PlacementBox box) const { return boxTexts_[at(box)]; }

void SheetPlacement::FocusBox(PlacementBox box) { remembered_[at(box)] = boxTexts_[at(box)]; }

void SheetPlacement::TypeInBox(PlacementBox box, std::string_view text) { boxTexts_[at(box)] = std::string(text); }

void SheetPlacement::LeaveBox(PlacementBox box) { boxTexts_[at(box)] = remembered_[at(box)]; }

// Both texts are set alike, so a commit without typing counts as no change.
void SheetPlacement::ShowPlot(const SheetPlot& plot) {
    boxTexts_ = {FormatSingle(plot.X0, ""), FormatSingle(plot.Y0, ""), FormatSingle(plot.XLength, ""),
                 FormatSingle(plot.YLength, "")};
    remembered_ = boxTexts_;
}

void SheetPlacement::ShowGridCorner(double x, double y) {
    boxTexts_[at(PlacementBox::X0)] = FormatSingle(static_cast<float>(x), "");
    boxTexts_[at(PlacementBox::Y0)] = FormatSingle(static_cast<float>(y), "");
}

// Empty for unreadable text and for numbers too large for a Single: 1e39 is a finite double but
// becomes infinite as a float.
std::optional<double> SheetPlacement::boxNumber(PlacementBox box) const {
    std::optional<double> n = ReadUserNumber(boxTexts_[at(box)], CurrentLocale().decimalSeparator);
    // Places are Singles: a number beyond them is no place.
    if (n && !std::isfinite(static_cast<float>(*n))) return std::nullopt;
    return n;
}

void SheetPlacement::CommitBox(PlacementBox box) {
    // Texts are compared, not numbers: "2.0" over a remembered "2" counts as a change.
    if (boxTexts_[at(box)] == remembered_[at(box)]) return;
    if (!session_.plots().AnySelectedPlot()) {
        LeaveBox(box);
        return;
    }
    bool (SheetPlacement::*change)(int) = nullptr;
    switch (box) {
    case PlacementBox::X0: change = &SheetPlacement::ChangeXAxX0; break;
    case PlacementBox::Y0: change = &SheetPlacement::ChangeYAxY0; break;
    case PlacementBox::XLength: change = &SheetPlacement::ChangeXAxLen; break;
    case PlacementBox::YLength: change = &SheetPlacement::ChangeYAxLen; break;
    }
    // For X0, Y0 and Y length the checks do not depend on which plot is being changed, so a
    // refusal comes at the first selected plot, before any has moved, and the loop can stop there.
    for (std::size_t i = 0; i < sheet().Plots.size(); ++i) {
        if (!sheet().Plots[i].Selected) continue;
        // A refused X length still applies the text it went back to; any other refusal leaves
        // every plot where it was.
        if (!(this->*change)(static_cast<int>(i) + 1) && box != PlacementBox::XLength) break;
    }
    // By now the box holds either the accepted text or the restored one, so remembering it is
    // right in both cases.
    remembered_[at(box)] = boxTexts_[at(box)];
    session_.Redraw();
}

// Takes any number that fits a Single; a refusal restores the box without a beep.
bool SheetPlacement::ChangeXAxX0(int i) {
    std::optional<double> x0 = boxNumber(PlacementBox::X0);
    if (!x0 || !validPlot(i, sheet())) {
        LeaveBox(PlacementBox::X0);
        return false;
    }
    sheet().Plots[static_cast<std::size_t>(i - 1)].X0 = static_cast<float>(*x0);
    return true;
}

bool SheetPlacement::ChangeYAxY0(int i) {
    const std::optional<double> y0 = boxNumber(PlacementBox::Y0);
    const std::optional<double> yLength = boxNumber(PlacementBox::YLength);
    const double height = PrintableSize(sheet().Page).Height;
    // The length comes from the Y Length box, not from the plot. With a printable height of 20 and
    // a length of 8, Y0 must lie strictly between 1 and 12.
    if (!validPlot(i, sheet()) || !y0 || !yLength || !(*y0 > 1 && *y0 < height - *yLength))
        return refuse(*this, PlacementBox::Y0);
    sheet().Plots[static_cast<std::size_t>(i - 1)].Y0 = static_cast<float>(*y0);
    return true;
}

bool SheetPlacement::ChangeYAxLen(int i) {
    const std::optional<double> yLength = boxNumber(PlacementBox::YLength);
    const double height = PrintableSize(sheet().Page).Height;
    // With a printable height of 25 the length must stay below 21, and 21 itself is refused.
    if (!validPlot(i, sheet()) || !yLength || !(*yLength > 0 && *yLength < height - lengthMargin))
        return refuse(*this, PlacementBox::YLength);
    sheet().Plots[static_cast<std::size_t>(i - 1)].YLength = static_cast<float>(*yLength);
    return true;
}

bool SheetPlacement::ChangeXAxLen(int i) {
    if (!validPlot(i, sheet())) return false;
    std::optional<double> xLength = boxNumber(PlacementBox::XLength);
    const double width = PrintableSize(sheet().Page).Width;
    const bool accepted = xLength && *xLength > 0 && *xLength < width - lengthMargin;
    // With "10" remembered and "-3" typed, the box goes back to "10" and the plot is given 10.
    // Only restored text that is no number leaves the plot alone.
    if (!accepted) {
        LeaveBox(PlacementBox::XLength);
        xLength = boxNumber(PlacementBox::XLength);
        if (!xLength) return false;
    }
    SheetPlot& plot = sheet().Plots[static_cast<std::size_t>(i - 1)];
    plot.XLength = static_cast<float>(*xLength);
    const GraphTables& t = graphTables();
    // The graph number is checked before it indexes the tables; a plot outside them still keeps
    // its new X length.
    if (plot.Graph >= 1 && plot.Graph <= t.SlotCount()) {
        const auto g = static_cast<std::size_t>(plot.Graph);
        // An empty result leaves the Y length alone. With several plots selected, the Y Length box
        // ends up showing the last length computed.
        if (std::optional<float> y =
                FollowingYLength(t.GraphStates[g].DiagramType, plot.XLength, t.XAxes[g], t.YAxes[g])) {
            plot.YLength = *y;
            boxTexts_[at(PlacementBox::YLength)] = FormatSingle(*y, "");
        }
    }
    // False means that the typed text was refused, not that the plot is unchanged.
    return accepted;
}

}  // namespace tembrel
