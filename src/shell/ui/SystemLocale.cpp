#include "shell/ui/SystemLocale.h"

#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

// One single-byte character for text, or nothing when the code page has none for it.
std::optional<char> singleByte(const QString& text) {
    if (text.size() != 1) return std::nullopt;
    std::string bytes = FromQt(text);
    if (bytes.size() != 1 || (bytes[0] == '?' && text != "?")) return std::nullopt;
    return bytes[0];
}

DateOrder orderOf(const QString& pattern) {
    qsizetype d = pattern.indexOf('d'), m = pattern.indexOf('M'), y = pattern.indexOf('y');
    if (y >= 0 && (d < 0 || y < d) && (m < 0 || y < m)) return DateOrder::YMD;
    if (m >= 0 && d >= 0 && m < d) return DateOrder::MDY;
    return DateOrder::DMY;
}

// The first character between the fields of the pattern.
std::optional<char> separatorOf(const QString& pattern) {
    for (QChar c : pattern)
        if (!c.isLetter() && c != '\'' && !c.isSpace()) return singleByte(QString(c));
    return std::nullopt;
}

}  // namespace

LocaleSettings SystemLocaleSettings(const QLocale& locale) {
    LocaleSettings settings;
    if (auto decimal = singleByte(locale.decimalPoint())) settings.decimalSeparator = *decimal;
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    settings.dateOrder = orderOf(pattern);
    if (auto separator = separatorOf(pattern)) settings.dateSeparator = *separator;
    std::array<std::string, 12> months;
    for (int i = 0; i < 12; ++i) {
        QString name = locale.monthName(i + 1, QLocale::ShortFormat);
        std::string bytes = FromQt(name);
        // A name the code page cannot write would read as question marks.
        if (name.isEmpty() || (bytes.find('?') != std::string::npos && !name.contains('?'))) return settings;
        months[static_cast<std::size_t>(i)] = bytes;
    }
    settings.monthAbbrev = months;
    return settings;
}

}  // namespace tembrel
