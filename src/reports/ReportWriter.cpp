#include "reports/ReportWriter.h"

#include <charconv>
#include <cmath>

#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"

namespace tembrel {

ReportWriter& ReportWriter::Text(std::string_view text) {
    bytes_.append(text);
    return *this;
}

ReportWriter& ReportWriter::LabelBefore(std::string_view text, int column) {
    const int room = column - 1 - Column();
    return Text(text.substr(0, static_cast<std::size_t>(room > 0 ? room : 0)));
}

ReportWriter& ReportWriter::Tab(int column) {
    if (column < 1) column = 1;
    if (Column() > column) EndLine();
    bytes_.append(static_cast<std::size_t>(column - Column()), ' ');
    return *this;
}

ReportWriter& ReportWriter::Number(double value) { return Text(NumberItemText(value)); }
ReportWriter& ReportWriter::Number(float value) { return Text(NumberItemText(value)); }

ReportWriter& ReportWriter::Date(double dayNumber) {
    if (!std::isfinite(dayNumber) || dayNumber == MissingDate) return *this;
    return Text(GeneralDateText(dayNumber));
}

ReportWriter& ReportWriter::Formatted(double value, std::string_view pattern) {
    return Text(FormatNumber(value, pattern));
}

void ReportWriter::EndLine() {
    bytes_.append("\r\n");
    lineStart_ = bytes_.size();
    ++lines_;
}

std::string ReportWriter::WindowText() const {
    std::string text;
    text.reserve(bytes_.size());
    for (std::size_t at = 0; at < bytes_.size();) {
        const std::size_t end = bytes_.find("\r\n", at);
        if (end == std::string::npos) {
            text.append(bytes_, at, std::string::npos);
            break;
        }
        text.append(bytes_, at, end - at).push_back('\n');
        at = end + 2;
    }
    return text;
}

double ValueAsWritten(std::string_view formatted) {
    const char separator = CurrentLocale().decimalSeparator;
    const char groupMark = separator == '.' ? ',' : '.';
    char text[64];
    std::size_t length = 0;
    for (char c : formatted) {
        if (length == sizeof text) break;
        if (c == separator)
            text[length++] = '.';
        else if (c != groupMark && !(length == 0 && c == ' '))
            text[length++] = c;
    }
    // The leading number, as Val reads it; a pattern writes no "+" and no exponent letter but E.
    double value = 0;
    std::from_chars(text, text + length, value);
    return value;
}

void ReportWriter::Clear() {
    bytes_.clear();
    lineStart_ = 0;
    lines_ = 0;
}

}  // namespace tembrel
