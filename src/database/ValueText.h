#pragma once
// A stored value as a user types it or a file brings it: an optional "<" or ">" and a number
// ("12.5", "<0.5", "> 3", "-0.05", "1.2E-3", "< .5" as the program shows it). One reader for
// every place that turns such a text into a value slot, so that a text which is not a number is
// never stored as one: "n.d." or "bdl" is not 0, and "12,5" is not 12 where "," is not the
// decimal separator.
#include <cstddef>
#include <optional>
#include <string_view>

#include "database/SampleRecord.h"

namespace tembrel {

enum class ValueTextKind {
    Missing,         // blank, or a number at or below -998 (the program's mark of no value)
    QualifierAlone,  // "<" or ">" with nothing after it
    Number,          // a qualifier (or none) and a number that a Single holds
    NotANumber,      // anything else
};

struct ValueText {
    ValueTextKind Kind = ValueTextKind::Missing;
    // Missing: no qualifier, -999. QualifierAlone: the qualifier and 0. Number: the qualifier and
    // the number. NotANumber: no qualifier, -999.
    ValueSlot Slot;
};

// Reads text: blanks around it and after the qualifier are allowed; the rest must be wholly one
// number, written with decimalSeparator or "." as the decimal point.
ValueText ReadValueText(std::string_view text, char decimalSeparator);

// The first field of a tab-separated line when it is a plain number with "." as the decimal
// point, as nearly every value field of an import file is: blanks, an optional "<" or ">",
// blanks, a plain decimal (PlainDecimalPrefix), blanks, then a TAB or the line's end. Gives what
// ReadValueText gives for the field and the field's length (its TAB not counted); nothing for
// any other field, which is then read whole by ReadValueText.
struct PlainValueField {
    ValueText value;
    std::size_t length;
};
std::optional<PlainValueField> ReadPlainValueField(std::string_view line);

}  // namespace tembrel
