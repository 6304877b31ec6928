#include "window/WindowPlacement.h"

#include <gtest/gtest.h>

#include "shell/KeyFilters.h"

namespace tembrel {
namespace {

TEST(CenterForm, CentresOnTheScreenRoundingHalvesToEven) {
    EXPECT_EQ(CenterForm({0, 0, 6405, 5205}, {0, 0, 19200, 14400}), (WindowOrigin{6398, 4598}));  // 6397.5 -> 6398
    EXPECT_EQ(CenterForm({0, 0, 101, 51}, {0, 0, 200, 100}), (WindowOrigin{50, 24}));          // 49.5 -> 50, 24.5 -> 24
    EXPECT_EQ(CenterForm({0, 0, 100, 100}, {1920, 0, 1000, 800}), (WindowOrigin{2370, 350}));  // second screen
}

TEST(CenterMDIForm, CentresOverTheMainWindowAndKeepsInsideTheScreen) {
    const WindowBox screen{0, 0, 1000, 800};
    struct Case {
        WindowBox main, window;
        WindowOrigin expected;
    } cases[] = {
        {{100, 100, 600, 400}, {0, 0, 200, 100}, {300, 250}},  // plain centring
        {{700, 100, 300, 400}, {0, 0, 400, 100}, {0, 250}},    // would pass the right edge: left edge of the screen
        {{100, 600, 600, 400}, {0, 0, 200, 300}, {300, 500}},  // would pass the bottom: bottom-aligned
        {{-50, -50, 300, 300}, {0, 0, 100, 100}, {50, 50}},
    };
    for (const Case& c : cases) EXPECT_EQ(CenterMDIForm(c.main, c.window, screen, false), c.expected);
    EXPECT_EQ(CenterMDIForm({0, 0, 600, 400}, {0, 0, 10, 10}, screen, true), std::nullopt);
}

TEST(PreventBeep, TurnsEnterIntoTabOnly) {
    for (auto [in, out] : {std::pair{13, 9}, {9, 9}, {53, 53}, {0, 0}}) {
        int code = in;
        PreventBeep(code);
        EXPECT_EQ(code, out);
    }
}

}  // namespace
}  // namespace tembrel
