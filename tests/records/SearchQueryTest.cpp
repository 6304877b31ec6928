#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ReaderFixtures.h"
#include "RecordListTestSupport.h"
#include "ScopedParameterCodes.h"
#include "base/DateText.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/UnitFactor.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/SearchQuery.h"
#include "records/SearchRecords.h"

namespace tembrel {
namespace {

using namespace std::chrono;
using testing::RecordListFixture;
using States = std::vector<std::int16_t>;
using Ints = std::vector<int>;

constexpr int SlotCount = testing::wells::ParameterCount - testing::wells::FirstValueParameter + 1;
constexpr std::int16_t D = list_state::Deleted;

struct Sample {
    const char* site;
    double date = MissingDate;
    double time = MissingDate;
    float cl = MissingValue;  // mg/l
    std::int16_t status = 0;
};

double Day(int y, unsigned m, unsigned d) { return DayNumber(year{y} / month{m} / day{d}); }
double Clock(int h, int m) { return (h * 60 + m) / 1440.0; }

// Eight samples: their sites, dates, times, chloride and marks are what the queries below pick.
const std::vector<Sample> Samples = {
    {"Spring A", Day(1997, 5, 12), Clock(9, 30), 120},               // 1
    {"Spring A", Day(1997, 6, 1), Clock(10, 0), 50, -1},             // 2 representative (Records menu)
    {"Well B", Day(2005, 5, 3), MissingDate, 400, 1},                // 3 representative (entry screen)
    {"well c", MissingDate, MissingDate, MissingValue},              // 4 no date, no chloride
    {"Spring A", Day(1997, 5, 1), Clock(8, 0), 120, DeletedStatus},  // 5 deleted
    {"River", Day(1997, 5, 20), Clock(23, 59), 35.453f},             // 6 one meq/l of chloride
    {"", Day(1999, 12, 31), MissingDate, 200},                       // 7 no site
    {"Well D", Day(2001, 1, 1), MissingDate, 10},                    // 8
};

class SearchQuery : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        std::string bytes;
        for (std::size_t i = 0; i < Samples.size(); ++i) {
            const Sample& s = Samples[i];
            SampleHeader header = Site(s.site, s.status);
            header.DATE = s.date;
            header.TIME = s.time;
            header.DBINDEX = static_cast<std::int16_t>(i + 1);
            std::string record = EncodeFreshRecord(header, SlotCount);
            const SlotBytes cl = EncodeSlot(ValueSlot{0, s.cl});
            record.replace(HeaderLength + (testing::wells::Cl - testing::wells::FirstValueParameter) * SlotLength,
                           SlotLength, cl.data(), SlotLength);
            bytes += record;
        }
        OpenWells(bytes);
        FillElementIndexes();
        BuildRecListTitle();
        FillRecListArr();
        BuildRecList();
        graphs->calls.clear();
    }

    // The states before the query: each record's state, the list built from them, and then the
    // lines the user selected (by record).
    void Before(const States& states, const Ints& selectedRecords = {}) {
        for (int n = 1; n <= static_cast<int>(states.size()); ++n) Records().RecordTable[n].ListState = states[n - 1];
        BuildRecList();
        Ints lines;
        for (int n : selectedRecords) lines.push_back(LineOfRecord(n));
        Select(lines);
    }

    static States AllStates() {
        States states;
        for (int n = 1; n <= Records().RecordTable.Count(); ++n) states.push_back(Records().RecordTable[n].ListState);
        return states;
    }
    static Ints SelectedRecords() {
        Ints records;
        for (int p = 1; p <= LineCount(); ++p)
            if (LineSelected(p)) records.push_back(RecordOfLine(p));
        std::sort(records.begin(), records.end());
        return records;
    }
    static Ints ListedSorted() {
        Ints records(Records().ListOrder.begin() + 1, Records().ListOrder.end());
        std::sort(records.begin(), records.end());
        return records;
    }

    std::string Scratch() const { return tmp.file("UNTITLED.TXT"); }
    testing::ScopedParameterCodes codes;
};

const States AllListed = {1, 1, 1, 1, D, 1, 1, 1};
const States ThreeAndEightOut = {1, 1, 0, 1, D, 1, 1, 0};

// One table: the states before (and the lines the user selected), the query, its options, and
// every record's state afterwards. The list shows exactly the records of states 1 and 2, and the
// records of state 2 are its selected lines.
TEST_F(SearchQuery, EachQueryGivesTheStatesTheListAndTheSelection) {
    const std::string may1997 = DateText(Day(1997, 5, 12));
    const std::string year2000 = DateText(Day(2000, 1, 1));
    struct Case {
        const char* what;
        States before;
        Ints selected;
        std::string criteria;
        SearchOptions options;
        States after;
    };
    const SearchOptions clear{true, 0, false};
    const SearchOptions add{false, 0, false};
    const SearchOptions meq{true, unit::MeqPerL, false};
    const std::vector<Case> cases = {
        {"a text field equal, typed in any case", AllListed, {6}, " site = spring a", clear, {2, 2, 1, 1, D, 1, 1, 1}},
        {"AND narrows in the chosen unit: 120 mg/l of Cl is 3.38 meq/l, 50 mg/l 1.41",
         AllListed,
         {},
         " SITE = Spring A\r\nAND CL > 3",
         meq,
         {2, 1, 1, 1, D, 1, 1, 1}},
        {"no unit chosen is mg/l", AllListed, {}, " SITE = Spring A\nAND CL > 100", clear, {2, 1, 1, 1, D, 1, 1, 1}},
        {"clearing first picks among the listed records only",
         ThreeAndEightOut,
         {},
         " SITE LIKE WELL",
         clear,
         {1, 1, 0, 2, D, 1, 1, 0}},
        {"adding brings unlisted records in and keeps the lines selected now",
         ThreeAndEightOut,
         {6},
         " SITE LIKE WELL",
         add,
         {1, 1, 2, 2, D, 2, 1, 2}},
        {"AND after an OR narrows the brought-in records too; those failing go back to unlisted",
         ThreeAndEightOut,
         {6},
         " SITE LIKE WELL\nAND CL > 100",
         add,
         {1, 1, 2, 1, D, 1, 1, 0}},
        {"OR widens over every record, the deleted one aside",
         ThreeAndEightOut,
         {},
         " SITE = SPRING A\nOR CL = 400",
         clear,
         {2, 2, 2, 1, D, 1, 1, 0}},
        {"text before and after by character code; a blank field never matches",
         AllListed,
         {},
         " SITE < S\nOR SITE > WELL C",
         clear,
         {1, 1, 1, 1, D, 2, 1, 2}},
        {"numeric equal compares in single precision", AllListed, {}, " CL = 35.453", clear, {1, 1, 1, 1, D, 2, 1, 1}},
        {"LIKE on a number changes no state but counts",
         AllListed,
         {},
         " SITE = RIVER\nAND CL LIKE 5",
         clear,
         {1, 1, 1, 1, D, 2, 1, 1}},
        {"a date text compares days; an undated record matches nothing",
         AllListed,
         {},
         " DATE < " + year2000,
         clear,
         {2, 2, 1, 1, D, 2, 2, 1}},
        {"a date equal", AllListed, {}, " DATE = " + may1997, clear, {2, 1, 1, 1, D, 1, 1, 1}},
        {"a date LIKE is every dated record", AllListed, {}, " DATE LIKE " + may1997, clear, {2, 2, 2, 1, D, 2, 2, 2}},
        {"wildcard month and year, whatever the operator",
         AllListed,
         {},
         " DATE > **/05/97",
         clear,
         {2, 1, 1, 1, D, 2, 1, 1}},
        {"wildcard year only", AllListed, {}, " DATE = XX/YY/97", clear, {2, 2, 1, 1, D, 2, 1, 1}},
        {"wildcard month only", AllListed, {}, " DATE = XX/05/XX", clear, {2, 1, 2, 1, D, 2, 1, 1}},
        {"a two-digit year below 30 is in the 2000s",
         AllListed,
         {},
         " DATE = XX/05/05",
         clear,
         {1, 1, 2, 1, D, 1, 1, 1}},
        {"a wildcard of neither is every dated record",
         AllListed,
         {},
         " DATE = SOMETIME",
         clear,
         {2, 2, 2, 1, D, 2, 2, 2}},
        {"time of day, not text: 9:30 is before 10:00; a record without time matches nothing",
         AllListed,
         {},
         " TIME < 10:00",
         clear,
         {2, 1, 1, 1, D, 1, 1, 1}},
        {"time after 9:00", AllListed, {}, " TIME > 9:00", clear, {2, 2, 1, 1, D, 2, 1, 1}},
        {"time equal", AllListed, {}, " TIME = 10:00:00", clear, {1, 2, 1, 1, D, 1, 1, 1}},
        {"representative only without criteria, clearing",
         AllListed,
         {1, 6},
         "",
         {true, 0, true},
         {1, 2, 2, 1, D, 1, 1, 1}},
        {"representative only without criteria, adding",
         AllListed,
         {1, 6},
         "",
         {false, 0, true},
         {1, 2, 2, 1, D, 1, 1, 1}},
        {"representative only after criteria",
         AllListed,
         {},
         " SITE = SPRING A",
         {true, 0, true},
         {1, 2, 1, 1, D, 1, 1, 1}},
        {"representative only also drops brought-in records that are not",
         {1, 1, 0, 1, D, 1, 1, 0},
         {},
         " SITE LIKE WELL",
         {false, 0, true},
         {1, 1, 2, 1, D, 1, 1, 0}},
        {"blank lines and lines of only AND or OR are skipped",
         AllListed,
         {},
         "\r\n SITE = Spring A\r\n\r\nAND\r\n  OR \r\nAND CL > 100\r\n",
         clear,
         {2, 1, 1, 1, D, 1, 1, 1}},
        {"a first line's own logical word stands: OR after clearing brings in",
         ThreeAndEightOut,
         {1},
         "OR SITE = WELL D",
         clear,
         {1, 1, 0, 1, D, 1, 1, 2}},
        {"AND first when adding picks among the listed",
         ThreeAndEightOut,
         {6},
         "and site = well c",
         add,
         {1, 1, 0, 2, D, 1, 1, 0}},
        {"a blank line between two criteria",
         AllListed,
         {},
         " SITE = RIVER\n\nOR SITE = WELL B",
         clear,
         {1, 1, 2, 1, D, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Before(c.before, c.selected);
        graphs->calls.clear();
        ASSERT_TRUE(RunQuery(c.criteria, c.options, Scratch()));
        EXPECT_EQ(AllStates(), c.after);
        Ints listed, selected;
        for (int n = 1; n <= static_cast<int>(c.after.size()); ++n) {
            if (c.after[n - 1] > 0) listed.push_back(n);
            if (c.after[n - 1] == list_state::Selected) selected.push_back(n);
        }
        EXPECT_EQ(ListedSorted(), listed);
        EXPECT_EQ(SelectedRecords(), selected);
        EXPECT_EQ(GraphMode(), "");
        ASSERT_GE(graphs->calls.size(), 2u);
        EXPECT_EQ(graphs->calls[graphs->calls.size() - 2], "RedrawSelection");
        EXPECT_EQ(graphs->calls.back(), "RefreshAllWindows");
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().front();
    }
}

// A query that only changes the selection leaves the list as it is; one that changes which
// records are listed rebuilds it (the point tables follow the new list).
TEST_F(SearchQuery, TheListIsRebuiltOnlyWhenTheListedRecordsChange) {
    Before(AllListed);
    graphs->calls.clear();
    RunQuery(" SITE = RIVER", {}, Scratch());
    EXPECT_EQ(graphs->calls, (std::vector<std::string>{"RedrawSelection", "RefreshAllWindows"}));
    Before(ThreeAndEightOut);
    graphs->calls.clear();
    RunQuery(" SITE = WELL B", {false, 0, false}, Scratch());
    EXPECT_EQ(graphs->calls, (std::vector<std::string>{"ResizePointTables 6", "RedrawSelection", "RefreshAllWindows"}));
}

// With graph windows open, a query that changes the list recomputes the graphs and redraws each
// window once, not once for the new list and again for the new selection.
TEST_F(SearchQuery, AQueryThatChangesTheListRedrawsOpenGraphsOnce) {
    Before(ThreeAndEightOut);
    graphs->screens = 2;
    graphs->calls.clear();
    RunQuery(" SITE = WELL B", {false, 0, false}, Scratch());
    EXPECT_EQ(graphs->calls, (std::vector<std::string>{"ResizePointTables 6", "AllDatadirty", "AllScreensDirty",
                                                       "RedrawSelection", "RefreshAllWindows"}));
}

// A bad line is reported with the number of lines accepted before it, and nothing changes: not
// the states, not the list, not the selection on screen.
TEST_F(SearchQuery, ABadLineIsReportedAndChangesNothing) {
    struct Case {
        std::string criteria;
        std::string message;
    };
    const std::vector<Case> cases = {
        {" SITE = SPRING A\nAND CL > 100\nAND NOSUCH = 5", "Error in query line  2: Parameter NOSUCH not valid"},
        {" NOSUCH = 5", "Error in query line  0: Parameter NOSUCH not valid"},
        {" SITE = SPRING A\nCL > 5", "Error in query line  1: Logical operator not valid"},
        {" SITE = SPRING A\nAND CL >", "Error in query line  1: Value field empty"},
        {" SITE = SPRING A\nAND CL", "Error in query line  1: Parameter CL not valid"},
        {" SITE = \nAND CL > 5", "Error in query line  0: Value field empty"},
        {" CL > abc", "Error in query line  0: Value ABC not valid"},
        {" TIME < noon", "Error in query line  0: Value NOON not valid"},
        {"ORSITE = 1", "Error in query line  0: Parameter ORSITE not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        Before(ThreeAndEightOut, {1, 6});
        const States before = AllStates();
        graphs->calls.clear();
        ui->messages.clear();
        EXPECT_FALSE(RunQuery(c.criteria, {true, unit::MeqPerL, true}, Scratch()));
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
        EXPECT_EQ(ui->messages[0].style, mb::Exclamation);
        EXPECT_EQ(ui->messages[0].title, "Tembrel");
        EXPECT_EQ(AllStates(), before);
        EXPECT_EQ(SelectedRecords(), (Ints{1, 6}));
        EXPECT_TRUE(graphs->calls.empty());
        EXPECT_EQ(GraphMode(), "");
    }
}

TEST_F(SearchQuery, TheScratchFileKeepsTheLastQueryUpperCasedWithLineEnds) {
    RunQuery(" site = river\nor cl > 1", {}, Scratch());
    EXPECT_EQ(tmp.read("UNTITLED.TXT"), " SITE = RIVER\r\nOR CL > 1\r\n");
    RunQuery("nosuch = 1", {}, Scratch());
    EXPECT_EQ(tmp.read("UNTITLED.TXT"), "NOSUCH = 1\r\n");
}

// The parsed lines: the logical word, the field, the operator found first after the field even
// when the value holds operator characters, and what the value reads as.
TEST_F(SearchQuery, LinesAreReadIntoFieldOperatorAndValue) {
    ParsedQuery q = ParseQuery(" comment like <0.1\nor  Cl  =  2.5\nAND date < xx/07/98", true);
    ASSERT_TRUE(q.ok());
    ASSERT_EQ(q.lines.size(), 3u);
    EXPECT_EQ(q.lines[0].logic, QueryLogic::And);
    EXPECT_EQ(q.lines[0].field, "COMMENT");
    EXPECT_EQ(q.lines[0].kind, QueryFieldKind::Text);
    EXPECT_EQ(q.lines[0].op, QueryOperator::Like);
    EXPECT_EQ(q.lines[0].value, "<0.1");
    EXPECT_EQ(q.lines[1].logic, QueryLogic::Or);
    EXPECT_EQ(q.lines[1].code, testing::wells::Cl);
    EXPECT_EQ(q.lines[1].kind, QueryFieldKind::Numeric);
    EXPECT_EQ(q.lines[1].lineNumber, 2);
    EXPECT_EQ(q.lines[1].number, 2.5f);
    EXPECT_EQ(q.lines[2].month, 7);
    EXPECT_EQ(q.lines[2].year, 1998);
    EXPECT_FALSE(q.lines[2].day);
}

// The search fuzz target's files over these samples: an option byte (bit 0 clear first, bit 1
// representative only, bits 2-4 the unit), a state byte for each of six records, then the query.
// A query is accepted when it runs without a message, refused with the message of its bad line.
TEST_F(SearchQuery, FixtureQueriesRunOrAreRefusedWithOneMessage) {
    constexpr std::size_t Records = 6;
    constexpr std::int16_t FromByte[] = {D, list_state::NotListed, list_state::Listed, list_state::Selected};
    testing::ExpectFixtureOutcomes("fuzz_search_query", [&](const testing::FixtureInput& in) {
        if (in.bytes.size() < 1 + Records) return testing::ReaderOutcome{};
        States states = AllStates();
        for (std::size_t n = 0; n < Records; ++n) states[n] = FromByte[static_cast<unsigned char>(in.bytes[1 + n]) & 3];
        Before(states);
        SearchOptions options;
        options.clearFirst = (in.bytes[0] & 1) != 0;
        options.representativeOnly = (in.bytes[0] & 2) != 0;
        options.unit = (static_cast<unsigned char>(in.bytes[0]) >> 2) % 6;
        ui->messages.clear();
        const bool ran = RunQuery(std::string_view(in.bytes).substr(1 + Records), options, Scratch());
        if (!ran) {
            EXPECT_EQ(AllStates(), states) << "a refused query changes nothing";
        }
        return testing::ReaderOutcome{ran, static_cast<int>(ui->messages.size())};
    });
}

}  // namespace
}  // namespace tembrel
