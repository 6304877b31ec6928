/*
 * Checks the conversions between a day number (a double whose whole part is the day and whose
 * fraction is the time of day), a calendar date and the texts shown to and typed by the user. Most
 * tests walk a table of inputs and expected results, and an empty optional in a table stands for a
 * text that must be refused. Reading and writing depend on the current locale, which a
 * ScopedLocale replaces until its block ends. Tests that set none rely on the default of day first
 * with '/', which the last test pins down.
 */
#include "base/DateText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ScriptedUserInterface.h"
#include "base/LocaleSettings.h"

namespace tembrel {
namespace {

using namespace std::chrono;

// Only the order and the separator are set; everything else, such as the month abbreviations,
// keeps the defaults of LocaleSettings.
LocaleSettings Locale(DateOrder order, char separator) {
    LocaleSettings s;
    s.dateOrder = order;
    s.dateSeparator = separator;
    return s;
}

TEST(DayNumber, DayZeroIsThe30thOfDecember1899) {
    EXPECT_EQ(DayNumber(year(1899) / December / 30), 0);
    EXPECT_EQ(DayNumber(year(1900) / January / 1), 2);
    EXPECT_EQ(DayNumber(year(1996) / December / 31), 35430);
    EXPECT_EQ(DayNumber(year(2000) / February / 29), 36585);
    EXPECT_EQ(DayNumber(year(1899) / December / 29), -1);
    EXPECT_EQ(CalendarDate(35430.75), year(1996) / December / 31);
    // Below zero the whole part is cut toward zero: -1.25 gives day -1, the 29th. Rounding down
    // would give -2, the 28th.
    EXPECT_EQ(CalendarDate(-1.25), year(1899) / December / 29);
    EXPECT_FALSE(CalendarDate(1e12));
    EXPECT_FALSE(CalendarDate(std::numeric_limits<double>::quiet_NaN()));
}

// The same calendar dates through the three orders: text out, and the text read back.
TEST(DateText, RoundTripsInEveryOrder) {
    struct Order {
        LocaleSettings locale;
        // text[i] is dates[i] as this locale writes it, so the two arrays must keep the same
        // length and order.
        const char* text[6];
    };
    // The dates cover the leap day of a century year, day zero itself, and the last year that fits
    // four digits.
    const year_month_day dates[6] = {year(1996) / December / 31, year(2000) / February / 29,
                                     year(1996) / February / 29, year(2001) / March / 7,
                                     year(1899) / December / 30, year(9999) / December / 31};
    const Order orders[] = {
        {Locale(DateOrder::DMY, '.'),
         {"31.12.1996", "29.02.2000", "29.02.1996", "07.03.2001", "30.12.1899", "31.12.9999"}},
        {Locale(DateOrder::MDY, '/'),
         {"12/31/1996", "02/29/2000", "02/29/1996", "03/07/2001", "12/30/1899", "12/31/9999"}},
        {Locale(DateOrder::YMD, '-'),
         {"1996-12-31", "2000-02-29", "1996-02-29", "2001-03-07", "1899-12-30", "9999-12-31"}},
    };
    for (const auto& o : orders) {
        ScopedLocale locale(o.locale);
        for (int i = 0; i < 6; ++i) {
            const double day = DayNumber(dates[i]);
            EXPECT_EQ(DateText(day), o.text[i]);
            EXPECT_EQ(ReadDate(o.text[i]), day) << o.text[i];
        }
    }
}

// The order of the setting is binding: 12/31/1998 under DMY has month 31 and is refused, not
// swapped round. The separator is free, since blank, dot, dash and slash are all read while the
// locale says '/'. Blanks around the text and missing leading zeros do no harm.
TEST(ReadDate, ReadsInTheSystemsOrderOnly) {
    struct Case {
        DateOrder order;
        const char* text;
        std::optional<double> day;
    };
    const double dec31 = DayNumber(year(1998) / December / 31);
    const double mar7 = DayNumber(year(2001) / March / 7);
    const Case cases[] = {
        {DateOrder::DMY, "31/12/1998", dec31}, {DateOrder::DMY, " 31.12.98 ", dec31},
        {DateOrder::DMY, "31 12 1998", dec31}, {DateOrder::DMY, "7-3-1", mar7},
        {DateOrder::DMY, "07/03/2001", mar7},  {DateOrder::DMY, "12/31/1998", {}},
        {DateOrder::MDY, "12/31/1998", dec31}, {DateOrder::MDY, "3/7/01", mar7},
        {DateOrder::MDY, "31/12/1998", {}},    {DateOrder::YMD, "1998-12-31", dec31},
        {DateOrder::YMD, "01.3.7", mar7},      {DateOrder::YMD, "31.12.1998", {}},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(Locale(c.order, '/'));
        EXPECT_EQ(ReadDate(c.text), c.day) << c.text;
    }
}

// Under day-first and month-first settings alike; other texts as the setting reads them.
TEST(ReadDate, AFourDigitYearFirstIsReadSoInEveryOrder) {
    // The exception needs four digits in front and one separator, not a blank, used twice.
    // 92-03-15 therefore falls back to the setting, where 92 is neither a day nor a month.
    const double mar15 = DayNumber(year(1992) / March / 15);
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1992-03-15", mar15}, {"1992/3/15", mar15}, {" 1992.03.15 ", mar15}, {"1992-15-03", {}},
        {"1992-03/15", {}},    {"1992 03 15", {}},   {"92-03-15", {}},
    };
    for (DateOrder order : {DateOrder::DMY, DateOrder::MDY}) {
        ScopedLocale locale(Locale(order, '/'));
        for (const auto& [text, day] : cases)
            EXPECT_EQ(ReadDate(text), day) << text << " in order " << static_cast<int>(order);
    }
}

// One or two digits fall into the window, so 29 gives 2029 and 30 gives 1930. From three digits on
// the year is taken as written, so 100 is the year 100. Day and month are both 1 to keep the order
// out of the question.
TEST(ReadDate, TwoDigitYearsMean1930To2029) {
    const std::pair<const char*, int> cases[] = {
        {"1/1/00", 2000}, {"1/1/29", 2029},   {"1/1/30", 1930},   {"1/1/99", 1999},
        {"1/1/5", 2005},  {"1/1/1929", 1929}, {"1/1/2030", 2030}, {"1/1/100", 100},
    };
    for (const auto& [text, y] : cases) {
        const auto day = ReadDate(text);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(day) << text;
        EXPECT_EQ(CalendarDate(*day)->year(), year(y)) << text;
    }
}

TEST(ReadDate, RejectsWhatIsNoCalendarDate) {
    // 1900 and 2100 divide by 100 but not by 400, so they have no 29 February, while 2000 has one.
    // A time after the date is refused here too; ReadDateTime is the one that takes both.
    for (const char* text : {"29/02/1999", "29/02/1900",  "29/02/2100",  "31/04/2000",       "0/1/2000",
                             "1/0/2000",   "1/13/2000",   "32/1/2000",   "1/1/99999",        "1/1/0099",
                             "",           "   ",         "31/12",       "31/12/1998/1",     "a/b/c",
                             "31/12/98x",  "31//12/1998", "/31/12/1998", "31/12/1998 14:30", "123/1/2000"})
        EXPECT_FALSE(ReadDate(text)) << text;
    EXPECT_TRUE(ReadDate("29/02/2000"));
    EXPECT_TRUE(ReadDate("29/2/96"));
}

TEST(TimeText, FractionsAndTimesOfDay) {
    EXPECT_EQ(TimeText(0.5), "12:00:00");
    EXPECT_EQ(TimeText(35430.75), "18:00:00");
    // 0.99999999 of a day is 86399.999 seconds, which rounds to 86400 and wraps to midnight.
    EXPECT_EQ(TimeText(0.99999999), "00:00:00");
    // The fraction counts forward from midnight even below zero: -1.25 is a quarter into its day,
    // 06:00, not 18:00.
    EXPECT_EQ(TimeText(-1.25), "06:00:00");
    EXPECT_EQ(ReadTime("14:30"), 14.5 / 24);
    EXPECT_EQ(ReadTime(" 7:05:09 "), (7 * 3600 + 5 * 60 + 9) / 86400.0);
    EXPECT_EQ(ReadTime("00:00"), 0.0);
    for (const char* bad : {"24:00", "12:60", "12:00:60", "12", "12:", ":30", "1:2:3:4", "123:00", "12.30", ""})
        EXPECT_FALSE(ReadTime(bad)) << bad;
    for (double f : {0.0, 0.25, 0.604166666666667, 0.999988425925926}) {
        const auto back = ReadTime(TimeText(f));
        ASSERT_TRUE(back);
        // The text holds whole seconds, so the value read back may be off by up to half a second.
        EXPECT_NEAR(*back, f, 0.5 / 86400);
    }
}

// A whole number shows the date alone, and day zero shows the time alone, so 0 itself comes out as
// midnight.
TEST(GeneralDateText, DateTimeOrBoth) {
    EXPECT_EQ(GeneralDateText(35430), "31/12/1996");
    EXPECT_EQ(GeneralDateText(35430.75), "31/12/1996 18:00:00");
    EXPECT_EQ(GeneralDateText(0.25), "06:00:00");
    EXPECT_EQ(GeneralDateText(0), "00:00:00");
    EXPECT_EQ(GeneralDateText(-1.25), "29/12/1899 06:00:00");
    // The fraction rounds up to a full day and the carry must reach the date: 31 December becomes
    // 1 January, and the time, now midnight, is dropped.
    EXPECT_EQ(GeneralDateText(35430.9999999), "01/01/1997");
    EXPECT_EQ(GeneralDateText(MissingDate), "17/03/1626");
    EXPECT_EQ(GeneralDateText(1e300), "");
    EXPECT_EQ(DateText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(ReadDateTime("31/12/1996 18:00"), 35430.75);
    // The time is subtracted when the day is negative: -1 and a quarter day give -1.25. Adding it
    // would give -0.75, which belongs to day zero.
    EXPECT_EQ(ReadDateTime("29/12/1899 06:00"), -1.25);
    EXPECT_EQ(ReadDateTime("06:00:00"), 0.25);
    EXPECT_EQ(ReadDateTime("31/12/1996"), 35430);
    EXPECT_FALSE(ReadDateTime("31/12/1996 25:00"));
    EXPECT_FALSE(ReadDateTime("31/02/1996 12:00"));
}

// The text is rewritten in place, trimmed and with the system's separator, even when the answer is
// false, as 31.02.1998 shows. The blank before a time is turned into a separator as well, so a
// date with a time fails, while a time alone passes.
TEST(IsValidDate, NormalisesSeparatorsBelowZero) {
    struct Case {
        char separator;
        const char* in;
        bool valid;
        const char* out;
    };
    const Case cases[] = {
        {'/', "  31.12.1998 ", true, "31/12/1998"},
        {'/', "31 12 1998", true, "31/12/1998"},
        {'/', "31-12-98", true, "31/12/98"},
        {'.', "31/12/98", true, "31.12.98"},
        {'/', "14:30", true, "14:30"},
        {'/', "hello", false, "hello"},
        {'/', "31.02.1998", false, "31/02/1998"},
        {'/', "", false, ""},
        {'-', "29,2,2000", true, "29-2-2000"},
        {'/', "31.12.1998 14:30", false, "31/12/1998/14:30"},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(Locale(DateOrder::DMY, c.separator));
        // A fresh copy for the call to change; c.in stays as it was for the failure message.
        std::string text = c.in;
        EXPECT_EQ(IsValidDate(text), c.valid) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(DatePattern, OrderAndSeparatorOfTheSystem) {
    const std::tuple<DateOrder, char, const char*> cases[] = {
        {DateOrder::DMY, '.', "DD.MM.YYYY"}, {DateOrder::MDY, '/', "MM/DD/YYYY"}, {DateOrder::YMD, '-', "YYYY-MM-DD"}};
    for (const auto& [order, sep, pattern] : cases) {
        ScopedLocale locale(Locale(order, sep));
        EXPECT_EQ(GetDatePattern(), pattern);
        EXPECT_EQ(GetDateSeparator(GetDatePattern()), std::string(1, sep));
    }
    EXPECT_EQ(GetDateSeparator("DDMMYYYY"), "");
    EXPECT_EQ(GetDateSeparator(""), "");
    EXPECT_EQ(GetDateSeparator("YYYY MM"), " ");
    EXPECT_EQ(GetDateSeparator("DDMM  "), "");  // only as far as the trimmed pattern reaches
}

// Kinds 1 to 8 pick parts of the date, with day and month unpadded in the short forms; kinds
// outside that range give an empty text.
TEST(FormDate, EightLabelForms) {
    const char* text = "07/03/2001";
    const std::pair<int, const char*> cases[] = {{1, "07/03/2001"}, {2, "7/3"}, {3, "3/01"}, {4, "2001"}, {5, "01"},
                                                 {6, "3"},          {7, "Mar"}, {8, "7"},    {0, ""},     {9, ""}};
    for (const auto& [kind, label] : cases) EXPECT_EQ(FormDate(kind, text), label) << kind;

    LocaleSettings german = Locale(DateOrder::DMY, '.');
    // The abbreviations count from zero, so index 2 is March, the month of the date used below.
    german.monthAbbrev[2] = "M\xE4r";
    ScopedLocale locale(german);
    EXPECT_EQ(FormDate(7, "07.03.2001"), "M\xE4r");
    EXPECT_EQ(FormDate(2, "07.03.2001"), "7.3");
    EXPECT_EQ(FormDate(3, "31.12.1909"), "12.09");
}

// Three calls leave a single message. Kind 5 hands back "x" and kind 1 "xx" instead of an empty
// text, so not every kind insists on a date.
TEST(FormDate, ATextThatIsNoDateGivesNothingAndAMessage) {
    testing::ScopedScriptedUI ui;
    EXPECT_EQ(FormDate(2, "xx"), "");
    EXPECT_EQ(FormDate(5, "x"), "x");
    EXPECT_EQ(FormDate(1, "xx"), "xx");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in sub FormDate: \"xx\" is not a date");
}

TEST(LocaleSettings, ScopedLocaleRestoresThePrevious) {
    {
        ScopedLocale locale(Locale(DateOrder::MDY, '-'));
        EXPECT_EQ(CurrentLocale().dateOrder, DateOrder::MDY);
    }
    // These defaults are what the tests without a ScopedLocale are written against; changing one
    // breaks their expected texts.
    EXPECT_EQ(CurrentLocale().dateOrder, DateOrder::DMY);
    EXPECT_EQ(CurrentLocale().dateSeparator, '/');
    EXPECT_EQ(CurrentLocale().monthAbbrev[11], "Dec");
}

}  // namespace
}  // namespace tembrel
