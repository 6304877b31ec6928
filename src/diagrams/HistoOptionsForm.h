#pragma once
// The Histogram options without a window: the parameter and unit, the value axis (X) and the
// frequency axis (Y) counted in samples or in percent, the class count that all histograms share,
// the bar colour, the grid, the plot title and the fonts. The redraw counts the values itself, so
// the points are never computed for it.
#include <cstdint>
#include <string>
#include <string_view>

#include "diagrams/AxisOptionsForm.h"
#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"

namespace tembrel {

enum class Frequency { Counts = 1, Percent = 2 };

struct HistoOptionsForm : OptionFormCommon {
    HistoOptionsForm();
    std::string Par = "Na";  // both axes' parameter
    int Unit = 0;            // the unit list's index: unit code - 1
    AxisOptionsForm X;       // its Par and Log are not used
    AxisOptionsForm Y;
    std::string Classes = "1";
    Frequency Counted = Frequency::Counts;
    std::int32_t FillColor = 0;
    bool operator==(const HistoOptionsForm&) const = default;
};

inline constexpr int HistoDefaultIndex = 4;
inline constexpr int HistoHelpContext = 63;
inline constexpr int MaxHistogramClasses = 1000;
// The class count a dialog filled from the defaults shows.
inline constexpr int DefaultHistogramClasses = 10;

// Leaving a limit box makes the step "Auto"; an "Auto" step leaves the format alone.
inline constexpr AxisBoxRules HistoAxisRules{true, true, false, false};

void InitGraphstate(HistoOptionsForm& form, const StoredGraphState& record);
// classCount: the classes all histograms have now.
void GetGraphstate(HistoOptionsForm& form, const GraphState& state, const GraphAxis& xAxis, const GraphAxis& yAxis,
                   int classCount);

// The parameter: an unknown name beeps and brings the remembered text back; a new name (after a
// remembered one) resets both axes and changes the points.
BoxLeave LeaveHistoParameter(HistoOptionsForm& form, std::string_view text, const std::string& oldText);
// Both axes reset: the value axis's limits and step "Auto", its minor ticks "1", no axis titles.
void ResetHistoAxes(HistoOptionsForm& form);
// The class count: a whole number from 1 to 1000.
BoxLeave LeaveClassesBox(std::string_view text, const std::string& oldText);
// Counts: the frequency axis Auto, titled "Frequency (counts)"; percent: 0 to 100 by 20,
// titled "Frequency (%)".
void ChooseFrequency(HistoOptionsForm& form, Frequency counted);
std::string FrequencyTitle(Frequency counted);

// Into the graph: both axes, the value mode, the colour, grid, unit, title and fonts; a class
// count that differs from classCount is set for every graph.
void WriteHistoForm(const HistoOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis);
OptionApplySteps HistoApplySteps(const HistoOptionsForm& form);

}  // namespace tembrel
