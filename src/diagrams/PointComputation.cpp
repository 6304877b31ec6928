#include "diagrams/PointComputation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterListText.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/FormationTemperature.h"
#include "chemistry/WaterChemistry.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "chemistry/ValueSource.h"
#include "diagrams/DayOrder.h"
#include "diagrams/GlyphFillers.h"
#include "records/ListedRecords.h"
#include "diagrams/SampleValues.h"
#include "graph/AxisTransforms.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

using unit_code::MeqPerL;
using unit_code::MgPerL;
using unit_code::MmolPerL;

// What one graph's computation reads once, before its loop over the samples.
struct GraphInputs {
    GraphTables& t;
    int g;
    const GraphState& state;
    const GraphAxis& x;
    const GraphAxis& y;
    const std::vector<int>& order;
    ValueSource prop;  // the proportional parameter; no value when the symbols are not proportional

    int Count() const { return static_cast<int>(order.size()) - 1; }
    bool Proportional() const { return state.SymbolMode == 1 || state.SymbolMode == 2; }
    // The proportional value of a record, -999 when it has none.
    float Prop(const RecordView& r) const { return SampleValue(prop, r).value_or(-999.0f); }
    // The listed samples of the first n positions (at most the list's), each record read once.
    ListedRecords Listed(long long n) const { return ListedRecords(order, static_cast<int>(std::min<long long>(n, Count()))); }
    // How many positions a row of entries per position holds.
    static long long Positions(const std::vector<PlotPoint>& row, long long perPosition) {
        return (static_cast<long long>(row.size()) - 1) / perPosition;
    }
};

bool Finite(float a, float b) { return std::isfinite(a) && std::isfinite(b); }

void Place(PlotPoint& p, float x, float y, int record) {
    p.DataX = x;
    p.DataY = y;
    p.Record = static_cast<std::int16_t>(record);
    p.Valid = -1;
}

void FillScatter(const GraphInputs& in) {
    const ValueSource xs(Parindex(std::string_view(in.x.Parameter)), in.state.UnitCode);
    const ValueSource ys(Parindex(std::string_view(in.y.Parameter)), in.state.UnitCode);
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    in.Listed(GraphInputs::Positions(row, 1)).ForEach([&](int i, const RecordView& r) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        const auto x = SampleValue(xs, r);
        const auto y = SampleValue(ys, r);
        if (!x || !y) {
            p.Valid = 0;
            return;
        }
        Place(p, *x, *y, r.Number());
        if ((in.x.IsLog && *x <= 0) || (in.y.IsLog && *y <= 0)) p.Valid = 0;
        if (in.Proportional()) p.PropValue = in.Prop(r);
    });
}

// The codes of the first four items of a parameter list; unknown items are code 0.
std::vector<int> ListCodes(const std::string& list) {
    std::string text = list;
    int count = 0;
    GetElNumb(text, count);
    count = std::clamp(count, 0, 4);
    std::vector<std::string> names;
    std::vector<int> codes;
    if (count == 0) return {};
    FillParameterArr(count, text, names, codes);
    return codes.empty() ? std::vector<int>{} : std::vector<int>(codes.begin() + 1, codes.end());
}

std::vector<ValueSource> MeqSources(const std::vector<int>& codes) {
    std::vector<ValueSource> sources;
    for (int code : codes) sources.emplace_back(code, MeqPerL);
    return sources;
}

float PositiveSum(const RecordView& r, const std::vector<ValueSource>& sources) {
    float sum = 0;
    for (const ValueSource& s : sources) sum += std::max(0.0f, SampleValue(s, r).value_or(0.0f));
    return sum;
}

void FillLangelierLudwig(const GraphInputs& in) {
    const std::vector<ValueSource> xs = MeqSources(ListCodes(in.x.Parameter));
    const std::vector<ValueSource> ys = MeqSources(ListCodes(in.y.Parameter));
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    in.Listed(GraphInputs::Positions(row, 1)).ForEach([&](int i, const RecordView& r) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        const int rec = r.Number();
        // The ion sums add every ion of the template (and the pH's hydrogen): read per record.
        const float c = rec > 0 ? Calcsum(rec, ion_sum::Cations, MeqPerL) : 0;
        const float a = rec > 0 ? Calcsum(rec, ion_sum::Anions, MeqPerL) : 0;
        const float x = PositiveSum(r, xs) / c * 50;
        const float y = PositiveSum(r, ys) / a * 50;
        if (!(c > 0 && a > 0) || !Finite(x, y)) {
            p.Valid = 0;
            return;
        }
        Place(p, x, y, rec);
        if (in.state.SymbolMode == 1) p.PropValue = in.Prop(r);
    });
}

// The whole number a text holds, none for anything else.
std::optional<int> WholeNumber(const std::string& text) {
    const std::string s = TrimBlanks(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// What the geothermometer function of a mode reads of a sample, resolved once.
struct ThermometerInputs {
    int mode;
    const cThermometer* th;
    ValueSource silica{Chemistry().WellKnownCodes.SIO2, MmolPerL};
    ValueSource water18O{Chemistry().WellKnownCodes.O18, MgPerL};
    ValueSource sulphate18O{Chemistry().WellKnownCodes.O18SO4, MgPerL};
};

// The geothermometer function of one sample; none when the sample has no value.
std::optional<float> ThermometerValue(const ThermometerInputs& in, const RecordView& r) {
    switch (in.mode) {
        case 0: {
            const auto s = SampleValue(in.silica, r);
            if (!s || !(*s * 60 > 0)) return std::nullopt;
            return static_cast<float>(std::log10(*s * 60.0f));
        }
        case 1: {
            if (!in.th || in.th->mPar1Ind == 0 || in.th->mPar2Ind == 0) return std::nullopt;
            const float a = r.Element(in.th->mPar1Ind);
            const float b = r.Element(in.th->mPar2Ind);
            if (!(a > 0 && b > 0)) return std::nullopt;
            const double ratio = std::pow(static_cast<double>(a), in.th->mN1) / std::pow(static_cast<double>(b), in.th->mN2);
            if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
            return static_cast<float>(std::log10(ratio));
        }
        case 5: {
            const auto d1 = SampleValue(in.water18O, r);
            const auto d2 = SampleValue(in.sulphate18O, r);
            if (!d1 || !d2) return std::nullopt;
            const double ratio = (1000.0 + *d2) / (1000.0 + *d1);
            if (!(ratio > 0) || !std::isfinite(ratio)) return std::nullopt;
            return static_cast<float>(1000 * std::log(ratio));
        }
        default:
            return std::nullopt;
    }
}

// GetTemperature of the sample in view.
float Temperature(const RecordView& r) {
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    const auto stored = [&](int code) { return code > 0 ? r.Element(code) : MissingValue; };
    return SampleTemperature(stored(codes.TFor), stored(codes.TWA), stored(codes.DEPTH));
}

void FillThermometer(const GraphInputs& in) {
    const std::optional<int> mode = WholeNumber(in.x.Parameter);
    const ThermometerInputs th{mode.value_or(-1), Chemistry().Thermometers.Item(std::string_view(in.y.Parameter))};
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    in.Listed(GraphInputs::Positions(row, 1)).ForEach([&](int i, const RecordView& r) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        const float temperature = Temperature(r);
        const std::optional<float> value = ThermometerValue(th, r);
        // A temperature of 0 means the sample has none: it has no place on the plot.
        if (!value || temperature == 0 || !std::isfinite(temperature)) {
            p.Valid = 0;
            return;
        }
        const double kelvin = temperature + 273.15;
        const double x = th.mode == 5 ? 1e6 / (kelvin * kelvin) : 1000 / kelvin;
        if (!std::isfinite(x)) {
            p.Valid = 0;
            return;
        }
        Place(p, static_cast<float>(x), *value, r.Number());
    });
}

void FillTernary(const GraphInputs& in) {
    const IonSet& ions = in.t.IonSets[static_cast<std::size_t>(in.g)];
    std::array<ValueSource, 3> corners;
    for (std::size_t k = 0; k < 3; ++k) corners[k] = ValueSource(ions.ParamsA[k + 1], in.state.UnitCode);
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    in.Listed(GraphInputs::Positions(row, 1)).ForEach([&](int i, const RecordView& r) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        std::array<std::optional<float>, 3> v;
        for (std::size_t k = 0; k < 3; ++k) v[k] = SampleValue(corners[k], r);
        if (!v[0] || !v[1] || !v[2] || !(*v[1] > 0) || !(*v[2] > 0)) {
            p.Valid = 0;
            return;
        }
        const float a = std::fabs(*v[0]) * ions.FactorsA[1] + 1e-8f;
        const float b = *v[1] * ions.FactorsA[2] + 1e-8f;
        const float c = *v[2] * ions.FactorsA[3] + 1e-8f;
        const float sum = a + b + c;
        const float pb = 100 * b / sum;
        const float pc = 100 * c / sum;
        if (!(sum > 0) || !Finite(pb, pc)) {
            p.Valid = 0;
            return;
        }
        Place(p, pb + pc / 2, 0.866f * pc, r.Number());
        if (in.state.SymbolMode == 1) p.PropValue = in.Prop(r);
    });
}

// The triangle point of three values as percentages of their sum; none when it has no place.
std::optional<std::pair<float, float>> TrianglePoint(const std::array<float, 4>& values, float sum) {
    std::array<float, 4> perc{};
    for (std::size_t j = 1; j <= 3; ++j) perc[j] = values[j] / sum * 100;
    float x = NAN, y = NAN;
    TransformPercToXY(perc, x, y);
    if (!Finite(x, y)) return std::nullopt;
    return std::pair{x, y};
}

void FillTrilinear(const GraphInputs& in, bool piper) {
    const IonSet& ions = in.t.IonSets[static_cast<std::size_t>(in.g)];
    std::array<ValueSource, 4> anions, cations;
    for (std::size_t j = 1; j <= 3; ++j) {
        anions[j] = ValueSource(ions.ParamsB[j], MeqPerL);
        cations[j] = ValueSource(ions.ParamsA[j], MeqPerL);
    }
    auto& row = in.t.TrianglePoints[static_cast<std::size_t>(in.g)];
    in.Listed(GraphInputs::Positions(row, 3)).ForEach([&](int i, const RecordView& r) {
        const auto t = static_cast<std::size_t>(3 * i - 2);
        PlotPoint* e[3] = {&row[t], &row[t + 1], &row[t + 2]};
        std::array<float, 4> cat{}, an{};
        float catSum = 0, anSum = 0;
        bool present = true;
        for (std::size_t j = 1; j <= 3 && present; ++j) {
            const auto a = SampleValue(anions[j], r);
            const auto c = SampleValue(cations[j], r);
            present = a && c;
            if (!present) break;
            an[j] = *a * ions.FactorsB[j];
            cat[j] = *c * ions.FactorsA[j];
            anSum += an[j];
            catSum += cat[j];
        }
        std::optional<std::pair<float, float>> cp, ap;
        if (present && catSum > 0 && anSum > 0 && std::isfinite(catSum) && std::isfinite(anSum)) {
            cp = TrianglePoint(cat, catSum);
            ap = TrianglePoint(an, anSum);
        }
        if (!cp || !ap) {
            for (PlotPoint* p : e) p->Valid = 0;
            return;
        }
        const int rec = r.Number();
        const auto [xc, yc] = *cp;
        const auto [xa, ya] = *ap;
        if (piper) {
            const float b1 = yc - 1.7321f * xc;
            const float b2 = ya + 1.7321f * (xa + 110);
            const float x = (b2 - b1) / 3.4642f;
            Place(*e[0], xc, yc, rec);
            Place(*e[1], xa + 110, ya, rec);
            Place(*e[2], x, 1.7321f * x + b1, rec);
        } else {
            Place(*e[0], 86.6f - yc, xc, rec);
            Place(*e[1], xa + 86.6f, ya + 100, rec);
            Place(*e[2], xa + 86.6f, xc, rec);
        }
        if (in.state.SymbolMode == 1) {
            const float prop = in.Prop(r);
            for (PlotPoint* p : e) p->PropValue = prop;
        }
    });
}

void FillSchoeller(const GraphInputs& in) {
    const int m = Settings().CurrentSettings.SchoellerParamCount;
    if (m < 1) return;
    const auto& elements = in.t.SchoellerElements[static_cast<std::size_t>(in.g)];
    std::vector<ValueSource> columns(static_cast<std::size_t>(m) + 1);
    for (int k = 1; k <= m && static_cast<std::size_t>(k) < elements.size(); ++k)
        columns[static_cast<std::size_t>(k)] = ValueSource(elements[static_cast<std::size_t>(k)], in.state.UnitCode);
    auto& row = in.t.GlyphPoints[static_cast<std::size_t>(in.g)];
    const bool log = in.y.IsLog != 0;
    in.Listed(GraphInputs::Positions(row, m)).ForEach([&](int i, const RecordView& r) {
        const auto first = static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(m);
        for (int k = 1; k <= m; ++k) {
            PlotPoint& p = row[first + static_cast<std::size_t>(k)];
            p.DataX = static_cast<float>(k);
            p.Record = static_cast<std::int16_t>(r.Number());
            const auto v = SampleValue(columns[static_cast<std::size_t>(k)], r);
            // On a logarithmic axis a value not above 0 has no place: the line breaks there.
            const bool valid = v && *v != 0 && !(log && *v <= 0);
            p.Valid = valid ? -1 : 0;
            if (valid) p.DataY = log ? static_cast<float>(std::log10(*v)) : *v;
        }
    });
}

void FillTime(const GraphInputs& in) {
    const int code = Parindex(std::string_view(in.y.Parameter));
    const ValueSource values(code, in.state.UnitCode);
    const bool ion = code != 0 && ChemPar(code, 2);
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    auto& order = in.t.DateOrder[static_cast<std::size_t>(in.g)];
    ListedRecords listed = in.Listed(GraphInputs::Positions(row, 1));
    const int n = static_cast<int>(std::min<long long>(in.Count(), GraphInputs::Positions(row, 1)));
    // A sample without a place sorts as day 0 and stands as 0 in the order. The order's memory is
    // kept from one computation to the next.
    static DayOrder days;
    days.Start(n);
    listed.ForEach([&](int i, const RecordView& r) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        auto v = SampleValue(values, r);
        const double date = r.Date();
        if (!v || !r.HasHeader() || date == MissingDate || !std::isfinite(date) || std::fabs(date) > DayOrder::LargestDay) {
            p.Valid = 0;
            return;
        }
        if (*v < 0 && ion) *v = std::fabs(*v);
        const double day = std::trunc(date);
        Place(p, static_cast<float>(day), *v, r.Number());
        days.Place(i, static_cast<std::int32_t>(day));
        if (*v <= 0 && in.y.IsLog) p.Valid = 0;
    });
    const std::size_t sorted = static_cast<std::size_t>(std::clamp(n, 0, DayOrder::MaxPositions));
    if (order.size() > sorted) {
        days.WriteInto(std::span(order).subspan(1, sorted));
        return;
    }
    // A date order shorter than the list takes the order's first entries.
    std::vector<std::int16_t> whole(sorted);
    days.WriteInto(whole);
    if (!order.empty()) std::copy_n(whole.begin(), order.size() - 1, order.begin() + 1);
}

void FillMap(const GraphInputs& in) {
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    const auto inside = [](float v) { return v > 0 && v < 1e7f; };
    in.Listed(GraphInputs::Positions(row, 1)).ForEach([&](int i, const RecordView& r) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        const float x = r.Element(codes.X);
        const float y = r.Element(codes.Y);
        if (!inside(x) || !inside(y)) {
            p.Valid = 0;
            return;
        }
        Place(p, x, y, r.Number());
        if (in.Proportional()) p.PropValue = in.Prop(r);
    });
}

}  // namespace

void FillXYData(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto g = static_cast<std::size_t>(graph);
    BusyPointer busy;
    GraphInputs in{t, graph, t.GraphStates[g], t.XAxes[g], t.YAxes[g], Records().ListOrder, {}};
    const std::string type = UpperCase(in.state.DiagramType);
    // The triangle diagrams size their symbols by mass, the others in the graph's unit.
    const bool byMass = type == "TERNARY" || type == "THERMOMETER2" || type == "THERMOMETER3" || type == "PIPER" ||
                        type == "DUROV";
    if (in.Proportional())
        in.prop = ValueSource(Parindex(std::string_view(in.state.PropParameter)), byMass ? MgPerL : in.state.UnitCode);
    if (type == "PIE") FillPieXY(graph);
    else if (type == "RADIAL") FillRadialXY(graph);
    else if (type == "STIFF") FillStiffXY(graph);
    else if (type == "SCATTER") FillScatter(in);
    else if (type == "LL") FillLangelierLudwig(in);
    else if (type == "THERMOMETER1") FillThermometer(in);
    else if (type == "TERNARY" || type == "THERMOMETER2" || type == "THERMOMETER3") FillTernary(in);
    else if (type == "PIPER") FillTrilinear(in, true);
    else if (type == "DUROV") FillTrilinear(in, false);
    else if (type == "SCHOELLER") FillSchoeller(in);
    else if (type == "TIME") FillTime(in);
    else if (type == "MAP") FillMap(in);
}

}  // namespace tembrel
