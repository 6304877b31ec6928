// The sheet as the two windows share it: starting it, placing plots, the Axis boxes, the Auto
// dialog, templates and page setup, and how it follows the graphs. Every action that changes
// the page composes it once.
#include <algorithm>
#include <array>
#include <cmath>

#include "SheetFixture.h"
#include "base/NumberFormat.h"
#include "graph/GraphSlots.h"
#include "graph/PrintOptionsLink.h"
#include "printing/PaperMapping.h"
#include "printing/SheetLayout.h"
#include "printing/SheetPrintOptionsLink.h"

namespace tembrel {
namespace {

using testing::SheetFixture;

class SheetSessionTest : public SheetFixture {};

// Ids come back in the order the plots stand on the sheet, repeats included, so one comparison
// checks which plots stayed, how many there are of each graph and their order.
std::vector<int> graphsOf(const SheetSession& s) {
    std::vector<int> ids;
    for (const SheetPlot& p : s.sheet().Plots) ids.push_back(p.Graph);
    return ids;
}

// Starts with no printer paper and a printer orientation of 2. The chosen template's own 0 must
// lose to the printer, so template and page are expected to differ here.
TEST_F(SheetSessionTest, StartingChoosesTheFirstTemplateThenThePrintersPaperAndComposesOnce) {
    AddGraph("PIPER");
    SheetSession& s = Start(std::nullopt, 2);
    EXPECT_EQ(Composed(), 1);
    EXPECT_EQ(s.templates().chosenTemplateIndex(), 0);
    EXPECT_EQ(s.templates().chosenTemplate()->mOrientation, 0) << "the template none is portrait";
    // The page counts orientations from 0 and the printer from 1: the printer's 2 is the page's 1,
    // landscape in both.
    EXPECT_EQ(s.sheet().Page.Orientation, 1) << "the printer's landscape holds at start";
    EXPECT_EQ(s.sheet().Page.Paper, PaperA4) << "no printer paper: A4 where the locale is metric";
    EXPECT_EQ(s.pageSetup().printer().Orientation, 2);
    EXPECT_FALSE(s.sheet().AutoPos);
    EXPECT_TRUE(s.sheet().Plots.empty());
    ASSERT_EQ(s.plots().availablePlots().size(), 1u);
    EXPECT_TRUE(s.plots().availablePlots()[0].Selected);
    // With the template none these flags are the exact opposite, one by one, of those expected for
    // a title block in SheetTemplateTest.
    EXPECT_EQ(s.templates().UpdateTemplateControls(), (TemplateControls{true, false, false, false, false, true}));
    // A second start while a sheet is running hands back the running one. Tests that need a fresh
    // sheet therefore have to call EndSheet first.
    EXPECT_EQ(&StartSheet(SheetStart{}), &s) << "one sheet for the run";
}

TEST_F(SheetSessionTest, AddingPlotsLaysThemOutOnTheSuggestedGridWithOneComposition) {
    for (const char* type : {"PIPER", "SCATTER", "DUROV"}) AddGraph(type);
    SheetSession& s = Start();
    // The count is read after Start because starting composes once itself. What remains is the
    // cost of placing three plots, which must be one composition and not three.
    const int before = Composed();
    PlaceAll(s);
    EXPECT_EQ(Composed(), before + 1);
    // The grid texts are columns, rows and then the two spacings. Three plots do not fit 1 x 2, so
    // 2 x 2 is suggested and one cell stays empty.
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[0], "2");
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[1], "2");
    const std::vector<SheetPlot>& p = s.sheet().Plots;
    ASSERT_EQ(p.size(), 3u);
    // The grid's arithmetic is checked on its own; here the sheet's page is what it lays out on.
    const std::optional<GridLayout> grid = ComputeGridLayout(AutoGrid{2, 2, 2, 2}, PrintableSize(s.sheet().Page));
    ASSERT_TRUE(grid);
    const auto c = static_cast<float>(grid->Cell);
    EXPECT_GT(c, 5);
    EXPECT_FLOAT_EQ(p[0].X0, static_cast<float>(grid->X));
    EXPECT_FLOAT_EQ(p[0].Y0, static_cast<float>(grid->Y));
    // The second plot is one column on: a cell plus the 2 cm spacing to the right.
    EXPECT_FLOAT_EQ(p[1].X0, static_cast<float>(grid->X + grid->Cell + 2));
    // The third plot opens the second row. Y is measured upwards from the bottom of the printable
    // area, so a lower row has the smaller value and the step is subtracted.
    EXPECT_FLOAT_EQ(p[2].Y0, static_cast<float>(grid->Y - grid->Cell - 2));
    // The factor 0.866 is the height of an equilateral triangle of side 1, so the Y length of such
    // a diagram is derived from its X length and not from the cell.
    EXPECT_FLOAT_EQ(p[0].YLength, c * 0.866f) << "a Piper diagram";
    EXPECT_FLOAT_EQ(p[1].YLength, c);
    EXPECT_FLOAT_EQ(p[2].YLength, c) << "a Durov diagram is square";
    // Plot positions count from 0, so 2 is the last of the three placed. The placement boxes show
    // this current plot's values.
    EXPECT_EQ(s.sheet().CurrentPlot, 2);
    EXPECT_TRUE(p[2].Selected);
    EXPECT_EQ(s.placement().BoxText(PlacementBox::XLength), FormatSingle(c, ""));
}

TEST_F(SheetSessionTest, GraphsThatGoTakeAllTheirPlotsAndLegendsAtOnce) {
    // Two graphs of one type share their caption; the sheet tells them apart by id.
    const int a = AddGraph("LL"), b = AddGraph("LL"), c = AddGraph("SCATTER");
    SheetSession& s = Start();
    PlaceAll(s);
    // The second call places the same three graphs again, which gives each graph two plots.
    // Removal then has to find repeats that are not next to each other.
    PlaceAll(s);
    for (int i = 0; i < static_cast<int>(s.legends().availableLegends().size()); ++i)
        s.legends().SelectAvailableLegend(i, true);
    s.legends().AddSelectedLegends();
    ASSERT_EQ(graphsOf(s), (std::vector<int>{a, b, c, a, b, c}));
    ASSERT_EQ(s.sheet().Legends.size(), 3u);

    FreeGraph(a);
    FreeGraph(c);
    // Read after the graphs are freed, so the single composition counted below belongs to
    // FillAvailablePlots alone, which drops four plots and two legends in one go.
    const int before = Composed();
    s.plots().FillAvailablePlots();
    EXPECT_EQ(graphsOf(s), (std::vector<int>{b, b})) << "all four plots of the two gone graphs, in one call";
    ASSERT_EQ(s.sheet().Legends.size(), 1u);
    EXPECT_EQ(s.sheet().Legends[0].Graph, b);
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[1], "2") << "two plots: a grid of 1 x 2";

    // A graph table that shrank under the sheet is caught by the next redraw too.
    graphTables().GraphStates.resize(1);
    // Graph ids are subscripts of the table and start at 1. Cut to one element, the table holds
    // subscript 0 only, so the plots and the legend of b no longer have an entry and must go.
    s.Redraw();
    EXPECT_TRUE(s.sheet().Plots.empty());
    EXPECT_TRUE(s.sheet().Legends.empty());
}

TEST_F(SheetSessionTest, ClosingTheGraphsEndsTheSheet) {
    PrintOptionsSlot::Scope<> link(MakeSheetPrintOptionsLink());
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and the list in braces could not be deduced.
    for (auto close : {+[] { CloseGraphScreens(); }, +[] { PrintOptions().ClosePreview(); }}) {
        AddGraph("PIPER");
        SheetSession& s = Start();
        PlaceAll(s);
        int ended = 0;
        // Only the second callback is given; it counts how often the sheet reports its end.
        s.Listen({nullptr, [&ended] { ++ended; }});
        // The session is over once this returns, so the checks below ask ActiveSheet and the local
        // counter and no longer touch s.
        close();
        EXPECT_EQ(ActiveSheet(), nullptr);
        EXPECT_EQ(ended, 1);
        // The next round adds its own graph and starts its own sheet, so the tables are emptied
        // first.
        ResetGraphTables();
    }
}

TEST_F(SheetSessionTest, TheGraphEngineRefillsTheListThroughItsLink) {
    PrintOptionsSlot::Scope<> link(MakeSheetPrintOptionsLink());
    AddGraph("PIPER");
    SheetSession& s = Start();
    AddGraph("SCATTER");
    // Nothing calls the session directly here. The second graph can reach the list only through
    // the link, which makes the count go from 1 to 2.
    PrintOptions().FillAvailablePlots();
    EXPECT_EQ(s.plots().availablePlots().size(), 2u);
}

}  // namespace
}  // namespace tembrel

namespace tembrel {
namespace {

// Two plots placed by hand, both selected: a ternary diagram (current) and a scatter diagram.
class PlacementTest : public SheetFixture {
protected:
    // PlaceAll comes first because the lines below overwrite elements 0 and 1, which must exist.
    // SetCurrentPlot comes last: the plots are written straight into the sheet, and choosing the
    // current one brings the boxes in line with them.
    void SetUp() override {
        SheetFixture::SetUp();
        AddGraph("TERNARY");
        AddGraph("SCATTER");
        SheetSession& s = Start();
        PlaceAll(s);
        for (int i = 0; i < 2; ++i) s.plots().SelectPlot(i, true);
        // The values are graph id, X0, Y0, X length, Y length and selected. The ternary diagram's
        // 4.33 is 5 x 0.866, consistent with the rule for its type.
        s.sheet().Plots[0] = SheetPlot{1, 2, 3, 5, 4.33f, true};
        s.sheet().Plots[1] = SheetPlot{2, 9, 3, 5, 6, true};
        s.plots().SetCurrentPlot(0);
    }
    // Valid only while a sheet is active, since the pointer is not checked. A test that ends the
    // sheet has to start another before it calls this or Enter.
    SheetSession& S() { return *ActiveSheet(); }
    // The user types into the box and presses Enter.
    void Enter(PlacementBox box, const char* text) {
        S().placement().FocusBox(box);
        S().placement().TypeInBox(box, text);
        S().placement().CommitBox(box);
    }
};

TEST_F(PlacementTest, AnXLengthGoesToEverySelectedPlotAndTheYLengthFollowsByType) {
    const int before = Composed();
    Enter(PlacementBox::XLength, "8");
    EXPECT_EQ(Composed(), before + 1);
    const std::vector<SheetPlot>& p = S().sheet().Plots;
    EXPECT_FLOAT_EQ(p[0].XLength, 8);
    EXPECT_FLOAT_EQ(p[0].YLength, 8 * 0.866f);
    EXPECT_FLOAT_EQ(p[1].XLength, 8);
    EXPECT_FLOAT_EQ(p[1].YLength, 6) << "a scatter plot keeps its Y length";
    // The box follows the current plot, the ternary diagram: 8 x 0.866 = 6.928. The scatter
    // diagram's 6 does not show here although it was changed in the same commit.
    EXPECT_EQ(S().placement().BoxText(PlacementBox::YLength), "6.928");
}

TEST_F(PlacementTest, RefusedPlacesLeaveThePlotsAndShowTheRememberedText) {
    struct Case {
        PlacementBox box;
        const char* text;
        int beeps;
        const char* shown;
    };
    // The printable area is 19 x 27.7 cm; the Y Length box holds 4.33.
    const Case cases[] = {
        {PlacementBox::Y0, "1", 1, "3"},     // not above 1
        {PlacementBox::Y0, "23.4", 1, "3"},  // not below 27.7 less the Y length
        {PlacementBox::Y0, "abc", 1, "3"},   // no number
        {PlacementBox::YLength, "0", 1, "4.33"}, {PlacementBox::YLength, "23.8", 1, "4.33"},  // not below 27.7 - 4
        {PlacementBox::X0, "two", 0, "2"},
        {PlacementBox::X0, "1e300", 0, "2"},  // beyond a Single
    };
    // The cases run on one sheet without a reset, so each expected text relies on the earlier
    // entries having been refused. For example, Y0 = 23.4 fails because 27.7 - 4.33 = 23.37. Beeps
    // are compared as a difference, as the counter runs on; a refused X0 goes back silently.
    for (const Case& c : cases) {
        const std::vector<SheetPlot> before = S().sheet().Plots;
        const int beeps = ui->beeps;
        Enter(c.box, c.text);
        EXPECT_EQ(ui->beeps - beeps, c.beeps) << c.text;
        EXPECT_EQ(S().placement().BoxText(c.box), c.shown) << c.text;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(S().sheet().Plots[i].X0, before[i].X0) << c.text;
            EXPECT_FLOAT_EQ(S().sheet().Plots[i].Y0, before[i].Y0) << c.text;
            EXPECT_FLOAT_EQ(S().sheet().Plots[i].YLength, before[i].YLength) << c.text;
        }
    }
}

TEST_F(PlacementTest, AnXLengthRefusedAppliesTheTextItWentBackTo) {
    for (const char* text : {"0", "15", "-2"}) {
        Enter(PlacementBox::XLength, text);
        EXPECT_EQ(S().placement().BoxText(PlacementBox::XLength), "5") << text;
        EXPECT_FLOAT_EQ(S().sheet().Plots[1].XLength, 5) << text;
        EXPECT_FLOAT_EQ(S().sheet().Plots[0].YLength, 5 * 0.866f) << text;
    }
}

TEST_F(PlacementTest, LeavingWithoutEnterPutsTheTextBackAndMovesNothing) {
    const int before = Composed();
    S().placement().FocusBox(PlacementBox::X0);
    S().placement().TypeInBox(PlacementBox::X0, "7");
    S().placement().LeaveBox(PlacementBox::X0);
    EXPECT_EQ(S().placement().BoxText(PlacementBox::X0), "2");
    EXPECT_FLOAT_EQ(S().sheet().Plots[1].X0, 9);
    // Focus and Enter with nothing typed between them. The composition count was taken before the
    // abandoned edit, so the check covers leaving the box as well as this commit.
    S().placement().FocusBox(PlacementBox::X0);
    S().placement().CommitBox(PlacementBox::X0);
    EXPECT_EQ(Composed(), before) << "Enter on an unchanged text does nothing";
    // X0 is not held to the page width, unlike Y0 and the lengths. 1e6 fits a Single and is
    // accepted, while 1e300 in the test of refused places does not fit and is turned down.
    Enter(PlacementBox::X0, "1e6");
    EXPECT_FLOAT_EQ(S().sheet().Plots[1].X0, 1e6f) << "huge places are kept";
}

TEST_F(PlacementTest, BoundsAreTheSheetsOwnPrintableAreaWhateverThePrinter) {
    // Without a printer and in landscape (27.7 x 19 cm printable), these lengths fit the page.
    EndSheet();
    // The sheet from SetUp has to be ended first, or Start would return it in portrait. In
    // landscape the width is 27.7 cm, so an X length of 20 is accepted that could not fit the 19
    // cm of portrait.
    SheetSession& s = Start(std::nullopt, 2);
    PlaceAll(s);
    s.plots().SelectPlot(0, true);
    s.plots().SelectPlot(1, true);
    Enter(PlacementBox::XLength, "20");
    EXPECT_FLOAT_EQ(s.sheet().Plots[1].XLength, 20);
    // The Y length is reduced before Y0 is raised, because the bound on Y0 depends on it: 12 + 3 =
    // 15 stays below the printable 19.
    Enter(PlacementBox::YLength, "3");
    Enter(PlacementBox::Y0, "12");
    EXPECT_FLOAT_EQ(s.sheet().Plots[1].Y0, 12);
    // Refusals of Y0 and of the Y length beep, so silence shows that both were taken.
    EXPECT_EQ(ui->beeps, 0);
}

// Two separate conditions: the frame as a whole depends on there being a selected plot, the Y
// Length box on the type of the current plot. A click on the disabled frame tells the user what is
// missing.
TEST_F(PlacementTest, TheYBoxIsDisabledForTypesWhoseYFollowsAndTheFrameWithoutASelection) {
    EXPECT_EQ(S().plots().AxisFrame().Enabled, true);
    EXPECT_EQ(S().plots().AxisFrame().YLengthEnabled, false) << "a ternary diagram";
    S().plots().SetCurrentPlot(1);
    EXPECT_EQ(S().plots().AxisFrame().YLengthEnabled, true);
    S().plots().SelectPlot(0, false);
    S().plots().SelectPlot(1, false);
    EXPECT_FALSE(S().plots().AxisFrame().Enabled);
    S().plots().AxisFrameClicked();
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Please select a plot in the Selected Plots list"});
}

TEST_F(PlacementTest, AClickTogglesEveryPlotStrictlyAroundItAndMakesItCurrent) {
    // Plot 1 covers x 2..7, y 3..7.33 cm; plot 2 x 9..14, y 3..9. Twips are cm x 567.
    S().sheet().Plots[1].X0 = 6;  // now overlapping plot 1 from x 6 to 7
    S().plots().SelectPlot(0, false);
    S().plots().SelectPlot(1, false);
    const struct {
        long x, y;
        bool first, second;
    } clicks[] = {
        {2 * 567, 4 * 567, false, false},       // on plot 1's left edge
        {2 * 567 + 1, 4 * 567, true, false},    // just inside
        {6 * 567 + 300, 5 * 567, false, true},  // where both lie: both toggle
        {8 * 567, 3 * 567, false, true},        // on plot 2's bottom edge
        {8 * 567, 9 * 567 - 1, false, false},   // just inside its top
    };
    // The selections add up from click to click, both plots starting unselected. The third click,
    // at about x 6.5 and y 5 cm, lies in both: it turns plot 1 off and plot 2 on. The fifth is
    // beyond plot 1's right edge at 7 cm and turns only plot 2 off again.
    for (const auto& c : clicks) {
        S().plots().Sheetclick(c.x, c.y);
        EXPECT_EQ(S().sheet().Plots[0].Selected, c.first) << c.x << "," << c.y;
        EXPECT_EQ(S().sheet().Plots[1].Selected, c.second) << c.x << "," << c.y;
    }
    // The last click that hit something was on plot 2, so it stays current even though that click
    // deselected it, and the X0 box shows its moved corner.
    EXPECT_EQ(S().sheet().CurrentPlot, 1);
    EXPECT_EQ(S().placement().BoxText(PlacementBox::X0), "6");
}

}  // namespace
}  // namespace tembrel

namespace tembrel {
namespace {

class AutoPositionTest : public SheetFixture {};

TEST_F(AutoPositionTest, OnlyOkLaysOutAndTheNextEditIsNotOverwritten) {
    for (const char* type : {"SCATTER", "SCATTER", "SCATTER", "SCATTER"}) AddGraph(type);
    SheetSession& s = Start();
    PlaceAll(s);
    // Columns, rows and the two spacings, as the dialog's boxes hold them: four columns in one
    // row, 1 cm apart.
    const std::array<std::string, 4> oneRow{"4", "1", "1", "1"};

    int before = Composed();
    // True means that the texts were not refused, not that a layout ran. Cancel returns it too,
    // and leaves the suggested 2 x 2 in the boxes.
    EXPECT_TRUE(s.autoLayout().AutoPositionDone(false, oneRow));
    EXPECT_FALSE(s.sheet().AutoPos) << "Cancel asks for no layout";
    EXPECT_EQ(Composed(), before);
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[0], "2");

    EXPECT_TRUE(s.autoLayout().AutoPositionDone(true, oneRow));
    EXPECT_EQ(Composed(), before + 1);
    // The request lasts for one layout. If it stayed set, the composition that follows a manual
    // edit would lay the plots out again and undo the edit, which the end of this test checks.
    EXPECT_FALSE(s.sheet().AutoPos) << "cleared once the layout ran";
    EXPECT_FLOAT_EQ(s.sheet().Plots[0].Y0, s.sheet().Plots[3].Y0) << "one row";
    EXPECT_EQ(s.sheet().CurrentPlot, 0);
    const std::optional<GridLayout> grid = ComputeGridLayout(AutoGrid{4, 1, 1, 1}, PrintableSize(s.sheet().Page));
    ASSERT_TRUE(grid);
    EXPECT_EQ(s.placement().BoxText(PlacementBox::X0), FormatSingle(static_cast<float>(grid->X), ""));
    // The fourth plot is three cells and three 1 cm gaps to the right of the first.
    EXPECT_FLOAT_EQ(s.sheet().Plots[3].X0, static_cast<float>(grid->X + 3 * (grid->Cell + 1)));
    // A manual edit right after stays where the user put it.
    s.plots().SelectPlot(0, true);
    // An X0 goes to the selected plots, so the others are deselected to make this an edit of the
    // first plot alone.
    for (int i = 1; i < 4; ++i) s.plots().SelectPlot(i, false);
    s.placement().FocusBox(PlacementBox::X0);
    s.placement().TypeInBox(PlacementBox::X0, "3");
    s.placement().CommitBox(PlacementBox::X0);
    EXPECT_FLOAT_EQ(s.sheet().Plots[0].X0, 3);
}

TEST_F(AutoPositionTest, ColumnsOrRowsBelowOneAndCellsWithoutRoomAreRefused) {
    AddGraph("SCATTER");
    AddGraph("PIE");
    SheetSession& s = Start();
    PlaceAll(s);
    const std::vector<SheetPlot> placed = s.sheet().Plots;
    for (const std::array<std::string, 4>& texts :
         {std::array<std::string, 4>{"0", "2", "2", "2"}, std::array<std::string, 4>{"2", "0.4", "2", "2"},
          std::array<std::string, 4>{"2", "x", "2", "2"}})
        EXPECT_FALSE(s.autoLayout().AutoPositionDone(true, texts)) << texts[0] << " x " << texts[1];
    // A single box follows the same rule as the whole dialog: a refused text leaves the suggested
    // value, here 2 rows for two plots, and the next valid text is still taken.
    EXPECT_FALSE(s.autoLayout().SetGridBox(GridBox::Rows, "0"));
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[1], "2");
    EXPECT_TRUE(s.autoLayout().SetGridBox(GridBox::Rows, "3"));

    // Spacings of 12 cm leave no cell: the plots stay and the user is told why.
    EXPECT_TRUE(s.autoLayout().AutoPositionDone(true, {"1", "2", "12", "12"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("no room"), std::string::npos);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_FLOAT_EQ(s.sheet().Plots[i].X0, placed[i].X0);
        EXPECT_FLOAT_EQ(s.sheet().Plots[i].XLength, placed[i].XLength);
        EXPECT_TRUE(std::isfinite(s.sheet().Plots[i].Y0));
    }
}

TEST_F(AutoPositionTest, AutoOnAnEmptySheetDoesNothing) {
    SheetSession& s = Start();
    const int before = Composed();
    s.autoLayout().AutoPositionPlots();
    s.plots().RemoveCurrentPlot();
    EXPECT_EQ(Composed(), before);
    // OK on an empty sheet is accepted as well, but there is no plot to make current: -1 stands
    // for none.
    EXPECT_TRUE(s.autoLayout().AutoPositionDone(true, {"2", "2", "2", "2"}));
    EXPECT_EQ(s.sheet().CurrentPlot, -1);
}

class SheetTemplateTest : public SheetFixture {};

TEST_F(SheetTemplateTest, ATitleBlockEnablesItsControlsFillsTheGridAndComposesOnce) {
    SheetSession& s = Start();
    const int before = Composed();
    // Templates are chosen by an index from 0, so this is the second one in the file.
    s.templates().ChooseTemplate(1);
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(s.templates().UpdateTemplateControls(), (TemplateControls{false, true, true, true, true, false}));
    EXPECT_FLOAT_EQ(s.sheet().Page.MarginTop, 2) << "the title block's margins";
    const std::vector<GridRow> rows = s.templates().FillTextboxGrid();
    // The grid joins two lists: four text boxes first, then the header and the footer entries.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (GridRow{"PROJECT NO.", ""}));
    EXPECT_EQ(rows[4], (GridRow{"Header: APPENDIX", ""}));
    EXPECT_EQ(rows[5], (GridRow{"Footer: PAGE", ""}));

    s.templates().UpdateTextBoxCaption(2, "Wells of\tthe\r\nvalley");
    // Fields are numbered from 1 across the joined lists. Field 6 is past the four text boxes and
    // so lands in Headers.Item(2); 0 and 7 lie outside 1 to 6 and change nothing.
    s.templates().UpdateTextBoxCaption(6, "7");
    s.templates().UpdateTextBoxCaption(7, "beyond the fields");
    s.templates().UpdateTextBoxCaption(0, "before them");
    // The tab, the carriage return and the line feed each become one space, which is why two
    // spaces stand before the last word.
    EXPECT_EQ(s.templates().FillTextboxGrid()[1].Value, "Wells of the  valley");
    EXPECT_EQ(s.templates().chosenTemplate()->Headers.Item(2)->mValue, "7");
    s.templates().UpdateTextBoxCaption(2, "");  // the Delete key
    EXPECT_EQ(s.templates().chosenTemplate()->TextBoxes.Item(2)->mValue, "");

    s.pageSetup().PageSetupTabClicked();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Page Setup options are not available when you are using a Page Template.\n"
              "To adjust the Template Page Setup, select the Design option from the Templates tab.");
    s.templates().ChooseTemplate(0);
    s.pageSetup().PageSetupTabClicked();
    // The count is still the one message from the click under the title block, so the click under
    // the template none added nothing.
    EXPECT_EQ(ui->messages.size(), 1u);
}

class SheetPageSetupTest : public SheetFixture {};

TEST_F(SheetPageSetupTest, PaperAndOrientationGoToThePageAndThePrinterWithOneCompositionEach) {
    SheetSession& s = Start();
    int before = Composed();
    s.pageSetup().SetOrientationBox(1);
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(s.sheet().Page.Orientation, 1);
    EXPECT_EQ(s.pageSetup().printer().Orientation, 2);
    // A4 on its side is 29.7 cm wide, less 1 cm of margin at each side.
    EXPECT_NEAR(PrintableSize(s.sheet().Page).Width, 27.7, 0.01);
    s.pageSetup().SetPaperBox(9);  // A5
    EXPECT_EQ(Composed(), before + 2);
    // Three numberings meet here: list position 9 is the page's paper 10, one more than the
    // position, and the printer's own code for A5 is 11.
    EXPECT_EQ(s.sheet().Page.Paper, 10);
    EXPECT_EQ(s.pageSetup().printer().PaperCode, 11);
    EXPECT_EQ(s.pageSetup().PageSetupBoxes().SizeIndex, 9);
    EXPECT_EQ(s.pageSetup().PageSetupBoxes().OrientationIndex, 1);

    s.SetVisible(false);
    s.pageSetup().SetPaperBox(8);
    EXPECT_EQ(s.sheet().Page.Paper, 10) << "hidden, the lists do nothing";
}

TEST_F(SheetPageSetupTest, LegendsOffASmallerPageAreMovedBackOntoIt) {
    AddGraph("SCATTER");
    SheetSession& s = Start();
    s.legends().AddSelectedLegends();
    ASSERT_EQ(s.sheet().Legends.size(), 1u);
    EXPECT_FLOAT_EQ(s.sheet().Legends[0].X, 0.5f);
    EXPECT_NEAR(s.sheet().Legends[0].Y, 27.2, 0.01) << "top left, inset by half a centimetre";
    EXPECT_EQ(s.sheet().Legends[0].Title1, "Legend:");
    // Written straight into the sheet, so nothing corrects the place until the paper changes. Both
    // values are beyond A5: Y comes back to 19 - 1 = 18 and X to 12.8 - 4 = 8.8.
    s.sheet().Legends[0].X = 15;
    s.sheet().Legends[0].Y = 25;
    s.pageSetup().SetPaperBox(9);  // A5: 12.8 x 19 cm printable
    const PrintableArea a5 = PrintableSize(s.sheet().Page);
    EXPECT_NEAR(s.sheet().Legends[0].Y, a5.Height - 1, 1e-3);
    EXPECT_NEAR(s.sheet().Legends[0].X, a5.Width - 4, 1e-3);
    EXPECT_NEAR(s.legends().availableLegends()[0].Legend.Y, 0, 1e-6) << "within the page, left alone";
}

TEST_F(SheetPageSetupTest, MarginsBelowZeroOrLeavingNoPageAreRefused) {
    SheetSession& s = Start();
    // A left margin of 20 with the right one of 1 uses up all 21 cm of A4, and 1e40 is beyond a
    // Single. A refused text leaves the margin at 1.
    for (const char* text : {"abc", "-1", "20", "1e40"})
        EXPECT_FALSE(s.pageSetup().SetMarginBox(MarginSide::Left, text)) << text;
    EXPECT_EQ(s.pageSetup().PageSetupBoxes().Margins[0], "1");
    EXPECT_TRUE(s.pageSetup().SetMarginBox(MarginSide::Left, "2.5"));
    // An accepted margin goes into the chosen template as well as the page. The width becomes 21 -
    // 2.5 - 1 = 17.5 cm, and a margin of exactly 0 is allowed.
    EXPECT_FLOAT_EQ(s.templates().chosenTemplate()->mMarginLeft, 2.5f);
    EXPECT_NEAR(PrintableSize(s.sheet().Page).Width, 17.5, 0.01);
    EXPECT_TRUE(s.pageSetup().SetMarginBox(MarginSide::Bottom, "0"));
}

}  // namespace
}  // namespace tembrel

namespace tembrel {
namespace {

class SheetLegendTest : public SheetFixture {};

// Five graphs give two legends, since three of the types are left out; a position in this list is
// therefore not a graph id. Flags are -1 for on and 0 for off.
TEST_F(SheetLegendTest, EveryGraphButStiffRadialAndHistogramOffersItsDefaultLegend) {
    const int pie = AddGraph("PIE");
    for (const char* type : {"STIFF", "RADIAL", "HISTOGRAM"}) AddGraph(type);
    const int scatter = AddGraph("SCATTER");
    GraphTables& t = graphTables();
    t.GraphStates[static_cast<std::size_t>(pie)].UnitCode = 2;
    t.GraphStates[static_cast<std::size_t>(scatter)].PropParameter = "CA";
    t.GraphStates[static_cast<std::size_t>(scatter)].LegendFont = GraphFont{"COURIER", 8, 0, -1};
    SheetSession& s = Start();
    const std::vector<AvailableLegend>& a = s.legends().availableLegends();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(a[0].Selected);
    EXPECT_FALSE(a[1].Selected);
    const SheetLegend& p = a[0].Legend;
    EXPECT_EQ(p.Graph, pie);
    EXPECT_EQ(p.Title1, "Legend:");
    EXPECT_EQ(p.Title2, "(units in mmol/l)");
    EXPECT_EQ(p.ShowPropKey, 0);
    const SheetLegend& l = a[1].Legend;
    EXPECT_EQ(l.Graph, scatter);
    EXPECT_EQ(l.Title2, "");
    EXPECT_EQ(l.ShowSymbols, -1);
    EXPECT_EQ(l.ShowLines, 0);
    // The key is switched on by the graph having a proportional parameter; the pie has none set
    // and gets 0.
    EXPECT_EQ(l.ShowPropKey, -1);
    EXPECT_EQ(l.Frame, -1);
    EXPECT_EQ(l.Shadow, -1);
    // The legend font is taken from the graph's state, while the title font does not follow it.
    EXPECT_EQ(l.LegendFont, (GraphFont{"COURIER", 8, 0, -1}));
    EXPECT_EQ(l.TitleFont, (GraphFont{"ARIAL", 10, 0, 0}));

    // A pie's legend shows no symbols or lines; removing a legend redraws at once.
    s.legends().SelectAvailableLegend(1, true);
    // The first entry was selected from the start, so selecting the second puts both legends on
    // the sheet.
    s.legends().AddSelectedLegends();
    s.legends().SetCurrentLegend(0);
    EXPECT_EQ(s.legends().CurrentLegend()->ShowSymbols, 0);
    EXPECT_FALSE(s.legends().LegendFrame().SymbolsLinesEnabled);
    EXPECT_FALSE(s.legends().LegendFrame().PropEnabled);
    s.legends().SetCurrentLegend(1);
    EXPECT_TRUE(s.legends().LegendFrame().PropEnabled);
    const int before = Composed();
    s.legends().RemoveCurrentLegend();
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(s.sheet().Legends.size(), 1u);
    // Removal leaves no current legend although one is still on the sheet. A second removal
    // therefore does nothing instead of taking the next legend.
    EXPECT_EQ(s.legends().CurrentLegend(), nullptr);
    s.legends().RemoveCurrentLegend();
    EXPECT_EQ(Composed(), before + 1) << "no current legend: nothing";
}

TEST_F(SheetLegendTest, NothingIsAddedFromEmptyOrUnselectedLists) {
    SheetSession& s = Start();
    const int before = Composed();
    s.plots().AddSelectedPlots();
    s.legends().AddSelectedLegends();
    s.plots().RemoveCurrentPlot();
    // Position 3 does not exist on an empty sheet and has to be ignored, without a composition.
    s.plots().RemoveSelectedPlot(3);
    s.plots().Sheetclick(100, 100);
    EXPECT_EQ(Composed(), before);
    EXPECT_TRUE(s.sheet().Plots.empty());
}

TEST_F(SheetLegendTest, RemovingAPlotRedrawsOnceAndSuggestsAGridAnew) {
    for (int i = 0; i < 3; ++i) AddGraph("SCATTER");
    SheetSession& s = Start();
    PlaceAll(s);
    s.plots().SetCurrentPlot(0);
    const int before = Composed();
    s.plots().RemoveCurrentPlot();
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(graphsOf(s), (std::vector<int>{2, 3}));
    // The suggestion follows the number of plots left: two plots give 1 x 2 in place of the 2 x 2
    // suggested for three.
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[0], "1");
    EXPECT_EQ(s.autoLayout().GridBoxTexts()[1], "2");
    EXPECT_EQ(s.sheet().CurrentPlot, -1);
}

class SheetStartTest : public SheetFixture {};

TEST_F(SheetStartTest, TheFirstPaperComesFromThePrinterOrTheLocale) {
    const struct {
        std::optional<int> printer;
        bool inches;
        int paper;
        std::optional<int> printerKept;
    } cases[] = {{9, false, 9, 9}, {1, false, 1, 1}, {11, true, 10, 11},
                 {2, false, 9, 2}, {2, true, 1, 2},  {std::nullopt, true, 1, std::nullopt}};
    // A printer code of 11 becomes the page's paper 10. Code 2 is not taken over, so the page
    // falls back to 9 in metric locales or 1 where inches are used, while the printer keeps its 2.
    // With no printer paper the same fallback applies and the printer's code stays empty.
    for (const auto& c : cases) {
        SheetSession& s = StartSheet(SheetStart{folder.file("TEMPLATES.TXT"), c.printer, 1, c.inches});
        EXPECT_EQ(s.sheet().Page.Paper, c.paper) << c.printer.value_or(0) << (c.inches ? " inches" : "");
        EXPECT_EQ(s.pageSetup().PageSetupBoxes().SizeIndex, c.paper - 1);
        EXPECT_EQ(s.pageSetup().printer().PaperCode, c.printerKept);
        EXPECT_EQ(s.sheet().Titles[Title1].Font, (GraphFont{"Arial", 14.25f, -1, 0}));
        EXPECT_EQ(s.sheet().Titles[Footer].Alignment, 2);
        // Needed inside the loop: with a sheet still running, the next StartSheet would return it
        // and ignore that case's printer and locale.
        EndSheet();
    }
}

TEST_F(SheetStartTest, ATemplateWhoseMarginsLeaveNoPageIsReportedOnceAndNotLaidOut) {
    // Paper 10 is A5, 14.8 cm wide, and the two side margins take 9 + 9 = 18 cm, so the second
    // template has no printable width.
    folder.write(
        "TEMPLATES.TXT",
        "#none\r\nPageSize\t 9\r\n#END\r\n#WIDE\r\nPageSize\t 10\r\nMarginLeft\t 9\r\nMarginRight\t 9\r\n#END\r\n");
    AddGraph("SCATTER");
    SheetSession& s = Start();
    PlaceAll(s);
    const SheetPlot placed = s.sheet().Plots[0];
    ui->messages.clear();
    s.templates().ChooseTemplate(1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("WIDE"), std::string::npos);
    // The dialog's texts are fine, so this returns true, yet no layout is possible on such a page:
    // the plot keeps its place and the earlier message is not repeated.
    EXPECT_TRUE(s.autoLayout().AutoPositionDone(true, {"1", "1", "1", "1"}));
    EXPECT_EQ(ui->messages.size(), 1u) << "told once";
    EXPECT_FLOAT_EQ(s.sheet().Plots[0].X0, placed.X0);
    EXPECT_FLOAT_EQ(s.sheet().Plots[0].XLength, placed.XLength);
}

}  // namespace
}  // namespace tembrel

namespace tembrel {
namespace {

TEST_F(SheetLegendTest, TheLegendFrameEditsTheCurrentLegend) {
    AddGraph("SCATTER");
    SheetSession& s = Start();
    EXPECT_FALSE(s.legends().SetLegendPlace(LegendAxis::X, "3")) << "no legend yet";
    s.legends().AddSelectedLegends();
    // Adding the legend also made it current, which is why this works without a call to
    // SetCurrentLegend.
    EXPECT_TRUE(s.legends().SetLegendPlace(LegendAxis::X, "3.5"));
    EXPECT_FALSE(s.legends().SetLegendPlace(LegendAxis::Y, "top"));
    EXPECT_FALSE(s.legends().SetLegendPlace(LegendAxis::Y, "1e300"));
    EXPECT_FLOAT_EQ(s.legends().CurrentLegend()->X, 3.5f);
    // 1e300 is a number but would become infinity in a Single. The refusal has to come before the
    // value is stored.
    EXPECT_TRUE(std::isfinite(s.legends().CurrentLegend()->Y));
    const int before = Composed();
    // One flag call changes two fields, as the shadow goes off with the frame, and still composes
    // once.
    s.legends().SetLegendFlag(LegendFlag::Frame, false);
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(s.legends().CurrentLegend()->Frame, 0);
    EXPECT_EQ(s.legends().CurrentLegend()->Shadow, 0) << "no shadow without a frame";
    EXPECT_FALSE(s.legends().LegendFrame().ShadowEnabled);
    s.legends().SetLegendFlag(LegendFlag::Lines, true);
    EXPECT_EQ(s.legends().CurrentLegend()->ShowLines, -1);
}

}  // namespace
}  // namespace tembrel

namespace tembrel {
namespace {

TEST_F(SheetTemplateTest, DeletingTheChosenTemplateInTheDesignerFallsBackToTheFirst) {
    SheetSession& s = Start();
    s.templates().ChooseTemplate(1);
    s.templates().TemplatesChanged();
    EXPECT_EQ(s.templates().chosenTemplateIndex(), 1) << "still there: kept";
    const int before = Composed();
    // The collection counts from 1 and the chosen index from 0, so Remove(2) deletes the template
    // chosen as 1. The session learns of it only through TemplatesChanged.
    s.templates().all().Remove(2);
    s.templates().TemplatesChanged();
    EXPECT_EQ(s.templates().chosenTemplateIndex(), 0);
    EXPECT_EQ(Composed(), before + 1);
    EXPECT_EQ(s.templates().UpdateTemplateControls().TitleFrameShown, true);
}

}  // namespace
}  // namespace tembrel
