/*
 * Checks how the thermometer list handles keys, positions and its default contents. One helper
 * adds entries that differ only in short name and key; another reads the short names back in list
 * order, so a whole list is compared at once. Each test builds its own list, so no state passes
 * between them.
 */
#include "chemistry/Thermometers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tembrel {
namespace {

cThermometer AddNamed(cThermometers& list, std::string_view shortName, std::string_view key) {
    return list.Add(true, thermometer::Ratio, shortName, "name", "", "ref", 1, 2, 1, "na", "k", 1, 1, key);
}

std::vector<std::string> ShortNames(const cThermometers& list) {
    std::vector<std::string> names;
    for (const cThermometer& t : list) names.push_back(t.mShortName);
    return names;
}

TEST(Thermometers, KeysCompareWithoutCaseAndATakenKeyAddsNothing) {
    cThermometers list;
    AddNamed(list, "Na/K A", "Na/K A");
    // The key differs from the first only in case, so it counts as taken: the list ends with three
    // entries after four calls.
    const cThermometer second = AddNamed(list, "other", "NA/K a");
    AddNamed(list, "unkeyed", "");
    AddNamed(list, "unkeyed too", "");
    EXPECT_EQ(second.mShortName, "other");  // returned although not added
    EXPECT_EQ(ShortNames(list), (std::vector<std::string>{"Na/K A", "unkeyed", "unkeyed too"}));
    ASSERT_NE(list.Item("na/k a"), nullptr);
    EXPECT_EQ(list.Item("na/k a")->mShortName, "Na/K A");
    EXPECT_EQ(list.Item(""), nullptr);
    EXPECT_EQ(list.Item(3)->mShortName, "unkeyed too");
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(4), nullptr);

    EXPECT_TRUE(list.Remove("NA/K A"));
    EXPECT_FALSE(list.Remove("NA/K A"));
    // With the first entry gone the others move up: position 2 is now "unkeyed too", and after its
    // removal the same call finds nothing.
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(2));
    EXPECT_EQ(ShortNames(list), (std::vector<std::string>{"unkeyed"}));
}

TEST(Thermometers, ParameterNamesAreStoredTrimmedAndUpperCased) {
    cThermometers list;
    const cThermometer t = list.Add(true, 1, "x", "x", "", "", 1, 1, 1, "  na ", "li", 1, 1, "x");
    EXPECT_EQ(t.mPar1, "NA");
    EXPECT_EQ(t.mPar2, "LI");
}

TEST(Thermometers, InitGivesTheTwentyDefaultsAllActiveKeyedByShortName) {
    cThermometers list;
    // Gives Init an entry to discard, so the count of 20 shows that it replaces the contents and
    // does not append.
    AddNamed(list, "left over", "left over");
    list.Init();
    ASSERT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Item("left over"), nullptr);
    int position = 0;
    for (const cThermometer& t : list) {
        ++position;
        EXPECT_TRUE(t.mActive) << t.mShortName;
        // Both lookups must lead to the very same entry, not merely to equal ones.
        EXPECT_EQ(list.Item(t.mShortName), list.Item(position)) << t.mShortName;
    }
    EXPECT_EQ(list.Item(1)->mShortName, "SiO2 Am");
    EXPECT_EQ(list.Item(20)->mShortName, "SO4-H2O MI69");
    // Texts with their inner blanks; the Cl above 10 g/l thermometer has a name of its own.
    EXPECT_EQ(list.Item("Na/K TR76")->mRef, "Truesdell  1976");
    EXPECT_EQ(list.Item("SO4-H2O MI69")->mRef, "Mizutani   1969");
    EXPECT_EQ(list.Item("Na-K-Ca-Mg")->mName, "Na-K-Ca  Mg corrected");
    EXPECT_EQ(list.Item("Na/Li Cl<10g")->mName, "Na/Li Cl<10000 ppm");
    EXPECT_EQ(list.Item("Na/Li Cl>10g")->mName, "Na/Li Cl>10000 ppm");
    EXPECT_EQ(list.Item("SO4-H2O LD68")->mPar1, "18OSO4");
    EXPECT_EQ(list.Item("SiO2 Qz")->mRange, "0-250");
    EXPECT_EQ(list.Item("K/Mg GIG83")->mRange, "");
}

}  // namespace
}  // namespace tembrel
