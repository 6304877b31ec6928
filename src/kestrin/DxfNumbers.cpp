#include "DxfNumbers.h"

#include <charconv>
#include <cmath>

namespace kestrin {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The text after its white space and a "+" sign (which std::from_chars does not take); a "-"
// stays for from_chars. Two signs in a row are no number.
std::string_view SignedDigits(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    return text;
}

}  // namespace

double ParseReal(std::string_view text) {
    const std::string_view digits = SignedDigits(text);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // Overflow, "inf" and "nan" would put coordinates into the map that no drawing can use.
    if (ec != std::errc() || !std::isfinite(value)) return 0.0;
    return value;
}

std::int32_t ParseInteger(std::string_view text) {
    const std::string_view digits = SignedDigits(text);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    return ec == std::errc() ? value : 0;
}

void AppendFixed(std::string& out, double value) {
    char text[400];  // the largest Double has 309 digits before the point
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (ec == std::errc()) out.append(text, end);
}

void AppendInteger(std::string& out, std::int64_t value) {
    char text[24];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec == std::errc()) out.append(text, end);
}

}  // namespace kestrin
