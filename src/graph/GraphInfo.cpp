#include "graph/GraphInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "graph/AxisRange.h"
#include "graph/Checked.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr int MgPerLitre = 1;
constexpr int MeqPerLitre = 3;

std::string unitName(int unit) {
    return unit >= 1 && static_cast<std::size_t>(unit) < UnitNames.size() ? UnitNames[static_cast<std::size_t>(unit)]
                                                                           : std::string();
}

std::string label(int code) { return KnownElLabel(code).value_or(std::string()); }

// A value as the Info window shows a concentration: the automatic format of its size.
std::string autoText(float v) { return FormatNumber(v, AutoFormat(v, 0, 0, 3)); }

std::optional<float> valueOf(int record, int code, int unit) {
    float v = 0;
    if (!Fillvalue(record, code, unit, v)) return std::nullopt;
    return v;
}

class InfoFiller {
public:
    InfoFiller(int graph, int point, int record, InfoContents& out)
        : g_(graph),
          p_(point),
          r_(record),
          out_(out),
          t_(graphTables()),
          state_(At(t_.GraphStates, graph)),
          x_(At(t_.XAxes, graph)),
          y_(At(t_.YAxes, graph)),
          unit_(unitName(state_.UnitCode)) {}

    void Run(std::string_view type, int count, float from, float to, float innerHeight) {
        out_.Caption = "Info " + (r_ > 0 ? GetSampleID(r_) : std::string());
        const int o = state_.DiagramType == "MAP" ? 3 : 0;
        if (type == "THERMOMETER1") thermometer();
        else if (type == "SCATTER") position("Par", unit_, [](float v) { return SignedNumberText(v); });
        else if (type == "LL") position("Par", "meq %", [](float v) { return FormatNumber(v, "0.0"); });
        else if (type == "MAP") map();
        else if (type == "TERNARY" || type == "THERMOMETER2") ternary();
        else if (type == "SCHOELLER") schoeller();
        else if (type == "PIPER" || type == "DUROV") piper();
        else if (type == "PIE") pie(o);
        else if (type == "RADIAL") radial(o);
        else if (type == "HISTOGRAM") histogram(count, from, to);
        else if (type == "TIME") time(innerHeight);
        else if (type == "STIFF") stiff(o);
    }

private:
    void set(int row, int col, std::string text) { out_.Cells.push_back({row, col, std::move(text)}); }
    const PlotPoint& point() const { return At(At(t_.PlotPoints, g_), p_); }

    void thermometer() {
        set(0, 0, "Thermometer");
        set(0, 1, "calc Temp (\xB0""C)");
        const cThermometer* th = Chemistry().Thermometers.Item(std::string_view(y_.Parameter));
        set(1, 0, th ? th->mName : std::string());
        // The X axis holds 1000 / T (kelvin), or 10^6 / T^2 in the diagram's mode 5.
        const float x = point().DataX;
        const std::optional<double> mode = ParseNumber(TrimBlanks(x_.Parameter));
        const double kelvin = mode && *mode == 5 ? 1000 / std::sqrt(static_cast<double>(x)) : 1000 / static_cast<double>(x);
        if (std::isfinite(kelvin)) set(1, 1, FormatNumber(kelvin - 273.15, "0.#"));
    }

    template <class Text>
    void position(const char* heading, const std::string& unit, Text text) {
        set(0, 0, heading);
        set(0, 1, unit);
        xy(text);
    }

    template <class Text>
    void xy(Text text) {
        set(1, 0, x_.Parameter);
        set(1, 1, text(point().DataX));
        set(2, 0, y_.Parameter);
        set(2, 1, text(point().DataY));
    }

    void map() {
        set(0, 0, "Position");
        xy([](float v) { return SignedNumberText(v); });
        switch (state_.SymbolMode) {
        case 1:
        case 2: {
            set(3, 0, state_.PropParameter);
            if (auto v = valueOf(r_, Parindex(std::string_view(state_.PropParameter)), MgPerLitre)) set(3, 1, autoText(*v));
            set(3, 2, unitName(MgPerLitre));
            break;
        }
        case 3: {
            SampleHeader header;
            set(3, 0, "Facies");
            if (GetHeader(r_, header)) set(3, 1, header.WTYPE.str());
            break;
        }
        case 4: pie(3); break;
        case 5: radial(3); break;
        case 6: stiff(3); break;
        default: break;
        }
    }

    void ternary() {
        set(0, 0, "El.");
        set(0, 1, "%");
        set(0, 2, unit_);
        const IonSet& ions = At(t_.IonSets, g_);
        std::array<float, 4> v{};
        for (std::size_t i = 1; i <= 3; ++i) v[i] = valueOf(r_, ions.ParamsA[i], state_.UnitCode).value_or(0);
        const float sum = v[1] + v[2] + v[3];
        for (std::size_t i = 1; i <= 3; ++i) {
            const int row = static_cast<int>(i);
            set(row, 0, label(ions.ParamsA[i]));
            if (sum != 0) set(row, 1, FormatNumber(std::fabs(v[i]) / sum, "0.0%    "));
            set(row, 2, FormatNumber(std::fabs(v[i]), "0.#"));
        }
    }

    void schoeller() {
        set(0, 0, "El.");
        set(0, 1, "mg/l");
        set(0, 2, "meq/l");
        const auto& codes = At(t_.SchoellerElements, g_);
        const long long n = std::isfinite(x_.End) ? RoundHalfEven(x_.End) : 0;
        const int b = static_cast<int>(std::clamp<long long>(n, 0, static_cast<long long>(codes.size()) - 1));
        for (int i = 1; i <= b; ++i) {
            const int code = At(codes, i);
            set(i, 0, label(code));
            if (auto v = valueOf(r_, code, MgPerLitre)) set(i, 1, autoText(*v));
            if (auto v = valueOf(r_, code, MeqPerLitre)) set(i, 2, autoText(*v));
        }
    }

    void piper() {
        set(0, 0, "El.");
        set(0, 1, "meq%");
        set(0, 2, "meq/l");
        set(0, 3, "mg/l");
        const IonSet& ions = At(t_.IonSets, g_);
        triple(ions.ParamsA, 1, "0.0%    ");
        triple(ions.ParamsB, 4, "0.#%    ");
    }

    void triple(const std::array<std::int32_t, 4>& codes, int firstRow, const char* percent) {
        std::array<float, 4> meq{};
        for (std::size_t i = 1; i <= 3; ++i) meq[i] = std::fabs(valueOf(r_, codes[i], MeqPerLitre).value_or(0));
        const float sum = meq[1] + meq[2] + meq[3];
        for (std::size_t i = 1; i <= 3; ++i) {
            const int row = firstRow + static_cast<int>(i) - 1;
            set(row, 0, label(codes[i]));
            if (sum != 0) set(row, 1, FormatNumber(meq[i] / sum, percent));
            set(row, 2, FormatNumber(meq[i], "0.#"));
            if (auto mg = valueOf(r_, codes[i], MgPerLitre)) set(row, 3, FormatNumber(*mg, "0.#####"));
        }
    }

    int glyphCount() const { return std::clamp<int>(state_.GlyphParamCount, 0, GlyphListUpper); }

    // The values of the glyph parameters in the graph's unit; none where a value is missing.
    std::vector<std::optional<float>> glyphValues() const {
        std::vector<std::optional<float>> v(static_cast<std::size_t>(glyphCount()) + 1);
        for (int j = 1; j <= glyphCount(); ++j)
            v[static_cast<std::size_t>(j)] =
                valueOf(r_, state_.GlyphParams[static_cast<std::size_t>(j)], state_.UnitCode);
        return v;
    }

    void pie(int o) {
        set(o, 0, "El.");
        set(o, 1, unit_ + "%");
        set(o, 2, unit_);
        const auto v = glyphValues();
        float sum = 0;
        for (const auto& value : v) sum += value.value_or(0);
        for (int j = 1; j <= glyphCount(); ++j) {
            const auto& value = v[static_cast<std::size_t>(j)];
            if (!value) continue;
            set(o + j, 0, label(state_.GlyphParams[static_cast<std::size_t>(j)]));
            if (sum != 0) set(o + j, 1, FormatNumber(*value / sum * 100, "0.0 "));
            set(o + j, 2, FormatNumber(*value, "0.##### "));
        }
    }

    void radial(int o) {
        set(o, 0, "El.");
        set(o, 1, unit_);
        const auto v = glyphValues();
        for (int j = 1; j <= glyphCount(); ++j) {
            const auto& value = v[static_cast<std::size_t>(j)];
            if (!value) continue;
            set(o + j, 0, label(state_.GlyphParams[static_cast<std::size_t>(j)]));
            set(o + j, 1, FormatNumber(*value, "0.0## "));
        }
    }

    void histogram(int count, float from, float to) {
        out_.Caption = "Info";
        set(0, 0, "Class");
        set(0, 1, SignedNumberText(from) + " - " + SignedNumberText(to) + " " + unit_);
        set(1, 0, "Hits");
        set(1, 1, SignedNumberText(static_cast<double>(count)));
    }

    void time(float innerHeight) {
        out_.Caption = "Info " + SignedNumberText(static_cast<double>(r_));
        set(0, 0, "Date");
        set(0, 1, TrimBlanks(y_.Parameter) + " " + unit_);
        SampleHeader header;
        if (GetHeader(r_, header) && header.DATE != MissingDate) set(1, 0, DateText(header.DATE));
        set(1, 1, autoText(y_.Start + (innerHeight - point().DevY - y_.Bottom) * y_.Scale));
    }

    void stiff(int o) {
        out_.Caption = "Info " + SignedNumberText(static_cast<double>(r_));
        const int n = glyphCount();
        ions(o, "Cations", state_.GlyphListA, "#.# ");
        ions(o + n + 1, "Anions", state_.GlyphListB, "0.# ");
    }

    void ions(int first, const char* heading, const GlyphList& codes, const char* pattern) {
        set(first, 0, heading);
        set(first, 1, unitName(MeqPerLitre));
        for (int j = 1; j <= glyphCount(); ++j) {
            const int code = codes[static_cast<std::size_t>(j)];
            set(first + j, 0, label(code));
            if (auto v = valueOf(r_, code, MeqPerLitre)) set(first + j, 1, FormatNumber(*v, pattern));
        }
    }

    int g_, p_, r_;
    InfoContents& out_;
    const GraphTables& t_;
    const GraphState& state_;
    const GraphAxis& x_;
    const GraphAxis& y_;
    std::string unit_;
};

}  // namespace

int InfoContents::Rows() const {
    int rows = 0;
    for (const InfoCell& c : Cells) rows = std::max(rows, c.Row + 1);
    return rows;
}

int InfoContents::Cols() const {
    int cols = 0;
    for (const InfoCell& c : Cells) cols = std::max(cols, c.Col + 1);
    return cols;
}

InfoContents showInfo(int graph, int point, int record, std::string_view type, int count, float from, float to,
                      float innerHeight) {
    InfoContents out;
    try {
        InfoFiller(graph, point, record, out).Run(type, count, from, to, innerHeight);
    } catch (const std::exception& e) {
        ShowError("Sub", "frmGraphScrType_showInfo", e.what());
    }
    return out;
}

}  // namespace tembrel
