#include "chemistry/UnitCalculator.h"

#include <gtest/gtest.h>

#include <string>

#include "chemistry/FormulaParser.h"
#include "chemistry/RedoxConversion.h"

namespace tembrel {
namespace {

// The index of an input item by its text.
int Item(std::string_view text) {
    const auto items = CalculatorInputItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    ADD_FAILURE() << "no item " << text;
    return 0;
}

// Chooses input and output as the user does in the two lists, then converts.
UnitCalculator Converted(std::string_view from, std::string_view to, double x, double t1 = 25, double t2 = 25) {
    UnitCalculator calculator;
    calculator.ChooseInput(Item(from));
    const auto outputs = calculator.OutputItems();
    for (size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i] == to) calculator.ChooseOutput(static_cast<int>(i));
    calculator.Convert(x, t1, t2);
    return calculator;
}

TEST(UnitCalculator, ConvertsBetweenTheItemsOfACategory) {
    struct Case {
        const char* from;
        const char* to;
        double x;
        double expected;
        const char* label;          // before the factor, or the whole label
        double factor;              // 0: no factor in the label
    };
    const Case cases[] = {
        {"Flow    l/s", "Flow(l/mn)", 2, 120.0, "*", 60.0},
        {"Flow    l/s", "Flow(m3/h)", 1, 3.6, "*", 3.6},
        {"Flow   m3/h", "Flow(l/s)", 36, 10.0, "*", 1 / 3.6},
        {"Cond (uS)", "Resist(Ohm/cm)", 500, 2000.0, "1/(x/1e6)", 0},
        {"Resist(Ohm/cm)", "Cond (uS)", 2000, 500.0, "1/x*1e6", 0},
        {"SiO2   mg/l", "Si     mg/l", 10, 4.6743, "*", 28.086 / 60.086},
        {"Si     mg/l", "SiO2   mg/l", 1, 2.1394, "*", 60.086 / 28.086},
        // Silica and phosphate forms with corrected weights: H4SiO4 96.115, PO4 94.97.
        {"H4SiO4 mg/l", "SiO2   mg/l", 96.115, 60.086, "*", 60.086 / 96.115},
        {"P      mg/l", "PO4    mg/l", 1, 3.0665, "*", 94.97 / 30.97},
        {"PO4    mg/l", "HPO4   mg/l", 94.97, 95.97, "*", 95.97 / 94.97},
        {"H2SiO3 mg/l", "Si     mg/l", 78.100, 28.086, "*", 28.086 / 78.100},
        {"B      mg/l", "H3BO3  mg/l", 10.81, 61.833, "*", 61.833 / 10.81},
        {"B      mg/l", "HBO2   mg/l", 10.81, 43.81, "*", 43.81 / 10.81},
        {"As     mg/l", "HAsO4  mg/l", 74.92, 139.927, "*", 139.927 / 74.92},
        {"N2     mg/l", "N2  cm3/cm3", 1.25, 0.001, "/ 1250 mg/l", 0},
        {"CO2  cm3/cm3", "CO2     mg/l", 1, 1970, "* 1970 mg/l", 0},
        {"He  cm3/cm3", "He     mg/l", 2, 360, "* 180 mg/l", 0},
        {"O2     mg/l", "O2  cm3/cm3", 14.3, 0.01, "/ 1430 mg/l", 0},
        {"Ar  cm3/cm3", "Ar     mg/l", 1, 1780, "* 1780 mg/l", 0},
        {"H2     mg/l", "H2  cm3/cm3", 9, 0.1, "/ 90 mg/l", 0},
        {"CH4 cm3/cm3", "CH4    mg/l", 0.5, 360, "* 720 mg/l", 0},
    };
    for (const Case& c : cases) {
        const UnitCalculator calculator = Converted(c.from, c.to, c.x);
        EXPECT_NEAR(calculator.Result(), c.expected, 5e-5 * c.expected) << c.from << " -> " << c.to;
        EXPECT_TRUE(calculator.Label().visible);
        EXPECT_EQ(calculator.Label().text, c.label) << c.from << " -> " << c.to;
        if (c.factor > 0) {
            ASSERT_TRUE(calculator.Label().factor.has_value());
            EXPECT_NEAR(*calculator.Label().factor, c.factor, 1e-6 * c.factor);
        } else {
            EXPECT_FALSE(calculator.Label().factor.has_value());
        }
    }
}

TEST(UnitCalculator, ConductivityAtTwoTemperaturesAndRedox) {
    UnitCalculator calculator = Converted("Cond(T1)      ", "Cond (T2)     ", 1000, 20, 25);
    EXPECT_NEAR(calculator.Result(), 1000 / (1 - 0.099), 1e-9);  // about 1109.9
    EXPECT_FALSE(calculator.Label().visible);
    EXPECT_TRUE(calculator.TemperatureShown(0) && calculator.TemperatureShown(1));
    EXPECT_EQ(calculator.TemperatureLabel(0), "T1 (\xB0" "C):");
    EXPECT_EQ(calculator.TemperatureLabel(1), "T2 (\xB0" "C):");

    calculator = Converted("Eh       (V)", "pe     ", 0.2, 25);
    EXPECT_NEAR(calculator.Result(), 3.382, 0.0005);
    EXPECT_FALSE(calculator.Label().visible);
    EXPECT_EQ(calculator.Label().text, "");
    calculator = Converted("pe          ", "Eh  (V)", 3.382, 25);
    EXPECT_NEAR(calculator.Result(), 0.2, 0.0001);
}

TEST(UnitCalculator, ChoosingItemsOffersTheCategoryAndItsTemperatureBoxes) {
    UnitCalculator calculator;
    EXPECT_EQ(calculator.InputIndex(), 0);
    EXPECT_EQ(calculator.OutputItems().size(), 3u);

    EXPECT_EQ(calculator.ChooseInput(Item("pe          ")), std::optional<std::string_view>("25"));
    EXPECT_EQ(calculator.OutputShown(), "pe          ");
    EXPECT_EQ(calculator.OutputIndex(), 8);
    EXPECT_EQ(calculator.Label().text, "1.000");
    EXPECT_TRUE(calculator.TemperatureShown(0));
    EXPECT_FALSE(calculator.TemperatureShown(1));
    EXPECT_EQ(calculator.TemperatureLabel(0), "T (\xB0" "C):");

    EXPECT_EQ(calculator.ChooseInput(Item("HPO4   mg/l")), std::nullopt);
    EXPECT_FALSE(calculator.TemperatureShown(0));
    EXPECT_EQ(calculator.OutputItems().size(), 3u);
    calculator.ChooseOutput(0);
    EXPECT_EQ(calculator.OutputIndex(), 14);  // position + the category's first item
    EXPECT_EQ(calculator.OutputShown(), "P      mg/l");

    // Either temperature output means from T1 to T2.
    calculator.ChooseInput(Item("Cond(T2)      "));
    calculator.ChooseOutput(0);
    EXPECT_EQ(calculator.InputIndex(), 5);
    EXPECT_EQ(calculator.OutputIndex(), 6);
}

TEST(UnitCalculator, TheSameItemCopiesTheInputAndNoPositiveNumberLeavesTheLabel) {
    UnitCalculator calculator = Converted("SiO2   mg/l", "SiO2   mg/l", 12.5);
    EXPECT_TRUE(calculator.CopiesInput());
    EXPECT_EQ(calculator.Label().text, "1.000");

    calculator = Converted("Si     mg/l", "SiO2   mg/l", 1);
    calculator.Convert(0, 25, 25);
    EXPECT_EQ(calculator.Result(), 0);
    EXPECT_EQ(calculator.Label().text, "*");  // as it was
    EXPECT_EQ(ResultPatternFor(calculator.Result()), ExponentPattern);

    calculator = Converted("Cond (uS)", "Resist(Ohm/cm)", 0);
    EXPECT_EQ(calculator.Result(), 0);
    EXPECT_EQ(ResultPatternFor(0), "#.###E+###");
    EXPECT_EQ(ResultPatternFor(120), "#######0.0###");
    EXPECT_EQ(ResultPatternFor(100001), "#.###E+###");
    EXPECT_TRUE(InputNeedsExponentForm(10001) && InputNeedsExponentForm(0.00009));
    EXPECT_FALSE(InputNeedsExponentForm(10000) || InputNeedsExponentForm(0.0001));

    // A result beyond the range of numbers gives 0, not an infinity.
    calculator = Converted("Flow    l/s", "Flow(l/mn)", 1e308);
    EXPECT_EQ(calculator.Result(), 0);
}

TEST(UnitCalculator, TheChemicalFormsWeighAsTheirFormulas) {
    // Each factor is the formula weight of the reported form, to 0.01 g/mol.
    const struct { int item; const char* formula; } forms[] = {
        {9, "H2SiO3"}, {10, "H4SiO4"}, {11, "SiO2"}, {12, "SiO"}, {13, "Si"}, {14, "P"}, {15, "PO4"},
        {16, "HPO4"},  {17, "B"},      {18, "HBO2"}, {19, "H3BO3"}, {20, "As"}, {21, "HAsO4"},
    };
    const FormulaParser parser;
    for (const auto& form : forms)
        EXPECT_NEAR(CalculatorFactor(form.item), parser.Weight(form.formula), 0.01) << form.formula;
}

TEST(RedoxConversion, EhAndPeAtATemperature) {
    EXPECT_NEAR(*EhToPe(0.2, 25), 3.38197, 1e-5);
    EXPECT_NEAR(*PeToEh(*EhToPe(-0.15, 10), 10), -0.15, 1e-12);
    EXPECT_EQ(EhToPe(0.2, -273), std::nullopt);
    EXPECT_EQ(*PeToEh(4, -273), 0.0);
}

}  // namespace
}  // namespace tembrel
