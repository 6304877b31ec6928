// The geothermometer, time-series and histogram options without a window, against the graph
// engine with recorded redraws and the wells database's settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionFormFixture.h"
#include "base/DateFormatNames.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "chemistry/ChemistryState.h"
#include "diagrams/HistoOptionsForm.h"
#include "diagrams/ThermometerOptionsForm.h"
#include "diagrams/TimeSeriesOptionsForm.h"
#include "graph/GraphSlots.h"

namespace tembrel {
namespace {

// Each test fills a form structure, applies it through ApplyOptionDialog and reads the graph's
// records for frame.GraphStateID. The redraw functions are replaced by recorders that note name
// and graph number in calls, so nothing is drawn and the order of the steps can be checked.
class ThermometerTimeHistoOptions : public testing::OptionFormFixture {
protected:
    // Several tests switch thermometers off in the shared chemistry state. Init() gives each test
    // the default set again, and without it the results would depend on the order in which tests
    // run.
    void SetUp() override {
        OptionFormFixture::SetUp();
        RecordRedraws({"Refresh_Scatter", "Refresh_Ternary", "Refresh_Histo", "Refresh_TimeSerie"});
        Chemistry().Thermometers.Init();
    }
    // The list must be filled before the selection is looked up, because Selected is an index into
    // it. A name that is not in the list gives -1.
    ThermometerOptionsForm ThermometerForm(const std::string& chosen) {
        ThermometerOptionsForm form;
        form.List = ThermometerList(Chemistry().Thermometers);
        form.Selected = ReselectThermometer(form.List, chosen, 0);
        return form;
    }
    bool ApplyThermometer(const ThermometerOptionsForm& form) {
        // The steps need the frame as well as the form. The result is false when a step refuses,
        // for instance on bad axis limits or when no thermometer is selected.
        return ApplyOptionDialog(frame, ThermometerApplySteps(form, frame));
    }
};

// The two properties of a drawn line that the family tests compare: its name, and its width, which
// is 2 for the chosen thermometer and 1 for the others.
struct Line {
    std::string name;
    int width;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument lookup and prints a failed comparison in readable form, so it
// has to stay in the same namespace as Line.
void PrintTo(const Line& l, std::ostream* out) { *out << l.name << " w" << l.width; }

// The lines in slots 1 up to the first unused one.
std::vector<Line> LinesOf(const CurveSlots& curves) {
    std::vector<Line> lines;
    // A slot of another kind ends the list as well as an empty one. The equilibrium line of the
    // triangle, kind 11 in slot 1, would give an empty result.
    for (int k = 1; k <= CurveSlotUpper && curves[static_cast<std::size_t>(k)].Kind == 1; ++k)
        lines.push_back({curves[static_cast<std::size_t>(k)].Name, curves[static_cast<std::size_t>(k)].Width});
    return lines;
}

TEST_F(ThermometerTimeHistoOptions, TheListHoldsTheActiveSilicaAndRatioThermometers) {
    const std::vector<std::string> list = ThermometerList(Chemistry().Thermometers);
    // Six silica names come first, then nine for the ratios. Switching the first one off moves all
    // later positions down by one, which is why graphs are matched by name.
    EXPECT_EQ(list,
              (std::vector<std::string>{"SiO2 Am", "SiO2 CriA", "SiO2 CriB", "SiO2 Chalc", "SiO2 Qz", "SiO2 Qz SL",
                                        "K/Mg GIG83", "Mg/Li KA89", "Na/Li KA89", "Na/Li Cl<10g", "Na/Li Cl>10g",
                                        "Na/K FOUR73", "Na/K TR76", "Na/K F,P79", "Na/K FOUR79"}));
    Chemistry().Thermometers.Item("SiO2 Am")->mActive = false;
    EXPECT_EQ(ThermometerList(Chemistry().Thermometers).front(), "SiO2 CriA");
}

// The silica family from the default thermometers, with the slopes and intercepts of their own
// constants; the ratio thermometers after it empty slot 7 and leave the slots beyond alone.
TEST_F(ThermometerTimeHistoOptions, SilicaFamilyLines) {
    CurveSlots curves{};
    // Gives the slots from 7 on a line of their own, to show which of them the call touches.
    for (int k = 7; k <= CurveSlotUpper; ++k) curves[static_cast<std::size_t>(k)] = {1, {}, 0, 0, 1, "user", 0, 0};
    const cThermometers& all = Chemistry().Thermometers;
    WriteThermometerLines(curves, all, *all.Item("SiO2 Qz"));
    EXPECT_EQ(
        LinesOf(curves),
        (std::vector<Line>{
            {"SiO2 Am", 1}, {"SiO2 CriA", 1}, {"SiO2 CriB", 1}, {"SiO2 Chalc", 1}, {"SiO2 Qz", 2}, {"SiO2 Qz SL", 1}}));
    const cThermometer& quartz = *all.Item("SiO2 Qz");
    // The horizontal axis is 1000/T, so mX is divided by 1000 to give the slope. With mX 1000, mY
    // 2 and mPlus 1, as in the ratio test below, the slope is 1 and the intercept -2.
    EXPECT_FLOAT_EQ(curves[5].Coefficients[1], quartz.mPlus * quartz.mX / 1000);
    EXPECT_FLOAT_EQ(curves[5].Coefficients[0], -quartz.mPlus * quartz.mY);
    // Both ends hold -999, the value for "not set".
    EXPECT_EQ(curves[5].XFrom, -999);
    EXPECT_EQ(curves[5].XTo, -999);
    // Six lines fill slots 1 to 6. Slot 7 is emptied so that a longer family drawn earlier can't
    // leave a line directly behind them; slot 8 keeps its own.
    EXPECT_EQ(curves[7].Kind, 0);
    EXPECT_EQ(curves[8].Name, "user");
}

// A ratio family: every thermometer of the same two parameters, active or not and of any
// equation type; the others, interleaved, take no slot.
TEST_F(ThermometerTimeHistoOptions, RatioFamilyLines) {
    cThermometers list;
    // All entries share the constants 1000, 2 and 1, so the coefficients checked below are easy to
    // work out. The reference "Ref" is appended to the line names.
    auto add = [&](bool active, int type, const char* name, const char* p1, const char* p2) {
        list.Add(active, type, name, name, "", "Ref", 1000, 2, 1, p1, p2, 1, 1, name);
    };
    add(true, thermometer::Ratio, "NaK A", "Na", "K");
    add(true, thermometer::Ratio, "NaLi", "Na", "Li");
    add(false, thermometer::Ratio, "NaK B", "Na", "K");
    add(true, thermometer::Silica, "Qz", "SIO2", "");
    add(true, thermometer::NaKCa, "NaKCa", "Na", "K");
    // The same two parameters in reverse order are another family, so this entry takes no slot.
    add(true, thermometer::Ratio, "KNa", "K", "Na");
    CurveSlots curves{};
    // The chosen thermometer is itself inactive. It is still drawn, and with the wider line.
    WriteThermometerLines(curves, list, *list.Item("NaK B"));
    // The matching entries stand first, third and fifth in the list, yet they fill slots 1, 2 and
    // 3 without gaps.
    EXPECT_EQ(LinesOf(curves), (std::vector<Line>{{"NaK A Ref", 1}, {"NaK B Ref", 2}, {"NaKCa Ref", 1}}));
    EXPECT_FLOAT_EQ(curves[1].Coefficients[1], 1.0F);
    EXPECT_FLOAT_EQ(curves[1].Coefficients[0], -2.0F);
}

// Sixteen members: slots 1 to 14, and slot 15 keeps its line.
TEST_F(ThermometerTimeHistoOptions, LinesStopAfterSlotFourteen) {
    cThermometers list;
    for (int i = 1; i <= 16; ++i) {
        const std::string name = "Si" + std::to_string(i);
        list.Add(true, thermometer::Silica, name, name, "", "", 1000, 5, -1, "SIO2", "", 1, 0, name);
    }
    CurveSlots curves{};
    // Occupies the last slot that the call must leave alone.
    curves[15] = {1, {}, 0, 0, 1, "user", 0, 0};
    // The chosen one is the fourteenth and so the last to get a slot. Choosing Si15 or Si16 would
    // leave no wide line to check.
    WriteThermometerLines(curves, list, *list.Item("Si14"));
    // Fourteen written lines plus the user's own make 15. If the call emptied the slot behind its
    // last line here too, the count would be 14.
    ASSERT_EQ(LinesOf(curves).size(), 15u);
    EXPECT_EQ(curves[14].Name, "Si14");
    EXPECT_EQ(curves[14].Width, 2);
    EXPECT_EQ(curves[15].Name, "user");
}

TEST_F(ThermometerTimeHistoOptions, TitlesOfSilicaAndRatioPlots) {
    ThermometerOptionsForm form = ThermometerForm("SiO2 Qz");
    // A silica plot keeps the typed horizontal title, while the ratio plot further down replaces
    // both typed titles with its own.
    form.X.Title = "Inverse temperature";
    ASSERT_TRUE(ApplyThermometer(form));
    const int id = frame.GraphStateID;
    EXPECT_EQ(State(id).DiagramType, "THERMOMETER1");
    EXPECT_EQ(X(id).Title, "Inverse temperature");
    EXPECT_EQ(Y(id).Title, "LOG (SiO2)");
    // The horizontal axis has no parameter of its own, and its field tells the two kinds of plot
    // apart: "0" for silica, "1" for a ratio. The vertical axis stores the thermometer's name.
    EXPECT_EQ(X(id).Parameter, "0");
    EXPECT_EQ(Y(id).Parameter, "SiO2 Qz");
    // The position in the list is stored counting from 1: "SiO2 Qz" has index 4, so 5 is written.
    EXPECT_EQ(State(id).GlyphParamCount, 5);
    // The graph must be filled before it is redrawn; both calls carry graph number 1.
    EXPECT_EQ(calls, (std::vector<std::string>{"fill 1", "Refresh_Scatter 1"}));

    form = ThermometerForm("Na/K TR76");
    form.X.Title = "Inverse temperature";
    form.Y.Title = "Sodium over potassium";
    ASSERT_TRUE(ApplyThermometer(form));
    EXPECT_EQ(X(id).Title, ThermometerXTitle);
    // Pins the degree sign to the single byte B0. The escape ends before K because K is no
    // hexadecimal digit.
    EXPECT_EQ(X(id).Title, "1000/T (\xB0K)");
    EXPECT_EQ(Y(id).Title, "LOG (NA/K)");
    EXPECT_EQ(X(id).Parameter, "1");
    // The list of active thermometers shows four Na/K names, yet six lines are drawn: the family
    // takes in thermometers that the list leaves out.
    EXPECT_EQ(LinesOf(Lines(id)).size(), 6u);
}

// The triangle: factors from the divisors, fixed axes, the equilibrium line in slot 1 and the
// other slots of a graph switched from the log plot kept; reopened, the divisors again.
TEST_F(ThermometerTimeHistoOptions, TriangleFromAnOpenLogPlot) {
    // Leaves six silica lines in the graph, so the switch to the triangle below has older slots to
    // keep.
    ASSERT_TRUE(ApplyThermometer(ThermometerForm("SiO2 Qz")));
    const int id = frame.GraphStateID;
    ThermometerOptionsForm form = ThermometerForm("SiO2 Qz");
    ChoosePlotType(form, ThermometerPlot::Triangle);
    EXPECT_TRUE(ThermometerApplyEnabled(form));
    ASSERT_TRUE(ApplyThermometer(form));
    EXPECT_EQ(State(id).DiagramType, "THERMOMETER2");
    EXPECT_EQ(State(id).UnitCode, 1);
    // Each factor is one divided by its divisor: 100 gives 0.01 and 1000 gives 0.001. The middle
    // corner has no divisor and keeps 1.
    EXPECT_FLOAT_EQ(Ions(id).FactorsA[1], 0.01F);
    EXPECT_FLOAT_EQ(Ions(id).FactorsA[2], 1);
    EXPECT_FLOAT_EQ(Ions(id).FactorsA[3], 0.001F);
    EXPECT_EQ(Ions(id).ParamsA[3], Chemistry().WellKnownCodes.Na);
    EXPECT_EQ(X(id).End, 100);
    EXPECT_EQ(Y(id).MajorStep, 10);
    EXPECT_EQ(Lines(id)[1].Kind, 11);
    EXPECT_EQ(Lines(id)[1].Name, "K-Mg-NA Equilibrium");
    // Slot 1 was overwritten by the equilibrium line, but slot 2 still has the second silica line
    // of the log plot.
    EXPECT_EQ(Lines(id)[2].Name, "SiO2 CriA");
    EXPECT_EQ(calls.back(), "Refresh_Ternary 1");

    ThermometerOptionsForm reopened;
    reopened.List = form.List;
    // The divisors are worked back from the factors, 1 / 0.01 = 100 and 1 / 0.001 = 1000, and must
    // come out as whole numbers in spite of float rounding.
    GetGraphstate(reopened, State(id), X(id), Y(id), Ions(id));
    EXPECT_EQ(reopened.PlotType, ThermometerPlot::Triangle);
    EXPECT_EQ(reopened.Divisor, (std::array<std::string, 2>{"100", "1000"}));
    // A factor of 0 has no divisor to show, and the box must read "100" instead of the result of a
    // division by zero. The type "THERMOMETER3" is read as a triangle too.
    Ions(id).FactorsA[1] = 0;
    State(id).DiagramType = "THERMOMETER3";
    GetGraphstate(reopened, State(id), X(id), Y(id), Ions(id));
    EXPECT_EQ(reopened.PlotType, ThermometerPlot::Triangle);
    EXPECT_EQ(reopened.Divisor[0], "100");
    // A divisor must be above zero, since the factor is one divided by it. A leading blank is
    // accepted and dropped.
    EXPECT_TRUE(LeaveDivisorBox("0", "100").Refused);
    EXPECT_TRUE(LeaveDivisorBox("-5", "100").Refused);
    EXPECT_EQ(LeaveDivisorBox(" 50", "100").Text, "50");
}

// A freed slot whose scatter had log axes: either geothermometer plot taking it draws on linear
// axes (the dialog has no log box).
TEST_F(ThermometerTimeHistoOptions, ThePlotsAreLinearInASlotALogScatterLeft) {
    for (const ThermometerPlot type : {ThermometerPlot::Log, ThermometerPlot::Triangle}) {
        // Clears the tables between the rounds, so the second plot type also starts as a new graph
        // and meets a slot with leftovers.
        ResetGraphTables();
        frame = OptionDialogFrame::ForNewGraph();
        // Takes a slot, sets log axes in it and marks it free again with -1. The axis records keep
        // their old values, as after a closed graph.
        const int id = NewPlotProc();
        ASSERT_GT(id, 0);
        X(id).IsLog = Y(id).IsLog = -1;
        State(id).SlotFree = -1;
        ThermometerOptionsForm form = ThermometerForm("SiO2 Qz");
        ChoosePlotType(form, type);
        ASSERT_TRUE(ApplyThermometer(form));
        // Proves that the prepared slot was the one taken; otherwise the two checks below would
        // look at axes that never had the log setting.
        ASSERT_EQ(frame.GraphStateID, id);
        EXPECT_EQ(X(id).IsLog, 0);
        EXPECT_EQ(Y(id).IsLog, 0);
    }
}

// Limits refused by CheckAxes: the open graph keeps its proportional symbols.
TEST_F(ThermometerTimeHistoOptions, RefusedLimitsWriteNothing) {
    ASSERT_TRUE(ApplyThermometer(ThermometerForm("SiO2 Qz")));
    const int id = frame.GraphStateID;
    // Set after the first Apply, so that a refused second one can be seen to leave them untouched.
    State(id).SymbolMode = 1;
    State(id).PropParameter = "Cl";
    ThermometerOptionsForm form = ThermometerForm("SiO2 Qz");
    form.X.Start = "10";
    form.X.End = "5";
    EXPECT_FALSE(ApplyThermometer(form));
    EXPECT_EQ(State(id).SymbolMode, 1);
    EXPECT_EQ(State(id).PropParameter, "Cl");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"Axes start >= Axes end"});
}

// A graph finds its thermometer by name after the active set changed; one since deactivated
// leaves the list without a selection, and Apply waits for a choice.
TEST_F(ThermometerTimeHistoOptions, ReselectionByName) {
    ASSERT_TRUE(ApplyThermometer(ThermometerForm("SiO2 Qz")));
    const int id = frame.GraphStateID;
    // Moves every later thermometer down by one: "SiO2 Qz" goes from index 4 to 3. Its graph
    // stored position 5, which now belongs to "SiO2 Qz SL", so a lookup by position would pick the
    // wrong one.
    Chemistry().Thermometers.Item("SiO2 Am")->mActive = false;
    ThermometerOptionsForm form;
    form.List = ThermometerList(Chemistry().Thermometers);
    GetGraphstate(form, State(id), X(id), Y(id), Ions(id));
    ASSERT_GE(form.Selected, 0);
    EXPECT_EQ(form.List[static_cast<std::size_t>(form.Selected)], "SiO2 Qz");

    Chemistry().Thermometers.Item("SiO2 Qz")->mActive = false;
    form.List = ThermometerList(Chemistry().Thermometers);
    GetGraphstate(form, State(id), X(id), Y(id), Ions(id));
    EXPECT_EQ(form.Selected, -1);
    EXPECT_FALSE(ThermometerApplyEnabled(form));
    EXPECT_FALSE(ApplyThermometer(form));
    // No name stored (a defaults record): the position.
    EXPECT_EQ(ReselectThermometer(form.List, "", 3), 2);
    // Stored positions count from 1, so 3 gave index 2 above. A position past the end of the list
    // selects nothing.
    EXPECT_EQ(ReselectThermometer(form.List, "", 99), -1);
}

TEST_F(ThermometerTimeHistoOptions, ThermometerRoundTrips) {
    ThermometerOptionsForm form = ThermometerForm("Na/K FOUR79");
    form.Label = 2;
    form.Legend = true;
    form.Title = "Springs";
    ASSERT_TRUE(ApplyThermometer(form));
    const int id = frame.GraphStateID;
    // Fills all slots still empty, so the round trip through the file covers every slot and not
    // just those of the thermometer family.
    for (int k = 1; k <= CurveSlotUpper; ++k)
        if (Lines(id)[static_cast<std::size_t>(k)].Kind == 0)
            Lines(id)[static_cast<std::size_t>(k)] = {1, {1, 2}, 2, 255, 3, "Line " + std::to_string(k), -999, -999};
    const GraphTables read = ThroughAGraphFile();
    EXPECT_EQ(read.Curves[Slot(id)], Lines(id));
    // The stored position is cut to the glyph lists' 10; the name finds the thermometer.
    ThermometerOptionsForm fromFile;
    // The list has to be in the form before GetGraphstate, which looks the stored name up in it.
    fromFile.List = form.List;
    GetGraphstate(fromFile, read.GraphStates[Slot(id)], read.XAxes[Slot(id)], read.YAxes[Slot(id)],
                  read.IonSets[Slot(id)]);
    // "Na/K FOUR79" has index 14, so its position 15 is stored as 10. By position alone the form
    // would select index 9, "Na/Li Cl<10g".
    EXPECT_EQ(fromFile.Selected, form.Selected);
    EXPECT_EQ(fromFile.Title, "Springs");

    const StoredGraphState& record = ThroughTheDefaults(frame, ThermometerDefaultIndex);
    ThermometerOptionsForm fresh;
    fresh.List = ThermometerList(Chemistry().Thermometers);
    InitGraphstate(fresh, record);
    // A defaults record brings no name, so here the position has to lead back to the fifteenth
    // entry.
    EXPECT_EQ(fresh.List[static_cast<std::size_t>(fresh.Selected)], "Na/K FOUR79");
    EXPECT_EQ(fresh.Label, 2);
    EXPECT_TRUE(fresh.Legend);
    EXPECT_EQ(fresh.Y.Title, "LOG (NA/K)");
    EXPECT_EQ(fresh.PlotType, ThermometerPlot::Log);
}

// Dates typed under each system order, with any separator below "0" and two-digit years.
TEST_F(ThermometerTimeHistoOptions, DateBoxes) {
    struct Case {
        DateOrder order;
        char separator;
        const char* typed;
        const char* shown;  // nullptr: refused
    };
    // Two-digit years fall in either century: 96 becomes 1996 and 29 becomes 2029. A day that does
    // not exist and a month 13 are refused. A date with the month spelled out is not refused but
    // turns into "Auto". The colon of "12:30" comes after the digits in the character table, so it
    // does not count as a separator.
    const Case cases[] = {
        {DateOrder::DMY, '/', "3.4.1996", "03/04/1996"}, {DateOrder::DMY, '/', " 3 4 96 ", "03/04/1996"},
        {DateOrder::DMY, '/', "3-4-29", "03/04/2029"},   {DateOrder::DMY, '/', "31.2.1996", nullptr},
        {DateOrder::MDY, '-', "4/3/1996", "04-03-1996"}, {DateOrder::MDY, '-', "13/3/1996", nullptr},
        {DateOrder::YMD, '.', "1996/4/3", "1996.04.03"}, {DateOrder::YMD, '.', "3 March 1996", "Auto"},
        {DateOrder::YMD, '.', "soon", nullptr},          {DateOrder::YMD, '.', "12:30", nullptr},
    };
    for (const Case& c : cases) {
        LocaleSettings locale;
        locale.dateOrder = c.order;
        locale.dateSeparator = c.separator;
        ScopedLocale scope(locale);
        // The second argument is the text the box had before. A refusal gives it back as it was,
        // without rewriting it for the current order and separator.
        const BoxLeave result = LeaveDateBox(c.typed, "01/01/2000");
        EXPECT_EQ(result.Refused, c.shown == nullptr) << c.typed;
        EXPECT_EQ(result.Text, c.shown ? c.shown : "01/01/2000") << c.typed;
    }
}

TEST_F(ThermometerTimeHistoOptions, StepBoxesTakeWholeNumbersFromOne) {
    // Decimals are cut off, not rounded: "2.7" becomes 2. That is also why "0.5" is refused:
    // nothing of at least 1 is left. "auto" is accepted in any capitals shown here and written as
    // "Auto".
    const std::pair<const char*, const char*> cases[] = {{"2.7", "2"},     {"1", "1"},      {"auto", "Auto"},
                                                         {"0.5", nullptr}, {"-3", nullptr}, {"x", nullptr}};
    for (const auto& [typed, shown] : cases) {
        const BoxLeave result = LeaveTimeStepBox(typed, "5");
        EXPECT_EQ(result.Text, shown ? shown : "5") << typed;
        EXPECT_EQ(result.Refused, shown == nullptr) << typed;
    }
}

TEST_F(ThermometerTimeHistoOptions, DateFormatNames) {
    struct Case {
        DateOrder order;
        char separator;
        std::array<std::string, 8> names;
    };
    // The first three names follow the system's order or separator. The fifth differs as well:
    // "DD" under year-month-day, "YY" under the other two.
    const Case cases[] = {
        {DateOrder::DMY, '/', {"DD/MM/YYYY", "D/M", "M/YY", "YYYY", "YY", "M", "MMM", "D"}},
        {DateOrder::MDY, '-', {"MM-DD-YYYY", "D-M", "M-YY", "YYYY", "YY", "M", "MMM", "D"}},
        {DateOrder::YMD, '.', {"YYYY.MM.DD", "D.M", "M.YY", "YYYY", "DD", "M", "MMM", "D"}},
    };
    for (const Case& c : cases) {
        LocaleSettings locale;
        locale.dateOrder = c.order;
        locale.dateSeparator = c.separator;
        ScopedLocale scope(locale);
        EXPECT_EQ(FormDateNames(), c.names);
        // Each name is what the axis draws: 2 April 2003.
        const std::string text = DateText(DayNumber(std::chrono::year{2003} / 4 / 2));
        // Format numbers count from 1, so 5 is the fifth name. The last two characters of the date
        // text are the year in "02/04/2003" and the day in "2003.04.02", which is why the name
        // changes with the order.
        EXPECT_EQ(FormDate(5, text).size(), 2u);
        EXPECT_EQ(FormDate(5, text), c.order == DateOrder::YMD ? "02" : "03");
    }
}

// The value parameter, left with a valid name even when unchanged, resets the value axis with
// its default title; an unknown name is refused.
TEST_F(ThermometerTimeHistoOptions, ValueParameterResetsTheValueAxis) {
    TimeSeriesOptionsForm form;
    form.Y.Start = "5";
    form.Y.LTicks = "2";
    form.Y.Title = "Sodium";
    // The arguments are the box, the text typed and the text before. Typing the same name again
    // still counts as changed data and throws away the limits, ticks and title set above.
    const BoxLeave same = LeaveValueAxisBox(form, AxisBox::Parameter, "Na", "Na");
    EXPECT_TRUE(same.DataChanged);
    EXPECT_EQ(form.Y.Start, "Auto");
    EXPECT_EQ(form.Y.LTicks, "Auto");
    EXPECT_EQ(form.Y.Title, "Na (mg/l)");
    // The unit is part of the default title, so changing it rewrites the title. PH further down
    // has a title without a unit.
    ChangeTimeUnit(form, 2);
    EXPECT_EQ(form.Y.Title, "Na (meq/l)");
    form.Y.Start = "5";
    LeaveValueAxisBox(form, AxisBox::Parameter, "PH", "Na");
    EXPECT_EQ(form.Y.Title, "PH");
    const BoxLeave unknown = LeaveValueAxisBox(form, AxisBox::Parameter, "Kalium", "PH");
    EXPECT_TRUE(unknown.Refused);
    EXPECT_TRUE(unknown.Beep);
    // A refused name does not reach the form, which keeps the last valid parameter.
    EXPECT_EQ(form.Y.Par, "PH");
    // The limits take a number or "Auto" and leave the step alone.
    form.Y.LTicks = "3";
    EXPECT_EQ(LeaveValueAxisBox(form, AxisBox::End, "12x", "Auto").Refused, true);
    EXPECT_EQ(LeaveValueAxisBox(form, AxisBox::End, "12", "Auto").Text, "12");
    EXPECT_EQ(form.Y.LTicks, "3");
}

// A time series the redraw refuses frees its slot: the dialog is back in creation mode and its
// next Apply makes a new graph.
TEST_F(ThermometerTimeHistoOptions, RefusedTimeSeries) {
    bool refuse = true;
    // Replaces the recorder for this redraw but goes on noting the call. The variable is held by
    // reference, so one handler serves both halves of the test; it may run only while this test
    // does.
    Diagrams().Refresh["Refresh_TimeSerie"] = [&](std::string_view, int id) {
        calls.push_back("Refresh_TimeSerie " + std::to_string(id));
        if (refuse) State(id).SlotFree = -1;
    };
    TimeSeriesOptionsForm form;
    // Equal ends give an axis without length. In this test the refusal itself comes from the
    // handler, not from these dates.
    form.XStart = "01/01/2000";
    form.XEnd = "01/01/2000";
    // Apply returns true although no graph results: the steps were accepted, and only the redraw
    // gave the slot back. Callers must look at the frame, not at this result, to know whether a
    // graph exists.
    ASSERT_TRUE(ApplyOptionDialog(frame, TimeSeriesApplySteps(form)));
    EXPECT_TRUE(frame.IsNewGraph);
    EXPECT_EQ(frame.GraphStateID, 0);
    EXPECT_FALSE(frame.SetDefaultEnabled());
    EXPECT_FALSE(LinesEnabled(frame));
    EXPECT_EQ(graphTables().SlotsInUse(), 0);

    refuse = false;
    form.XEnd = "01/01/2004";
    ASSERT_TRUE(ApplyOptionDialog(frame, TimeSeriesApplySteps(form)));
    EXPECT_FALSE(frame.IsNewGraph);
    // The slot given back is taken again, so the number is 1 and a single slot is in use.
    EXPECT_EQ(frame.GraphStateID, 1);
    EXPECT_EQ(State(1).DiagramType, "TIME");
    EXPECT_EQ(graphTables().SlotsInUse(), 1);
    EXPECT_TRUE(frame.SetDefaultEnabled());
}

TEST_F(ThermometerTimeHistoOptions, TimeSeriesWritesAndRoundTrips) {
    TimeSeriesOptionsForm form;
    form.XStart = "15/03/1998";
    form.XEnd = "Auto";
    form.XLTicks = "2";
    form.TickUnit = TickUnitIndex(30);
    form.DateFormat = 6;
    form.XTitle = "Sampling date";
    form.Y.Log = true;
    form.Y.Start = "10";
    form.ShowSymbols = false;
    form.Legend = true;
    ASSERT_TRUE(ApplyOptionDialog(frame, TimeSeriesApplySteps(form)));
    const int id = frame.GraphStateID;
    // Dates are stored as day numbers in a float field, and "Auto" as -999.
    EXPECT_EQ(X(id).Start, static_cast<float>(DayNumber(std::chrono::year{1998} / 3 / 15)));
    EXPECT_EQ(X(id).End, -999);
    EXPECT_EQ(X(id).TickUnit, 30);
    // The form counts the date formats from 0, the axis record from 1, so 6 is stored as 7.
    EXPECT_EQ(X(id).DateFormat, 7);
    EXPECT_EQ(X(id).Title, "Sampling date");
    // On a log axis the exponent is stored: "10" becomes 1, and reopening shows "10" again.
    EXPECT_FLOAT_EQ(Y(id).Start, 1);
    EXPECT_EQ(Y(id).Title, "Na (mg/l)");
    EXPECT_EQ(State(id).ConnectLines, -1);
    EXPECT_EQ(State(id).ShowSymbols, 0);

    // A stored week selects no step unit and stays.
    X(id).TickUnit = 7;
    TimeSeriesOptionsForm reopened;
    GetGraphstate(reopened, State(id), X(id), Y(id));
    EXPECT_EQ(reopened.TickUnit, -1);
    EXPECT_EQ(reopened.XStart, "15/03/1998");
    EXPECT_EQ(reopened.XEnd, "Auto");
    EXPECT_EQ(reopened.Y.Start, "10");
    // Applied with no step unit selected. The stored 7 must survive, otherwise opening a graph and
    // applying it unchanged would alter its axis.
    ASSERT_TRUE(ApplyOptionDialog(frame, TimeSeriesApplySteps(reopened)));
    EXPECT_EQ(X(id).TickUnit, 7);

    const GraphTables read = ThroughAGraphFile();
    TimeSeriesOptionsForm fromFile;
    GetGraphstate(fromFile, read.GraphStates[Slot(id)], read.XAxes[Slot(id)], read.YAxes[Slot(id)]);
    // Compares the complete form, including the step unit that has no entry in the list.
    EXPECT_EQ(fromFile, reopened);
    X(id).TickUnit = 365;
    const StoredGraphState& record = ThroughTheDefaults(frame, TimeDefaultIndex);
    TimeSeriesOptionsForm fresh;
    InitGraphstate(fresh, record);
    // A step of 365 days is entry 2 of the step units.
    EXPECT_EQ(fresh.TickUnit, 2);
    EXPECT_EQ(fresh.DateFormat, 6);
    EXPECT_FALSE(fresh.ShowSymbols);
    EXPECT_TRUE(fresh.Legend);
    EXPECT_EQ(fresh.XTitle, "Sampling date");
    // The start date belongs to one set of data, so the defaults leave it at "Auto" while they
    // keep the format, the title and the switches.
    EXPECT_EQ(fresh.XStart, "Auto");
}

TEST_F(ThermometerTimeHistoOptions, HistogramPresetsAndTitles) {
    HistoOptionsForm form;
    ChooseFrequency(form, Frequency::Percent);
    // Percentages have a natural range, so this choice sets 0 to 100 in steps of 20. Going back to
    // counts must undo that, or a count axis would stay cut at 100.
    EXPECT_EQ(form.Y.Start, "0");
    EXPECT_EQ(form.Y.End, "100");
    EXPECT_EQ(form.Y.LTicks, "20");
    EXPECT_EQ(form.Y.Title, "Frequency (%)");
    ChooseFrequency(form, Frequency::Counts);
    EXPECT_EQ(form.Y.End, "Auto");
    EXPECT_EQ(form.Y.Title, "Frequency (counts)");

    form.X.Start = "0";
    form.X.Title = "Sodium";
    form.Y.Title = "Wells";
    // Unlike in the time series form, leaving the box with the same name changes nothing here.
    LeaveHistoParameter(form, "Na", "Na");
    EXPECT_EQ(form.X.Start, "0");
    EXPECT_EQ(form.X.Title, "Sodium");
    EXPECT_TRUE(LeaveHistoParameter(form, "Ca", "Na").DataChanged);
    EXPECT_EQ(form.X.Start, "Auto");
    // A new parameter empties both titles. Apply then fills them in: "Ca (mg/l)" and "Frequency
    // (%)" below.
    EXPECT_EQ(form.X.Title, "");
    EXPECT_EQ(form.Y.Title, "");
    EXPECT_TRUE(LeaveHistoParameter(form, "Kalium", "Ca").Refused);

    // Set directly, without the presets of ChooseFrequency, to show that the title and the stored
    // mode follow from this field alone.
    form.Counted = Frequency::Percent;
    ASSERT_TRUE(ApplyOptionDialog(frame, HistoApplySteps(form)));
    const int id = frame.GraphStateID;
    EXPECT_EQ(State(id).DiagramType, "HISTOGRAM");
    EXPECT_EQ(X(id).Title, "Ca (mg/l)");
    EXPECT_EQ(Y(id).Title, "Frequency (%)");
    EXPECT_EQ(Y(id).ValueMode, 2);
    EXPECT_EQ(Y(id).Parameter, "Ca");
    EXPECT_EQ(State(id).ShowLegend, 0);
    EXPECT_EQ(calls.back(), "Refresh_Histo 1");
}

// The class count is one for all histograms: set from any one, every graph gets it.
TEST_F(ThermometerTimeHistoOptions, ClassCountReachesEveryGraph) {
    HistoOptionsForm form;
    form.Classes = "10";
    ASSERT_TRUE(ApplyOptionDialog(frame, HistoApplySteps(form)));
    // The second graph needs a frame of its own, since applying with the first frame would change
    // graph 1 again.
    OptionDialogFrame second = OptionDialogFrame::ForNewGraph();
    ASSERT_TRUE(ApplyOptionDialog(second, HistoApplySteps(form)));
    form.Classes = "12";
    // Applied through graph 1 only; graph 2 has to follow by itself.
    ASSERT_TRUE(ApplyOptionDialog(frame, HistoApplySteps(form)));
    EXPECT_EQ(graphTables().HistogramClassCount(), 12);
    // Each graph's class list is one longer than the number of classes: 12 classes need 13
    // entries.
    for (int id : {1, 2}) EXPECT_EQ(graphTables().HistogramClasses[Slot(id)].size(), 13u);

    HistoOptionsForm reopened;
    // Reads the graph that was last applied with 10 classes. The count is passed in separately
    // because it is not part of one graph's state.
    GetGraphstate(reopened, State(2), X(2), Y(2), graphTables().HistogramClassCount());
    EXPECT_EQ(reopened.Classes, "12");
    // Whole numbers from 1 to 1000 are accepted; the cases lie just outside both ends, between two
    // whole numbers, and in plain text.
    for (const char* refused : {"0", "1001", "2.5", "many"}) EXPECT_TRUE(LeaveClassesBox(refused, "12").Refused);
    EXPECT_EQ(LeaveClassesBox("1000", "12").Text, "1000");
}

TEST_F(ThermometerTimeHistoOptions, HistogramRoundTrips) {
    HistoOptionsForm form;
    form.Par = "Cl";
    form.Unit = 2;
    form.X.End = "300";
    form.X.Format = "0.0";
    form.FillColor = 0x00FF00;
    form.Grid = false;
    form.Title = "Chloride";
    ChooseFrequency(form, Frequency::Percent);
    ASSERT_TRUE(ApplyOptionDialog(frame, HistoApplySteps(form)));
    const int id = frame.GraphStateID;
    // The comparison starts from the form read back after Apply, not from the one filled in above,
    // since Apply replaces blank titles with default ones.
    HistoOptionsForm applied;
    GetGraphstate(applied, State(id), X(id), Y(id), graphTables().HistogramClassCount());
    const GraphTables read = ThroughAGraphFile();
    HistoOptionsForm fromFile;
    // The class count is handed over from the running tables, so this comparison covers the
    // graph's own records and not the count in the file.
    GetGraphstate(fromFile, read.GraphStates[Slot(id)], read.XAxes[Slot(id)], read.YAxes[Slot(id)],
                  graphTables().HistogramClassCount());
    EXPECT_EQ(fromFile, applied);
    EXPECT_EQ(applied.FillColor, 0x00FF00);
    EXPECT_EQ(applied.X.End, "300");

    const StoredGraphState& record = ThroughTheDefaults(frame, HistoDefaultIndex);
    HistoOptionsForm fresh;
    InitGraphstate(fresh, record);
    EXPECT_EQ(fresh.Par, "Cl");
    EXPECT_EQ(fresh.Unit, 2);
    EXPECT_EQ(fresh.Counted, Frequency::Percent);
    EXPECT_EQ(fresh.FillColor, 0x00FF00);
    EXPECT_EQ(fresh.Classes, "10");
    // The limit of 300 and the title "Chloride" describe this one graph and are not taken into the
    // defaults; parameter, unit, frequency mode and colour are.
    EXPECT_EQ(fresh.X.End, "Auto");
    EXPECT_EQ(fresh.Title, "");
}

}  // namespace
}  // namespace tembrel
