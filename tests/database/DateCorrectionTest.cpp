#include "database/DateCorrection.h"

#include <gtest/gtest.h>

#include "base/LocaleSettings.h"

namespace tembrel {
namespace {

using namespace date_correction;

struct Press {
    int button;
    const char* text;
    bool closes;
};

TEST(DateCorrectionTest, ReplaceTakesOnlyADateATimeOrABlankFieldWhileCancelAlwaysCloses) {
    ScopedLocale dotDates(LocaleSettings{'.', DateOrder::DMY, '.', {}});
    const Press cases[] = {
        {Replace, "31.12.1998", true},     {ReplaceAll, "1-5-98", true}, {Replace, "", true},
        {ReplaceAll, "   ", true},         {Replace, "12:30", true},     {Replace, "no date", false},
        {ReplaceAll, "31.02.1999", false}, {Replace, "98.13.45", false}, {Cancel, "no date", true},
    };
    for (const Press& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on button " + std::to_string(c.button));
        std::optional<DateCorrectionAnswer> answer = DateCorrectionButton(c.button, c.text);
        ASSERT_EQ(answer.has_value(), c.closes);
        if (!answer) continue;
        EXPECT_EQ(answer->Exitmode, c.button);
        // The text goes back as it was typed; the caller reads it as a date.
        EXPECT_EQ(answer->validString, c.button == Cancel ? "" : c.text);
    }
}

}  // namespace
}  // namespace tembrel
