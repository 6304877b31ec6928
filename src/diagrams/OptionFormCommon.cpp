/*
 * Moves the shared option fields between a dialog's form and a graph's records. Numbers are kept
 * in the form as box texts, so reading formats them and writing parses them again, with a fallback
 * for a text that is no number. InitCommon and GetCommon share one helper for switches and fonts;
 * only GetCommon adds the title text and the proportional fields. WriteCommon is the way back,
 * built from WriteDisplay and WriteTitleAndFonts, which can also be called alone.
 */
#include "diagrams/OptionFormCommon.h"

#include "diagrams/OptionDialogFrame.h"
#include "graph/GraphConversions.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;

// The title's text is left out here because InitCommon must not take it from a defaults record.
void GetTitleLayout(OptionFormCommon& form, const GraphTitle& title) {
    form.Position = title.Position;
    form.Alignment = title.Alignment;
    form.Shift = BoxNumberText(title.Shift);
}

void GetSwitchesAndFonts(OptionFormCommon& form, const GraphState& state) {
    form.Grid = state.ShowGrid != 0;
    form.Legend = state.ShowLegend != 0;
    form.SelectedOnly = state.SelectedOnly != 0;
    form.Label = state.LabelField;
    GetTitleLayout(form, state.Title);
    form.TitleFont = state.TitleFont;
    form.TickLabelFont = state.TickLabelFont;
    form.LegendFont = state.LegendFont;
    form.LabelFont = state.LabelFont;
    form.AxisTitleFont = state.AxisTitleFont;
}

}  // namespace

// Reading back tests for anything but 0, so a flag stored as 1 also counts as on and is written
// again as -1.
std::int16_t Flag(bool on) { return on ? -1 : 0; }

// Replaces all five fonts. InitCommon and GetCommon do so too, so whichever of them runs last
// decides.
void SetXYDesignFonts(OptionFormCommon& form) {
    form.TitleFont = {"ARIAL", 12, -1, 0};
    form.LegendFont = {"ARIAL", 9.75F, 0, 0};
    form.LabelFont = {"ARIAL", 6, 0, 0};
    form.AxisTitleFont = {"ARIAL", 9.75F, 0, 0};
    form.TickLabelFont = {"ARIAL", 8.25F, 0, 0};
}

RestoredDefaults RestoreDefaults(const StoredGraphState& record) {
    // The Assign routines serve both directions and are given a working copy, which leaves the
    // caller's record unchanged.
    StoredGraphState stored = record;
    RestoredDefaults r;
    Assign_Graphstate(r.State, stored, AssignDirection::Restore);
    Assign_Axes(r.XAxis, stored.XAxis, AssignDirection::Restore);
    Assign_Axes(r.YAxis, stored.YAxis, AssignDirection::Restore);
    Assign_Ternary(r.Ions, stored, AssignDirection::Restore);
    return r;
}

void InitCommon(OptionFormCommon& form, const GraphState& defaults) { GetSwitchesAndFonts(form, defaults); }

void GetSymbolSizes(OptionFormCommon& form, const GraphState& state) {
    form.MinSymbolSize = BoxNumberText(state.MinSymbolSize);
    form.MaxSymbolSize = BoxNumberText(state.MaxSymbolSize);
}

void GetProportional(OptionFormCommon& form, const GraphState& state) {
    GetSymbolSizes(form, state);
    form.PropPar = state.PropParameter;
    form.ParStart = AutoNumberText(state.PropStart);
    form.ParEnd = AutoNumberText(state.PropEnd);
}

void GetCommon(OptionFormCommon& form, const GraphState& state) {
    GetSwitchesAndFonts(form, state);
    form.Title = state.Title.Text;
    // With symbol mode 0 the proportional boxes keep what the form already held, in a fresh form
    // "0.05", "0.2", "0" and "Auto".
    if (state.SymbolMode > 0) GetProportional(form, state);
}

void WriteCommon(const OptionFormCommon& form, GraphState& state, PropNameWrite name) {
    state.ShowSymbols = -1;
    // This line matters only for an empty name: with Always it clears the graph's old parameter,
    // with OnlyWhenSet the old name stays in the state although the mode becomes 0.
    if (name == PropNameWrite::Always) state.PropParameter = form.PropPar;
    if (!form.PropPar.empty()) {
        state.MinSymbolSize = BoxNumber(form.MinSymbolSize, 0.05F);
        state.MaxSymbolSize = BoxNumber(form.MaxSymbolSize, 0.2F);
        state.PropParameter = form.PropPar;
        // The fallbacks match a fresh form: start 0, end Auto. "Auto" in either box is stored as
        // -999.
        state.PropStart = AutoBoxNumber(form.ParStart, 0);
        state.PropEnd = AutoBoxNumber(form.ParEnd, AutoValue);
        state.SymbolMode = 1;
    } else {
        state.SymbolMode = 0;
    }
    WriteDisplay(form, state);
    state.ConnectLines = 0;
    WriteTitleAndFonts(form, state);
}

void WriteDisplay(const OptionFormCommon& form, GraphState& state) {
    state.ShowLegend = Flag(form.Legend);
    state.ShowGrid = Flag(form.Grid);
    // The form holds label, position and alignment as int while the records take 16 bits, so their
    // values must fit that range.
    state.LabelField = static_cast<std::int16_t>(form.Label);
    state.SelectedOnly = Flag(form.SelectedOnly);
}

void WriteTitleAndFonts(const OptionFormCommon& form, GraphState& state) {
    // The title is replaced as a whole, so text, position, alignment and shift must all come from
    // the form; an unreadable shift becomes 1.
    state.Title = {form.Title, static_cast<std::int16_t>(form.Position), static_cast<std::int16_t>(form.Alignment),
                   BoxNumber(form.Shift, 1)};
    state.TitleFont = form.TitleFont;
    state.TickLabelFont = form.TickLabelFont;
    state.LegendFont = form.LegendFont;
    state.LabelFont = form.LabelFont;
    state.AxisTitleFont = form.AxisTitleFont;
}

}  // namespace tembrel
