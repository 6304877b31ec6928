#include "diagrams/PointComputation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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
#include "diagrams/GlyphFillers.h"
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
    int propCode = 0;  // the proportional parameter's code, 0 when the symbols are not proportional

    int Count() const { return static_cast<int>(order.size()) - 1; }
    bool Proportional() const { return state.SymbolMode == 1 || state.SymbolMode == 2; }
    // The proportional value of a record, -999 when it has none.
    float Prop(int record, int unit) const { return SampleValue(record, propCode, unit).value_or(-999.0f); }
};

bool Finite(float a, float b) { return std::isfinite(a) && std::isfinite(b); }

void Place(PlotPoint& p, float x, float y, int record) {
    p.DataX = x;
    p.DataY = y;
    p.Record = static_cast<std::int16_t>(record);
    p.Valid = -1;
}

void FillScatter(const GraphInputs& in) {
    const int px = Parindex(std::string_view(in.x.Parameter));
    const int py = Parindex(std::string_view(in.y.Parameter));
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    for (int i = 1; i <= in.Count(); ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const int rec = in.order[static_cast<std::size_t>(i)];
        const auto x = SampleValue(rec, px, in.state.UnitCode);
        const auto y = SampleValue(rec, py, in.state.UnitCode);
        if (!x || !y) {
            p->Valid = 0;
            continue;
        }
        Place(*p, *x, *y, rec);
        if ((in.x.IsLog && *x <= 0) || (in.y.IsLog && *y <= 0)) p->Valid = 0;
        if (in.Proportional()) p->PropValue = in.Prop(rec, in.state.UnitCode);
    }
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

float PositiveSum(int record, const std::vector<int>& codes) {
    float sum = 0;
    for (int code : codes) sum += std::max(0.0f, SampleValue(record, code, MeqPerL).value_or(0.0f));
    return sum;
}

void FillLangelierLudwig(const GraphInputs& in) {
    const std::vector<int> xs = ListCodes(in.x.Parameter);
    const std::vector<int> ys = ListCodes(in.y.Parameter);
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    for (int i = 1; i <= in.Count(); ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const int rec = in.order[static_cast<std::size_t>(i)];
        const float c = Calcsum(rec, ion_sum::Cations, MeqPerL);
        const float a = Calcsum(rec, ion_sum::Anions, MeqPerL);
        const float x = PositiveSum(rec, xs) / c * 50;
        const float y = PositiveSum(rec, ys) / a * 50;
        if (!(c > 0 && a > 0) || !Finite(x, y)) {
            p->Valid = 0;
            continue;
        }
        Place(*p, x, y, rec);
        if (in.state.SymbolMode == 1) p->PropValue = in.Prop(rec, in.state.UnitCode);
    }
}

// The whole number a text holds, none for anything else.
std::optional<int> WholeNumber(const std::string& text) {
    const std::string s = TrimBlanks(text);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The geothermometer function of one sample for a mode; none when the sample has no value.
std::optional<float> ThermometerValue(int mode, int rec, const cThermometer* th) {
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    switch (mode) {
        case 0: {
            const auto s = SampleValue(rec, codes.SIO2, MmolPerL);
            if (!s || !(*s * 60 > 0)) return std::nullopt;
            return static_cast<float>(std::log10(*s * 60.0f));
        }
        case 1: {
            if (!th || th->mPar1Ind == 0 || th->mPar2Ind == 0) return std::nullopt;
            const float a = Element(rec, th->mPar1Ind);
            const float b = Element(rec, th->mPar2Ind);
            if (!(a > 0 && b > 0)) return std::nullopt;
            const double r = std::pow(static_cast<double>(a), th->mN1) / std::pow(static_cast<double>(b), th->mN2);
            if (!(r > 0) || !std::isfinite(r)) return std::nullopt;
            return static_cast<float>(std::log10(r));
        }
        case 5: {
            const auto d1 = SampleValue(rec, codes.O18, MgPerL);
            const auto d2 = SampleValue(rec, codes.O18SO4, MgPerL);
            if (!d1 || !d2) return std::nullopt;
            const double r = (1000.0 + *d2) / (1000.0 + *d1);
            if (!(r > 0) || !std::isfinite(r)) return std::nullopt;
            return static_cast<float>(1000 * std::log(r));
        }
        default:
            return std::nullopt;
    }
}

void FillThermometer(const GraphInputs& in) {
    const std::optional<int> mode = WholeNumber(in.x.Parameter);
    const cThermometer* th = Chemistry().Thermometers.Item(std::string_view(in.y.Parameter));
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    for (int i = 1; i <= in.Count(); ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const int rec = in.order[static_cast<std::size_t>(i)];
        float temperature = 0;
        GetTemperature(rec, temperature);
        const std::optional<float> value = mode ? ThermometerValue(*mode, rec, th) : std::nullopt;
        // A temperature of 0 means the sample has none: it has no place on the plot.
        if (!value || temperature == 0 || !std::isfinite(temperature)) {
            p->Valid = 0;
            continue;
        }
        const double kelvin = temperature + 273.15;
        const double x = *mode == 5 ? 1e6 / (kelvin * kelvin) : 1000 / kelvin;
        if (!std::isfinite(x)) {
            p->Valid = 0;
            continue;
        }
        Place(*p, static_cast<float>(x), *value, rec);
    }
}

void FillTernary(const GraphInputs& in) {
    const IonSet& ions = in.t.IonSets[static_cast<std::size_t>(in.g)];
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    for (int i = 1; i <= in.Count(); ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const int rec = in.order[static_cast<std::size_t>(i)];
        std::array<std::optional<float>, 3> v;
        for (std::size_t k = 0; k < 3; ++k) v[k] = SampleValue(rec, ions.ParamsA[k + 1], in.state.UnitCode);
        if (!v[0] || !v[1] || !v[2] || !(*v[1] > 0) || !(*v[2] > 0)) {
            p->Valid = 0;
            continue;
        }
        const float a = std::fabs(*v[0]) * ions.FactorsA[1] + 1e-8f;
        const float b = *v[1] * ions.FactorsA[2] + 1e-8f;
        const float c = *v[2] * ions.FactorsA[3] + 1e-8f;
        const float sum = a + b + c;
        const float pb = 100 * b / sum;
        const float pc = 100 * c / sum;
        if (!(sum > 0) || !Finite(pb, pc)) {
            p->Valid = 0;
            continue;
        }
        Place(*p, pb + pc / 2, 0.866f * pc, rec);
        if (in.state.SymbolMode == 1) p->PropValue = in.Prop(rec, MgPerL);
    }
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
    auto& row = in.t.TrianglePoints[static_cast<std::size_t>(in.g)];
    for (int i = 1; i <= in.Count(); ++i) {
        const long long t = 3LL * i - 2;
        PlotPoint* e[3] = {RowEntry(row, t), RowEntry(row, t + 1), RowEntry(row, t + 2)};
        if (!e[2]) break;
        const int rec = in.order[static_cast<std::size_t>(i)];
        std::array<float, 4> cat{}, an{};
        float catSum = 0, anSum = 0;
        bool present = true;
        for (std::size_t j = 1; j <= 3 && present; ++j) {
            const auto a = SampleValue(rec, ions.ParamsB[j], MeqPerL);
            const auto c = SampleValue(rec, ions.ParamsA[j], MeqPerL);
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
            continue;
        }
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
            const float prop = in.Prop(rec, MgPerL);
            for (PlotPoint* p : e) p->PropValue = prop;
        }
    }
}

void FillSchoeller(const GraphInputs& in) {
    const int m = Settings().CurrentSettings.SchoellerParamCount;
    if (m < 1) return;
    const auto& elements = in.t.SchoellerElements[static_cast<std::size_t>(in.g)];
    std::vector<int> codes(static_cast<std::size_t>(m) + 1, 0);
    for (int k = 1; k <= m && static_cast<std::size_t>(k) < elements.size(); ++k)
        codes[static_cast<std::size_t>(k)] = elements[static_cast<std::size_t>(k)];
    auto& row = in.t.GlyphPoints[static_cast<std::size_t>(in.g)];
    for (int i = 1; i <= in.Count(); ++i) {
        const int rec = in.order[static_cast<std::size_t>(i)];
        for (int k = 1; k <= m; ++k) {
            PlotPoint* p = RowEntry(row, static_cast<long long>(i - 1) * m + k);
            if (!p) return;
            p->DataX = static_cast<float>(k);
            p->Record = static_cast<std::int16_t>(rec);
            const auto v = SampleValue(rec, codes[static_cast<std::size_t>(k)], in.state.UnitCode);
            // On a logarithmic axis a value not above 0 has no place: the line breaks there.
            const bool valid = v && *v != 0 && !(in.y.IsLog && *v <= 0);
            p->Valid = valid ? -1 : 0;
            if (valid) p->DataY = in.y.IsLog ? static_cast<float>(std::log10(*v)) : *v;
        }
    }
}

void FillTime(const GraphInputs& in) {
    const int code = Parindex(std::string_view(in.y.Parameter));
    const bool ion = code != 0 && ChemPar(code, 2);
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    auto& order = in.t.DateOrder[static_cast<std::size_t>(in.g)];
    const int n = std::min<int>(in.Count(), static_cast<int>(row.size()) - 1);
    // (day, list position); a sample without a place sorts as (0, 0).
    std::vector<std::pair<long long, int>> keys(static_cast<std::size_t>(std::max(n, 0)), {0, 0});
    SampleHeader header;
    for (int i = 1; i <= n; ++i) {
        PlotPoint& p = row[static_cast<std::size_t>(i)];
        const int rec = in.order[static_cast<std::size_t>(i)];
        auto v = SampleValue(rec, code, in.state.UnitCode);
        if (!v || !GetHeader(rec, header) || header.DATE == MissingDate || !std::isfinite(header.DATE) ||
            std::fabs(header.DATE) > 1e7) {
            p.Valid = 0;
            continue;
        }
        if (*v < 0 && ion) *v = std::fabs(*v);
        const double day = std::trunc(header.DATE);
        Place(p, static_cast<float>(day), *v, rec);
        keys[static_cast<std::size_t>(i - 1)] = {std::llround(day), i};
        if (*v <= 0 && in.y.IsLog) p.Valid = 0;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int k = 1; k <= n && static_cast<std::size_t>(k) < order.size(); ++k)
        order[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(keys[static_cast<std::size_t>(k - 1)].second);
}

void FillMap(const GraphInputs& in) {
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    auto& row = in.t.PlotPoints[static_cast<std::size_t>(in.g)];
    const auto inside = [](float v) { return v > 0 && v < 1e7f; };
    for (int i = 1; i <= in.Count(); ++i) {
        PlotPoint* p = RowEntry(row, i);
        if (!p) break;
        const int rec = in.order[static_cast<std::size_t>(i)];
        const float x = codes.X ? Element(rec, codes.X) : 0;
        const float y = codes.Y ? Element(rec, codes.Y) : 0;
        if (!inside(x) || !inside(y)) {
            p->Valid = 0;
            continue;
        }
        Place(*p, x, y, rec);
        if (in.Proportional()) p->PropValue = in.Prop(rec, in.state.UnitCode);
    }
}

}  // namespace

void FillXYData(int graph) {
    GraphTables& t = graphTables();
    if (!GraphInTables(t, graph)) return;
    const auto g = static_cast<std::size_t>(graph);
    BusyPointer busy;
    GraphInputs in{t, graph, t.GraphStates[g], t.XAxes[g], t.YAxes[g], Records().ListOrder};
    if (in.Proportional()) in.propCode = Parindex(std::string_view(in.state.PropParameter));
    const std::string type = UpperCase(in.state.DiagramType);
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
