// The ticks of date axes: one row per kind of walk with its ticks written out, days and offsets
// worked by hand beside each row (day 35095 is 31 January 1996).
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "diagrams/DateTicks.h"

namespace tembrel {
namespace {

// "M0:1996-01-31" a major tick at 0 twips on that day, "m182.5" a minor tick.
std::string Dump(const std::vector<AxisTick>& ticks) {
    std::string out;
    for (const AxisTick& t : ticks) {
        char text[64];
        if (t.kind == TickKind::Minor) {
            std::snprintf(text, sizeof text, "m%.6g ", t.offset);
        } else {
            const auto date = CalendarDate(t.value);
            if (!date) return "no date for day " + std::to_string(t.value);
            std::snprintf(text, sizeof text, "M%.6g:%04d-%02u-%02u ", t.offset, static_cast<int>(date->year()),
                          static_cast<unsigned>(date->month()), static_cast<unsigned>(date->day()));
        }
        out += text;
    }
    return out;
}

// A date axis of one day a twip unless a scale is given.
GraphAxis Axis(float start, float end, int unit, float step, int minors, float scale = 1) {
    GraphAxis a;
    a.Start = start;
    a.End = end;
    a.TickUnit = static_cast<std::int16_t>(unit);
    a.MajorStep = step;
    a.MinorTicks = static_cast<std::int16_t>(minors);
    a.Scale = scale;
    return a;
}

TEST(DateTicksTest, EveryKindOfWalk) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        GraphAxis axis;
        const char* ticks;
    };
    const Case cases[] = {
        // 31 Jan 1996 by one month to 1 Jun (35217): the day is held to February's end and the
        // next months keep the 29th. 29 Jun is beyond the end.
        {"months from the 31st", Axis(35095, 35217, 30, 1, 0),
         "M0:1996-01-31 M29:1996-02-29 M58:1996-03-29 M89:1996-04-29 M119:1996-05-29 "},
        // 29 Feb 2000 (36585) by one year to 28 Feb 2004 (38045): 28 Feb from 2001 on, even in
        // the leap year 2004. One minor a nominal 182.5 days after each major but the last.
        {"years from a leap day, one minor", Axis(36585, 38045, 365, 1, 1),
         "M0:2000-02-29 m182.5 M365:2001-02-28 m547.5 M730:2002-02-28 m912.5 M1095:2003-02-28 m1277.5 "
         "M1460:2004-02-28 "},
        // Start half a day into 31 Jan: the first tick is 1 Feb, half a twip in; every two weeks
        // to 35130, a minor each 7 days between majors.
        {"fortnights from a part day", Axis(35095.5f, 35130, 7, 2, 1),
         "M0.5:1996-02-01 m7.5 M14.5:1996-02-15 m21.5 M28.5:1996-02-29 "},
        // A unit that is none of 7, 30, 365 counts days: 10 days a step over 30 days.
        {"unknown unit as days", Axis(35095, 35125, 0, 10, 0),
         "M0:1996-01-31 M10:1996-02-10 M20:1996-02-20 M30:1996-03-01 "},
        // Twelve days per twip: offsets shrink by the scale.
        {"scale 12 days a twip", Axis(35095, 35155, 1, 30, 2, 12),
         "M0:1996-01-31 m0.833333 m1.66667 M2.5:1996-03-01 m3.33333 m4.16667 M5:1996-03-31 "},
        // The walk ends at the last day of the year 9999 (2958465), whatever End says.
        {"the calendar's last day", Axis(2958459, 2958475, 1, 3, 0),
         "M0:9999-12-25 M3:9999-12-28 M6:9999-12-31 "},
        // A step of 1e30 years from 2020 (43831) lands past the calendar: one tick, no hang.
        {"a step beyond the calendar", Axis(43831, 1e7f, 365, 1e30f, 0), "M0:2020-01-01 "},
        {"month step of 1e30", Axis(43831, 1e7f, 30, 1e30f, 3), "M0:2020-01-01 "},
        {"NaN start", Axis(nan, 35125, 1, 1, 0), ""},
        {"infinite end", Axis(35095, inf, 1, 1, 0), ""},
        {"scale 0", Axis(35095, 35125, 1, 1, 0, 0), ""},
        {"negative scale", Axis(35095, 35125, 1, 1, 0, -1), ""},
        {"end before start", Axis(35125, 35095, 1, 1, 0), ""},
        {"more majors than an axis takes", Axis(0, 20000, 1, 1, 0), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Dump(DateTicks(c.axis)), c.ticks) << c.what;
}

TEST(DateTicksTest, AStepBelowOneWalksTheAutoStep) {
    // 100 days by day: Int(100 / 1 / 5) = 20.
    const std::string autoTicks =
        "M0:1996-01-31 M20:1996-02-20 M40:1996-03-11 M60:1996-03-31 M80:1996-04-20 M100:1996-05-10 ";
    for (float stored : {-999.0f, 0.0f, 0.5f, -3.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(Dump(DateTicks(Axis(35095, 35195, 1, stored, 0))), autoTicks) << stored;
    // A stored step is walked by its whole part.
    EXPECT_EQ(DateStep(Axis(35095, 35195, 1, 2.7f, 0)), 2);
}

TEST(DateTicksTest, AutoStepByUnitAndRange) {
    struct Case {
        double range;
        int unit;
        float step;
    };
    const Case cases[] = {
        {1825, 365, 1},   // five years by year: Int(1825 / 365 / 5) = 1
        {1825, 1, 365},   // the same by day
        {1825, 30, 12},   // Int(12.17)
        {1825, 7, 52},    // Int(52.14)
        {3, 1, 1},        // Int(0.6) = 0, at least 1
        {0, 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoDateStep(c.range, c.unit), c.step) << c.range << " / " << c.unit;
}

TEST(DateTicksTest, LabelsOfEveryFormat) {
    const double leapDay = 35124;  // 29 February 1996
    const char* dmySlash[] = {"29/02/1996", "29/2", "2/96", "1996", "96", "2", "Feb", "29"};
    const char* ymdDash[] = {"1996-02-29", "29-2", "2-96", "1996", "29", "2", "Feb", "29"};
    {
        ScopedLocale locale(LocaleSettings{.dateOrder = DateOrder::DMY, .dateSeparator = '/'});
        for (int code = 1; code <= 8; ++code) EXPECT_EQ(DateTickLabel(leapDay, code), dmySlash[code - 1]) << code;
        EXPECT_EQ(DateTickLabel(leapDay, 0), "");
        EXPECT_EQ(DateTickLabel(leapDay, 9), "");
    }
    {
        ScopedLocale locale(LocaleSettings{.dateOrder = DateOrder::YMD, .dateSeparator = '-'});
        for (int code = 1; code <= 8; ++code) EXPECT_EQ(DateTickLabel(leapDay, code), ymdDash[code - 1]) << code;
    }
}

}  // namespace
}  // namespace tembrel
