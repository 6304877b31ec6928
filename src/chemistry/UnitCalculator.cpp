#include "chemistry/UnitCalculator.h"

#include <cmath>
#include <optional>

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/RedoxConversion.h"

namespace tembrel {
namespace {

constexpr std::array<std::string_view, CalculatorItemCount> InputItems{
    "Flow    l/s",    "Flow   l/mn",  "Flow   m3/h",  "Cond (uS)",    "Resist(Ohm/cm)", "Cond(T1)      ",
    "Cond(T2)      ", "Eh       (V)", "pe          ", "H2SiO3 mg/l",  "H4SiO4 mg/l",    "SiO2   mg/l",
    "SiO    mg/l",    "Si     mg/l",  "P      mg/l",  "PO4    mg/l",  "HPO4   mg/l",    "B      mg/l",
    "HBO2   mg/l",    "H3BO3  mg/l",  "As     mg/l",  "HAsO4  mg/l",  "N2     mg/l",    "N2  cm3/cm3",
    "O2     mg/l",    "O2  cm3/cm3",  "CO2     mg/l", "CO2  cm3/cm3", "Ar     mg/l",    "Ar  cm3/cm3",
    "He     mg/l",    "He  cm3/cm3",  "H2     mg/l",  "H2  cm3/cm3",  "CH4    mg/l",    "CH4 cm3/cm3",
};

constexpr std::string_view FlowOutputs[] = {"Flow(l/s)", "Flow(l/mn)", "Flow(m3/h)"};
constexpr std::string_view ConductivityOutputs[] = {"Cond (uS)", "Resist(Ohm/cm)"};
constexpr std::string_view TemperatureOutputs[] = {"Cond (T1)     ", "Cond (T2)     "};
constexpr std::string_view RedoxOutputs[] = {"Eh  (V)", "pe     "};
constexpr std::string_view SilicaOutputs[] = {"H2SiO3 mg/l", "H4SiO4 mg/l", "SiO2   mg/l", "SiO    mg/l",
                                              "Si     mg/l"};
constexpr std::string_view PhosphorusOutputs[] = {"P      mg/l", "PO4    mg/l", "HPO4   mg/l"};
constexpr std::string_view BoronOutputs[] = {"B      mg/l", "HBO2   mg/l", "H3BO3  mg/l"};
constexpr std::string_view ArsenicOutputs[] = {"As     mg/l", "HAsO4  mg/l"};
constexpr std::string_view N2Outputs[] = {"N2     mg/l", "N2  cm3/cm3"};
constexpr std::string_view O2Outputs[] = {"O2     mg/l", "O2  cm3/cm3"};
constexpr std::string_view CO2Outputs[] = {"CO2     mg/l", "CO2  cm3/cm3"};
constexpr std::string_view ArOutputs[] = {"Ar     mg/l", "Ar  cm3/cm3"};
constexpr std::string_view HeOutputs[] = {"He     mg/l", "He  cm3/cm3"};
constexpr std::string_view H2Outputs[] = {"H2     mg/l", "H2  cm3/cm3"};
constexpr std::string_view CH4Outputs[] = {"CH4    mg/l", "CH4 cm3/cm3"};

// A category: its first input item; the outputs it offers; a dissolved gas's density in mg/l
// per cm3/cm3 (0 for no gas). Its items are the outputs' count from the first on.
struct Category {
    int first;
    std::span<const std::string_view> outputs;
    int gasDensity;
};

constexpr int TwoTemperatures = 5;  // first item of the conductivity-at-two-temperatures category
constexpr int Redox = 7;            // first item of the Eh and pe category

const std::array<Category, 15> Categories{{
    {0, FlowOutputs, 0},
    {3, ConductivityOutputs, 0},
    {TwoTemperatures, TemperatureOutputs, 0},
    {Redox, RedoxOutputs, 0},
    {9, SilicaOutputs, 0},
    {14, PhosphorusOutputs, 0},
    {17, BoronOutputs, 0},
    {20, ArsenicOutputs, 0},
    {22, N2Outputs, 1250},
    {24, O2Outputs, 1430},
    {26, CO2Outputs, 1970},
    {28, ArOutputs, 1780},
    {30, HeOutputs, 180},
    {32, H2Outputs, 90},
    {34, CH4Outputs, 720},
}};

// Flow per l/s, and the formula weights of the chemical forms from the standard atomic weights
// (H4SiO4 96.115, PO4 94.97, H2SiO3 78.100, H3BO3 61.833 and HAsO4 139.927 included).
constexpr std::array<float, CalculatorItemCount> Factors{
    1,       60,      3.6f,   0,      0,      0,      0,      0,       0,      78.100f,  96.115f, 60.086f,
    44.085f, 28.086f, 30.97f, 94.97f, 95.97f, 10.81f, 43.81f, 61.833f, 74.92f, 139.927f, 0,       0,
    0,       0,       0,      0,      0,      0,      0,      0,       0,      0,        0,       0,
};

const Category& CategoryOfItem(int index) {
    const Category* found = &Categories.front();
    for (const Category& category : Categories)
        if (category.first <= index) found = &category;
    return *found;
}

bool ValidItem(int index) { return index >= 0 && index < CalculatorItemCount; }

constexpr std::string_view DegreeLabel =
    "T (\xB0"
    "C):";

}  // namespace

std::span<const std::string_view> CalculatorInputItems() { return InputItems; }

std::span<const std::string_view> CalculatorOutputItems(int index) {
    if (!ValidItem(index)) return {};
    return CategoryOfItem(index).outputs;
}

int CategoryStart(int index) { return ValidItem(index) ? CategoryOfItem(index).first : 0; }

float CalculatorFactor(int index) { return ValidItem(index) ? Factors[static_cast<size_t>(index)] : 0.0f; }

int GasDensity(int index) { return ValidItem(index) ? CategoryOfItem(index).gasDensity : 0; }

UnitCalculator::UnitCalculator()
    : temperature_{{{"25", false}, {"25", false}}},
      temperatureLabel_{{{std::string(DegreeLabel), false}, {std::string(DegreeLabel), false}}} {
    ChooseInput(0);
    factor_.text = "1.0";
}

void UnitCalculator::ChooseInput(int position) {
    if (!ValidItem(position)) return;
    for (int box : {0, 1}) temperature_[Box(box)].visible = temperatureLabel_[Box(box)].visible = false;
    inputIndex_ = position;
    if (CategoryStart(position) == TwoTemperatures) {
        temperatureLabel_[0].text =
            "T1 (\xB0"
            "C):";
        temperatureLabel_[1].text =
            "T2 (\xB0"
            "C):";
    } else if (CategoryStart(position) == Redox) {
        temperatureLabel_[0].text = DegreeLabel;
        temperature_[0].text = "25";
        temperature_[0].visible = temperatureLabel_[0].visible = true;
    }
    outputShown_ = InputItems[static_cast<size_t>(position)];
    factor_.text = "1.000";
    outputIndex_ = inputIndex_;
}

void UnitCalculator::ChooseOutput(int position) {
    const int start = CategoryStart(inputIndex_);
    if (position < 0 || static_cast<size_t>(position) >= OutputItems().size()) return;
    outputIndex_ = start + position;
    outputShown_ = OutputItems()[static_cast<size_t>(position)];
    if (start == TwoTemperatures) {
        inputIndex_ = TwoTemperatures;
        outputIndex_ = TwoTemperatures + 1;
        for (int box : {0, 1}) temperature_[Box(box)].visible = temperatureLabel_[Box(box)].visible = true;
    }
    Convert();
}

void UnitCalculator::Convert() {
    factor_.visible = true;
    if (inputIndex_ == outputIndex_) {
        factor_.text = "1.000";
        output_ = input_.text;
        return;
    }
    const std::optional<double> x = ReadUserNumber(input_.text, CurrentLocale().decimalSeparator);
    if (!x) {
        output_.clear();
        return;
    }
    double r = ConvertBetweenItems(*x);
    // A conversion that cannot be computed (a correction factor of 0, an overflow) shows 0.
    if (!std::isfinite(r)) r = 0;
    output_ = FormatNumber(r, r > 100000 || r < 0.0001 ? ExponentPattern : ResultPattern);
}

void UnitCalculator::LeaveInput() {
    const std::optional<double> x = ReadUserNumber(input_.text, CurrentLocale().decimalSeparator);
    if (x && (*x > 10000 || *x < 0.0001)) input_.text = FormatNumber(*x, ExponentPattern);
    Convert();
}

double UnitCalculator::TemperatureValue(int box) const {
    return ReadUserNumber(temperature_.at(Box(box)).text, CurrentLocale().decimalSeparator).value_or(0);
}

double UnitCalculator::ConvertBetweenItems(double x) {
    auto setFactor = [this](std::string text, bool visible = true) {
        factor_.text = std::move(text);
        factor_.visible = visible;
    };
    if (inputIndex_ == 3 || inputIndex_ == 4) {
        if (!(x > 0)) return 0;
        setFactor(inputIndex_ == 3 ? "1/(x/1e6)" : "1/x*1e6");
        return 1 / x * 1000000;
    }
    if (inputIndex_ == TwoTemperatures && outputIndex_ == TwoTemperatures + 1) {
        factor_.visible = false;
        return x / (1 + 0.0198 * (TemperatureValue(0) - 25)) * (1 + 0.0198 * (TemperatureValue(1) - 25));
    }
    const bool ehToPe = inputIndex_ == Redox && outputIndex_ == Redox + 1;
    if (ehToPe || (inputIndex_ == Redox + 1 && outputIndex_ == Redox)) {
        setFactor("", false);
        const double t = TemperatureValue(0);
        return (ehToPe ? EhToPe(x, t) : PeToEh(x, t)).value_or(0);
    }
    if (const int density = GasDensity(inputIndex_); density > 0) {
        const bool givenInMgPerLitre = inputIndex_ == CategoryStart(inputIndex_);
        setFactor((givenInMgPerLitre ? "/ " : "* ") + PlainNumberText(static_cast<long long>(density)) + " mg/l");
        return givenInMgPerLitre ? x / density : x * density;
    }
    const float from = CalculatorFactor(inputIndex_);
    const float to = CalculatorFactor(outputIndex_);
    if (!(from > 0 && to > 0)) {
        setFactor("");
        return 0;
    }
    if (!(x > 0)) return 0;
    const float factor = to / from;
    setFactor("*" + FormatNumber(factor, FactorPattern));
    return factor * x;
}

}  // namespace tembrel
