#include "diagrams/MapOptionsForm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "base/StoredPath.h"
#include "chemistry/ParameterCodes.h"
#include "database/PhreeqcDatabasePath.h"
#include "diagrams/BaseMap.h"
#include "diagrams/GlyphFillers.h"
#include "diagrams/GlyphOptionsFrame.h"
#include "diagrams/PieOptionsForm.h"
#include "graph/StoredGraphRecords.h"
#include "platform/ShownText.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;
constexpr float TwipsPerCm = 567;
constexpr int MeqPerLitre = 3;
constexpr std::size_t BaseMapFieldWidth = decltype(StoredGraphState::BaseMapFile)::Width;

BoxLeave Accepted(std::string text) { return {std::move(text), false, false, "", false}; }

// A glyph size as its box shows it; a record of another diagram that holds none gives the
// design size.
std::string SizeText(float size) { return size > 0 ? BoxNumberText(size) : "1"; }

void LoadPie(MapPieTab& pie, const GraphState& s) {
    pie.PropPar = TrimBlanks(s.PropParameter);
    pie.Unit = s.UnitCode - 1;
    pie.MaxValue = AutoNumberText(s.PropEnd);
    pie.SymbolSize = SizeText(s.GlyphSize);
    pie.Sectors.Assign(GlyphEntries(s.GlyphParams, s.GlyphParamCount, &s.GlyphListA, &s.GlyphListB));
}

void LoadRadial(MapRadialTab& radial, const GraphState& s, const GraphAxis& limits) {
    radial.Spokes.Assign(GlyphEntries(s.GlyphParams, s.GlyphParamCount));
    radial.Unit = s.UnitCode - 1;
    radial.Fill = {s.GlyphFillStyle, s.GlyphFillColor};
    radial.Min = AutoNumberText(limits.Start);
    radial.Max = AutoNumberText(limits.End);
    radial.Log = limits.IsLog != 0;
    radial.SymbolSize = SizeText(s.GlyphSize);
}

void LoadStiff(MapStiffTab& stiff, const GraphState& s, std::string max) {
    stiff.Cations.Assign(GlyphEntries(s.GlyphListA, s.GlyphParamCount));
    stiff.Anions.Assign(GlyphEntries(s.GlyphListB, s.GlyphParamCount));
    stiff.Max = std::move(max);
    stiff.SymbolSize = SizeText(s.GlyphSize);
    stiff.Fill = {s.GlyphFillStyle, s.GlyphFillColor};
}

// Each glyph tab from the map's defaults when they draw that glyph, else from the glyph
// diagram's own defaults; a radial diagram keeps its radius range in its X axis.
void LoadGlyphTabs(MapOptionsForm& form, const MapDefaults& d) {
    const RestoredDefaults map = RestoreDefaults(d.Map);
    const int mode = map.State.SymbolMode;
    if (mode == map_symbol::Pie) LoadPie(form.Pie, map.State);
    else LoadPie(form.Pie, RestoreDefaults(d.Pie).State);
    if (mode == map_symbol::Radial) {
        LoadRadial(form.Radial, map.State, map.State.GlyphAxis);
    } else {
        // A radial diagram's own dialog starts its range at Auto whatever its defaults hold; a
        // map glyph's range starts from 0 (above 0 on a log scale).
        const RestoredDefaults radial = RestoreDefaults(d.Radial);
        LoadRadial(form.Radial, radial.State, radial.XAxis);
        form.Radial.Min = form.Radial.Log ? BoxNumberText(0.01F) : "0";
        form.Radial.Max = "Auto";
    }
    LoadStiff(form.Stiff, mode == map_symbol::Stiff ? map.State : RestoreDefaults(d.Stiff).State, "Auto");
}

void LoadProportional(MapOptionsForm& form, const GraphState& s) {
    GetSymbolSizes(form, s);
    form.PropPar = TrimBlanks(s.PropParameter);
    form.Unit = s.UnitCode - 1;
}

std::string AxisTitle(const std::string& typed, const char* fallback) { return typed.empty() ? fallback : typed; }

void WriteMapAxis(AxisOptionsForm axis, const char* parameter, const char* defaultTitle, GraphAxis& out) {
    axis.Par = parameter;
    axis.Format = "0";
    axis.Log = false;
    WriteAxisForm(axis, out, 0);
    out.Title = AxisTitle(axis.Title, defaultTitle);
}

float GlyphMaximum(std::string_view text) { return AutoBoxNumber(text, AutoValue); }

void WritePie(const MapPieTab& pie, int graph, GraphState& s) {
    const std::vector<ListEntry>& sectors = pie.Sectors.Entries();
    s.GlyphParamCount = static_cast<std::int32_t>(sectors.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        s.GlyphParams[i + 1] = Parindex(sectors[i].Name);
        s.GlyphListA[i + 1] = sectors[i].Pattern;
        s.GlyphListB[i + 1] = sectors[i].Color;
    }
    s.PropParameter = TrimBlanks(pie.PropPar);
    s.PropStart = 0;
    s.UnitCode = static_cast<std::int16_t>(pie.Unit + 1);
    s.GlyphSize = BoxNumber(pie.SymbolSize, 1);
    s.PropEnd = GlyphMaximum(pie.MaxValue);
    if (s.PropEnd == AutoValue) FillPieXY(graph);
    if (s.PropEnd == 0) s.PropEnd = 1;
}

void WriteRadial(const MapRadialTab& radial, int graph, GraphState& s) {
    const std::vector<ListEntry>& spokes = radial.Spokes.Entries();
    s.GlyphParamCount = static_cast<std::int32_t>(spokes.size());
    for (std::size_t i = 0; i < spokes.size(); ++i) s.GlyphParams[i + 1] = Parindex(spokes[i].Name);
    s.UnitCode = static_cast<std::int16_t>(radial.Unit + 1);
    GraphAxis& a = s.GlyphAxis;
    s.GlyphSize = BoxNumber(radial.SymbolSize, 1);
    a.Length = s.GlyphSize * TwipsPerCm;
    a.Start = BoxNumber(radial.Min, 0);
    a.End = GlyphMaximum(radial.Max);
    if (a.End == AutoValue) FillRadialXY(graph);
    // No sample with a spoke value leaves the maximum Auto; a radius up to it would turn over.
    if (a.End <= 0) a.End = 1;
    s.GlyphFillColor = radial.Fill.Color;
    s.GlyphFillStyle = radial.Fill.Pattern;
    a.MajorStep = 0;
    a.IsLog = Flag(radial.Log);
    a.Scale = radial.Log ? static_cast<float>((std::log10(a.End) - std::log10(a.Start)) / (a.Length / 2))
                         : (a.End - a.Start) / a.Length * 2;
}

void WriteStiff(const MapStiffTab& stiff, int graph, GraphState& s) {
    s.UnitCode = MeqPerLitre;
    const std::vector<ListEntry>& cations = stiff.Cations.Entries();
    const std::vector<ListEntry>& anions = stiff.Anions.Entries();
    s.GlyphParamCount = static_cast<std::int32_t>(cations.size());
    for (std::size_t i = 0; i < cations.size(); ++i) {
        s.GlyphListA[i + 1] = Parindex(cations[i].Name);
        s.GlyphListB[i + 1] = i < anions.size() ? Parindex(anions[i].Name) : 0;
    }
    float size = BoxNumber(stiff.SymbolSize, 1);
    if (size == 0) size = 1;
    GraphAxis& a = s.GlyphAxis;
    a.Length = size * TwipsPerCm;
    s.GlyphSize = size;
    a.End = GlyphMaximum(stiff.Max);
    if (a.End == AutoValue) FillStiffXY(graph);
    if (a.End <= 0) a.End = 10;
    a.Start = -a.End;
    a.Scale = 2 * a.End / a.Length;
    s.GlyphFillColor = stiff.Fill.Color;
    s.GlyphFillStyle = stiff.Fill.Pattern;
}

BoxLeave LeaveLimitPair(std::string& own, const std::string& other, bool isEnd, std::string_view text,
                        const std::string& oldText) {
    BoxLeave result = LeaveRangeBox(text, oldText);
    if (result.Refused) return result;
    if (result.Text != "Auto" && !IsAutoText(other)) {
        const float mine = BoxNumber(result.Text, 0), theirs = BoxNumber(other, 0);
        if (isEnd ? mine <= theirs : theirs <= mine)
            return RefuseLeave(oldText, "The upper limit must lie above the lower limit.");
    }
    own = result.Text;
    return result;
}


BoxLeave LeaveRadialMin(MapRadialTab& radial, std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveNumberBox(text, oldText);
    if (!result.Refused && radial.Log && BoxNumber(result.Text, 0) <= 0)
        return RefuseLeave(oldText, "On a log scale the minimum lies above 0.", true);
    if (!result.Refused) radial.Min = result.Text;
    return result;
}

BoxLeave LeaveMapPar(MapOptionsForm& form, std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveParameterBox(text, oldText);
    if (result.Refused) {
        result.Beep = true;
        return result;
    }
    form.PropPar = result.Text;
    if (result.DataChanged) form.ParEnd = "Auto";
    return result;
}

// A field set from a box's rule when the rule takes the text.
BoxLeave Into(std::string& field, BoxLeave result) {
    if (!result.Refused) field = result.Text;
    return result;
}

BoxLeave LeaveAxis(AxisOptionsForm& axis, AxisBox box, std::string_view text, const std::string& oldText) {
    return LeaveAxisBox(axis, box, text, oldText);
}

}  // namespace

MapOptionsForm::MapOptionsForm() {
    X.Par = "X";
    Y.Par = "Y";
    X.Format = Y.Format = "0";
    Legend = false;
    Grid = true;
    PropPar = "Na";
    ParStart = "0";
    ParEnd = "Auto";
    MinSymbolSize = "0.1";
    MaxSymbolSize = "0.5";
    LabelFont = {"ARIAL", 6, 0, 0};
    LegendFont = {"ARIAL", 9.75F, 0, 0};
    TickLabelFont = {"ARIAL", 8.25F, 0, 0};
    AxisTitleFont = {"ARIAL", 12, 0, 0};
    TitleFont = {"ARIAL", 12, -1, 0};
}

void InitGraphstate(MapOptionsForm& form, const MapDefaults& defaults) {
    LoadGlyphTabs(form, defaults);
    const RestoredDefaults r = RestoreDefaults(defaults.Map);
    const GraphState& s = r.State;
    InitCommon(form, s);
    form.Frame = s.ShowFrame != 0;
    form.LegendSize = BoxNumberText(s.LegendGlyphSize);
    form.Unit = s.UnitCode - 1;
    form.SymbolType = std::clamp<int>(s.SymbolMode, map_symbol::Plain, map_symbol::Stiff);
    if (form.SymbolType == map_symbol::ProportionalSize || form.SymbolType == map_symbol::ProportionalGrey) {
        LoadProportional(form, s);
        if (s.MaxSymbolSize == AutoValue) form.MaxSymbolSize = "Auto";
    }
    form.X.Title = TrimBlanks(r.XAxis.Title);
    form.Y.Title = TrimBlanks(r.YAxis.Title);
}

void GetGraphstate(MapOptionsForm& form, const GraphState& s, const GraphAxis& xAxis, const GraphAxis& yAxis,
                   const MapDefaults& defaults) {
    LoadGlyphTabs(form, defaults);
    form.SymbolType = std::clamp<int>(s.SymbolMode, map_symbol::Plain, map_symbol::Stiff);
    switch (form.SymbolType) {
    case map_symbol::ProportionalSize:
    case map_symbol::ProportionalGrey:
        LoadProportional(form, s);
        form.ParStart = BoxNumberText(s.PropStart);
        form.ParEnd = BoxNumberText(s.PropEnd);
        break;
    case map_symbol::Pie: LoadPie(form.Pie, s); break;
    case map_symbol::Radial: LoadRadial(form.Radial, s, s.GlyphAxis); break;
    case map_symbol::Stiff: LoadStiff(form.Stiff, s, BoxNumberText(s.GlyphAxis.End)); break;
    default: break;
    }
    form.SelectedOnly = s.SelectedOnly != 0;
    form.BaseMapFile = s.BaseMapFile;
    for (auto [axis, stored] : {std::pair{&form.X, &xAxis}, std::pair{&form.Y, &yAxis}}) {
        axis->Start = BoxNumberText(stored->Start);
        axis->End = BoxNumberText(stored->End);
        axis->LTicks = BoxNumberText(stored->MajorStep);
        axis->MTicks = BoxNumberText(stored->MinorTicks);
        axis->Title = stored->Title;
    }
    InitCommon(form, s);
    form.Title = s.Title.Text;
    form.Frame = s.ShowFrame != 0;
    form.LegendSize = BoxNumberText(s.LegendGlyphSize);
    form.Unit = s.UnitCode - 1;
}

MapSymbolDisplay SymbolDisplay(int symbolType) {
    MapSymbolDisplay d;
    switch (symbolType) {
    case map_symbol::ProportionalSize: d.RadiusFrame = true; [[fallthrough]];
    case map_symbol::ProportionalGrey: d.ParameterFrame = true; break;
    case map_symbol::Pie: d.PreviewCaption = "Pie Chart"; break;
    case map_symbol::Radial: d.PreviewCaption = "Radial diagram"; break;
    case map_symbol::Stiff: d.PreviewCaption = "Stiff diagram"; break;
    default: break;
    }
    if (symbolType >= map_symbol::Pie && symbolType <= map_symbol::Stiff) {
        d.PreviewFrame = true;
        d.SymbolsEnabled = false;
        d.GlyphTab = symbolType;
    }
    return d;
}

void ChangeSymbolType(MapOptionsForm& form, int symbolType) {
    form.SymbolType = symbolType;
    if (SymbolDisplay(symbolType).ParameterFrame) form.Unit = 0;
}

DisplayList SymbolPreview(const MapOptionsForm& form, float width, float height, std::uint32_t seed) {
    switch (form.SymbolType) {
    case map_symbol::Pie: {
        std::vector<PreviewFill> fills;
        for (const ListEntry& e : form.Pie.Sectors.Entries()) fills.push_back({e.Pattern, e.Color});
        return PlotPie(width, height, fills);
    }
    case map_symbol::Radial:
        return PlotRadial(width, height, form.Radial.Spokes.Count(), form.Radial.Fill, seed);
    case map_symbol::Stiff: return PlotStiff(width, height, form.Stiff.Fill);
    default: return {};
    }
}

void SetLegend(MapOptionsForm& form, bool on) { form.Legend = on; }

void SetFrame(MapOptionsForm& form, bool on) {
    form.Frame = on;
    form.Grid = on;
}

void ChangeMapUnit(MapOptionsForm& form, int index) {
    form.Unit = index;
    form.ParEnd = "Auto";
}

void ChangeRadialUnit(MapOptionsForm& form, int index) {
    form.Radial.Unit = index;
    form.Radial.Max = "Auto";
}

bool SetRadialLog(MapOptionsForm& form, bool log) {
    form.Radial.Log = log;
    if (!log || BoxNumber(form.Radial.Min, 0) > 0) return false;
    form.Radial.Min = BoxNumberText(0.01F);
    return true;
}

BoxLeave LeaveMapBox(MapOptionsForm& form, MapBox box, std::string_view text, const std::string& oldText) {
    switch (box) {
    case MapBox::XStart: return LeaveAxis(form.X, AxisBox::Start, text, oldText);
    case MapBox::XEnd: return LeaveAxis(form.X, AxisBox::End, text, oldText);
    case MapBox::XLTicks: return LeaveAxis(form.X, AxisBox::LTicks, text, oldText);
    case MapBox::XMTicks: return LeaveAxis(form.X, AxisBox::MTicks, text, oldText);
    case MapBox::YStart: return LeaveAxis(form.Y, AxisBox::Start, text, oldText);
    case MapBox::YEnd: return LeaveAxis(form.Y, AxisBox::End, text, oldText);
    case MapBox::YLTicks: return LeaveAxis(form.Y, AxisBox::LTicks, text, oldText);
    case MapBox::YMTicks: return LeaveAxis(form.Y, AxisBox::MTicks, text, oldText);
    case MapBox::MapPar: return LeaveMapPar(form, text, oldText);
    case MapBox::ParStart: return LeaveLimitPair(form.ParStart, form.ParEnd, false, text, oldText);
    case MapBox::ParEnd: return LeaveLimitPair(form.ParEnd, form.ParStart, true, text, oldText);
    case MapBox::MinSymbolSize: return Into(form.MinSymbolSize, LeaveNumberBox(text, oldText));
    case MapBox::MaxSymbolSize: return Into(form.MaxSymbolSize, LeaveNumberBox(text, oldText));
    case MapBox::PieSymbolSize: return Into(form.Pie.SymbolSize, LeaveNumberBox(text, oldText));
    case MapBox::PiePropPar: return Into(form.Pie.PropPar, LeavePiePropPar(text, oldText));
    case MapBox::PieMaxValue: return Into(form.Pie.MaxValue, LeavePieMaxValue(text, oldText));
    case MapBox::RadialMin: return LeaveRadialMin(form.Radial, text, oldText);
    case MapBox::RadialMax: return Into(form.Radial.Max, LeaveRangeBox(text, oldText));
    case MapBox::RadialSize: return Into(form.Radial.SymbolSize, LeaveNumberBox(text, oldText));
    case MapBox::StiffMax: return Into(form.Stiff.Max, LeaveRangeBox(text, oldText));
    case MapBox::StiffSize: return Into(form.Stiff.SymbolSize, LeaveNumberBox(text, oldText));
    case MapBox::LegendSize: return Into(form.LegendSize, LeaveNumberBox(text, oldText));
    }
    return Accepted(std::string(text));
}

void WriteMapForm(const MapOptionsForm& form, int graph, GraphState& s, GraphAxis& xAxis, GraphAxis& yAxis) {
    s.DiagramType = "MAP";
    s.ShowSymbols = -1;
    WriteMapAxis(form.X, "X", "X (m)", xAxis);
    WriteMapAxis(form.Y, "Y", "Y (m)", yAxis);
    s.PropStart = AutoBoxNumber(form.ParStart, 0);
    s.PropEnd = AutoBoxNumber(form.ParEnd, AutoValue);
    s.SymbolMode = static_cast<std::int16_t>(form.SymbolType);
    switch (form.SymbolType) {
    case map_symbol::ProportionalSize:
    case map_symbol::ProportionalGrey:
        s.MinSymbolSize = BoxNumber(form.MinSymbolSize, 0.1F);
        s.MaxSymbolSize = BoxNumber(form.MaxSymbolSize, 0.5F);
        s.PropParameter = TrimBlanks(form.PropPar);
        s.UnitCode = static_cast<std::int16_t>(form.Unit + 1);
        break;
    case map_symbol::Pie: WritePie(form.Pie, graph, s); break;
    case map_symbol::Radial: WriteRadial(form.Radial, graph, s); break;
    case map_symbol::Stiff: WriteStiff(form.Stiff, graph, s); break;
    default: break;
    }
    s.ShowFrame = Flag(form.Frame);
    s.LegendGlyphSize = BoxNumber(form.LegendSize, 1);
    WriteDisplay(form, s);
    s.BaseMapFile = form.BaseMapFile;
    s.ConnectLines = 0;
    WriteTitleAndFonts(form, s);
}

OptionApplySteps MapApplySteps(const MapOptionsForm& form, const OptionDialogFrame& frame) {
    return {"MAP", [&form] { return CheckAxisLimits(form.X, form.Y); },
            [&form, &frame](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet&) {
                WriteMapForm(form, frame.GraphStateID, s, x, y);
            },
            [](const GraphState&) { return std::string("Refresh_Map"); }};
}

bool TakeBaseMap(MapOptionsForm& form, const std::string& chosen) {
    const std::string folder = DatabaseFolder();
    const StorablePath stored = StorablePathText(chosen, folder, BaseMapFieldWidth);
    switch (stored.how) {
    case PathStoring::Whole: form.BaseMapFile = chosen; break;
    case PathStoring::Relative: {
        std::string in = folder;
        form.BaseMapFile = StripPath(chosen, in);
        break;
    }
    case PathStoring::TooLong:
        Message("The path " + ShownPath(chosen) + " is longer than the " + std::to_string(BaseMapFieldWidth) +
                    " characters a graph can keep for its base map, also when taken from the database's folder. "
                    "Choose a drawing with a shorter path; the base map stays as it was.",
                mb::Exclamation);
        return false;
    case PathStoring::Unstorable:
        Message("The path " + ShownPath(chosen) +
                    " holds characters that a graph cannot keep for its base map (it keeps paths in Western "
                    "European, Windows-1252, characters only); the base map stays as it was.",
                mb::Exclamation);
        return false;
    }
    const BaseMapFiles files = BaseMapFilesOf(chosen);
    const DxfConversionResult conversion = UpdateBaseMapFiles(chosen);
    float box[4] = {0, 0, 0, 0};
    if (conversion.outcome != DxfConversionResult::Outcome::Converted && !FileExists(files.extents)) {
        Message(NotConvertedText, mb::Exclamation);
    } else {
        constexpr float untouched = -3.0e38F;
        float read[4] = {untouched, untouched, untouched, untouched};
        if (GetExtension(files.extents, read[0], read[1], read[2], read[3])) {
            std::copy(std::begin(read), std::end(read), std::begin(box));
        } else if (FileExists(files.extents) && read[0] != untouched) {
            ShowEmptyMapWarning(chosen);
        }
    }
    for (auto [limit, value] : {std::pair{&form.X.Start, box[0]}, std::pair{&form.X.End, box[1]},
                                std::pair{&form.Y.Start, box[2]}, std::pair{&form.Y.End, box[3]}})
        *limit = BoxNumberText(value);
    // New limits want steps of their own, as when a limit is typed.
    LimitEdited(form.X);
    LimitEdited(form.Y);
    return true;
}

bool ChooseBaseMap(MapOptionsForm& form, const std::string& startFolder) {
    std::string name = startFolder.empty() || startFolder.back() == '/' ? startFolder + "*.dxf" : startFolder + "/*.dxf";
    if (!ShowFileDialog("Base map file", 2, "All Files (*.*)|*.*|DXF File (*.DXF)|*.DXF|", fd::FileMustExist, fd::Open,
                        name))
        return false;
    return TakeBaseMap(form, name);
}

}  // namespace tembrel
