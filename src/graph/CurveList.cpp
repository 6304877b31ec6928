#include "graph/CurveList.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/Regression.h"
#include "chemistry/Statistics.h"
#include "database/RecordTable.h"
#include "graph/Checked.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"

namespace tembrel {
namespace {

constexpr int MaxCurveWidth = 9;
constexpr const char* CoefficientFormat = "###0.0##";

double axisValue(float v, bool log) {
    if (!log) return v;
    return v > 0 ? std::log10(static_cast<double>(v)) : 0.0;
}

// The symbol group that the which-th regression choice names: the (which - 3)-th visible group.
int groupOfChoice(int which) {
    const auto& groups = graphTables().SymbolGroups;
    int seen = 0;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].Visible == 1 && seen++ == which - 3) return static_cast<int>(i);
    return -1;
}

// Whether list position p (its point) belongs to the choice.
bool chosen(int which, int p, int group) {
    if (which == RegressionAll) return true;
    if (which == RegressionSelected) return LineSelected(p);
    const auto& order = Records().ListOrder;
    if (static_cast<std::size_t>(p) >= order.size()) return false;
    const int r = order[static_cast<std::size_t>(p)];
    return group >= 0 && Records().RecordTable.Contains(r) && Records().RecordTable[r].GroupNumber == group;
}

std::string numberText(float v) { return UserNumberText(v, '.'); }

}  // namespace

void EraseExistingCurves(int graph) {
    try {
        CurveSlots& lines = At(graphTables().Curves, graph);
        for (int k = 1; k <= CurveSlotUpper; ++k) lines[static_cast<std::size_t>(k)].Kind = 0;
    } catch (const std::exception& e) {
        ShowError("function", "EraseExistingCurves", e.what());
    }
}

bool CalcRegression(int graph, int which, double& intercept, double& slope, double& r, RegressionPoints& points) {
    try {
        const GraphTables& t = graphTables();
        const bool logX = At(t.XAxes, graph).IsLog != 0;
        const bool logY = At(t.YAxes, graph).IsLog != 0;
        const auto& table = At(t.PlotPoints, graph);
        const int group = which >= 3 ? groupOfChoice(which) : -1;
        points = {};
        const int last = which == RegressionSelected ? std::min(LineCount(), static_cast<int>(table.size()) - 1)
                                                     : static_cast<int>(table.size()) - 1;
        for (int i = 1; i <= last; ++i) {
            const PlotPoint& p = table[static_cast<std::size_t>(i)];
            if (p.Valid != -1 || !chosen(which, i, group)) continue;
            points.xs.push_back(axisValue(p.DataX, logX));
            points.ys.push_back(axisValue(p.DataY, logY));
        }
        double pairs = 0;
        return LinearRegression(points.xs, points.ys, intercept, slope, r, pairs);
    } catch (const std::exception& e) {
        ShowError("function", "CalcRegression", e.what());
        return false;
    }
}

CurveListModel::CurveListModel(int graph) : graph_(graph) {
    const CurveSlots& s = curveSlots();
    for (int k = 1; k <= CurveSlotUpper && s[static_cast<std::size_t>(k)].Kind != 0; ++k)
        names_.push_back(s[static_cast<std::size_t>(k)].Name);
    shown_.Width = "1";
    if (!names_.empty()) Select(1);
}

CurveSlots& CurveListModel::curveSlots() { return At(graphTables().Curves, graph_); }
const GraphAxis& CurveListModel::xAxis() const { return At(graphTables().XAxes, graph_); }

Curve* CurveListModel::Line() { return current_ > 0 ? &curveSlots()[static_cast<std::size_t>(current_)] : nullptr; }

bool CurveListModel::CanAdd() const { return Count() < CurveSlotUpper; }

void CurveListModel::show() {
    const Curve* c = Line();
    if (!c) return;
    if (c->Kind < 2) {
        shown_.Color = static_cast<std::uint32_t>(c->Color);
        shown_.Style = c->LineStyle;
        shown_.Slope = FormatNumber(c->Coefficients[1], CoefficientFormat);
        shown_.Sign = c->Coefficients[0] >= 0 ? "+" : "-";
        shown_.Intercept = FormatNumber(std::fabs(c->Coefficients[0]), CoefficientFormat);
        shown_.Width = PlainNumberText(static_cast<long long>(c->Width));
    }
    shown_.X1 = numberText(c->XFrom == -999 ? xAxis().Start : c->XFrom);
    shown_.X2 = numberText(c->XTo == -999 ? xAxis().End : c->XTo);
}

void CurveListModel::Select(int position) {
    if (position < 1 || position > Count()) return;
    current_ = position;
    show();
}

bool CurveListModel::Add() {
    if (!CanAdd()) return false;
    // The lines stay together from slot 1, so the first free slot follows the last line.
    const int n = Count() + 1;
    Curve& c = curveSlots()[static_cast<std::size_t>(n)];
    names_.push_back("Line " + PlainNumberText(static_cast<long long>(n)));
    c.Name = names_.back();
    c.LineStyle = 0;
    c.Width = 1;
    c.XFrom = -999;
    c.XTo = -999;
    c.Kind = 1;
    Select(n);
    shown_.X1 = shown_.X2 = "Auto";
    return true;
}

void CurveListModel::Remove() {
    if (current_ < 1 || Count() == 0) return;
    CurveSlots& s = curveSlots();
    const int last = Count();
    for (int k = current_; k < last; ++k) s[static_cast<std::size_t>(k)] = s[static_cast<std::size_t>(k) + 1];
    s[static_cast<std::size_t>(last)].Kind = 0;
    s[static_cast<std::size_t>(last)].Name.clear();
    names_.erase(names_.begin() + (current_ - 1));
    current_ = 0;
    if (!names_.empty()) Select(1);
}

void CurveListModel::SetStyle(int style) {
    if (Curve* c = Line()) c->LineStyle = static_cast<std::int16_t>(style);
    shown_.Style = style;
}

void CurveListModel::SetColor(std::uint32_t color) {
    if (Curve* c = Line()) {
        c->Color = static_cast<std::int32_t>(color);
        shown_.Color = color;
    }
}

std::string CurveListModel::LeaveWidth(std::string_view text, std::string_view remembered) {
    const double v = std::trunc(Val(text));
    if (!(v > 0 && v <= MaxCurveWidth)) return std::string(remembered);
    if (Curve* c = Line()) c->Width = static_cast<std::int16_t>(v);
    shown_.Width = PlainNumberText(static_cast<long long>(v));
    return shown_.Width;
}

void CurveListModel::TypeSlope(std::string_view text) {
    if (Curve* c = Line()) c->Coefficients[1] = static_cast<float>(Val(text));
    shown_.Slope = std::string(text);
}

void CurveListModel::TypeIntercept(std::string_view text, std::string_view sign) {
    const double v = Val(text);
    if (Curve* c = Line()) c->Coefficients[0] = static_cast<float>(sign == "-" ? -v : v);
    shown_.Intercept = std::string(text);
    shown_.Sign = std::string(sign);
}

std::string CurveListModel::CheckSign(std::string_view text, std::string_view remembered) {
    return std::string_view("+-").find(text) != std::string_view::npos ? std::string(text) : std::string(remembered);
}

std::string CurveListModel::leaveX(std::string_view text, std::string_view remembered, bool to) {
    Curve* c = Line();
    float& limit = to ? c->XTo : c->XFrom;
    if (text.find_first_of("Aa") != std::string_view::npos) {
        limit = -999;
        return "Auto";
    }
    const double v = Val(text);
    const GraphAxis& x = xAxis();
    const bool inside = v >= x.Start && (to ? v <= x.End : v < x.End);
    if (!inside) return std::string(remembered);
    limit = static_cast<float>(v);
    return numberText(limit);
}

std::string CurveListModel::LeaveX1(std::string_view text, std::string_view remembered) {
    if (!Line()) return std::string(remembered);
    return shown_.X1 = leaveX(text, remembered, false);
}

std::string CurveListModel::LeaveX2(std::string_view text, std::string_view remembered) {
    if (!Line()) return std::string(remembered);
    return shown_.X2 = leaveX(text, remembered, true);
}

std::optional<StatisticsRows> CurveListModel::Calculate(int which) {
    Curve* c = Line();
    if (!c) return std::nullopt;
    double intercept = 0, slope = 0, r = 0;
    RegressionPoints points;
    if (!CalcRegression(graph_, which, intercept, slope, r, points)) return std::nullopt;
    const int m = points.Count();
    float mean[2] = {0, 0}, low[2] = {0, 0}, high[2] = {0, 0}, deviation[2] = {0, 0};
    Statistics(points.xs, mean[0], low[0], high[0], deviation[0], m);
    Statistics(points.ys, mean[1], low[1], high[1], deviation[1], m);
    c->Kind = 1;
    c->Coefficients[0] = static_cast<float>(intercept);
    c->Coefficients[1] = static_cast<float>(slope);
    c->Coefficients[2] = static_cast<float>(r);
    c->XFrom = -999;
    c->XTo = -999;
    show();
    shown_.X1 = shown_.X2 = "Auto";
    auto text = [](float v) { return SignedNumberText(v); };
    return StatisticsRows{{{"corr. coeff. (r)", FormatNumber(r, "0.000")},
                           {"Number of points", SignedNumberText(static_cast<double>(m))},
                           {"Avg. X", text(mean[0])},
                           {"Avg. Y", text(mean[1])},
                           {"Min. X", text(low[0])},
                           {"Min. Y", text(low[1])},
                           {"Max. X", text(high[0])},
                           {"Max. Y", text(high[1])},
                           {"Std. Dev. X", text(deviation[0])},
                           {"Std. Dev. Y", text(deviation[1])}}};
}

}  // namespace tembrel
