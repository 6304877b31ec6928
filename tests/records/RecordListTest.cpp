/*
 * Tests the record list as a whole: the order of its lines, the selection, the commands that
 * change both, and the calls these make to the graphs. The record table keeps a state and a
 * position for each record, the list box keeps the selected lines, and much of what is tested is
 * when one is copied to the other. Line texts are written first, by FillRecListArr, and
 * BuildRecList then sorts and lists them. Some tests open record files through the fixture; the
 * others hand over texts and states directly.
 */
#include "records/RecordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

#include "ProgramTables.h"
#include "RecordListTestSupport.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordWindow.h"
#include "records/SelectionCommands.h"

namespace tembrel {
namespace {

using testing::ListedRecord;
using testing::ListRecordsWithoutDatabase;
using testing::RecordListFixture;
using Ints = std::vector<int>;

// Every table as a fresh program has it, for as long as the test runs.
struct FreshTables {
    // Declared first in a test, this is destroyed last, so the tables are reset after the test's
    // other objects have gone.
    FreshTables() { testing::ResetProgramTables(); }
    ~FreshTables() { testing::ResetProgramTables(); }
};

// Records count from 1 and the result from 0: its first entry is the state of record 1.
std::vector<std::int16_t> States() {
    std::vector<std::int16_t> states;
    const RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n) states.push_back(table[n].ListState);
    return states;
}

// Five records whose sites sort differently from their numbers and their case.
class RecordList : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        OpenRecords({Site("Delta"), Site("alpha"), Site("Charlie"), Site("bravo"), Site("Echo")});
        // Calls noted while the records were opened are dropped, so that a test can compare the
        // complete list of calls its own commands make.
        graphs->calls.clear();
    }
};

TEST_F(RecordList, OpeningListsEveryRecordInCaseInsensitiveTextOrderWithNoneSelected) {
    // alpha, bravo, Charlie, Delta and Echo are records 2, 4, 3, 1 and 5. If case counted, the
    // three capitals would come first.
    EXPECT_EQ(ListedRecords(), (Ints{2, 4, 3, 1, 5}));
    EXPECT_EQ(Records().RecordTable[1].ListPosition, 4);
    EXPECT_EQ(LineOfRecord(3), 3);
    EXPECT_EQ(Lines()[0], "              alpha                           0002      ");
    EXPECT_EQ(ListBox().Title, " SAMPLEID     SITE                 DATE      Index #Group");
    EXPECT_EQ(ListBox().Caption, " 5 active records");
    EXPECT_TRUE(SelectedLines().empty());
    EXPECT_TRUE(menus->hasEntries);
    EXPECT_FALSE(menus->geothermometerDefined);
    EXPECT_EQ(GraphMode(), "");
}

TEST_F(RecordList, DeletedAndCutShortRecordsAreNotListed) {
    std::string bytes;
    for (const char* site : {"kept", "gone", "cut"}) {
        SampleHeader header = Site(site, site[0] == 'g' ? DeletedStatus : std::int16_t{0});
        bytes += EncodeFreshRecord(header, testing::wells::ParameterCount - testing::wells::FirstValueParameter + 1);
    }
    // Takes the last 60 bytes off the third record. Together with the deleted second one this
    // leaves record 1 as the only line.
    OpenWells(bytes.substr(0, bytes.size() - 60));
    FillRecListArr();
    BuildRecList();
    EXPECT_EQ(ListedRecords(), Ints{1});
    EXPECT_EQ(Records().RecordTable[3].ListText(), "");
}

// The selection commands and the rebuilds, one after the other, as the transition table has
// them: the lines (by record), the selected lines and every record's state after each.
TEST_F(RecordList, EachCommandChangesStatesLinesAndSelectionAsTheTransitionTableSays) {
    // State 0 is a record not listed, 1 a listed one and 2 a listed one remembered as selected.
    // lines holds record numbers in list order, while selected holds line numbers, so the same
    // number can mean different records in the two.
    struct Step {
        const char* what;
        std::function<void()> run;
        Ints lines;
        Ints selected;
        std::vector<std::int16_t> states;  // records 1 .. 5
    };
    const std::vector<Step> steps = {
        {"omit not selected keeps the selected lines, none selected", [&] { Select({1, 3}); OmitNotSelected(); },
         {2, 3}, {}, {0, 1, 1, 0, 0}},
        {"show all selects the lines listed before", [] { ShowAllRecords(); }, {2, 4, 3, 1, 5}, {1, 3},
         {1, 2, 2, 1, 1}},
        {"invert turns the selection round and no state", [] { InvertSelection(); }, {2, 4, 3, 1, 5}, {2, 4, 5},
         {1, 2, 2, 1, 1}},
        {"omit selected keeps the others, none selected", [] { OmitSelected(); }, {2, 3}, {}, {0, 1, 1, 0, 0}},
        {"a selection not copied is lost at the next rebuild", [&] { Select({2}); BuildRecList(); }, {2, 3}, {},
         {0, 1, 1, 0, 0}},
        {"CountSelected remembers it", [&] {
             int count = 0;
             Select({2});
             CountSelected(count, 0);
             BuildRecList();
         },
         {2, 3}, {2}, {0, 1, 2, 0, 0}},
        {"omit selected with nothing selected keeps the list and forgets its selection",
         [&] { Select({}); OmitSelected(); }, {2, 3}, {}, {0, 1, 1, 0, 0}},
        {"omit all", [] { OmitAllRecords(); }, {}, {}, {0, 0, 0, 0, 0}},
        {"show all on an empty list lists all, none selected", [] { ShowAllRecords(); }, {2, 4, 3, 1, 5}, {},
         {1, 1, 1, 1, 1}},
        {"show all on a list of every record selects all", [&] { Select({1, 2, 3, 4, 5}); ShowAllRecords(); },
         {2, 4, 3, 1, 5}, {1, 2, 3, 4, 5}, {2, 2, 2, 2, 2}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(ListedRecords(), step.lines);
        EXPECT_EQ(SelectedLines(), step.selected);
        EXPECT_EQ(States(), step.states);
        EXPECT_EQ(ListBox().Caption, " " + std::to_string(step.lines.size()) + " active records");
        EXPECT_EQ(menus->hasEntries, !step.lines.empty());
        // A record's position must be the reverse of the list order, counted from 1.
        for (std::size_t p = 0; p < step.lines.size(); ++p)
            EXPECT_EQ(Records().RecordTable[step.lines[p]].ListPosition, static_cast<int>(p) + 1);
    }
}

TEST_F(RecordList, DataChangedProcFitsTheGraphsToTheListAndRedrawsOnlyOpenOnes) {
    DataChangedProc();
    // With no graph screen open the point tables are still fitted to the five listed records, but
    // nothing is redrawn.
    EXPECT_EQ(graphs->calls, (std::vector<std::string>{"ResizePointTables 5"}));
    graphs->calls.clear();
    graphs->screens = 2;
    OmitAllRecords();
    // The order counts as well: the tables have the size of the new list and the screens are
    // marked as out of date before the windows are refreshed.
    EXPECT_EQ(graphs->calls, (std::vector<std::string>{"CloseOneSampleGraphs", "ResizePointTables 0", "AllDatadirty",
                                                       "AllScreensDirty", "RefreshAllWindows"}));
}

TEST_F(RecordList, ShowAllAsksToCloseOpenGraphsAndShowsAllWhateverTheAnswer) {
    // One line is omitted first, so that there is something to bring back: the list goes from four
    // lines to five even though the question is answered with cancel, which only leaves the graph
    // open.
    Select({1});
    OmitSelected();
    graphs->screens = 1;
    ui->answers = {vbCancel};
    ShowAllRecords();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Do you want to close all graph screens before showing all records?");
    EXPECT_EQ(ui->messages[0].style, mb::YesNoCancel + mb::Question);
    EXPECT_EQ(ui->messages[0].title, "Tembrel");
    EXPECT_EQ(LineCount(), 5);
    EXPECT_EQ(graphs->screens, 1);
    ui->answers = {vbYes};
    ShowAllRecords();
    EXPECT_EQ(graphs->screens, 0);
    EXPECT_EQ(ui->messages.size(), 2u);
}

TEST_F(RecordList, InvertTwiceRestoresTheSelectionAndRedrawsOnlyTheSelection) {
    Select({2, 5});
    InvertSelection();
    EXPECT_EQ(SelectedLines(), (Ints{1, 3, 4}));
    InvertSelection();
    EXPECT_EQ(SelectedLines(), (Ints{2, 5}));
    // Inverting changes the lines in the list box alone. The states stay at 1 until another
    // command copies the selection.
    EXPECT_EQ(States(), (std::vector<std::int16_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(graphs->calls, (std::vector<std::string>{"RedrawSelection", "RedrawSelection"}));
}

TEST_F(RecordList, AClickRedrawsTheLinkedGraphsUnlessTheProgramIsSelecting) {
    Reclist_Click();
    {
        // The mode holds for this block only. The click inside it adds no call, so two clicks
        // leave one call noted.
        GraphModeScope selecting("SELECTING");
        Reclist_Click();
    }
    EXPECT_EQ(graphs->calls, std::vector<std::string>{"RedrawAfterListClick"});
}

TEST_F(RecordList, TheLetterJumpCyclesToTheNextLineOfThatLetter) {
    // Lines: Alder, alpha, bravo, Charlie, Echo.
    Database().RecListColumns = {{1, 8}};
    FillRecListArr();
    Records().RecordTable.ListTextToChange(1) = " Alder";  // record 1 moves up to the first line
    BuildRecList();
    ASSERT_EQ(ListedRecords(), (Ints{1, 2, 4, 3, 5}));
    struct Jump {
        int focus;
        Ints selectedBefore;
        char letter;
        int newFocus;
        Ints selectedAfter;
    } jumps[] = {
        {1, {1}, 'a', 2, {2}},             // the next line of the letter, case aside
        {2, {2, 5}, 'A', 1, {1, 5}},       // cycling past the last line; other lines stay selected
        {3, {3}, 'b', 3, {3}},             // only the focus line begins with it: selected again
        {4, {}, 'z', 4, {4}},              // no line begins with it
        {0, {}, 'e', 5, {5}},              // no focus line: from the top
    };
    for (const Jump& jump : jumps) {
        Select(jump.selectedBefore);
        SetFocusLine(jump.focus);
        JumpToLetter(jump.letter);
        EXPECT_EQ(ListBox().FocusLine, jump.newFocus) << jump.letter;
        EXPECT_EQ(SelectedLines(), jump.selectedAfter) << jump.letter;
    }
}

TEST_F(RecordList, CountsAndWarningsOfTheSelection) {
    EXPECT_TRUE(ZeroSelectedWarning());
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"No records selected"});
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
    Select({1, 3, 4});
    EXPECT_FALSE(ZeroSelectedWarning());
    EXPECT_EQ(NoOfSelected(), 3);
    int count = 0;
    CountSelected(count, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(States(), (std::vector<std::int16_t>{1, 2, 1, 1, 1}));
    // Asking for the warning copies the selection too, this time for all three lines, so a caller
    // finds the states up to date afterwards.
    EXPECT_FALSE(TooManySelectedWarning());
    EXPECT_EQ(States(), (std::vector<std::int16_t>{2, 2, 2, 1, 1}));
    UpdateSelection();
    EXPECT_EQ(States(), (std::vector<std::int16_t>{2, 2, 2, 1, 1}));
    Select({1});
    UpdateSelection();
    EXPECT_EQ(States(), (std::vector<std::int16_t>{1, 2, 1, 1, 1}));
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST(RecordListWithoutDatabase, MoreThanTenSelectedIsRefusedWithTheWarning) {
    FreshTables fresh;
    testing::ScopedScriptedUI ui;
    // Eleven is the smallest number above the limit of ten. The records start in the selected
    // state, so their lines are selected as soon as they are listed.
    std::vector<ListedRecord> records(11, ListedRecord{"x", list_state::Selected});
    ListRecordsWithoutDatabase(records);
    EXPECT_TRUE(TooManySelectedWarning());
    EXPECT_EQ(ui->texts(), std::vector<std::string>{
                               "More than  10 records have been selected\nTry to select less samples at the time"});
    EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
}

TEST(RecordListWithoutDatabase, WithTheNumberFirstLinesFollowTheRecordNumbersPast9999) {
    FreshTables fresh;
    std::vector<ListedRecord> records(10001);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].text = " " + std::to_string(i + 1);  // text order would put 10000 after 1000
    // Set before the records are listed, because the order is chosen when the list is built.
    Settings().CurrentSettings.IndexColumnFirst = 1;
    ListRecordsWithoutDatabase(records);
    EXPECT_EQ(RecordOfLine(1000), 1000);
    EXPECT_EQ(RecordOfLine(1001), 1001);
    EXPECT_EQ(RecordOfLine(10000), 10000);
    EXPECT_EQ(LineOfRecord(10001), 10001);
}

// The list order of records listed in text order regardless of case, equal texts by record number.
Ints TextOrder(const std::vector<ListedRecord>& records) {
    Ints order(records.size() + 1, 0);  // position 0 belongs to no line
    std::iota(order.begin() + 1, order.end(), 1);
    // Record numbers count from 1 and the vector from 0, hence the - 1. The numbers start in
    // ascending order and the sort is stable, so equal texts keep that order.
    std::stable_sort(order.begin() + 1, order.end(), [&](int a, int b) {
        return CompareNoCase(records[static_cast<std::size_t>(a - 1)].text, records[static_cast<std::size_t>(b - 1)].text) < 0;
    });
    return order;
}

// Lines in text order regardless of case, accented capitals included; equal texts by record
// number. Many lines share long beginnings, as lines of one site do, and some differ only past
// their first 24 characters.
TEST(RecordListWithoutDatabase, LinesFollowTheCaseInsensitiveTextOrder) {
    FreshTables fresh;
    const char* beginnings[] = {" Well J1", " well j1", " WELL J12", " \xC9tang", " \xE9tang ", " Well J1 2001.03.07 12.5 0"};
    std::vector<ListedRecord> records;
    for (int i = 0; i < 600; ++i) {
        std::string text = beginnings[i % 6];
        // The multiplication scatters the endings, so that the order of the records does not
        // already resemble the order of the texts.
        text += std::string(static_cast<std::size_t>(i % 5) * 7, ' ') + std::to_string(i * 7919 % 97);
        // This gives 55 records the same text; among them only the record number decides.
        if (i % 11 == 0) text = " Well J1";  // the same text several times
        records.push_back({text, 1});
    }
    ListRecordsWithoutDatabase(records);
    EXPECT_EQ(Records().ListOrder, TextOrder(records));
}

// The same over a list long enough to be sorted in several rounds: lines of every length up to
// 60, sharing beginnings of every length (so that they first differ before, at and past their
// 24th character), in both cases and with accented letters, some of them equal.
TEST(RecordListWithoutDatabase, ALongListFollowsTheCaseInsensitiveTextOrder) {
    FreshTables fresh;
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(20261217);
    const std::string letters = "aAbB zZ\xE9\xC9~0";
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<std::string> beginnings;
    for (int b = 0; b < 40; ++b) {
        std::string text;
        for (std::size_t k = pick(41); k > 0; --k) text += letters[pick(letters.size())];
        beginnings.push_back(text);
    }
    std::vector<ListedRecord> records;
    for (int i = 0; i < 20000; ++i) {
        std::string text = beginnings[pick(beginnings.size())];
        // The product is 0 in about a third of the cases, and the line is then equal to its
        // beginning. Otherwise up to 21 letters are added, and the check on the size keeps a
        // beginning of 40 from growing past 60.
        for (std::size_t k = pick(4) * pick(8); k > 0 && text.size() < 60; --k) text += letters[pick(letters.size())];
        records.push_back({text, 1});
    }
    ListRecordsWithoutDatabase(records);
    EXPECT_EQ(Records().ListOrder, TextOrder(records));
}

TEST(RecordListWithoutDatabase, ARecordGivenState2ByAnotherPartShowsSelectedAfterDataChangedProc) {
    FreshTables fresh;
    ListRecordsWithoutDatabase({{"b", 1}, {"a", 1}});
    Records().RecordTable.Resize(3);  // a record made by a report or the PHREEQC import
    Records().RecordTable.ListTextToChange(3) = "c";
    Records().RecordTable[3].ListState = list_state::Selected;
    // Rebuilds the list from the states: record 3, added after the list was built, gets a line,
    // and its state 2 selects it.
    DataChangedProc();
    EXPECT_EQ(RecordOfLine(3), 3);
    EXPECT_TRUE(LineSelected(3));
    EXPECT_FALSE(LineSelected(1));
    EXPECT_EQ(SelectedRecords(), Ints{3});
}

class NotingWindow final : public RecordWindow {
public:
    void ShowRecord(int n) override { shown.push_back(n); }
    Ints shown;
};

TEST_F(RecordList, MoveToRecordStepsThroughTheListAndStopsAtItsEnds) {
    NotingWindow window;
    int& current = Database().CurrentRecord;
    // Steps follow the lines, not the numbers. The order is 2, 4, 3, 1, 5, so from record 1 the
    // next is 5 and the previous 3. At either end the window is not called again. With no current
    // record, 0, next begins at the first line and previous at the last.
    struct Move {
        int from, action, to;
        bool shown;
    } moves[] = {
        {1, move_to::First, 2, true},   {1, move_to::Last, 5, true},      {1, move_to::Next, 5, true},
        {1, move_to::Previous, 3, true}, {2, move_to::Previous, 2, false}, {5, move_to::Next, 5, false},
        {0, move_to::Next, 2, true},    {0, move_to::Previous, 5, true},
    };
    for (const Move& move : moves) {
        current = move.from;
        window.shown.clear();
        MoveToRecord(move.action, window);
        EXPECT_EQ(current, move.to) << move.from << " " << move.action;
        EXPECT_EQ(window.shown, move.shown ? Ints{move.to} : Ints{});
    }
}

// Opening sorts the lines from keys made while it writes them. The order is that of the lines as
// they stand when the list is built: a line changed after they were written counts with its new
// text.
TEST_F(RecordList, OpeningOrdersTheLinesByTheirTextsAsTheyStandAtTheBuild) {
    const char* sites[] = {"Well J1", "well j1", "WELL J12", "\xC9tang", "\xE9tang ", "Well J1 2001.03.07 12.5"};
    std::vector<SampleHeader> headers;
    for (int i = 0; i < 300; ++i) headers.push_back(Site(sites[i % 6] + std::to_string(i * 7919 % 97)));
    OpenRecords(headers);
    const RecordTable& table = Records().RecordTable;
    Ints expected(300);
    std::iota(expected.begin(), expected.end(), 1);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return CompareNoCase(table[a].ListText(), table[b].ListText()) < 0; });
    EXPECT_EQ(ListedRecords(), expected);

    FillRecListArr();
    // The last line becomes a single blank after its sort key was made. It must now come first;
    // sorting by the old key would leave it at the end.
    Records().RecordTable.ListTextToChange(expected.back()) = " ";
    BuildRecList();
    EXPECT_EQ(ListedRecords().front(), expected.back());
}

TEST_F(RecordList, GroupChangesPatchTheLinesOfTheSelectedRecords) {
    Select({1, 2});
    Records().RecordTable[2].GroupNumber = 7;
    Records().RecordTable[4].GroupNumber = 123;
    Records().RecordTable[3].GroupNumber = 9;  // not selected: its line stays
    UpdateRecListForSymbol();
    EXPECT_EQ(Lines()[0].substr(Lines()[0].size() - 6), " (07) ");
    EXPECT_EQ(Lines()[1].substr(Lines()[1].size() - 7), " (123) ");
    EXPECT_EQ(Lines()[2].substr(Lines()[2].size() - 6), "      ");
    EXPECT_TRUE(IsRecListColumn(testing::wells::SITE));
    EXPECT_FALSE(IsRecListColumn(testing::wells::PH));
}

}  // namespace
}  // namespace tembrel
