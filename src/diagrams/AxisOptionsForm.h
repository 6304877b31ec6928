#pragma once
// One axis of an options window without a window: parameter, limits, labelled step, minor ticks,
// number format, title and the log switch as the boxes hold them; each box's rule on leaving,
// the reset that a new parameter, a log switch or a new unit brings, the write into a graph's
// axis with its default title, and the limit check before Apply. Each dialog with axes uses the
// boxes it has.
#include <string>
#include <string_view>

#include "diagrams/OptionDialogFrame.h"
#include "graph/GraphRecords.h"

namespace tembrel {

struct AxisOptionsForm {
    std::string Par;
    std::string Start = "Auto";
    std::string End = "Auto";
    std::string LTicks = "Auto";
    std::string MTicks = "1";
    std::string Format = "Auto";
    std::string Title;
    bool Log = false;
    bool operator==(const AxisOptionsForm&) const = default;

    // On a logarithmic axis the redraw chooses the steps: their boxes are off.
    bool StepBoxesEnabled() const { return !Log; }
};

enum class AxisBox { Parameter, Start, End, LTicks, MTicks, Format };

// What leaving a box does to the axis's other boxes; the dialogs differ here.
struct AxisBoxRules {
    bool StartResetsStep = false;       // leaving a start box makes the step "Auto"
    bool EndResetsStep = true;          // leaving an end box makes the step "Auto"
    bool AutoStepResetsFormat = true;   // a step of "Auto" makes the format "Auto"
    bool LimitTypingResetsStep = true;  // typing into a limit makes the step "Auto" at once
};

// Limits and step "Auto", minor ticks "1", no title (so the default title is built again).
void ResetAxis(AxisOptionsForm& axis);
// A limit's text was changed by the user: the labelled step is chosen again.
void LimitEdited(AxisOptionsForm& axis);
// The labelled step was typed: a text holding an A is "Auto" at once, and so is the format.
// False when the text was left as typed.
bool StepTyped(AxisOptionsForm& axis, std::string_view text);
// The log switch: the axis is reset.
void SetAxisLog(AxisOptionsForm& axis, bool log);

// The rule of a box on leaving; the box's field (and what the rule touches besides) is set in
// the form. A limit of 0 or less on a log axis beeps and becomes "Auto"; leaving an end box
// makes the step "Auto"; a step must lie above 0; minor ticks are a count the stored Integer
// holds; a format is "Auto" or a pattern the formatter takes; a new parameter resets the axis
// and changes the points.
BoxLeave LeaveAxisBox(AxisOptionsForm& axis, AxisBox box, std::string_view text, const std::string& oldText,
                      const AxisBoxRules& rules = {});

// From a graph's axis: a log axis's limits shown as 10 raised to the stored exponents.
void GetAxisForm(AxisOptionsForm& form, const GraphAxis& axis);
// Into a graph's axis: "Auto" as -999, log limits as their log10, minor ticks rounded half to
// even, an empty title replaced by the default one for the unit.
void WriteAxisForm(const AxisOptionsForm& form, GraphAxis& axis, int unitCode);

// The parameter's label, with " (unit)" for a cation, anion or uncharged parameter.
std::string DefaultAxisTitle(std::string_view parameter, int unitCode);

// The limits pass CheckAxes (which warns otherwise); numbers reach it in the "." form it reads.
bool CheckAxisLimits(const AxisOptionsForm& x, const AxisOptionsForm& y);

}  // namespace tembrel
