#pragma once
// The one page layout sheet of the run, shared by the print options window and the preview
// window: the sheet, the templates with the chosen one, the lists the windows show, the boxes
// whose rules are the sheet's, and the composed page. It starts when the print options first
// open and ends when the preview closes, when the last graph goes, or when a graph file replaces
// the graphs. The windows only show what it holds and pass on what the user does; after an
// action that changes the page it asks for one redraw.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/PageSurface.h"
#include "graph/PrintOptionsLink.h"
#include "platform/Installable.h"
#include "printing/PageTemplates.h"
#include "printing/Sheet.h"

namespace tembrel {

class SheetSession;

// Composes the page of a sheet (RefreshSheet). The composition installs itself; until it does a
// redraw composes nothing.
class SheetComposer {
public:
    virtual ~SheetComposer() = default;
    virtual void RefreshSheet(SheetSession& session) = 0;
};
class NoSheetComposer final : public SheetComposer {
public:
    void RefreshSheet(SheetSession&) override {}
};
using SheetComposerSlot = Installable<SheetComposer, NoSheetComposer>;

// What the sheet starts from: the templates file and the printer the run uses.
struct SheetStart {
    std::string templatesPath;
    std::optional<int> printerPaperCode;  // the printer's standard paper-size code, if any
    int printerOrientation = 1;           // 1 portrait, 2 landscape
    bool inches = false;                  // the locale measures in inches
};

// The printer's paper and orientation as the page setup last set them, for printing.
struct PrinterPage {
    std::optional<int> PaperCode;
    int Orientation = 1;  // 1 portrait, 2 landscape
};

// An entry of the available plots or legends: a graph in use, and whether it is selected.
struct AvailablePlot {
    int Graph = 0;
    bool Selected = true;
};
struct AvailableLegend {
    SheetLegend Legend;  // the default legend of the graph
    bool Selected = false;
};

enum class PlacementBox { X0 = 0, Y0 = 1, XLength = 2, YLength = 3 };

// The Axis frame: enabled while a placed plot is selected; the Y Length box is disabled for types
// whose Y length follows the X length.
struct AxisFrameState {
    bool Enabled = false;
    bool YLengthEnabled = true;
};

// What the template choice enables (the "none" template shows the title frame instead of the
// fill-in grid and leaves nothing to name, delete or design).
struct TemplateControls {
    bool TitleFrameShown = true;
    bool GridShown = false;
    bool NameEnabled = false;
    bool DeleteEnabled = false;
    bool DesignEnabled = false;
    bool PageSetupEnabled = true;
    bool operator==(const TemplateControls&) const = default;
};

// A row of the fill-in grid below its heading row.
struct GridRow {
    std::string Field;
    std::string Value;
    bool operator==(const GridRow&) const = default;
};
inline constexpr std::array<const char*, 2> GridHeadings = {"Field", "Value"};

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

enum class MarginSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class GridBox { Cols = 0, Rows = 1, ColSpacing = 2, RowSpacing = 3 };

// What both copies of the page-setup controls show.
struct PageSetupControls {
    int SizeIndex = 8;                   // position in the paper list less 1
    int OrientationIndex = 0;            // 0 portrait, 1 landscape
    std::array<std::string, 4> Margins;  // left, right, top, bottom
    bool Border = true;
};

// A window's ears: Changed after the sheet changed from outside the window (the graphs, the
// layout, the templates), Ended when the sheet is gone and the windows are to close.
struct SheetListener {
    std::function<void()> Changed;
    std::function<void()> Ended;
};

class SheetSession {
public:
    // Runs InitPrintOptions.
    explicit SheetSession(const SheetStart& start);
    SheetSession(const SheetSession&) = delete;
    SheetSession& operator=(const SheetSession&) = delete;

    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }
    Templates& templates() { return templates_; }
    const std::string& templatesPath() const { return templatesPath_; }
    // The chosen template (nullptr only when the templates file held none).
    Template* chosenTemplate() const { return chosen_; }
    // Its 0-based place in the template list; -1 for none.
    int chosenTemplateIndex() const;
    // The page the composition draws on and the preview shows, prints and exports: the one page
    // the drawing layer's "PREVIEW" draws into.
    static PageSurface& page();
    const PrinterPage& printer() const { return printer_; }

    // The print options window is shown: the page-setup reactions work only then.
    bool visible() const { return visible_; }
    void SetVisible(bool shown) { visible_ = shown; }

    // --- Redraw --------------------------------------------------------------------------
    // Drops what names a graph that is gone, lays the plots out when AutoPos asks for it, and
    // has the page composed once (SheetComposer::RefreshSheet).
    void Redraw();
    long redrawCount() const { return redraws_; }

    int Listen(SheetListener listener);
    void Unlisten(int id);
    // Tells every listener that the sheet changed.
    void NotifyChanged();

    // --- Plots ---------------------------------------------------------------------------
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

    // --- Placement boxes -----------------------------------------------------------------
    const std::string& BoxText(PlacementBox box) const;
    // The box gets the focus: it remembers its text.
    void FocusBox(PlacementBox box);
    // The user typed: the box holds text.
    void TypeInBox(PlacementBox box, std::string_view text);
    // Enter or Tab: a changed text goes to every selected plot in list order (or is refused, and
    // the box shows the remembered text), then one redraw.
    void CommitBox(PlacementBox box);
    // Leaving the box any other way: the remembered text comes back.
    void LeaveBox(PlacementBox box);
    // The change routines for plot number i (1-based), reading the boxes; false when refused.
    bool ChangeXAxX0(int i);
    bool ChangeYAxY0(int i);
    bool ChangeXAxLen(int i);
    bool ChangeYAxLen(int i);

    // --- Automatic layout ----------------------------------------------------------------
    const std::array<std::string, 4>& GridBoxTexts() const { return gridTexts_; }
    // A grid box left with text: false (the box shows its previous text) when GridBoxNumber
    // refuses it.
    bool SetGridBox(GridBox box, std::string_view text);
    // Columns and rows for the plots on the sheet, into the grid boxes.
    void SuggestGrid();
    // Lays the plots out on the grid and redraws once.
    void AutoPositionPlots();
    // Lays the plots out without a redraw and clears AutoPos; false (after a message, plots left
    // where they are) when the grid leaves no room.
    bool LayOutPlots();
    // The Auto dialog closed. With OK its four texts go into the grid boxes (false when one is
    // refused, and nothing changes), AutoPos is set and the sheet redrawn, which lays out; plot 1
    // becomes current. Cancel changes nothing.
    bool AutoPositionDone(bool ok, const std::array<std::string, 4>& texts);

    // --- Legends -------------------------------------------------------------------------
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

    // --- Titles and templates ------------------------------------------------------------
    // The template at the 0-based index of the list: its page setup, the fill-in grid, one redraw.
    void ChooseTemplate(int index);
    // The designer added, removed or renamed templates: a chosen template that is gone gives way
    // to the first of the list (chosen anew, one redraw).
    void TemplatesChanged();
    TemplateControls UpdateTemplateControls() const;
    std::vector<GridRow> FillTextboxGrid() const;
    // The value of field row (1-based: the text boxes, then the headers); a TAB or line break
    // becomes a blank.
    void UpdateTextBoxCaption(int row, std::string_view text);

    // --- Page setup ----------------------------------------------------------------------
    PageSetupControls PageSetupBoxes() const;
    bool PageSetupEnabled() const;
    // The Page Setup tab clicked while a template is chosen: the two-line message.
    void PageSetupTabClicked();
    // The chosen template's paper and orientation onto the page and the printer; legends
    // moved back onto the printable area.
    void ApplyPageSetup();
    // The chosen template's margins onto the page, its page setup into the boxes, and (when the
    // window is shown) its paper and orientation applied.
    void ShowTemplatePageSetup();
    // The chosen template's margins onto the page.
    void ApplyMargins();
    // A Size or Orientation list choice (either copy): the template takes it, the page follows,
    // one redraw. Nothing while the window is hidden.
    void SetPaperBox(int listIndex);
    void SetOrientationBox(int listIndex);
    // A margin box left with text: false (refused, the box shows the margin it had) for no
    // number, a margin below 0 or one that leaves no printable width or height.
    bool SetMarginBox(MarginSide side, std::string_view text);
    void SetBorderBox(bool ticked);

private:
    friend void EndSheet();
    void InitPrintOptions(const SheetStart& start);
    void showPlotInBoxes();
    void clampLegends();
    void dropPlotsOf(const std::function<bool(int graph)>& gone);
    std::optional<double> boxNumber(PlacementBox box) const;

    Sheet sheet_;
    Templates templates_;
    std::string templatesPath_;
    Template* chosen_ = nullptr;
    PrinterPage printer_;
    bool visible_ = false;
    bool initialising_ = false;
    long redraws_ = 0;

    std::vector<AvailablePlot> available_;
    std::vector<AvailableLegend> availableLegends_;
    std::array<std::string, 4> boxTexts_;
    std::array<std::string, 4> remembered_;
    std::array<std::string, 4> gridTexts_{"2", "2", "2", "2"};

    std::map<int, SheetListener> listeners_;
    int nextListener_ = 1;
};

// The number a grid box (or the Auto dialog's copy of it) takes from text: nothing when the text
// is no finite number, or below 1 for columns and rows.
std::optional<double> GridBoxNumber(GridBox box, std::string_view text);

// The sheet of the run, or nullptr when none is open.
SheetSession* ActiveSheet();
// The sheet of the run, started (InitPrintOptions) when none is open.
SheetSession& StartSheet(const SheetStart& start);
// Ends the sheet: its listeners hear Ended, then it is gone. Nothing when none is open.
void EndSheet();

// The graph engine's link to the sheet: the list of plots follows the graphs, and the sheet ends
// when the last graph window closes or a graph file replaces the graphs.
std::unique_ptr<PrintOptionsLink> MakeSheetPrintOptionsLink();

}  // namespace tembrel
