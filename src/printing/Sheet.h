#pragma once
// The page layout sheet as data: the graphs placed on it, their legends, the free titles, the
// page it is composed for and the grid of the automatic layout. Places are centimetres from the
// bottom-left corner of the printable area, y upwards. Plots and legends name their graph by its
// id, never by its window caption, which other graphs may share.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graph/DisplayList.h"
#include "graph/GraphRecords.h"
#include "graph/PageSurface.h"

namespace tembrel {

inline constexpr double TwipsPerCm = 567;

// One graph placed on the sheet; the same graph may stand there more than once.
struct SheetPlot {
    int Graph = 0;
    float X0 = 0;  // left edge of the plot area (the axes' origin)
    float Y0 = 0;  // bottom edge
    float XLength = 0;
    float YLength = 0;
    bool Selected = false;  // selected in the list of placed plots; drawn red
};

// A legend placed on the sheet, or the default legend a graph offers. Flags hold -1 or 0.
struct SheetLegend {
    int Graph = 0;
    float X = 0, Y = 0;  // upper-left corner
    std::int16_t Frame = -1;
    std::int16_t Shadow = -1;
    std::string Title1, Title2;
    GraphFont TitleFont;
    GraphFont LegendFont;
    std::int16_t ShowSymbols = -1;
    std::int16_t ShowLines = 0;
    std::int16_t ShowPropKey = 0;
};

// A free title line, drawn when no page template is chosen.
struct SheetTitle {
    std::string Caption;
    int Alignment = 0;  // 0 left, 1 right, 2 centre
    GraphFont Font;
    Colour Color = kBlack;
};
enum SheetTitleIndex : int { Title1 = 0, Title2 = 1, Footer = 2 };
// The names of the titles in the title list.
inline constexpr std::array<const char*, 3> SheetTitleNames = {"TITLE1", "TITLE2", "FOOTER"};

// The page the sheet is composed for: the paper by its position 1 to 13 in the paper list, the
// orientation (0 portrait, 1 landscape) and the margins in cm.
struct SheetPage {
    int Paper = 9;
    int Orientation = 0;
    float MarginLeft = 1, MarginRight = 1, MarginTop = 1, MarginBottom = 1;
};

// The page's setup in the page's own twips.
PageSetup PageSetupOf(const SheetPage& page);

// The printable area (the paper as it lies, less the margins), cm; 0 or less when the margins
// leave none.
struct PrintableArea {
    double Width = 0;
    double Height = 0;
};
PrintableArea PrintableSize(const SheetPage& page);

// The grid of the automatic layout, as the four boxes hold it.
struct AutoGrid {
    double Cols = 2;
    double Rows = 2;
    double ColSpacing = 2;  // cm
    double RowSpacing = 2;  // cm
};

struct Sheet {
    // In the order of the list of placed plots.
    std::vector<SheetPlot> Plots;
    // The current entry of that list, -1 for none.
    int CurrentPlot = -1;
    // The placed legends, in their list's order, and the current one (-1 for none).
    std::vector<SheetLegend> Legends;
    int CurrentLegend = -1;
    std::array<SheetTitle, 3> Titles = DefaultTitles();
    SheetPage Page;
    AutoGrid Grid;
    // The next redraw lays the plots out on the grid first.
    bool AutoPos = false;

    static std::array<SheetTitle, 3> DefaultTitles();
};

}  // namespace tembrel
