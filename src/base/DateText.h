#pragma once
// Dates as the files store them: Double day numbers, day 0 = 30 December 1899, the fraction the
// time of day (for a day before day 0 the fraction still counts forward from midnight: -1.25 is
// 29 December 1899, 06:00). Texts follow the system's short date (CurrentLocale(): order and
// separator), always with four-digit years; a typed year of one or two digits means 1930-2029.
// Calendar arithmetic goes through <chrono>.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

// DATE or TIME holding no value.
inline constexpr double MissingDate = -99999;

// Day number of a calendar date (a valid one).
double DayNumber(std::chrono::year_month_day date);
// The calendar date of a day number's date part; nullopt outside the years 100 to 9999 and for
// NaN.
std::optional<std::chrono::year_month_day> CalendarDate(double dayNumber);

// The system's short date text of the date part: "31/12/1996", "12/31/1996", "1996-12-31" (day
// and month two digits, the year four); "" outside the years 100 to 9999.
std::string DateText(double dayNumber);
// The time of day of the fraction, rounded to the second: "hh:mm:ss", 24 hours.
std::string TimeText(double dayNumber);
// The general date text: the date alone for a whole day number, the time alone for a day number
// whose date part is 0 (0 itself gives "00:00:00"), else the date, a blank and the time.
std::string GeneralDateText(double dayNumber);

// A date text read in the system's order: three fields of digits, each two separated by one
// character whose code is below "0" (blank, "-", ".", "/" ...). Day and month have one or two
// digits; a year of one or two digits is 1930-2029, of three or four digits as written (100 to
// 9999). 29 February only in leap years. Blanks around the text are ignored. A four-digit year
// first, with "-", "/" or "." twice between the fields (1992-03-15), is read year, month, day
// whatever the system's order.
std::optional<double> ReadDate(std::string_view text);
// A time of day "h:mm" or "h:mm:ss" (hours 0-23) as a day fraction.
std::optional<double> ReadTime(std::string_view text);
// A date, a time, or a date, blank(s) and a time.
std::optional<double> ReadDateTime(std::string_view text);

// Trims the text, replaces every character whose code is below that of "0" by the system date
// separator, leaves the normalised text in text, and tells whether it reads as a date (or as a
// time of day, which contains no such character). Never shows a message.
bool IsValidDate(std::string& text);

// The system's short-date order as a pattern: "DD/MM/YYYY", "MM/DD/YYYY" or "YYYY/MM/DD", joined
// by the system date separator.
std::string GetDatePattern();
// The first of the pattern's first n characters (n the length of the trimmed pattern) whose code
// is below that of "0"; "" when there is none.
std::string GetDateSeparator(std::string_view pattern);

// A tick label of a time axis from a date text:
// 1 the text, 2 "d/m", 3 "m/yy", 4 "yyyy", 5 the text's last two characters, 6 the month number,
// 7 the month's abbreviated name, 8 the day of the month; "d" and "m" without leading zero, "/"
// the system date separator; any other kind "". A text that is no date (kinds 2-4, 6-8) shows
// "Error in sub FormDate: " and the description, and gives "".
std::string FormDate(int kind, std::string_view text);

}  // namespace tembrel
