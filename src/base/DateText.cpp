/*
 * Converts between day numbers, calendar dates and texts. Day numbers become text through split,
 * which separates day from seconds, and then dateOf and timeOf; typed text is trimmed, cut into
 * digit fields and checked before it becomes a day number. FormDate joins both directions, reading
 * a text and drawing one part of its date. Order and separator come from CurrentLocale() at each
 * call, so a changed locale takes effect at once. Unreadable text gives nullopt from the Read
 * functions, while FormDate shows an error.
 */
#include "base/DateText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/ByteCodec.h"
#include "base/LocaleSettings.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

using namespace std::chrono;

// Both directions count from this day: 31 December 1996 is 35430 days after it.
constexpr sys_days DayZero = sys_days(year(1899) / December / 30);
constexpr int SecondsPerDay = 86400;
// The calendar the program handles: the years 100 to 9999.
constexpr double FirstDay = -657434;  // 1 January 100
constexpr double LastDay = 2958465;   // 31 December 9999

// A day number split into its calendar day and its time of day rounded to the second; a time that
// rounds to midnight moves on to the next day.
struct DayAndTime {
    long day;
    int seconds;
};

// The upper limit lies one day later and is exclusive, so that times during 31 December 9999 still
// count. NaN fails the comparisons and is rejected before the casts to integer.
bool inCalendar(double dayNumber) { return dayNumber >= FirstDay && dayNumber < LastDay + 1; }

std::optional<DayAndTime> split(double dayNumber) {
    if (!inCalendar(dayNumber)) return std::nullopt;
    const double whole = std::trunc(dayNumber);
    // The fraction is taken as a magnitude since it counts forward from midnight even before day
    // 0: -1.25 gives day -1 and 0.25 * 86400 = 21600 seconds, 06:00.
    DayAndTime t{static_cast<long>(whole), static_cast<int>(std::lround(std::fabs(dayNumber - whole) * SecondsPerDay))};
    // Rounding can reach 86400, which timeOf would print as 24:00:00; 1.999999 becomes day 2 with
    // 0 seconds.
    if (t.seconds >= SecondsPerDay) {
        t.seconds = 0;
        ++t.day;
    }
    return t;
}

std::string twoDigits(unsigned n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

std::string fourDigits(int year) {
    std::string y = std::to_string(year);
    return y.size() < 4 ? std::string(4 - y.size(), '0') + y : y;
}

std::string dateOf(long day) {
    const year_month_day d(DayZero + days(day));
    const LocaleSettings& loc = CurrentLocale();
    const std::string dd = twoDigits(static_cast<unsigned>(d.day()));
    const std::string mm = twoDigits(static_cast<unsigned>(d.month()));
    const std::string yyyy = fourDigits(static_cast<int>(d.year()));
    const std::string sep(1, loc.dateSeparator);
    switch (loc.dateOrder) {
    case DateOrder::MDY: return mm + sep + dd + sep + yyyy;
    case DateOrder::DMY: return dd + sep + mm + sep + yyyy;
    case DateOrder::YMD: break;
    }
    return yyyy + sep + mm + sep + dd;
}

std::string timeOf(int seconds) {
    return twoDigits(static_cast<unsigned>(seconds / 3600)) + ":" +
           twoDigits(static_cast<unsigned>(seconds / 60 % 60)) + ":" + twoDigits(static_cast<unsigned>(seconds % 60));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Compared as unsigned: where char is signed, Windows-1252 letters above 127 would be negative and
// pass as separators.
bool isDateSeparator(char c) { return static_cast<unsigned char>(c) < '0'; }

// Digits separated by single characters for which `separator` holds; nullopt when the text has
// anything else, an empty field, or a field of more than four digits.
template <class Separator>
std::optional<std::vector<std::string_view>> fields(std::string_view text, Separator separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The walk goes one step past the last character so that the end closes the final field; an
    // empty text fails there at i == start. The pieces are views into text, which must outlive
    // them.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isDigit(text[i])) continue;
        if (i < text.size() && !separator(text[i])) return std::nullopt;
        // The limit of four digits also keeps number() from overflowing.
        if (i == start || i - start > 4) return std::nullopt;
        out.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

int number(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// A year as typed: one or two digits mean 1930-2029.
std::optional<int> typedYear(std::string_view digits) {
    const int y = number(digits);
    // The digit count decides, not the value alone: "29" is 2029 and "30" is 1930, but "029" is
    // refused as a year below 100.
    if (digits.size() <= 2) return y < 30 ? 2000 + y : 1900 + y;
    if (y < 100) return std::nullopt;
    return y;
}

// A four-digit year first, with "-", "/" or "." between the fields ("1992-03-15"): no order of
// the system reads it otherwise, and published data are written so whatever the reader's setting.
bool isYearFirst(std::string_view trimmed, const std::vector<std::string_view>& parts) {
    if (parts[0].size() != 4) return false;
    // With three parts, which the caller has checked, these are the two separators: in
    // "1992-03-15" at 4 and 7.
    const char first = trimmed[4], second = trimmed[5 + parts[1].size()];
    return first == second && std::string_view("-/.").find(first) != std::string_view::npos;
}

std::optional<year_month_day> readCalendarDate(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    const auto parts = fields(trimmed, isDateSeparator);
    if (!parts || parts->size() != 3) return std::nullopt;
    std::string_view d, m, y;
    const DateOrder order = isYearFirst(trimmed, *parts) ? DateOrder::YMD : CurrentLocale().dateOrder;
    switch (order) {
    case DateOrder::MDY: m = (*parts)[0], d = (*parts)[1], y = (*parts)[2]; break;
    case DateOrder::DMY: d = (*parts)[0], m = (*parts)[1], y = (*parts)[2]; break;
    case DateOrder::YMD: y = (*parts)[0], m = (*parts)[1], d = (*parts)[2]; break;
    }
    // This turns down a year placed where the order expects a day or month, such as "1992 3 15"
    // under DMY.
    if (d.size() > 2 || m.size() > 2) return std::nullopt;
    const auto yy = typedYear(y);
    if (!yy) return std::nullopt;
    const year_month_day date{year(*yy), month(static_cast<unsigned>(number(m))),
                              day(static_cast<unsigned>(number(d)))};
    // A year_month_day can be built from values such as 31 April; ok() is what refuses them.
    if (!date.ok()) return std::nullopt;
    return date;
}

void showNotADate(std::string_view text) {
    ShowError("sub", "FormDate", "\"" + std::string(text) + "\" is not a date");
}

}  // namespace

double DayNumber(year_month_day date) { return static_cast<double>((sys_days(date) - DayZero).count()); }

std::optional<year_month_day> CalendarDate(double dayNumber) {
    if (!inCalendar(dayNumber)) return std::nullopt;
    return year_month_day(DayZero + days(static_cast<long>(std::trunc(dayNumber))));
}

std::string DateText(double dayNumber) {
    // The fraction is dropped before split, which could otherwise round 1.999999 up into the next
    // day.
    const auto t = split(std::trunc(dayNumber));
    return t ? dateOf(t->day) : "";
}

std::string TimeText(double dayNumber) {
    const auto t = split(dayNumber);
    return t ? timeOf(t->seconds) : "";
}

std::string GeneralDateText(double dayNumber) {
    const auto t = split(dayNumber);
    if (!t) return "";
    // The test follows the rounding, so 0.999999 has become day 1 with 0 seconds and prints as a
    // date alone.
    if (t->day == 0) return timeOf(t->seconds);
    if (t->seconds == 0) return dateOf(t->day);
    return dateOf(t->day) + " " + timeOf(t->seconds);
}

std::optional<double> ReadDate(std::string_view text) {
    const auto date = readCalendarDate(text);
    if (!date) return std::nullopt;
    return DayNumber(*date);
}

std::optional<double> ReadTime(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    const auto parts = fields(trimmed, [](char c) { return c == ':'; });
    if (!parts || parts->size() < 2 || parts->size() > 3) return std::nullopt;
    for (std::string_view p : *parts)
        if (p.size() > 2) return std::nullopt;
    const int h = number((*parts)[0]), m = number((*parts)[1]), s = parts->size() == 3 ? number((*parts)[2]) : 0;
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    // At most 86399 / 86400, so a time joined to a date stays within that day.
    return (h * 3600 + m * 60 + s) / static_cast<double>(SecondsPerDay);
}

std::optional<double> ReadDateTime(std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    const size_t colon = trimmed.find(':');
    if (colon == std::string::npos) return ReadDate(trimmed);
    // The last blank before the colon parts date from time, since blanks can also separate the
    // date fields, as in "15 3 1992 6:30".
    const size_t blank = trimmed.rfind(' ', colon);
    if (blank == std::string::npos) return ReadTime(trimmed);
    const auto date = ReadDate(trimmed.substr(0, blank));
    const auto time = ReadTime(trimmed.substr(blank + 1));
    if (!date || !time) return std::nullopt;
    // Before day 0 the fraction still counts forward from midnight.
    return *date < 0 ? *date - *time : *date + *time;
}

bool IsValidDate(std::string& text) {
    text = TrimBlanks(text);
    // The colon has a code above the digits, so a time such as "6:30" keeps it.
    const char separator = CurrentLocale().dateSeparator;
    for (char& c : text)
        if (isDateSeparator(c)) c = separator;
    return ReadDateTime(text).has_value();
}

std::string GetDatePattern() {
    const LocaleSettings& loc = CurrentLocale();
    const std::string sep(1, loc.dateSeparator);
    switch (loc.dateOrder) {
    case DateOrder::MDY: return "MM" + sep + "DD" + sep + "YYYY";
    case DateOrder::DMY: return "DD" + sep + "MM" + sep + "YYYY";
    case DateOrder::YMD: break;
    }
    return "YYYY" + sep + "MM" + sep + "DD";
}

std::string GetDateSeparator(std::string_view pattern) {
    const size_t n = std::min(pattern.size(), TrimBlanks(pattern).size());
    for (size_t i = 0; i < n; ++i)
        if (isDateSeparator(pattern[i])) return std::string(1, pattern[i]);
    return "";
}

std::string FormDate(int kind, std::string_view text) {
    // Kinds 1 and 5 use the text as it stands and never read it as a date, so they cannot raise
    // the error; an unknown kind returns before the reading too.
    if (kind == 1) return std::string(text);
    if (kind == 5) return std::string(text.substr(text.size() < 2 ? 0 : text.size() - 2));
    if (kind < 2 || kind > 8) return "";
    const auto value = ReadDateTime(text);
    // A text holding a time alone has day 0 and so draws from 30 December 1899.
    const auto date = value ? CalendarDate(*value) : std::nullopt;
    if (!date) {
        showNotADate(text);
        return "";
    }
    const unsigned d = static_cast<unsigned>(date->day());
    const unsigned m = static_cast<unsigned>(date->month());
    const int y = static_cast<int>(date->year());
    const std::string sep(1, CurrentLocale().dateSeparator);
    switch (kind) {
    case 2: return std::to_string(d) + sep + std::to_string(m);
    case 3: return std::to_string(m) + sep + twoDigits(static_cast<unsigned>(y % 100));
    case 4: return fourDigits(y);
    case 6: return std::to_string(m);
    case 7: return CurrentLocale().monthAbbrev[m - 1];
    default: return std::to_string(d);
    }
}

}  // namespace tembrel
