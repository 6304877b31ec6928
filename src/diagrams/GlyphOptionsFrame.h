#pragma once
// What the pie, radial and Stiff options share without a window. Each of these graphs shows one
// sample for its whole life: in creation mode Apply makes one graph per selected record-list
// line, in list order, each titled with its sample; in edit mode it writes into the graph the
// dialog edits; "Apply To All" writes into every open graph of the type, each keeping its own
// title.
#include <functional>
#include <string>

#include "diagrams/OptionDialogFrame.h"
#include "diagrams/OptionFormCommon.h"
#include "diagrams/ParameterListEditor.h"
#include "graph/GraphRecords.h"
#include "graph/SampleGraphList.h"

namespace tembrel {

// The most sectors, spokes or Stiff rows a graph's tables hold.
inline constexpr int GlyphListCap = 10;

struct GlyphApplySteps {
    std::string Keyword;  // "PIE"
    std::string Redraw;   // "Refresh_Pie"
    // A new graph's fields before its write (the pie's symbol mode).
    std::function<void(GraphState&)> NewGraph;
    // The form into a graph, with the title text it gets.
    std::function<void(GraphState&, GraphAxis& xAxis, GraphAxis& yAxis, const std::string& title)> Write;
};

// Apply and OK. Creation mode: none or more than 10 selected lines warn and stop, nothing made,
// still in creation mode; otherwise a graph per selected line (the lowest free slot first),
// named, its sample and the sample's default title, written, computed and drawn; the dialog
// then edits the last one. Edit mode: the write into the dialog's graph with `title`. False when
// nothing was written.
bool ApplyGlyphDialog(OptionDialogFrame& frame, const GlyphApplySteps& steps, const std::string& title);

// "Apply To All": the write into every open graph of the type, in id order, each with its own
// title; the dialog's graph stays the one it edits. False when there was none.
bool ApplyGlyphToAll(OptionDialogFrame& frame, const GlyphApplySteps& steps);

// The graphs of the type in the "Sample" list, the edited one selected.
inline SampleGraphList GlyphSamples(const OptionDialogFrame& frame, std::string_view keyword) {
    return Fill_CB_Samples(keyword, frame.GraphStateID);
}

// The exit buttons of the pie and radial dialogs (and, with its own rule, the Stiff one).
struct GlyphExitButtons {
    bool ApplyToAll = false;
    bool Apply = false;
    bool OK = false;
};
// "Apply To All" in edit mode with graphs in the "Sample" list; Apply and OK with a list that
// can be applied.
GlyphExitButtons EnableExitButtons(const OptionDialogFrame& frame, int sampleGraphs, bool listApplicable);

// Entries 1 .. count of a graph's lists as list entries: the codes' labels (empty for a code
// without one) with the patterns and colours of lists A and B where given.
std::vector<ListEntry> GlyphEntries(const GlyphList& codes, int count, const GlyphList* patterns = nullptr,
                                    const GlyphList* colors = nullptr);

// The title's position, alignment and shift, and the title, tick-label and legend fonts, from a
// graph or a defaults record; and the same with the title's text into a graph.
void GetTitleLayoutAndFonts(OptionFormCommon& form, const GraphState& state);
void WriteTitleAndFonts(const OptionFormCommon& form, GraphState& state, const std::string& title);

// A graph's stale mark, set by edits before Apply: only a graph the dialog edits has one.
void MarkCoordsStale(const OptionDialogFrame& frame);

}  // namespace tembrel
