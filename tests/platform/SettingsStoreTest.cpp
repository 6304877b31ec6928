/*
 * Pins down how settings are found, overwritten and deleted, first on a store held directly, then
 * through free functions that take no store argument and so work on whichever one is installed.
 * Names match without case, and an absent key is told apart from one stored empty.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

namespace tembrel {
namespace {

TEST(MemorySettingsStore, SectionsAndKeysAreFoundWhateverTheirCase) {
    MemorySettingsStore store;
    store.Save("Settings", "InpLeft", "1100");
    EXPECT_EQ(store.Get("settings", "inpleft"), "1100");
    store.Save("SETTINGS", "inpLEFT", "1200");  // the same key, overwritten
    EXPECT_EQ(store.Get("Settings", "InpLeft"), "1200");
    EXPECT_EQ(store.Get("Settings", "InpTop"), std::nullopt);
    EXPECT_EQ(store.Get("Other", "InpLeft"), std::nullopt);
}

TEST(MemorySettingsStore, DeletesOneKeyOrAWholeSection) {
    MemorySettingsStore store;
    store.Save("Recent File List", "File1", "/a.QX3");
    store.Save("Recent File List", "File2", "/b.QX3");
    store.Save("Recent Path", "LastPath", "/data");
    store.Delete("recent file list", "FILE1");
    EXPECT_EQ(store.Get("Recent File List", "File1"), std::nullopt);
    EXPECT_EQ(store.Get("Recent File List", "File2"), "/b.QX3");
    // An empty key stands for the whole section, so File2 goes although it is not named.
    store.Delete("RECENT FILE LIST", "");
    EXPECT_EQ(store.Get("Recent File List", "File2"), std::nullopt);
    EXPECT_EQ(store.Get("Recent Path", "LastPath"), "/data");  // a section whose name starts alike stays
    store.Delete("Nothing", "here");                           // absent: no error
}

TEST(SettingsStoreAccess, GetSettingGivesTheDefaultForAnAbsentKeyAndInstallSwapsStores) {
    // Installs a memory store for this scope; the calls below reach it without being handed it.
    SettingsStoreSlot::Scope<> store(std::make_unique<MemorySettingsStore>());
    EXPECT_EQ(GetSetting("Recent Path", "LastPath", "/home/user"), "/home/user");
    SaveSetting("Recent Path", "LastPath", "");
    EXPECT_EQ(GetSetting("Recent Path", "LastPath", "/home/user"), "");  // stored empty is not absent
    // With no key given the section goes, so the default shows again.
    DeleteSetting("Recent Path");
    EXPECT_EQ(GetSetting("Recent Path", "LastPath", "x"), "x");
}

}  // namespace
}  // namespace tembrel
