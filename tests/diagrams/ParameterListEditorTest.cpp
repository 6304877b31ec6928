// The ordered parameter lists of the options windows: entries keep their style through every
// edit, the checked "+" refuses names the database does not know, and a capped list refuses the
// entry beyond its cap with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "diagrams/ParameterListEditor.h"

namespace tembrel {
namespace {

// Runs ParameterListEditor through adding, dropping, removing, moving and styling, and checks the
// entries, the selection and the edit results afterwards. Each test builds its own editor, so no
// list state passes from one test or table case to the next. The fixture opens the wells database
// first because the ValidPar check of Add looks names up there. Entries are compared whole, as
// name, pattern and colour, so an edit that mixes up styles fails even when the names come out
// right.
class ParameterListEditorTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        OpenWells();
    }
    // Three sectors with their own patterns and colours, the given one selected.
    static ParameterListEditor ThreeSectors(int selected) {
        // The cap of 10 is well above the three entries, so it plays no part in the edits made on
        // this list.
        ParameterListEditor list(ParameterListEditor::AddCheck::ValidPar, 10);
        list.Assign({{"Na", 2, 255}, {"Ca", 5, 65280}, {"Cl", 7, 16711680}});
        list.Select(selected);
        return list;
    }
};

// The same name, "Unobtainium", is refused with ValidPar and taken with None, which ties the
// refusal to the check and not to the text. Blank text adds nothing even without the check.
TEST_F(ParameterListEditorTest, AddChecksTheNameOnlyWhenAskedAndTrims) {
    const struct {
        ParameterListEditor::AddCheck check;
        const char* typed;
        const char* added;  // nullptr: nothing added
    } cases[] = {
        {ParameterListEditor::AddCheck::ValidPar, " Na ", "Na"},
        {ParameterListEditor::AddCheck::ValidPar, "Unobtainium", nullptr},
        {ParameterListEditor::AddCheck::ValidPar, "", nullptr},
        {ParameterListEditor::AddCheck::None, "Unobtainium", "Unobtainium"},
        {ParameterListEditor::AddCheck::None, "   ", nullptr},
    };
    for (const auto& c : cases) {
        ParameterListEditor list(c.check);
        const ListEditResult r = list.Add(c.typed, 3, 42);
        EXPECT_EQ(r.Changed, c.added != nullptr) << c.typed;
        // Case rows with nullptr expect a list that is still empty; the comparison below would
        // build a name from that null pointer, so the loop has to go on here.
        if (!c.added) {
            EXPECT_TRUE(list.Empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Entries()[0], (ListEntry{c.added, 3, 42}));
    }
    ParameterListEditor checked(ParameterListEditor::AddCheck::ValidPar);
    const ListEditResult unknown = checked.Add("Unobtainium");
    EXPECT_TRUE(unknown.Refused);
    EXPECT_EQ(unknown.Reason, "\"Unobtainium\" names no parameter of this database.");
    // A drop is never checked.
    EXPECT_TRUE(checked.Drop(" Unobtainium ").Changed);
    // Drop skips the database check but still trims: " Unobtainium " is stored without its blanks.
    EXPECT_EQ(checked.Names(), std::vector<std::string>{"Unobtainium"});
}

// The selection stays usable after each edit. Removing index 1 of three leaves index 1 selected,
// now Cl; removing index 2, the last, moves the selection back to 1; a moved entry takes the
// selection along.
TEST_F(ParameterListEditorTest, RemovingAndMovingKeepEachEntrysStyle) {
    using Names = std::vector<ListEntry>;
    const ListEntry na{"Na", 2, 255}, ca{"Ca", 5, 65280}, cl{"Cl", 7, 16711680};
    const struct {
        const char* what;
        int selected;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // that captured a variable would not convert to it.
        bool (*edit)(ParameterListEditor&);
        bool changed;
        Names after;
        int selectedAfter;
    } cases[] = {
        {"remove the middle", 1, [](ParameterListEditor& l) { return l.Remove(); }, true, {na, cl}, 1},
        {"remove the last", 2, [](ParameterListEditor& l) { return l.Remove(); }, true, {na, ca}, 1},
        {"remove without a selection", -1, [](ParameterListEditor& l) { return l.Remove(); }, false, {na, ca, cl}, -1},
        {"the Delete key", 0, [](ParameterListEditor& l) { return l.KeyDown(DeleteKeyCode); }, true, {ca, cl}, 0},
        {"another key", 0, [](ParameterListEditor& l) { return l.KeyDown(45); }, false, {na, ca, cl}, 0},
        {"up from the middle", 1, [](ParameterListEditor& l) { return l.MoveUp(); }, true, {ca, na, cl}, 0},
        {"down from the middle", 1, [](ParameterListEditor& l) { return l.MoveDown(); }, true, {na, cl, ca}, 2},
        {"up from the first", 0, [](ParameterListEditor& l) { return l.MoveUp(); }, false, {na, ca, cl}, 0},
        {"down from the last", 2, [](ParameterListEditor& l) { return l.MoveDown(); }, false, {na, ca, cl}, 2},
        {"up without a selection", -1, [](ParameterListEditor& l) { return l.MoveUp(); }, false, {na, ca, cl}, -1},
        {"down without a selection", -1, [](ParameterListEditor& l) { return l.MoveDown(); }, false, {na, ca, cl}, -1},
    };
    for (const auto& c : cases) {
        // A fresh list for each case, since the edit changes it in place.
        ParameterListEditor list = ThreeSectors(c.selected);
        EXPECT_EQ(c.edit(list), c.changed) << c.what;
        EXPECT_EQ(list.Entries(), c.after) << c.what;
        EXPECT_EQ(list.Selected(), c.selectedAfter) << c.what;
    }
}

TEST_F(ParameterListEditorTest, ACappedListRefusesTheEntryBeyondItsCap) {
    ParameterListEditor list(ParameterListEditor::AddCheck::ValidPar, 3);
    list.Assign({{"Na"}, {"Ca"}});
    EXPECT_TRUE(list.Add("Cl").Changed);
    // Both calls run, Add first, before the loop body starts. Either one slipping past the cap
    // would also show in the names checked after the loop.
    for (const ListEditResult& r : {list.Add("SO4"), list.Drop("SO4")}) {
        EXPECT_FALSE(r.Changed);
        EXPECT_TRUE(r.Refused);
        EXPECT_EQ(r.Reason, "The list holds at most 3 entries.");
    }
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Na", "Ca", "Cl"}));
    // A list without a cap takes any number.
    ParameterListEditor open;
    // Twelve drops of the same name all count, so duplicates are kept as separate entries.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(open.Drop("Na").Changed);
    EXPECT_EQ(open.Count(), 12);
}

TEST_F(ParameterListEditorTest, StyleGoesToTheSelectedEntryOnly) {
    ParameterListEditor list = ThreeSectors(2);
    EXPECT_TRUE(list.SetPattern(1));
    EXPECT_TRUE(list.SetColor(0));
    EXPECT_EQ(list.Entries()[2], (ListEntry{"Cl", 1, 0}));
    EXPECT_EQ(list.Entries()[0], (ListEntry{"Na", 2, 255}));
    list.Select(7);  // beyond the list: no selection
    // Index 7 leaves nothing selected, so the colour has no entry to go to and the call reports no
    // change.
    EXPECT_FALSE(list.SetColor(99));
}

}  // namespace
}  // namespace tembrel
