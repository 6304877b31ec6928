#pragma once
// What every diagram option dialog shares, without a window: its mode, the graph it edits, when
// its points must be computed anew, when Set Default may store, and the order of Apply. The mode
// is fixed by the opener and never read back from GraphMode, which a click into any graph window
// empties while a dialog is open. Graph id 0 and free slots are never written or stored.
#include <functional>
#include <string>
#include <string_view>

#include "graph/GraphRecords.h"

namespace tembrel {

struct OptionDialogFrame {
    // True until the first successful Apply or OK makes the dialog's graph.
    bool IsNewGraph = true;
    int GraphStateID = 0;
    // The next Apply computes the graph's points before drawing.
    bool DataChanged = true;
    // Set by a successful Apply; with a graph in use it enables Set Default.
    bool Applied = false;

    static OptionDialogFrame ForNewGraph() { return {}; }
    static OptionDialogFrame ForGraph(int id) { return {false, id, false, false}; }

    // The dialog holds a graph whose slot is in use.
    bool HoldsGraph() const;
    bool SetDefaultEnabled() const { return Applied && HoldsGraph(); }
};

// "Lines" belongs to a graph that exists: edit mode only.
inline bool LinesEnabled(const OptionDialogFrame& frame) { return !frame.IsNewGraph && frame.HoldsGraph(); }

// What one dialog adds to the frame's Apply.
struct OptionApplySteps {
    // The type keyword a new graph gets.
    std::string Keyword;
    // Runs first; false (after its own message) stops Apply with nothing written.
    std::function<bool()> Check;
    // The form into the graph's records.
    std::function<void(GraphState&, GraphAxis& xAxis, GraphAxis& yAxis, IonSet&)> Write;
    // The name of the registered redraw for the written state ("Refresh_Piper").
    std::function<std::string(const GraphState&)> Redraw;
    // A new graph starts without lines, even in a freed slot that still held some.
    bool EraseReusedLines = false;
};

// Apply and OK: the check; in creation mode a new graph (none made: stop); the write; the
// caption; the points when DataChanged; the redraw on "SCREEN". Then the dialog is in edit mode
// on its graph, GraphMode is "" and DataChanged false; or, when the redraw refused the graph and
// freed its slot, back in creation mode without a graph. False when it stopped before writing.
bool ApplyOptionDialog(OptionDialogFrame& frame, const OptionApplySteps& steps);

// Cancel, as far as the core goes: GraphMode back to "" (nothing is written).
void CancelOptionDialog();

// One box's rule on leaving: the text it shows afterwards, whether the text was refused (the
// remembered one is back), whether to beep, why, and whether the graph's points must be
// computed anew.
struct BoxLeave {
    std::string Text;
    bool Refused = false;
    bool Beep = false;
    std::string Reason;
    bool DataChanged = false;
};

// A refusal: the remembered text back, with the reason.
BoxLeave RefuseLeave(std::string oldText, std::string reason, bool beep = false);
// The text taken as it is shown.
inline BoxLeave AcceptLeave(std::string text) { return {std::move(text), false, false, "", false}; }

// "Auto" stands for any text holding the letter A, in either case.
bool IsAutoText(std::string_view text);
// A number as a box shows it: the general format, 7 significant digits, the system separator.
std::string BoxNumberText(float value);
// A limit, step or range as a box shows it: "Auto" for -999.
std::string AutoNumberText(float value);

// Number boxes: the text must be a number (the system separator or "."), within what a Single
// holds.
BoxLeave LeaveNumberBox(std::string_view text, const std::string& oldText);
BoxLeave LeaveFactorBox(std::string_view text, const std::string& oldText);  // above 0, up to 1000
// "Auto" or a number.
BoxLeave LeaveRangeBox(std::string_view text, const std::string& oldText);
// One parameter name (ValidPar); the points change when it differs from the remembered text.
BoxLeave LeaveParameterBox(std::string_view text, const std::string& oldText);
// The proportional parameter: empty or one parameter name; always changes the points.
BoxLeave LeavePropParameterBox(std::string_view text, const std::string& oldText);

// The stored number of a box: -999 for "Auto" where allowed, else the number (fallback when the
// text is none, which the leave rules do not let through).
float BoxNumber(std::string_view text, float fallback);
float AutoBoxNumber(std::string_view text, float fallback);

}  // namespace tembrel
