// The ticks of value axes: one row per kind of axis with its ticks written out, offsets in twips
// worked by hand beside each row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/LocaleSettings.h"
#include "diagrams/AxisTicks.h"

namespace tembrel {
namespace {

// "M0:0" a major tick at 0 twips showing 0, "m150" a minor tick, "C1000:100" the closing tick.
std::string Dump(const std::vector<AxisTick>& ticks) {
    std::string out;
    for (const AxisTick& t : ticks) {
        char text[64];
        const char kind = t.kind == TickKind::Major ? 'M' : t.kind == TickKind::Minor ? 'm' : 'C';
        if (t.kind == TickKind::Minor) std::snprintf(text, sizeof text, "%c%.6g ", kind, t.offset);
        else std::snprintf(text, sizeof text, "%c%.6g:%.6g ", kind, t.offset, t.value);
        out += text;
    }
    return out;
}

GraphAxis Axis(float start, float end, float step, int minors, float length = 1000, int isLog = 0) {
    GraphAxis a;
    a.Start = start;
    a.End = end;
    a.MajorStep = step;
    a.MinorTicks = static_cast<std::int16_t>(minors);
    a.Length = length;
    a.Scale = (end - start) / length;
    a.IsLog = static_cast<std::int16_t>(isLog);
    return a;
}

TEST(AxisTicksTest, EveryKindOfAxis) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        GraphAxis axis;
        const char* ticks;
    };
    const Case cases[] = {
        // Scale 0.05: a major every 200 twips, the minor halfway; none after the last major.
        {"Langelier-Ludwig 0 to 50", Axis(0, 50, 10, 1),
         "M0:0 m100 M200:10 m300 M400:20 m500 M600:30 m700 M800:40 m900 M1000:50 "},
        // A step that does not divide the range: minors up to the end (10 is the end itself).
        {"0 to 10 by 3, two minors", Axis(0, 10, 3, 2),
         "M0:0 m100 m200 M300:3 m400 m500 M600:6 m700 m800 M900:9 m1000 "},
        // Trace element in mg/l: an absolute tolerance of 0.01 would add majors at 0.06 and
        // beyond; the last major is the end.
        {"trace range 0 to 0.05 by 0.01", Axis(0, 0.05f, 0.01f, 0),
         "M0:0 M200:0.01 M400:0.02 M600:0.03 M800:0.04 M1000:0.05 "},
        {"trace range 0.002 to 0.004 by 0.0005", Axis(0.002f, 0.004f, 0.0005f, 0),
         "M0:0.002 M250:0.0025 M500:0.003 M750:0.0035 M1000:0.004 "},
        // Decades of 500 twips: 1, 2, 4, 6, 8 at 500 log10(m): 150.515, 301.03, 389.076, 451.545.
        {"logarithmic 1 to 100", Axis(0, 2, 1, 0, 1000, -1),
         "M0:1 m150.515 m301.03 m389.076 m451.545 M500:10 m650.515 m801.03 m889.076 m951.545 C1000:100 "},
        // Half a decade past the last whole one: no decade ticks beyond it, the closing tick at
        // 10^1.5 = 31.6228.
        {"logarithmic 1 to 10^1.5", Axis(0, 1.5f, 1, 0, 1500, -1),
         "M0:1 m301.03 m602.06 m778.151 m903.09 C1500:31.6228 "},
        {"logarithmic 0.01 to 0.1", Axis(-2, -1, 1, 0, 1000, -1),
         "M0:0.01 m301.03 m602.06 m778.151 m903.09 C1000:0.1 "},
        {"a negative minor count draws majors only", Axis(0, 2, 1, -3), "M0:0 M500:1 M1000:2 "},
        {"a step of 0 draws no tick", Axis(0, 2, 0, 1), ""},
        {"a negative step draws no tick", Axis(0, 2, -1, 1), ""},
        {"a start that is not a number draws no tick", Axis(nan, 2, 1, 1), ""},
        {"an infinite end draws no tick", Axis(0, std::numeric_limits<float>::infinity(), 1, 1), ""},
        {"a length of 0 draws no tick", Axis(0, 2, 1, 1, 0), ""},
        {"a step far too small for its range draws no tick", Axis(0, 50, 1e-6f, 1), ""},
        {"minor ticks past the bound are left out", Axis(0, 2, 1, 32767), "M0:0 M500:1 M1000:2 "},
        {"decades beyond a Single draw no tick", Axis(38, 40, 1, 0, 1000, -1), ""},
        {"an end below the start draws no tick", Axis(2, 0, 1, 1, -1000), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Dump(AxisTicks(c.axis)), c.ticks) << c.what;
}

TEST(AxisTicksTest, LabelsAreSinglesInTheAxisFormat) {
    struct Case {
        double value;
        const char* format;
        const char* label;
        char separator = '.';  // the system's decimal separator
    };
    const Case cases[] = {
        {0.1f + 0.2f, "0.0", "0.3"},      // a Single sum, not 0.30000001192...
        {0.1f + 0.2f, "", "0.3"},         // the general text also stops at a Single's digits
        {std::pow(10.0, -2), "", "0.01"},  // decades in full
        {1000, "", "1000"},
        {12.5, "0.00", "12.50"},
        {12.5, "0.0.0", "12.5"},  // a format the formatter refuses: the general text
        {-0.0004, "0.0", "0.0"},  // a value that rounds to zero carries no sign
        {2.5, "0.0", "2,5", ','},
        {0.01, "", "0,01", ','},
    };
    for (const Case& c : cases) {
        const ScopedLocale locale({.decimalSeparator = c.separator});
        EXPECT_EQ(TickLabel(c.value, c.format), c.label) << c.value << " " << c.format;
    }
}

}  // namespace
}  // namespace tembrel
