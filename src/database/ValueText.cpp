#include "database/ValueText.h"

#include <cmath>
#include <limits>

#include "base/ByteCodec.h"
#include "base/NumberText.h"

namespace tembrel {

ValueText ReadValueText(std::string_view text, char decimalSeparator) {
    const std::string trimmed = TrimBlanks(text);
    std::string_view rest = trimmed;
    std::uint8_t qualifier = 0;
    if (!rest.empty() && (rest.front() == '<' || rest.front() == '>')) {
        qualifier = rest.front() == '<' ? 1 : 2;
        rest.remove_prefix(1);
    }
    if (TrimBlanks(rest).empty()) {
        if (qualifier == 0) return {};
        return {ValueTextKind::QualifierAlone, ValueSlot{qualifier, 0.0f}};
    }
    const std::optional<double> number = ReadUserNumber(rest, decimalSeparator);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return {ValueTextKind::NotANumber, {}};
    if (*number <= -998) return {};
    return {ValueTextKind::Number, ValueSlot{qualifier, static_cast<float>(*number)}};
}

}  // namespace tembrel
