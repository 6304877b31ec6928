#pragma once
// The Lines dialog's rules without a window: the lines of one graph as a list, the current line,
// and what each edit does to it, the fit of a regression line included. The lines of a graph are
// kept together from slot 1, so that the first free slot ends them (and a graph file stores them
// all up to its limit). Edits act at once on the graph's lines; there is no undo.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphRecords.h"

namespace tembrel {

// Frees slots 1 to 15 of the graph (Kind 0); every other field of the slots stays, so a line
// added later in a slot takes its old colour and coefficients.
void EraseExistingCurves(int graph);

// The x and y values of a fit: the points of the chosen samples, on a logarithmic axis their
// log10 (0 for a value not above 0), at indexes 1 to m.
struct RegressionPoints {
    std::vector<double> xs{0.0}, ys{0.0};
    int Count() const { return static_cast<int>(xs.size()) - 1; }
};

// Whose points a fit takes: 1 all plotted points, 2 the samples selected in the record list,
// 3 and above the first, second ... visible symbol group in group order.
inline constexpr int RegressionAll = 1;
inline constexpr int RegressionSelected = 2;

// Collects the points and fits the line (LinearRegression): true when a line was fitted. The
// caller's intercept, slope and r stay as given where the fit leaves them. A failure shows
// "Error in function CalcRegression: " and gives false.
bool CalcRegression(int graph, int which, double& intercept, double& slope, double& r, RegressionPoints& points);

// The ten rows of the statistics grid after a fit: label and value.
using StatisticsRows = std::array<std::array<std::string, 2>, 10>;

class CurveListModel {
public:
    // The lines of the graph, from slot 1 to the first free slot; the first is current.
    explicit CurveListModel(int graph);

    int Count() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& Names() const { return names_; }
    // The current line's position from 1; 0 for none.
    int Current() const { return current_; }
    Curve* Line();
    // Whether "+" can add a line: a slot is free.
    bool CanAdd() const;

    // What the boxes show of the current line. The style boxes keep what they showed for a line
    // that is not straight.
    struct Shown {
        std::string Slope, Sign, Intercept, Width, X1, X2;
        int Style = 0;
        std::uint32_t Color = 0;
    };
    const Shown& Boxes() const { return shown_; }

    // A click on the list entry at position (from 1).
    void Select(int position);
    // "+": a new line in the first free slot, named "Line " and the new count; false when no slot
    // is free.
    bool Add();
    // "-": the current line goes, the lines after it move up a slot, the first one is current.
    void Remove();
    void SetStyle(int style);
    void SetColor(std::uint32_t color);
    // The width box lost the focus: a whole number 1 to 9 is stored; the text it shows.
    std::string LeaveWidth(std::string_view text, std::string_view remembered);
    // Typing in the slope box; in the intercept box or leaving the sign box.
    void TypeSlope(std::string_view text);
    void TypeIntercept(std::string_view text, std::string_view sign);
    // The sign box takes only "+" or "-" (or nothing); any other text gives back the remembered.
    static std::string CheckSign(std::string_view text, std::string_view remembered);
    // The range boxes lost the focus: "Auto" for a text holding an "A", else a number inside the
    // X axis (From below its end, To up to it); the text shown, the remembered one when refused.
    std::string LeaveX1(std::string_view text, std::string_view remembered);
    std::string LeaveX2(std::string_view text, std::string_view remembered);
    // Calculate: fits the current line to the chosen points and gives the statistics grid; none
    // when there is no current line or no line could be fitted.
    std::optional<StatisticsRows> Calculate(int which);

private:
    CurveSlots& curveSlots();
    const GraphAxis& xAxis() const;
    void show();
    std::string leaveX(std::string_view text, std::string_view remembered, bool to);

    int graph_;
    std::vector<std::string> names_;
    int current_ = 0;
    Shown shown_;
};

}  // namespace tembrel
