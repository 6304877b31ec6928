#pragma once
// The legends of the sheet: the default legend each graph offers, placing and removing them, and
// the frame that edits the current one.
#include <string_view>
#include <vector>

#include "printing/Sheet.h"

namespace tembrel {

class SheetSession;

// An entry of the available legends: the default legend of a graph in use, and whether it is
// selected.
struct AvailableLegend {
    SheetLegend Legend;
    bool Selected = false;
};

// The legend frame of the current legend: enabled while a legend is current; the proportional
// key only for a graph with a proportional parameter; symbols and lines never for a pie; the
// shadow only with a frame.
struct LegendFrameState {
    bool Enabled = false;
    bool PropEnabled = false;
    bool SymbolsLinesEnabled = true;
    bool ShadowEnabled = true;
};

enum class LegendAxis { X = 0, Y = 1 };
enum class LegendFlag { Symbols, Lines, PropKey, Frame, Shadow };

class SheetLegends {
public:
    explicit SheetLegends(SheetSession& session) : session_(session) {}
    SheetLegends(const SheetLegends&) = delete;
    SheetLegends& operator=(const SheetLegends&) = delete;

    const std::vector<AvailableLegend>& availableLegends() const { return availableLegends_; }
    void SelectAvailableLegend(int index, bool selected);
    // The default legend of every graph in use that has one (not Stiff, radial, histogram).
    void FillAvailableLegends();
    // "<": copies of the selected available legends at the top left of the printable area.
    void AddSelectedLegends();
    // ">": the current legend off the sheet; redraws once.
    void RemoveCurrentLegend();
    void SetCurrentLegend(int index);
    SheetLegend* CurrentLegend();
    LegendFrameState LegendFrame() const;
    // A change of the legend's X or Y box: false (the box shows the legend's place again) when
    // the text is no number or there is no current legend. Leaving the box redraws (Redraw).
    bool SetLegendPlace(LegendAxis axis, std::string_view text);
    // A tick box of the legend frame: the flag (-1 or 0), then one redraw; clearing the frame
    // clears the shadow too. Nothing without a current legend.
    void SetLegendFlag(LegendFlag flag, bool ticked);
    // The placed and the available legends moved back onto the printable area of the page, which
    // may have become smaller.
    void KeepOnPage();

private:
    Sheet& sheet() const;

    SheetSession& session_;
    std::vector<AvailableLegend> availableLegends_;
};

}  // namespace tembrel
