#pragma once
// The unit calculator: converts one number between field and laboratory units that the database
// does not convert itself (discharge, conductivity and resistivity, conductivity at two
// temperatures, Eh and pe, the reported forms of silica, phosphorus, boron and arsenic, dissolved
// gases in mg/l and cm3/cm3). This is the calculator window's state and arithmetic; the window
// shows what it holds and writes numbers with the patterns below.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tembrel {

inline constexpr int CalculatorItemCount = 36;

// Patterns of the numbers shown: the factor after "*", the result, and the exponent form of a
// result above 100000 or below 0.0001 (0 included) and of a typed number above 10000 or below
// 0.0001.
inline constexpr std::string_view FactorPattern = "#####0.0###";
inline constexpr std::string_view ResultPattern = "#######0.0###";
inline constexpr std::string_view ExponentPattern = "#.###E+###";

std::string_view ResultPatternFor(double result);
// True when a typed number is rewritten in ExponentPattern as the input box is left.
bool InputNeedsExponentForm(double number);

// The input items in list order (texts exact, blanks included).
std::span<const std::string_view> CalculatorInputItems();
// The output items that the category of input item `index` offers, in list order.
std::span<const std::string_view> CalculatorOutputItems(int index);
// The index of the first input item of the category of item `index`.
int CategoryStart(int index);
// The factor of an item: flow per l/s, or the formula weight of the reported chemical form; 0 for
// an item converted otherwise.
float CalculatorFactor(int index);
// mg/l per cm3/cm3 of the dissolved gas of an item; 0 for an item that is no gas.
int GasDensity(int index);

// The label between the two numbers.
struct FactorLabel {
    bool visible = true;
    std::string text = "1.0";     // the whole text, or what stands before `factor`
    std::optional<double> factor;  // when set, written after `text` in FactorPattern
};

class UnitCalculator {
public:
    // As the window loads: the first item chosen in both lists.
    UnitCalculator();

    // A choice in the input list: its category's outputs are offered, the output list shows the
    // input's text, the output equals the input until an output is chosen, and the label shows
    // "1.000". Returns the text that the first temperature box gets ("25" for Eh and pe).
    std::optional<std::string_view> ChooseInput(int position);
    // A choice in the output list (the window converts afterwards). Either conductivity at T1 or
    // T2 means from T1 to T2.
    void ChooseOutput(int position);
    // Converts x from the input to the output item; t1 and t2 are the temperature boxes (a box
    // that cannot be read counts as 0).
    void Convert(double x, double t1, double t2);

    int InputIndex() const { return input_; }
    int OutputIndex() const { return output_; }
    std::span<const std::string_view> OutputItems() const { return CalculatorOutputItems(input_); }
    std::string_view OutputShown() const { return outputShown_; }
    bool TemperatureShown(int box) const { return temperatureShown_.at(static_cast<size_t>(box)); }
    std::string_view TemperatureLabel(int box) const { return temperatureLabel_.at(static_cast<size_t>(box)); }
    const FactorLabel& Label() const { return label_; }
    // The output box: the input text unchanged when the input and output items are the same,
    // else Result() written in ResultPatternFor(Result()).
    bool CopiesInput() const { return input_ == output_; }
    double Result() const { return result_; }

private:
    double ConvertBetweenItems(double x, double t1, double t2);

    int input_ = 0;
    int output_ = 0;
    std::string_view outputShown_;
    std::array<bool, 2> temperatureShown_{false, false};
    std::array<std::string_view, 2> temperatureLabel_;
    FactorLabel label_;
    double result_ = 0;
};

}  // namespace tembrel
