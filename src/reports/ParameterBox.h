#pragma once
// The parameter list box of the report dialogs (statistics, correlation, comparison, mixing): a
// comma-separated list of parameter names or expressions, checked when the user leaves it, and
// stored as the dialog's default list. The windows mirror it; the rules live here.
#include <string>
#include <string_view>
#include <vector>

#include "base/FixedText.h"

namespace tembrel {

class ParameterBox {
public:
    std::string Text;

    // The box gets the focus: its text is remembered.
    void Focus() { onFocus_ = Text; }
    // The box loses the focus: a text that is not empty and that ParamStringCheck refuses (it
    // names the bad item) gets back the text it had on focus. False when the text was refused.
    bool Leave();
    // OK stays enabled only while the box holds more than blanks.
    bool OkEnabled() const;

private:
    std::string onFocus_;
};

// The names and codes of a parameter list text, from index 1 (GetElNumb, FillParameterArr).
struct ParameterItems {
    std::vector<std::string> names;
    std::vector<int> codes;
    int Count() const { return static_cast<int>(codes.size()) - 1; }
};

// Splits text into its items; false, with nothing shown, when an item names no parameter.
bool SplitParameterList(std::string text, ParameterItems& items);

// True when every item names a parameter with a stored value (a value slot of the records);
// otherwise, after "<item>: Parameter has no stored values" (warning icon), false. A header
// field, a calculated quantity, a geothermometer or an expression has none.
bool StoredValuesOnly(const ParameterItems& items);

// A default list is a fixed text of 100 characters: the longest run of whole items of text that
// fits is kept, never an item cut in two.
struct FittedList {
    std::string kept;
    std::vector<std::string> leftOut;  // the items that did not fit, trimmed
};
FittedList FitDefaultList(std::string_view text, std::size_t width = 100);

// Set Default: list takes the whole items of text that fit; the user is told which were left out.
void StoreDefaultList(FixedText<100>& list, std::string_view text);

}  // namespace tembrel
