#include "database/ValueText.h"

#include <cmath>
#include <limits>

#include "base/ByteCodec.h"
#include "base/NumberText.h"

namespace tembrel {
namespace {

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

std::uint8_t qualifierOf(char c) { return c == '<' ? 1 : c == '>' ? 2 : 0; }

ValueText numberText(std::uint8_t qualifier, double number) {
    if (number <= -998) return {};
    return {ValueTextKind::Number, ValueSlot{qualifier, static_cast<float>(number)}};
}

}  // namespace

ValueText ReadValueText(std::string_view text, char decimalSeparator) {
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::uint8_t qualifier = rest.empty() ? 0 : qualifierOf(rest.front());
    if (qualifier != 0) rest.remove_prefix(1);
    if (rest.find_first_not_of(' ') == std::string_view::npos) {
        if (qualifier == 0) return {};
        return {ValueTextKind::QualifierAlone, ValueSlot{qualifier, 0.0f}};
    }
    const std::optional<double> number = ReadUserNumber(rest, decimalSeparator);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return {ValueTextKind::NotANumber, {}};
    return numberText(qualifier, *number);
}

std::optional<PlainValueField> ReadPlainValueField(std::string_view line) {
    std::size_t at = skipBlanks(line, 0);
    const std::uint8_t qualifier = at < line.size() ? qualifierOf(line[at]) : 0;
    if (qualifier != 0) at = skipBlanks(line, at + 1);
    const std::optional<PlainDecimal> number = PlainDecimalPrefix(line.substr(at));
    if (!number) return std::nullopt;
    at = skipBlanks(line, at + number->length);
    if (at < line.size() && line[at] != '\t') return std::nullopt;
    // At most 15 digits: far inside a Single's range.
    return PlainValueField{numberText(qualifier, number->value), at};
}

}  // namespace tembrel
