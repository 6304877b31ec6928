#pragma once
// The unit calculator: converts one number between field and laboratory units that the database
// does not convert itself (discharge, conductivity and resistivity, conductivity at two
// temperatures, Eh and pe, the reported forms of silica, phosphorus, boron and arsenic, dissolved
// gases in mg/l and cm3/cm3). This is the calculator window without its widgets: the window passes
// on the user's choices and typing and shows the texts held here.
#include <array>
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

// A label or box of the window: its text and whether it is shown.
struct CalculatorField {
    std::string text;
    bool visible = true;
};

class UnitCalculator {
public:
    // As the window loads: the first item chosen in both lists, both numbers "0".
    UnitCalculator();

    // A choice in the input list: its category's outputs are offered, the output list shows the
    // input's text, the output equals the input until an output is chosen, the label shows
    // "1.000"; for Eh and pe the first temperature box (set to "25") is shown.
    void ChooseInput(int position);
    // A choice in the output list, then the conversion. Either conductivity at T1 or at T2 means
    // from T1 to T2, with both temperature boxes shown.
    void ChooseOutput(int position);
    // Converts the input number into the output box (Enter in the input box, the convert button).
    void Convert();
    // The input box is left: a number above 10000 or below 0.0001 is rewritten in the exponent
    // form, then the window converts.
    void LeaveInput();

    // What the user types: the input number and the two temperatures (a temperature that cannot
    // be read counts as 0; an input that is no number converts to nothing).
    void SetInputText(std::string text) { input_.text = std::move(text); }
    void SetTemperatureText(int box, std::string text) { temperature_.at(Box(box)).text = std::move(text); }

    int InputIndex() const { return inputIndex_; }
    int OutputIndex() const { return outputIndex_; }
    std::span<const std::string_view> OutputItems() const { return CalculatorOutputItems(inputIndex_); }
    std::string_view OutputShown() const { return outputShown_; }
    const std::string& InputText() const { return input_.text; }
    const std::string& OutputText() const { return output_; }
    const CalculatorField& Factor() const { return factor_; }
    const CalculatorField& Temperature(int box) const { return temperature_.at(Box(box)); }
    const CalculatorField& TemperatureLabel(int box) const { return temperatureLabel_.at(Box(box)); }

private:
    static std::size_t Box(int box) { return static_cast<std::size_t>(box); }
    double ConvertBetweenItems(double x);
    double TemperatureValue(int box) const;

    int inputIndex_ = 0;
    int outputIndex_ = 0;
    std::string_view outputShown_;
    CalculatorField input_{"0"};
    std::string output_ = "0";
    CalculatorField factor_{"1.0"};
    std::array<CalculatorField, 2> temperature_;
    std::array<CalculatorField, 2> temperatureLabel_;
};

}  // namespace tembrel
