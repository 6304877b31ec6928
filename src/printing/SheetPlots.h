#pragma once
// The plots of the sheet: which graphs may be placed, placing and removing them, their selection
// and the click on the page.
#include <string>
#include <vector>

#include "printing/Sheet.h"

namespace tembrel {

class SheetSession;

// An entry of the available plots: a graph in use, and whether it is selected.
struct AvailablePlot {
    int Graph = 0;
    bool Selected = true;
};

// The Axis frame: enabled while a placed plot is selected; the Y Length box is disabled for types
// whose Y length follows the X length.
struct AxisFrameState {
    bool Enabled = false;
    bool YLengthEnabled = true;
};

class SheetPlots {
public:
    explicit SheetPlots(SheetSession& session) : session_(session) {}
    SheetPlots(const SheetPlots&) = delete;
    SheetPlots& operator=(const SheetPlots&) = delete;

    const std::vector<AvailablePlot>& availablePlots() const { return available_; }
    void SelectAvailablePlot(int index, bool selected);
    // Lists every graph in use, all selected; drops every plot and legend whose graph is gone or
    // free (then redraws once and suggests a grid); refills the available legends.
    void FillAvailablePlots();
    // Drops every plot and legend whose graph is out of the tables or free; true when any went.
    bool DropGoneGraphs();
    // "<": every selected available graph onto the sheet, laid out on a suggested grid.
    void AddSelectedPlots();
    // Takes plot index (0-based) off the sheet; redraws once and suggests a grid.
    void RemoveSelectedPlot(int index);
    // ">": the current plot; nothing when there is none.
    void RemoveCurrentPlot();
    void SelectPlot(int index, bool selected);
    // Makes the plot current and shows its place in the Axis boxes.
    void SetCurrentPlot(int index);
    bool AnySelectedPlot() const;
    AxisFrameState AxisFrame() const;
    // A click on the disabled Axis frame: the warning to select a plot.
    void AxisFrameClicked();
    // A click on the page at (x, y) twips from the bottom-left corner of the printable area, y
    // upwards: toggles every plot whose area holds the point strictly inside.
    void Sheetclick(long x, long y);
    // The caption a graph is listed under.
    static std::string GraphListCaption(int graph);

private:
    Sheet& sheet() const;
    void showCurrentPlot();

    SheetSession& session_;
    std::vector<AvailablePlot> available_;
};

}  // namespace tembrel
