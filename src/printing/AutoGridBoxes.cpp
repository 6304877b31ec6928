#include "printing/AutoGridBoxes.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/NumberText.h"

namespace tembrel {

std::optional<double> ReadAutoGridBox(AutoGridBox box, std::string_view text, char decimalSeparator) {
    const std::optional<double> number = ReadUserNumber(text, decimalSeparator);
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 3.4e38) return std::nullopt;
    const bool count = box == AutoGridBox::Columns || box == AutoGridBox::Rows;
    if (count && *number < 1) return std::nullopt;
    return number;
}

std::string AutoGridBoxLeft(AutoGridBox box, std::string_view typed, std::string_view previous, char decimalSeparator) {
    const std::optional<double> number = ReadAutoGridBox(box, typed, decimalSeparator);
    if (!number) return std::string(previous);
    return FormatSingle(static_cast<float>(*number), "");
}

}  // namespace tembrel
