// The axis block of the options windows without a window: each box's rule on leaving, the write
// into a graph's axis and the way back, the default titles, and the limit check, on the wells
// database.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SettingsTestSupport.h"
#include "base/LocaleSettings.h"
#include "diagrams/AxisOptionsForm.h"

namespace tembrel {
namespace {

class AxisOptions : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AddRecords(3);
    }
};

AxisOptionsForm Filled(bool log) {
    AxisOptionsForm a{"Na", "1", "50", "10", "2", "0.0", "Sodium", log};
    return a;
}

// One row per rule: the axis starts as Filled(log); what the box shows after leaving (nullptr:
// refused, the remembered "7" back), the beep, and the fields the rule may touch besides.
TEST_F(AxisOptions, LeaveRulesOfTheAxisBoxes) {
    struct Case {
        char separator;
        bool log;
        AxisBox box;
        const char* typed;
        const char* shown;
        bool beep;
        const char* start;  // the axis's fields after leaving
        const char* ltick;
        const char* format;
        const char* mticks;
        const char* title;
    };
    using B = AxisBox;
    const Case cases[] = {
        {'.', false, B::Start, " 5 ", "5", false, "5", "10", "0.0", "2", "Sodium"},
        {'.', false, B::Start, "-5", "-5", false, "-5", "10", "0.0", "2", "Sodium"},
        {'.', false, B::End, "100", "100", false, "1", "Auto", "0.0", "2", "Sodium"},
        {'.', false, B::Start, "auto", "Auto", false, "Auto", "10", "0.0", "2", "Sodium"},
        {'.', false, B::Start, "Max", "Auto", false, "Auto", "10", "0.0", "2", "Sodium"},
        {'.', false, B::Start, "12x", nullptr, false, "1", "10", "0.0", "2", "Sodium"},
        {',', false, B::Start, "2.5", "2,5", false, "2,5", "10", "0.0", "2", "Sodium"},
        {'.', true, B::Start, "5", "5", false, "5", "10", "0.0", "2", "Sodium"},
        {'.', true, B::Start, "0", "Auto", true, "Auto", "10", "0.0", "2", "Sodium"},
        {'.', true, B::End, "-5", "Auto", true, "1", "Auto", "0.0", "2", "Sodium"},
        {'.', false, B::LTicks, "2", "2", false, "1", "2", "0.0", "2", "Sodium"},
        {'.', false, B::LTicks, "a", "Auto", false, "1", "Auto", "Auto", "2", "Sodium"},
        {'.', false, B::LTicks, "0", nullptr, false, "1", "10", "0.0", "2", "Sodium"},
        {'.', false, B::LTicks, "-1", nullptr, false, "1", "10", "0.0", "2", "Sodium"},
        {'.', false, B::MTicks, "2.5", "2.5", false, "1", "10", "0.0", "2.5", "Sodium"},
        {'.', false, B::MTicks, "auto", "Auto", false, "1", "10", "0.0", "Auto", "Sodium"},
        {'.', false, B::MTicks, "40000", nullptr, false, "1", "10", "0.0", "2", "Sodium"},
        {'.', false, B::MTicks, "three", nullptr, false, "1", "10", "0.0", "2", "Sodium"},
        {'.', false, B::Format, " 0.00 ", "0.00", false, "1", "10", "0.00", "2", "Sodium"},
        {'.', false, B::Format, "auto", "Auto", false, "1", "10", "Auto", "2", "Sodium"},
        {'.', false, B::Format, "0.0.0", nullptr, false, "1", "10", "0.0", "2", "Sodium"},
        {'.', false, B::Parameter, " Ca ", "Ca", false, "Auto", "Auto", "0.0", "1", ""},
        {'.', false, B::Parameter, "Na", "Na", false, "1", "10", "0.0", "2", "Sodium"},
        {'.', false, B::Parameter, "Na2", nullptr, true, "1", "10", "0.0", "2", "Sodium"},
    };
    for (const Case& c : cases) {
        LocaleSettings locale;
        locale.decimalSeparator = c.separator;
        ScopedLocale scope(locale);
        AxisOptionsForm axis = Filled(c.log);
        const std::string old = c.box == B::Parameter ? "Na" : "7";
        const BoxLeave leave = LeaveAxisBox(axis, c.box, c.typed, old);
        SCOPED_TRACE(std::string("[") + c.typed + "] log " + (c.log ? "on" : "off"));
        EXPECT_EQ(leave.Refused, c.shown == nullptr);
        EXPECT_EQ(leave.Text, c.shown ? c.shown : old);
        EXPECT_EQ(leave.Reason.empty(), !leave.Refused && !leave.Beep);
        EXPECT_EQ(leave.Beep, c.beep);
        EXPECT_EQ(leave.DataChanged, c.box == B::Parameter && std::string(c.typed) == " Ca ");
        EXPECT_EQ(axis.Start, c.start);
        EXPECT_EQ(axis.LTicks, c.ltick);
        EXPECT_EQ(axis.Format, c.format);
        EXPECT_EQ(axis.MTicks, c.mticks);
        EXPECT_EQ(axis.Title, c.title);
    }
}

// "Auto" is -999, a log axis keeps the exponents of its limits and shows the limits as typed,
// minor ticks are rounded half to even ("Auto" is none).
TEST_F(AxisOptions, WriteAndReadBack) {
    struct Case {
        bool log;
        const char* start;
        const char* end;
        const char* mticks;
        float storedStart;
        float storedEnd;
        std::int16_t storedMinor;
    };
    const Case cases[] = {
        {false, "Auto", "250", "2.5", -999, 250, 2},
        {false, "-3", "Auto", "3.5", -3, -999, 4},
        {true, "5", "1000", "Auto", static_cast<float>(std::log10(5.0)), 3, 0},
        {true, "0.01", "Auto", "1", -2, -999, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        AxisOptionsForm form{"Cl", c.start, c.end, "Auto", c.mticks, "0.00", "", c.log};
        GraphAxis axis;
        WriteAxisForm(form, axis, 3);
        EXPECT_FLOAT_EQ(axis.Start, c.storedStart);
        EXPECT_FLOAT_EQ(axis.End, c.storedEnd);
        EXPECT_EQ(axis.MinorTicks, c.storedMinor);
        EXPECT_EQ(axis.MajorStep, -999.0F);
        EXPECT_EQ(axis.IsLog, c.log ? -1 : 0);
        EXPECT_EQ(axis.Title, "Cl (meq/l)");
        AxisOptionsForm back;
        GetAxisForm(back, axis);
        EXPECT_EQ(back.Start, c.start);
        EXPECT_EQ(back.End, c.end);
        EXPECT_EQ(back.Par, "Cl");
    }
}

TEST_F(AxisOptions, DefaultTitlesNameTheUnitOfIonsOnly) {
    EXPECT_EQ(DefaultAxisTitle("Cl", 3), "Cl (meq/l)");
    EXPECT_EQ(DefaultAxisTitle("na", 1), "Na (mg/l)");
    EXPECT_EQ(DefaultAxisTitle("Na", 5), "Na (ppm)");
    EXPECT_EQ(DefaultAxisTitle("PH", 3), DefaultAxisTitle("PH", 1));
    EXPECT_EQ(DefaultAxisTitle("PH", 3).find('('), std::string::npos);
    AxisOptionsForm named;
    named.Par = "Cl";
    named.Title = "Chloride in the wells";
    GraphAxis axis;
    WriteAxisForm(named, axis, 3);
    EXPECT_EQ(axis.Title, "Chloride in the wells");
}

// The check reads the boxes as typed in the system's separator; its warning is CheckAxes'.
TEST_F(AxisOptions, TheLimitCheckReadsTheSystemSeparator) {
    LocaleSettings locale;
    locale.decimalSeparator = ',';
    ScopedLocale scope(locale);
    AxisOptionsForm x{"Na", "10,5", "10,7", "Auto", "1", "Auto", "", false};
    AxisOptionsForm y{"Cl", "Auto", "Auto", "Auto", "1", "Auto", "", false};
    EXPECT_TRUE(CheckAxisLimits(x, y));
    EXPECT_TRUE(ui->messages.empty());
    x.End = "10,2";
    EXPECT_FALSE(CheckAxisLimits(x, y));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Axes start >= Axes end");
    y.Start = "5";
    y.End = "Auto";
    x.End = "Auto";
    EXPECT_TRUE(CheckAxisLimits(x, y));
}

// A new parameter, a log switch or a new unit reset the axis; the step boxes follow the log box.
TEST_F(AxisOptions, ResetsAndTheStepBoxes) {
    AxisOptionsForm axis = Filled(false);
    EXPECT_TRUE(axis.StepBoxesEnabled());
    SetAxisLog(axis, true);
    EXPECT_FALSE(axis.StepBoxesEnabled());
    EXPECT_EQ(axis, (AxisOptionsForm{"Na", "Auto", "Auto", "Auto", "1", "0.0", "", true}));
    axis = Filled(false);
    LimitEdited(axis);
    EXPECT_EQ(axis.LTicks, "Auto");
    axis = Filled(false);
    EXPECT_FALSE(StepTyped(axis, "2"));
    EXPECT_EQ(axis.Format, "0.0");
    EXPECT_TRUE(StepTyped(axis, "2a"));
    EXPECT_EQ(axis.LTicks, "Auto");
    EXPECT_EQ(axis.Format, "Auto");
}

}  // namespace
}  // namespace tembrel
