#include "window/FormPosition.h"

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"

namespace tembrel {
namespace {

class FormPositionTest : public ::testing::Test {
protected:
private:
    SettingsStoreSlot::Scope<> store_{std::make_unique<MemorySettingsStore>()};
};

TEST_F(FormPositionTest, OnlyTheFourRestoredWindowsHaveDefaults) {
    EXPECT_EQ(RestoredFormDefaults("list"), (FormPosition{100, 100, 6500, 5000}));
    EXPECT_EQ(RestoredFormDefaults("Inp"), (FormPosition{1100, 100, 10368, 8053}));
    EXPECT_EQ(RestoredFormDefaults("table"), (FormPosition{100, 100, 6500, 4000}));
    EXPECT_EQ(RestoredFormDefaults("template"), (FormPosition{100, 100, 10300, 8050}));
    EXPECT_EQ(RestoredFormDefaults("text"), std::nullopt);
    EXPECT_EQ(RestoredFormDefaults("preview"), std::nullopt);
}

TEST_F(FormPositionTest, AFirstRunGivesTheDefaultsAndASavedPositionComesBack) {
    const FormPosition defaults{100, 100, 6500, 5000};
    EXPECT_EQ(GetFormPosition("list", defaults), defaults);
    SaveFormPosition("list", {1500, 30, 7200.5f, 4800}, false);
    EXPECT_EQ(GetSetting(FormPositionSection, "listWidth"), "7200.5");
    EXPECT_EQ(GetSetting(FormPositionSection, "LISTLEFT"), "1500");
    EXPECT_EQ(GetFormPosition("list", defaults), (FormPosition{1500, 30, 7200.5f, 4800}));
}

TEST_F(FormPositionTest, AMinimisedWindowKeepsItsEarlierPosition) {
    SaveFormPosition("table", {200, 300, 6000, 4000}, false);
    SaveFormPosition("table", {0, 9000, 2000, 400}, true);
    EXPECT_EQ(GetFormPosition("table", {}), (FormPosition{200, 300, 6000, 4000}));
}

TEST_F(FormPositionTest, TheEntryScreenWrittenAsInpIsReadAsInp) {
    SaveFormPosition("Inp", {10, 20, 30, 40}, false);
    EXPECT_EQ(GetFormPosition("inp", *RestoredFormDefaults("inp")), (FormPosition{10, 20, 30, 40}));
}

TEST_F(FormPositionTest, AnUnreadableValueFallsBackToItsOwnDefault) {
    SaveSetting(FormPositionSection, "tableLeft", "abc");
    SaveSetting(FormPositionSection, "tableTop", "250");
    EXPECT_EQ(GetFormPosition("table", {100, 100, 6500, 4000}), (FormPosition{100, 250, 6500, 4000}));
}

}  // namespace
}  // namespace tembrel
