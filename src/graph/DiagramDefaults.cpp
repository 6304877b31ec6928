#include "graph/DiagramDefaults.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "database/ChemistryHooks.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

constexpr std::int16_t On = -1;
constexpr std::int16_t Off = 0;
constexpr float Auto = -999.0f;

StoredGraphState& record(int index) { return diagramDefaults()[static_cast<std::size_t>(index)]; }

std::int32_t code(const char* name) { return WellKnownCode(name); }

// The short name of a well-known parameter in the open template; empty when it has none.
std::string shortName(const char* name) {
    const int c = WellKnownCode(name);
    const DatabaseState& db = Database();
    if (c < 1 || c > db.ParameterCount || static_cast<std::size_t>(c) >= db.Parameters.size()) return {};
    return db.Parameters[static_cast<std::size_t>(c)].Name;
}

// What most initialisers set: the display flags they name (those they do not name keep their
// values), label field 0, the unit, and the title's place.
struct Common {
    std::optional<std::int16_t> grid{}, frame{}, legend{}, symbols{}, selectedOnly{};
    std::int16_t unit = unit::MgPerL;
    std::int16_t titlePosition = 0;  // above the plot
    float titleShift = 1;
};

void setCommon(StoredGraphState& r, const Common& c) {
    SetDefFont(r);
    if (c.grid) r.ShowGrid = *c.grid;
    if (c.frame) r.ShowFrame = *c.frame;
    if (c.legend) r.ShowLegend = *c.legend;
    if (c.symbols) r.ShowSymbols = *c.symbols;
    if (c.selectedOnly) r.SelectedOnly = *c.selectedOnly;
    r.LabelField = 0;
    r.UnitCode = c.unit;
    r.Title.Position = c.titlePosition;
    r.Title.Alignment = 2;  // centred
    r.Title.Shift = c.titleShift;
}

// Entries 1, 2, ... of a glyph list.
void setList(StoredGlyphList& list, std::initializer_list<std::int32_t> values) {
    std::size_t i = 1;
    for (std::int32_t v : values) list[i++] = v;
}

// The six major ions of the pie and radial glyphs, in the order Na, Ca, Mg, Cl, SO4, HCO3.
void setMajorIons(StoredGlyphList& list) {
    setList(list, {code("Na"), code("Ca"), code("Mg"), code("Cl"), code("SO4"), code("HCO3")});
}

void minorTicksOnBothAxes(StoredGraphState& r) {
    r.XAxis.MinorTicks = 1;
    r.YAxis.MinorTicks = 1;
}

}  // namespace

DiagramDefaultRecords& diagramDefaults() {
    static DiagramDefaultRecords records{};
    return records;
}

void ResetDiagramDefaults() { diagramDefaults() = DiagramDefaultRecords{}; }

void SetDefFont(StoredGraphState& r) {
    for (StoredFont* font : {&r.LabelFont, &r.LegendFont, &r.AxisTitleFont, &r.TickLabelFont, &r.TitleFont})
        font->Name.Set(DefaultFontName);
    r.LabelFont.Size = 8;
    r.LegendFont.Size = 8;
    r.AxisTitleFont.Size = 10;
    r.TickLabelFont.Size = 8;
    r.TitleFont.Size = 11;
    r.TitleFont.Bold = On;
}

void InitTernary(StoredGraphState& r) {
    setCommon(r, {.grid = On, .frame = On, .legend = Off, .symbols = On, .selectedOnly = Off, .titlePosition = 1});
    r.ParamsA = {r.ParamsA[0], code("Ca"), code("Na"), code("Mg")};
    r.ParamsB = {r.ParamsB[0], code("HCO3"), code("Cl"), code("SO4")};
    r.FactorsA = {r.FactorsA[0], 1, 1, 1};
    r.FactorsB = {r.FactorsB[0], 1, 1, 1};
    StoredGraphState& ternary = record(diagram_default::Ternary);
    ternary.XAxis.LabelTicks = On;
    ternary.YAxis.LabelTicks = On;
}

void InitMap() {
    StoredGraphState& r = record(diagram_default::Map);
    setCommon(r, {.grid = On, .frame = On, .legend = Off, .symbols = On, .selectedOnly = Off, .titleShift = 1.5f});
    r.SymbolMode = 0;
    r.LegendGlyphSize = 1;
    r.GlyphSize = 1;
    r.GlyphFillColor = rgb::White;
    r.GlyphFillStyle = 0;
    r.PropParameter.Set(shortName("CO2"));
    r.GlyphParamCount = 0;
    r.MinSymbolSize = 0.05f;
    r.MaxSymbolSize = 0.4f;
}

void InitLL() {
    StoredGraphState& r = record(diagram_default::LangelierLudwig);
    setCommon(r, {.grid = On, .legend = Off, .symbols = On, .selectedOnly = Off});
    r.XAxis.Parameter.Set("Na,K");
    r.YAxis.Parameter.Set("Cl,SO4");
    minorTicksOnBothAxes(r);
}

void InitHisto() {
    StoredGraphState& r = record(diagram_default::Histogram);
    setCommon(r, {.grid = On, .legend = Off, .symbols = Off});
    r.GlyphFillColor = rgb::Grey;
    r.XAxis.Parameter.Set("CA");
    r.YAxis.ValueMode = 1;
    minorTicksOnBothAxes(r);
}

void InitThermometer() {
    StoredGraphState& r = record(diagram_default::Geothermometer);
    setCommon(r, {.grid = On, .frame = On, .legend = Off, .symbols = On, .selectedOnly = Off});
    r.DiagramType.Set("Thermometer1");
    r.SymbolMode = 0;
    r.GlyphParamCount = 1;
    r.XAxis.Format.Set("Auto");
    r.YAxis.Format.Set("Auto");
    minorTicksOnBothAxes(r);
    r.YAxis.Parameter.Set(shortName("Na"));
}

void InitRadial() {
    StoredGraphState& r = record(diagram_default::Radial);
    setCommon(r,
              {.grid = On, .frame = On, .legend = On, .selectedOnly = Off, .unit = unit::MeqPerL, .titleShift = 0.5f});
    r.GlyphParamCount = 6;
    setMajorIons(r.GlyphParams);
    r.GlyphFillColor = rgb::Yellow;
    r.GlyphFillStyle = 0;
    r.PropStart = 0;
    r.PropEnd = Auto;
    r.GlyphSize = 1;
    r.GlyphAxis.IsLog = Off;
}

void InitStiff() {
    StoredGraphState& r = record(diagram_default::Stiff);
    setCommon(r, {.grid = On, .legend = On, .unit = unit::MeqPerL, .titleShift = 0.5f});
    r.GlyphParamCount = 3;
    setList(r.GlyphListA, {code("Na"), code("Ca"), code("Mg")});
    setList(r.GlyphListB, {code("Cl"), code("HCO3"), code("SO4")});
    r.GlyphFillColor = rgb::White;
    r.GlyphFillStyle = 0;
    r.GlyphSize = 1;
}

void InitPie() {
    StoredGraphState& r = record(diagram_default::Pie);
    setCommon(r, {.grid = On, .legend = Off, .unit = unit::MeqPerL, .titleShift = 0.5f});
    r.GlyphParamCount = 6;
    setMajorIons(r.GlyphParams);
    setList(r.GlyphListA, {0, 0, 2, 3, 4, 5});  // fill patterns
    setList(r.GlyphListB, {rgb::Black, rgb::White, rgb::Black, rgb::Black, rgb::Black, rgb::Black});
    r.GlyphSize = 1;
    r.PropStart = 0;
    r.PropEnd = Auto;
}

void InitScatter() {
    StoredGraphState& r = record(diagram_default::Scatter);
    setCommon(r, {.grid = On, .legend = Off, .symbols = On, .selectedOnly = Off});
    r.XAxis.Parameter.Set(shortName("Na"));
    r.YAxis.Parameter.Set(shortName("Cl"));
}

void InitSchoeller() {
    StoredGraphState& r = record(diagram_default::Schoeller);
    setCommon(r, {.grid = On, .frame = On, .legend = Off, .symbols = Off, .selectedOnly = Off, .unit = unit::MeqPerL});
    r.YAxis.IsLog = On;
    r.SchoellerList.Set("MG, Ca, Na+K, Cl, SO4, HCO3");
}

void InitTime() {
    StoredGraphState& r = record(diagram_default::TimeSeries);
    setCommon(r, {.grid = On, .legend = Off, .symbols = On, .selectedOnly = Off});
    r.YAxis.Parameter.Set(shortName("Na"));
    minorTicksOnBothAxes(r);
    r.XAxis.TickUnit = 1;  // a day
    r.XAxis.DateFormat = 1;
}

void InitDiagramDefaults() {
    InitTernary(record(diagram_default::Durov));
    InitMap();
    InitLL();
    InitHisto();
    InitTernary(record(diagram_default::Ternary));
    InitTernary(record(diagram_default::Piper));
    InitThermometer();
    InitRadial();
    InitStiff();
    InitPie();
    InitScatter();
    InitSchoeller();
    InitTime();
}

}  // namespace tembrel
