/*
 * Carries out Apply for the option dialogs and turns box texts into numbers and back. The leave
 * rules check a text and return what the box then shows; BoxNumber and AutoBoxNumber later read
 * the accepted text when a form is written. Apply runs check, slot, write, caption, points and
 * redraw in that order, as each step relies on the records left by those before it. The frame's
 * DataChanged flag stays set until an Apply gets through, so a stopped one loses no pending
 * computation.
 */
#include "diagrams/OptionDialogFrame.h"

#include <cmath>
#include <limits>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "database/ProgramMode.h"
#include "graph/CurveList.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;

// The range is tested on the double, before narrowing, because a value beyond a Single cannot be
// converted meaningfully: 1e39 gives no number.
std::optional<float> SingleNumber(std::string_view text) {
    const std::optional<double> value = ReadUserNumber(TrimBlanks(text), GetDecimalSeparator());
    if (!value || !std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

BoxLeave Accepted(std::string text, bool dataChanged = false) { return {std::move(text), false, false, "", dataChanged}; }

}  // namespace

bool OptionDialogFrame::HoldsGraph() const {
    const GraphTables& t = graphTables();
    // The id is checked first, so the slot is looked up only for an index from 1 to SlotCount.
    return GraphStateID > 0 && GraphStateID <= t.SlotCount() &&
           SlotInUse(t.GraphStates[static_cast<std::size_t>(GraphStateID)]);
}

bool ApplyOptionDialog(OptionDialogFrame& frame, const OptionApplySteps& steps) {
    // The check comes before NewPlotProc, so a refused form takes no slot.
    if (steps.Check && !steps.Check()) return false;
    if (frame.IsNewGraph) {
        const int id = NewPlotProc();
        if (id <= 0) return false;
        frame.GraphStateID = id;
        graphTables().GraphStates[static_cast<std::size_t>(id)].DiagramType = steps.Keyword;
        if (steps.EraseReusedLines) EraseExistingCurves(id);
    }
    // This also stops edit mode when the graph's slot was freed while the dialog was open.
    if (!frame.HoldsGraph()) return false;
    const auto slot = static_cast<std::size_t>(frame.GraphStateID);
    GraphTables& t = graphTables();
    // The state, both axes and the ion set of a graph share one index.
    steps.Write(t.GraphStates[slot], t.XAxes[slot], t.YAxes[slot], t.IonSets[slot]);
    NameGraph(frame.GraphStateID);
    if (frame.DataChanged && Diagrams().FillXYData) Diagrams().FillXYData(frame.GraphStateID);
    // Set at every Apply, even when the points were not computed anew, and before the redraw is
    // chosen and run.
    graphTables().GraphStates[slot].CoordsStale = -1;
    // The redraw is picked from the state after Write, since its name may depend on what was just
    // written. A name that is not registered draws nothing and Apply still succeeds.
    const std::string redraw = steps.Redraw(graphTables().GraphStates[slot]);
    const auto found = Diagrams().Refresh.find(redraw);
    if (found != Diagrams().Refresh.end() && found->second) found->second("SCREEN", frame.GraphStateID);
    GraphMode() = "";
    // The result is true on this path too, so a caller that needs the graph must ask HoldsGraph.
    if (!frame.HoldsGraph()) {
        // The redraw refused the graph and freed its slot: the dialog keeps its entries and the
        // next Apply makes a new graph.
        frame = OptionDialogFrame::ForNewGraph();
        return true;
    }
    frame.Applied = true;
    frame.IsNewGraph = false;
    frame.DataChanged = false;
    return true;
}

void CancelOptionDialog() { GraphMode() = ""; }

BoxLeave RefuseLeave(std::string oldText, std::string reason, bool beep) {
    return {std::move(oldText), true, beep, std::move(reason), false};
}

// One letter is enough, so "max" counts as Auto as well; callers therefore test this before
// reading a number.
bool IsAutoText(std::string_view text) { return text.find_first_of("aA") != std::string_view::npos; }

std::string BoxNumberText(float value) { return FormatSingle(value, ""); }

std::string AutoNumberText(float value) { return value == AutoValue ? "Auto" : BoxNumberText(value); }

BoxLeave LeaveNumberBox(std::string_view text, const std::string& oldText) {
    const std::optional<float> value = SingleNumber(text);
    if (!value) return RefuseLeave(oldText, "\"" + TrimBlanks(text) + "\" is not a number.");
    return Accepted(BoxNumberText(*value));
}

// 1000 is accepted and 0 refused. An accepted factor asks for new points even when it equals the
// old one.
BoxLeave LeaveFactorBox(std::string_view text, const std::string& oldText) {
    const std::optional<float> value = SingleNumber(text);
    if (!value || *value <= 0 || *value > 1000)
        return RefuseLeave(oldText, "A factor is a number above 0 up to 1000.");
    return Accepted(BoxNumberText(*value), true);
}

BoxLeave LeaveRangeBox(std::string_view text, const std::string& oldText) {
    if (IsAutoText(text)) return Accepted("Auto");
    const std::optional<float> value = SingleNumber(text);
    if (!value) return RefuseLeave(oldText, "A limit is a number or \"Auto\".");
    // A typed -999 equals the stored mark for Auto and comes back as "Auto".
    return Accepted(AutoNumberText(*value));
}

BoxLeave LeaveParameterBox(std::string_view text, const std::string& oldText) {
    std::string name = TrimBlanks(text);
    if (!ValidPar(name)) return RefuseLeave(oldText, "\"" + name + "\" names no parameter of this database.");
    // Both sides are trimmed, so added blanks alone are no change. The comparison must precede the
    // move of the name in the next statement.
    const bool changed = name != TrimBlanks(oldText);
    return Accepted(std::move(name), changed);
}

BoxLeave LeavePropParameterBox(std::string_view text, const std::string& oldText) {
    std::string name = TrimBlanks(text);
    // An empty name skips ValidPar, which lets the user switch proportional symbols off.
    if (!name.empty() && !ValidPar(name))
        return RefuseLeave(oldText, "\"" + name + "\" names no parameter of this database.");
    return Accepted(std::move(name), true);
}

float BoxNumber(std::string_view text, float fallback) { return SingleNumber(text).value_or(fallback); }

// The inverse of AutoNumberText: "Auto" becomes -999, and -999 is shown as "Auto" again.
float AutoBoxNumber(std::string_view text, float fallback) {
    if (IsAutoText(text)) return AutoValue;
    return BoxNumber(text, fallback);
}

}  // namespace tembrel
