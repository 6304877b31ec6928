/*
 * Drives the unit calculator as a user would, by typing texts and choosing list items, and checks
 * the texts, labels and visible boxes that result. A helper runs one whole conversion and returns
 * the calculator, so a test can read its output or go on changing it. Items are found by their
 * full text, inner and trailing blanks included. The last tests go below the calculator, comparing
 * its weights with a formula parser and calling the redox functions directly.
 */
#include "chemistry/UnitCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "chemistry/FormulaParser.h"
#include "chemistry/RedoxConversion.h"

namespace tembrel {
namespace {

// The index of an input item by its text.
int Item(std::string_view text) {
    const auto items = CalculatorInputItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    // A misspelt item fails the test but does not stop it: the run goes on with item 0, so later
    // failures may only follow from this one.
    ADD_FAILURE() << "no item " << text;
    return 0;
}

// Types the number and the temperatures, then chooses input and output as the user does in the
// two lists (choosing the output converts).
UnitCalculator Converted(std::string_view from, std::string_view to, std::string number, std::string t1 = "25",
                         std::string t2 = "25") {
    UnitCalculator calculator;
    calculator.SetInputText(std::move(number));
    // The input comes before the temperatures because choosing it can put "25" back into a
    // temperature box, which would wipe out t1. The output comes last, since that choice converts
    // with everything typed so far. If no output matches, nothing is converted.
    calculator.ChooseInput(Item(from));
    calculator.SetTemperatureText(0, std::move(t1));
    calculator.SetTemperatureText(1, std::move(t2));
    const auto outputs = calculator.OutputItems();
    for (size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i] == to) calculator.ChooseOutput(static_cast<int>(i));
    return calculator;
}

TEST(UnitCalculator, ConvertsBetweenTheItemsOfACategory) {
    struct Case {
        const char* from;
        const char* to;
        const char* number;
        const char* output;
        const char* factor;
    };
    // The factor label is rounded to four decimals, but the result is not computed from it: 36
    // m3/h gives 10.0 l/s, where 36 x 0.2778 would give 10.0008.
    const Case cases[] = {
        {"Flow    l/s", "Flow(l/mn)", "2", "120.0", "*60.0"},
        {"Flow    l/s", "Flow(m3/h)", "1", "3.6", "*3.6"},
        {"Flow   m3/h", "Flow(l/s)", "36", "10.0", "*0.2778"},
        {"Cond (uS)", "Resist(Ohm/cm)", "500", "2000.0", "1/(x/1e6)"},
        {"Resist(Ohm/cm)", "Cond (uS)", "2000", "500.0", "1/x*1e6"},
        {"SiO2   mg/l", "Si     mg/l", "10", "4.6743", "*0.4674"},  // 10 * 28.086 / 60.086
        {"Si     mg/l", "SiO2   mg/l", "1", "2.1394", "*2.1394"},
        // Forms whose weights were corrected: H4SiO4 96.115, PO4 94.97, H2SiO3 78.100,
        // H3BO3 61.833, HAsO4 139.927.
        {"H4SiO4 mg/l", "SiO2   mg/l", "96.115", "60.086", "*0.6251"},
        {"SiO2   mg/l", "H4SiO4 mg/l", "10", "15.9962", "*1.5996"},
        {"P      mg/l", "PO4    mg/l", "1", "3.0665", "*3.0665"},
        {"PO4    mg/l", "HPO4   mg/l", "94.97", "95.97", "*1.0105"},
        {"H2SiO3 mg/l", "Si     mg/l", "78.1", "28.086", "*0.3596"},
        {"B      mg/l", "H3BO3  mg/l", "1", "5.72", "*5.72"},
        {"B      mg/l", "HBO2   mg/l", "10.81", "43.81", "*4.0527"},
        {"As     mg/l", "HAsO4  mg/l", "74.92", "139.927", "*1.8677"},
        {"N2     mg/l", "N2  cm3/cm3", "1.25", "0.001", "/ 1250 mg/l"},
        {"CO2  cm3/cm3", "CO2     mg/l", "1", "1970.0", "* 1970 mg/l"},
        {"He  cm3/cm3", "He     mg/l", "2", "360.0", "* 180 mg/l"},
        {"O2     mg/l", "O2  cm3/cm3", "14.3", "0.01", "/ 1430 mg/l"},
        {"Ar  cm3/cm3", "Ar     mg/l", "1", "1780.0", "* 1780 mg/l"},
        {"H2     mg/l", "H2  cm3/cm3", "9", "0.1", "/ 90 mg/l"},
        {"CH4 cm3/cm3", "CH4    mg/l", "0.5", "360.0", "* 720 mg/l"},
        {"Cond (uS)", "Resist(Ohm/cm)", "0", ".E+0", "1.000"},    // no conversion: label as it was
        {"Flow    l/s", "Flow(l/mn)", "1e308", ".E+0", "*60.0"},  // beyond the numbers: 0
        {"Flow    l/s", "Flow(l/mn)", "2000", "1.2E+5", "*60.0"},
    };
    for (const Case& c : cases) {
        const UnitCalculator calculator = Converted(c.from, c.to, c.number);
        EXPECT_EQ(calculator.OutputText(), c.output) << c.from << " -> " << c.to;
        EXPECT_EQ(calculator.Factor().text, c.factor) << c.from << " -> " << c.to;
        EXPECT_TRUE(calculator.Factor().visible);
    }
}

TEST(UnitCalculator, ConductivityAtTwoTemperaturesAndRedox) {
    // Both expected values fit a change of 0.0198 per degree between T1 and T2: from 20 to 25 that
    // is 5 x 0.0198 = 0.099.
    UnitCalculator calculator = Converted("Cond(T1)      ", "Cond (T2)     ", "1000", "20", "25");
    EXPECT_EQ(calculator.OutputText(), "1109.8779");  // 1000 / (1 - 0.099)
    EXPECT_FALSE(calculator.Factor().visible);
    EXPECT_TRUE(calculator.Temperature(0).visible && calculator.Temperature(1).visible);
    EXPECT_EQ(calculator.TemperatureLabel(0).text,
              "T1 (\xB0"
              "C):");
    EXPECT_EQ(calculator.TemperatureLabel(1).text,
              "T2 (\xB0"
              "C):");
    calculator.SetTemperatureText(0, "warm");  // counts as 0
    calculator.Convert();
    // With T1 read as 0 the difference is 25 degrees, and 25 x 0.0198 = 0.495.
    EXPECT_EQ(calculator.OutputText(), "1980.198");  // 1000 / (1 - 0.495)

    calculator = Converted("Eh       (V)", "pe     ", "0.2");
    EXPECT_EQ(calculator.OutputText(), "3.382");
    EXPECT_FALSE(calculator.Factor().visible);
    EXPECT_EQ(calculator.Factor().text, "");
    calculator = Converted("pe          ", "Eh  (V)", "3.382", "25");
    EXPECT_EQ(calculator.OutputText(), "0.2");
}

TEST(UnitCalculator, ChoosingItemsOffersTheCategoryAndItsTemperatureBoxes) {
    UnitCalculator calculator;
    EXPECT_EQ(calculator.InputIndex(), 0);
    EXPECT_EQ(calculator.OutputItems().size(), 3u);
    EXPECT_EQ(calculator.OutputText(), "0");
    EXPECT_EQ(calculator.Factor().text, "1.0");

    // A value other than the default, so that the "25" expected below proves that choosing the
    // input resets the box.
    calculator.SetTemperatureText(0, "12");
    calculator.ChooseInput(Item("pe          "));
    EXPECT_EQ(calculator.OutputShown(), "pe          ");
    // Until an output is chosen, the output is the input item itself, counted by its place in the
    // full list and not within its category.
    EXPECT_EQ(calculator.OutputIndex(), 8);
    EXPECT_EQ(calculator.Factor().text, "1.000");
    EXPECT_EQ(calculator.Temperature(0).text, "25");
    EXPECT_TRUE(calculator.Temperature(0).visible && calculator.TemperatureLabel(0).visible);
    EXPECT_FALSE(calculator.Temperature(1).visible);
    EXPECT_EQ(calculator.TemperatureLabel(0).text,
              "T (\xB0"
              "C):");

    calculator.ChooseInput(Item("HPO4   mg/l"));
    EXPECT_FALSE(calculator.Temperature(0).visible);
    EXPECT_EQ(calculator.OutputItems().size(), 3u);
    calculator.ChooseOutput(0);
    EXPECT_EQ(calculator.OutputIndex(), 14);  // position + the category's first item
    EXPECT_EQ(calculator.OutputShown(), "P      mg/l");

    // Either temperature output means from T1 to T2.
    calculator.ChooseInput(Item("Cond(T2)      "));
    calculator.ChooseOutput(0);
    // T2 was chosen as the input and the first output was picked, yet the pair becomes 5 and 6,
    // the fixed direction from T1 to T2.
    EXPECT_EQ(calculator.InputIndex(), 5);
    EXPECT_EQ(calculator.OutputIndex(), 6);
}

TEST(UnitCalculator, TheSameItemCopiesTheInputTextAndLeavingTheInputRewritesExtremes) {
    // The blanks and the final zero show that the text is copied as typed; a number read and
    // written again would lose them.
    UnitCalculator calculator = Converted("SiO2   mg/l", "SiO2   mg/l", " 12.50 ");
    EXPECT_EQ(calculator.OutputText(), " 12.50 ");
    EXPECT_EQ(calculator.Factor().text, "1.000");

    calculator = Converted("Si     mg/l", "SiO2   mg/l", "1");
    // A negative number is not converted: the output shows the zero text, while the factor label
    // stays from the conversion of "1" before it.
    calculator.SetInputText("-3");
    calculator.Convert();
    EXPECT_EQ(calculator.OutputText(), ".E+0");
    EXPECT_EQ(calculator.Factor().text, "*2.1394");  // as it was

    calculator.SetInputText("12345");
    calculator.LeaveInput();
    // Leaving the box shortens 12345 to four significant digits, while 500 below stays as typed.
    EXPECT_EQ(calculator.InputText(), "1.235E+4");
    calculator.SetInputText("500");
    calculator.LeaveInput();
    EXPECT_EQ(calculator.InputText(), "500");
    // No Convert call is needed here: the output already belongs to 500, as 500 x 60.086 / 28.086
    // = 1069.6788.
    EXPECT_EQ(calculator.OutputText(), "1069.6788");

    // Text that is no number empties the output, unlike a zero or negative number, which gives
    // ".E+0", and unlike a temperature, where such text counts as 0.
    calculator.SetInputText("twelve");
    calculator.Convert();
    EXPECT_EQ(calculator.OutputText(), "");
}

TEST(UnitCalculator, TheChemicalFormsWeighAsTheirFormulas) {
    // Each factor is the formula weight of the reported form, to 0.01 g/mol.
    const struct {
        // Place in the calculator's full item list, so adding or moving an item before these
        // shifts the numbers here.
        int item;
        const char* formula;
    } forms[] = {
        {9, "H2SiO3"}, {10, "H4SiO4"}, {11, "SiO2"}, {12, "SiO"},   {13, "Si"}, {14, "P"},     {15, "PO4"},
        {16, "HPO4"},  {17, "B"},      {18, "HBO2"}, {19, "H3BO3"}, {20, "As"}, {21, "HAsO4"},
    };
    const FormulaParser parser;
    for (const auto& form : forms)
        EXPECT_NEAR(CalculatorFactor(form.item), parser.Weight(form.formula), 0.01) << form.formula;
}

TEST(RedoxConversion, EhAndPeAtATemperature) {
    EXPECT_NEAR(*EhToPe(0.2, 25), 3.38197, 1e-5);
    // Going to pe and back at the same temperature must return the start value; the tolerance
    // leaves room only for rounding.
    EXPECT_NEAR(*PeToEh(*EhToPe(-0.15, 10), 10), -0.15, 1e-12);
    // Eh is divided by a term proportional to the absolute temperature to get pe, and pe is
    // multiplied by it to get Eh. At -273 that term is taken as zero, so the first has no result
    // and the second is 0.
    EXPECT_EQ(EhToPe(0.2, -273), std::nullopt);
    EXPECT_EQ(*PeToEh(4, -273), 0.0);
}

}  // namespace
}  // namespace tembrel
