#include "diagrams/GlyphOptionsFrame.h"

#include <algorithm>

#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"

namespace tembrel {

namespace {

// The write, the points and the redraw of one graph.
void WriteAndDraw(int id, const GlyphApplySteps& steps, const std::string& title) {
    GraphTables& t = graphTables();
    const auto slot = static_cast<std::size_t>(id);
    steps.Write(t.GraphStates[slot], t.XAxes[slot], t.YAxes[slot], title);
    if (Diagrams().FillXYData) Diagrams().FillXYData(id);
    graphTables().GraphStates[slot].CoordsStale = -1;
    const auto found = Diagrams().Refresh.find(steps.Redraw);
    if (found != Diagrams().Refresh.end() && found->second) found->second("SCREEN", id);
}

std::string SampleTitle(int record) {
    SampleHeader header;
    return GetHeader(record, header) ? DefaultSampleTitle(header) : std::string();
}

// One graph per selected line, in list order; the id of the last one made, 0 for none.
int CreateGraphs(const GlyphApplySteps& steps) {
    int last = 0;
    for (int p = 1; p <= LineCount(); ++p) {
        if (!LineSelected(p)) continue;
        const int record = RecordOfLine(p);
        // NewPlotProc takes the lowest free slot first and gives it its window again.
        const int id = NewPlotProc();
        if (id <= 0) break;
        GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(id)];
        state.DiagramType = steps.Keyword;
        if (steps.NewGraph) steps.NewGraph(state);
        state.GlyphSample = record;
        NameGraph(id);
        WriteAndDraw(id, steps, SampleTitle(record));
        last = id;
    }
    return last;
}

}  // namespace

bool ApplyGlyphDialog(OptionDialogFrame& frame, const GlyphApplySteps& steps, const std::string& title) {
    if (frame.IsNewGraph) {
        if (ZeroSelectedWarning() || TooManySelectedWarning()) return false;
        const int last = CreateGraphs(steps);
        if (last == 0) return false;
        frame.GraphStateID = last;
    } else {
        if (!frame.HoldsGraph()) return false;
        WriteAndDraw(frame.GraphStateID, steps, title);
    }
    frame.Applied = true;
    frame.IsNewGraph = false;
    frame.DataChanged = false;
    GraphMode() = "";
    return true;
}

bool ApplyGlyphToAll(OptionDialogFrame& frame, const GlyphApplySteps& steps) {
    bool any = false;
    const GraphTables& t = graphTables();
    for (int id = 1; id <= t.SlotCount(); ++id) {
        const GraphState& state = t.GraphStates[static_cast<std::size_t>(id)];
        if (!SlotInUse(state) || state.DiagramType != steps.Keyword) continue;
        const std::string ownTitle = state.Title.Text;
        WriteAndDraw(id, steps, ownTitle);
        any = true;
    }
    if (!any) return false;
    frame.Applied = true;
    frame.IsNewGraph = false;
    GraphMode() = "";
    return true;
}

GlyphExitButtons EnableExitButtons(const OptionDialogFrame& frame, int sampleGraphs, bool listApplicable) {
    return {sampleGraphs > 0 && !frame.IsNewGraph, listApplicable, listApplicable};
}

std::vector<ListEntry> GlyphEntries(const GlyphList& codes, int count, const GlyphList* patterns,
                                    const GlyphList* colors) {
    std::vector<ListEntry> entries;
    for (int i = 1; i <= std::clamp(count, 0, GlyphListUpper); ++i) {
        const auto k = static_cast<std::size_t>(i);
        ListEntry e{KnownElLabel(codes[k]).value_or("")};
        if (patterns) e.Pattern = (*patterns)[k];
        if (colors) e.Color = (*colors)[k];
        entries.push_back(std::move(e));
    }
    return entries;
}

void GetTitleLayoutAndFonts(OptionFormCommon& form, const GraphState& state) {
    form.Position = state.Title.Position;
    form.Alignment = state.Title.Alignment;
    form.Shift = BoxNumberText(state.Title.Shift);
    form.TitleFont = state.TitleFont;
    form.TickLabelFont = state.TickLabelFont;
    form.LegendFont = state.LegendFont;
}

void WriteTitleAndFonts(const OptionFormCommon& form, GraphState& state, const std::string& title) {
    state.Title = {title, static_cast<std::int16_t>(form.Position), static_cast<std::int16_t>(form.Alignment),
                   BoxNumber(form.Shift, 1)};
    state.TitleFont = form.TitleFont;
    state.TickLabelFont = form.TickLabelFont;
    state.LegendFont = form.LegendFont;
}

void MarkCoordsStale(const OptionDialogFrame& frame) {
    if (!frame.IsNewGraph && frame.HoldsGraph())
        graphTables().GraphStates[static_cast<std::size_t>(frame.GraphStateID)].CoordsStale = -1;
}

}  // namespace tembrel
