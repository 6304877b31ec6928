// Page templates in memory: their defaults, the keyed collections and the names new and copied
// templates get.
#include <gtest/gtest.h>

#include <vector>

#include "printing/PageTemplateFile.h"

namespace tembrel {
namespace {

TEST(PageTemplateTest, ANewTemplateHasTheDefaultPageAndNoElements) {
    Template t;
    EXPECT_EQ(t.mSize, 9);
    EXPECT_EQ(t.mOrientation, 0);
    EXPECT_EQ(t.mBorder, -1);
    EXPECT_EQ(std::vector<float>({t.mMarginLeft, t.mMarginRight, t.mMarginTop, t.mMarginBottom}),
              std::vector<float>({1, 1, 1, 1}));
    EXPECT_EQ(t.mName, "new template");
    EXPECT_EQ(t.Lines.Count() + t.Texts.Count() + t.Bitmaps.Count() + t.TextBoxes.Count() + t.Headers.Count(), 0);
    EXPECT_EQ(t.Lines.Add(0, 0, 0, 0, 0.2f, kBlack)->mWidth, 0.2f);
}

TEST(PageTemplateTest, KeysAreOptionalAndComparedWithoutCase) {
    Templates all;
    Template a;
    a.mName = "A";
    ASSERT_TRUE(all.Add(a, "Title Block"));
    EXPECT_EQ(all.Add(a, "TITLE BLOCK"), nullptr);  // refused, nothing reported
    EXPECT_EQ(all.Count(), 1);
    EXPECT_TRUE(all.Add(a, ""));  // no key: never refused
    EXPECT_TRUE(all.Add(a, ""));
    EXPECT_EQ(all.Count(), 3);
    EXPECT_EQ(all.Find("title block"), all.Item(1));
    EXPECT_EQ(all.Item(0), nullptr);
    EXPECT_EQ(all.Item(4), nullptr);
    EXPECT_TRUE(all.Remove("Title block"));
    EXPECT_EQ(all.Count(), 2);
}

// A key belongs to its item: a copy's keys find the copy's own items, and removing an item, by
// place or by key, frees its key and leaves every other key with its item.
TEST(PageTemplateTest, KeysFollowTheirItemsThroughCopiesAndRemovals) {
    Lines lines;
    for (const char* key : {"a", "", "b", "c"}) lines.Add(Line{}, key);
    Lines copy = lines;
    for (const char* key : {"A", "B", "C"}) {
        ASSERT_NE(copy.Find(key), nullptr) << key;
        EXPECT_NE(copy.Find(key), lines.Find(key)) << key;
        EXPECT_EQ(copy.IndexOf(copy.Find(key)), lines.IndexOf(lines.Find(key))) << key;
    }
    ASSERT_TRUE(lines.Remove(3));  // "b", by place
    ASSERT_TRUE(lines.Remove("C"));
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_FALSE(lines.HasKey("b"));
    EXPECT_FALSE(lines.Remove("c"));
    EXPECT_EQ(lines.Find("a"), lines.Item(1));
    EXPECT_NE(lines.Add(Line{}, "B"), nullptr);
    EXPECT_EQ(lines.Find("b"), lines.Item(3));
    EXPECT_EQ(copy.Count(), 4);  // the copy keeps all of its own
    EXPECT_EQ(copy.Find("c"), copy.Item(4));
}

TEST(PageTemplateTest, NewNamesSkipEveryNameInUseWhateverItsCase) {
    Templates all;
    EXPECT_EQ(all.getNewTemplateName(), "NEW TEMPLATE");
    for (const char* name : {"NEW TEMPLATE", "New Template1"}) {
        Template t;
        t.mName = name;
        all.Add(t, name);
    }
    EXPECT_EQ(all.getNewTemplateName(), "NEW TEMPLATE2");
    // A renamed template keeps its old key: neither its name nor its key is given out again.
    all.Item(1)->mName = "RENAMED";
    EXPECT_EQ(all.getNewTemplateName(), "NEW TEMPLATE2");
    all.Item(2)->mName = "NEW TEMPLATE";
    EXPECT_EQ(all.getNewTemplateName(), "NEW TEMPLATE2");
}

// Copies twice over must stay apart, or removing one of them removes another template.
TEST(PageTemplateTest, CopiesAreDeepUniquelyNamedAndWithoutValues) {
    Templates all = DefaultTemplates("/data/LOGO.BMP");
    Template* original = all.Item(2);
    original->TextBoxes.Item(1)->mValue = "Well field study";
    original->Headers.Item(2)->mValue = "Page 3";

    Template* first = all.AddUnique(original->copy());
    Template* second = all.AddUnique(original->copy());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->mName, "copy of DEFAULT ZUK A4 PORTRAIT");
    EXPECT_EQ(second->mName, "copy of DEFAULT ZUK A4 PORTRAIT1");
    EXPECT_EQ(first->BuildLineList(), original->BuildLineList());
    EXPECT_EQ(first->BuildTextboxes(), original->BuildTextboxes());
    EXPECT_EQ(first->mMarginTop, 2);
    EXPECT_EQ(first->mBorder, 1);
    EXPECT_EQ(first->TextBoxes.Item(1)->mValue, "");
    EXPECT_EQ(first->Headers.Item(2)->mValue, "");
    EXPECT_EQ(first->Headers.Item(2)->Header.mAlignement, 2);

    first->Lines.Item(1)->X2 = 5;  // deep: the original keeps its line
    EXPECT_EQ(original->Lines.Item(1)->X2, 19);

    ASSERT_TRUE(all.Remove(all.IndexOf(second)));
    EXPECT_EQ(all.Count(), 3);
    EXPECT_EQ(all.Item(3), first);
}

TEST(PageTemplateTest, ListTextsOfEveryElementKind) {
    Template t = DefaultTemplates("/data/LOGO.BMP").Item(2)->copy();
    EXPECT_EQ(t.BuildLineList(),
              std::vector<std::string>({"Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6"}));
    EXPECT_EQ(t.BuildBitmapList(), std::vector<std::string>({"/data/LOGO.BMP"}));
    EXPECT_EQ(t.BuildTextList(), std::vector<std::string>({"PROJECT NO.:", "PROJECT:", "FIGURE:", "CLIENT:", "BY:"}));
    EXPECT_EQ(t.BuildTextboxes(), std::vector<std::string>({"PROJECT NO.", "PROJECT", "FIGURE", "CLIENT"}));
    EXPECT_EQ(t.BuildHeaders(), std::vector<std::string>({"APPENDIX", "PAGE"}));
}

TEST(PageTemplateTest, NoTemplateIsNoneInAnyCase) {
    for (const char* name : {"none", "NONE", "None"}) EXPECT_TRUE(IsNoTemplate(name)) << name;
    for (const char* name : {"", "none1", "NONE TEMPLATE"}) EXPECT_FALSE(IsNoTemplate(name)) << name;
}

}  // namespace
}  // namespace tembrel
