#include "database/ValueText.h"

#include <cmath>
#include <limits>

#include "base/ByteCodec.h"
#include "base/NumberText.h"

namespace tembrel {

ValueText ReadValueText(std::string_view text, char decimalSeparator) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    std::uint8_t qualifier = 0;
    if (!rest.empty() && (rest.front() == '<' || rest.front() == '>')) {
        qualifier = rest.front() == '<' ? 1 : 2;
        rest.remove_prefix(1);
    }
    if (rest.find_first_not_of(' ') == std::string_view::npos) {
        if (qualifier == 0) return {};
        return {ValueTextKind::QualifierAlone, ValueSlot{qualifier, 0.0f}};
    }
    const std::optional<double> number = ReadUserNumber(rest, decimalSeparator);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return {ValueTextKind::NotANumber, {}};
    if (*number <= -998) return {};
    return {ValueTextKind::Number, ValueSlot{qualifier, static_cast<float>(*number)}};
}

}  // namespace tembrel
