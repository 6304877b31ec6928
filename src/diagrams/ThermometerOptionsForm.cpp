#include "diagrams/ThermometerOptionsForm.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "graph/CurveList.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

constexpr float AutoValue = -999.0F;

std::string KeywordOf(ThermometerPlot type) { return "THERMOMETER" + std::to_string(static_cast<int>(type)); }

// A divisor as its box shows it: a whole number where 1/factor is one but for the Single's
// rounding (1/0.001 is 999.99994); a stored factor not above 0 shows the design divisor.
std::string DivisorText(float factor, const char* design) {
    if (!(factor > 0)) return design;
    const double divisor = 1.0 / static_cast<double>(factor);
    const double whole = std::round(divisor);
    if (std::fabs(divisor - whole) <= 1e-6 * std::max(1.0, whole) && whole < 1e9)
        return std::to_string(static_cast<long long>(whole));
    return BoxNumberText(static_cast<float>(divisor));
}

void ShowDivisors(ThermometerOptionsForm& form, const IonSet& ions) {
    form.Divisor = {DivisorText(ions.FactorsA[1], "100"), DivisorText(ions.FactorsA[3], "1000")};
}

void AutoLimits(ThermometerOptionsForm& form) {
    for (AxisOptionsForm* axis : {&form.X, &form.Y}) axis->Start = axis->End = axis->LTicks = "Auto";
}

const cThermometer* Chosen(const ThermometerOptionsForm& form) {
    if (form.Selected < 0 || form.Selected >= static_cast<int>(form.List.size())) return nullptr;
    return Chemistry().Thermometers.Item(std::string_view(form.List[static_cast<std::size_t>(form.Selected)]));
}

std::optional<float> Divisor(const std::string& text) {
    const float value = BoxNumber(text, 0);
    return value > 0 ? std::optional<float>(value) : std::nullopt;
}

void WriteLine(Curve& curve, const cThermometer& t, bool chosen, std::string name) {
    curve.Kind = 1;
    curve.Coefficients[1] = static_cast<float>(t.mPlus) * t.mX / 1000.0F;
    curve.Coefficients[0] = -static_cast<float>(t.mPlus) * t.mY;
    curve.XFrom = curve.XTo = AutoValue;
    curve.Width = chosen ? 2 : 1;
    curve.Name = std::move(name);
}

void WriteLogPlot(const ThermometerOptionsForm& form, const cThermometer& t, GraphAxis& xAxis, GraphAxis& yAxis,
                  CurveSlots& curves) {
    std::string xTitle = form.X.Title, yTitle = form.Y.Title;
    if (t.mType == thermometer::Ratio) {
        xTitle = ThermometerXTitle;
        yTitle = "LOG (" + t.mPar1 + "/" + t.mPar2 + ")";
    } else {
        if (xTitle.empty()) xTitle = ThermometerXTitle;
        if (yTitle.empty()) yTitle = "LOG (SiO2)";
    }
    xAxis.Parameter = std::to_string(t.mType);
    yAxis.Parameter = form.List[static_cast<std::size_t>(form.Selected)];
    WriteThermometerLines(curves, Chemistry().Thermometers, t);
    for (auto [axis, box, title] : {std::tuple{&xAxis, &form.X, &xTitle}, std::tuple{&yAxis, &form.Y, &yTitle}}) {
        axis->MajorStep = AutoBoxNumber(box->LTicks, AutoValue);
        axis->Start = AutoBoxNumber(box->Start, AutoValue);
        axis->End = AutoBoxNumber(box->End, AutoValue);
        axis->MinorTicks = IsAutoText(box->MTicks)
                               ? std::int16_t{0}
                               : static_cast<std::int16_t>(RoundHalfEven(BoxNumber(box->MTicks, 1)));
        axis->Title = *title;
        axis->Format = TrimBlanks(box->Format);
    }
}

void WriteTriangle(const ThermometerOptionsForm& form, GraphState& state, GraphAxis& xAxis, GraphAxis& yAxis,
                   IonSet& ions, CurveSlots& curves) {
    WriteTriangleIons(ions, Divisor(form.Divisor[0]).value_or(100), Divisor(form.Divisor[1]).value_or(1000));
    for (GraphAxis* axis : {&xAxis, &yAxis}) {
        axis->Start = 0;
        axis->End = 100;
        axis->MajorStep = 10;
    }
    state.UnitCode = 1;
    Curve& line = curves[1];
    line.Kind = 11;
    line.Name = "K-Mg-NA Equilibrium";
    line.Width = 1;
}

}  // namespace

ThermometerOptionsForm::ThermometerOptionsForm() {
    Shift = "2.0";
    SetXYDesignFonts(*this);
}

std::vector<std::string> ThermometerList(const cThermometers& thermometers) {
    std::vector<std::string> list;
    for (const cThermometer& t : thermometers)
        if (t.mActive && (t.mType == thermometer::Silica || t.mType == thermometer::Ratio))
            list.push_back(t.mShortName);
    return list;
}

int ReselectThermometer(const std::vector<std::string>& list, std::string_view key, int glyphParamCount) {
    const std::string name = TrimBlanks(key);
    if (name.empty())
        return glyphParamCount >= 1 && glyphParamCount <= static_cast<int>(list.size()) ? glyphParamCount - 1 : -1;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const std::string& entry) { return EqualsNoCase(entry, name); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void InitGraphstate(ThermometerOptionsForm& form, const StoredGraphState& record) {
    const RestoredDefaults r = RestoreDefaults(record);
    form.Selected = ReselectThermometer(form.List, r.YAxis.Parameter, r.State.GlyphParamCount);
    InitCommon(form, r.State);
    form.X.Format = TrimBlanks(r.XAxis.Format);
    form.Y.Format = TrimBlanks(r.YAxis.Format);
    form.PlotType = ThermometerPlot::Log;
    const std::string type = TrimBlanks(r.State.DiagramType);
    if (!type.empty() && type.back() == '2') ShowDivisors(form, r.Ions);
    form.X.Title = TrimBlanks(r.XAxis.Title);
    form.Y.Title = TrimBlanks(r.YAxis.Title);
}

void GetGraphstate(ThermometerOptionsForm& form, const GraphState& state, const GraphAxis& xAxis,
                   const GraphAxis& yAxis, const IonSet& ions) {
    form.Selected = ReselectThermometer(form.List, yAxis.Parameter, state.GlyphParamCount);
    GetAxisForm(form.X, xAxis);
    GetAxisForm(form.Y, yAxis);
    GetCommon(form, state);
    // A THERMOMETER3 graph is shown, and applied, as the triangle.
    form.PlotType = !state.DiagramType.empty() && state.DiagramType.back() != '1' ? ThermometerPlot::Triangle
                                                                                  : ThermometerPlot::Log;
    if (form.PlotType == ThermometerPlot::Triangle) ShowDivisors(form, ions);
}

void ChoosePlotType(ThermometerOptionsForm& form, ThermometerPlot type) {
    form.PlotType = type;
    AutoLimits(form);
}

void ChooseThermometer(ThermometerOptionsForm& form, int index) {
    form.Selected = index;
    AutoLimits(form);
    form.Y.Title.clear();
}

BoxLeave LeaveDivisorBox(std::string_view text, const std::string& oldText) {
    BoxLeave result = LeaveNumberBox(text, oldText);
    if (result.Refused || BoxNumber(result.Text, 0) <= 0) return RefuseLeave(oldText, "A divisor is a number above 0.");
    result.Text = TrimBlanks(text);  // the text stays as typed
    result.DataChanged = true;
    return result;
}

bool ThermometerApplyEnabled(const ThermometerOptionsForm& form) {
    return form.PlotType == ThermometerPlot::Triangle || form.Selected >= 0;
}

void WriteThermometerLines(CurveSlots& curves, const cThermometers& thermometers, const cThermometer& chosen) {
    const bool silica = chosen.mType == thermometer::Silica;
    int slot = 1;
    for (const cThermometer& t : thermometers) {
        const bool member =
            silica ? t.mType == thermometer::Silica && t.mActive : t.mPar1 == chosen.mPar1 && t.mPar2 == chosen.mPar2;
        Curve& curve = curves[static_cast<std::size_t>(slot)];
        if (!member) {
            curve.Kind = 0;
            continue;
        }
        WriteLine(curve, t, t.mShortName == chosen.mShortName, silica ? t.mShortName : t.mName + " " + t.mRef);
        if (++slot > ThermometerLineSlots) break;
    }
}

void WriteTriangleIons(IonSet& ions, float kDivisor, float naDivisor) {
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    ions.ParamsA[1] = codes.K;
    ions.FactorsA[1] = 1.0F / kDivisor;
    ions.ParamsA[2] = Parindex("SQR(MG)");
    ions.FactorsA[2] = 1;
    ions.ParamsA[3] = codes.Na;
    ions.FactorsA[3] = 1.0F / naDivisor;
}

void WriteThermometerForm(const ThermometerOptionsForm& form, const OptionDialogFrame& frame, GraphState& state,
                          GraphAxis& xAxis, GraphAxis& yAxis, IonSet& ions) {
    CurveSlots& curves = graphTables().Curves[static_cast<std::size_t>(frame.GraphStateID)];
    if (frame.IsNewGraph) EraseExistingCurves(frame.GraphStateID);
    state.ShowSymbols = -1;
    state.PropParameter = "";
    state.SymbolMode = 0;
    state.DiagramType = KeywordOf(form.PlotType);
    WriteDisplay(form, state);
    state.GlyphParamCount = form.Selected + 1;
    state.ConnectLines = 0;
    WriteTitleAndFonts(form, state);
    // Both plots are drawn on linear axes, also in a freed slot whose last graph had log axes.
    xAxis.IsLog = yAxis.IsLog = 0;
    if (form.PlotType == ThermometerPlot::Triangle) WriteTriangle(form, state, xAxis, yAxis, ions, curves);
    else if (const cThermometer* t = Chosen(form)) WriteLogPlot(form, *t, xAxis, yAxis, curves);
}

OptionApplySteps ThermometerApplySteps(const ThermometerOptionsForm& form, const OptionDialogFrame& frame) {
    auto check = [&form] {
        if (!CheckAxisLimits(form.X, form.Y)) return false;
        if (form.PlotType == ThermometerPlot::Log) return Chosen(form) != nullptr;
        if (Divisor(form.Divisor[0]) && Divisor(form.Divisor[1])) return true;
        ui().MsgBox("The divisors of K and Na must be numbers above 0.", mb::Exclamation, ProductName);
        return false;
    };
    return {KeywordOf(form.PlotType), check,
            [&form, &frame](GraphState& s, GraphAxis& x, GraphAxis& y, IonSet& i) {
                WriteThermometerForm(form, frame, s, x, y, i);
            },
            [](const GraphState& s) {
                return std::string(s.DiagramType == "THERMOMETER1" ? "Refresh_Scatter" : "Refresh_Ternary");
            }};
}

}  // namespace tembrel
