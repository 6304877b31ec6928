/*
 * Pins down the text of a line in the record list: columns of fixed width, the record number, the
 * group and, in the last place, the mark. Several tests put columns and options into the global
 * database and settings state, encode a record to bytes and format it with the layout taken from
 * that state, so the state has to be set first. Others read a record through the open file,
 * compare the title with the columns, or change the tail of finished lines.
 */
#include "records/ListLineText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DatabaseTestSupport.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"

namespace tembrel {
namespace {

using namespace std::chrono;
using testing::DatabaseFixture;
namespace wells = testing::wells;

// Both ends of the range have a slot, hence the + 1. Lower codes, such as 1 for the site and 3 for
// the date, come from the header.
constexpr int SlotCount = wells::ParameterCount - wells::FirstValueParameter + 1;
constexpr int WaterTypeColumn = 25;  // any code above the template's stands for the water type
const double March7 = DayNumber(2001y / 3 / 7);
// A line without the mark has a blank in this place, so marking a record leaves the line's length
// as it was.
const std::string Mark = "\x95";

struct LineCase {
    const char* what;
    std::vector<RecListColumn> columns;
    bool indexFirst = false;
    bool datesSortable = false;
    bool approximate = false;
    int record = 1;
    std::function<void(SampleHeader&)> header;
    std::vector<std::pair<int, ValueSlot>> values;  // by code
    int group = 0;
    std::string expected;
};

class ListLineText : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        OpenWells();
    }
    void TearDown() override {
        // The cases write to the global settings, so these are reset here and no column order or
        // date form reaches the next test.
        ResetSettingsState();
        DatabaseFixture::TearDown();
    }

    // The record's bytes: its header and the slots of the template.
    static std::string RecordBytes(const LineCase& c) {
        SampleHeader header;
        // Filled in before the case's own function runs, so that it can override them. A case
        // without one shows Well A and 7 March 2001.
        header.SITE = "Well A";
        header.DATE = March7;
        if (c.header) c.header(header);
        std::string bytes = EncodeFreshRecord(header, SlotCount);
        for (const auto& [code, slot] : c.values) {
            SlotBytes encoded = EncodeSlot(slot);
            // The slot of FirstValueParameter follows the header directly and each further code
            // lies SlotLength bytes later. The code must be one of the template's value
            // parameters: a lower one would point into the header.
            bytes.replace(HeaderLength + static_cast<std::size_t>(code - wells::FirstValueParameter) * SlotLength,
                          SlotLength, encoded.data(), encoded.size());
        }
        return bytes;
    }

    // Holds for the whole test. Day, month, year with dots makes 7 March 2001 read 07.03.2001,
    // while the sortable form is 2001.03.07.
    ScopedLocale locale{LocaleSettings{'.', DateOrder::DMY, '.', {}}};
};

TEST_F(ListLineText, EachColumnKindWritesTheTextOfTheFixedLayout) {
    // Each pair is a code and a width. {1, 12} and {3, 10} give a blank, "Well A" filled up to 12,
    // a blank and the ten characters of the date; then come a blank, the number in at least four
    // digits, the group field and the mark.
    const std::vector<RecListColumn> siteAndDate = {{1, 12}, {3, 10}};
    const std::vector<RecListColumn> values = {{11, 6}, {13, 6}, {14, 6}, {16, 6}};
    // The first number of a slot is its qualifier. Code 16 has 1, so its 0.1 is left blank or
    // shown as .1 depending on UseApproximate alone.
    const std::vector<std::pair<int, ValueSlot>> stored = {
        {11, {0, 7.25f}}, {13, {0, 0.5f}}, {14, {0, -3.5f}}, {16, {1, 0.1f}}};
    const std::vector<LineCase> cases = {
        {"sortable date, number last, group, representative from the menu", siteAndDate, false, true, false, 7,
         [](SampleHeader& h) { h.Status = -1; }, {}, 3, " Well A       2001.03.07 0007 (03)" + Mark},
        {"number first above 9999, a date with a time cut to its width", siteAndDate, true, false, false, 12345,
         [](SampleHeader& h) { h.DATE = March7 + 0.5; }, {}, 0, " 12345 Well A       07.03.2001      "},
        {"missing date and time are empty, sortable or not", {{3, 10}, {4, 8}}, false, true, false, 1,
         [](SampleHeader& h) { h.DATE = h.TIME = MissingDate; }, {}, 0,
         std::string(" ") + "          " + " " + "        " + " 0001" + "     " + " "},
        {"a time of day", {{4, 8}}, false, false, false, 1, [](SampleHeader& h) { h.TIME = 0.5; }, {}, 0,
         " 12:00:00 0001      "},
        {"plain, fractional, negative and qualified values", values, false, false, false, 2, nullptr, stored, 0,
         std::string(" ") + " 7.25 " + " " + " .5   " + " " + "-3.5  " + " " + "      " + " 0002" + "     " + " "},
        {"a qualified value counts with approximate values on", values, false, false, true, 2, nullptr, stored, 0,
         std::string(" ") + " 7.25 " + " " + " .5   " + " " + "-3.5  " + " " + " .1   " + " 0002" + "     " + " "},
        {"a column wider than 50 is 50 wide", {{1, 60}}, false, false, false, 3,
         [](SampleHeader& h) { h.SITE = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"; }, {}, 0,
         " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123" + std::string(20, ' ') + " 0003" + "     " + " "},
        {"a group above 99 widens its field; marked on the entry screen", {{1, 6}}, false, false, false, 4,
         [](SampleHeader& h) { h.Status = 1; }, {}, 123, " Well A 0004 (123)" + Mark},
        {"a group below 10 has a leading zero; a restored record has no mark", {{1, 6}}, false, false, false, 4,
         [](SampleHeader& h) { h.Status = 2; }, {}, 5, " Well A 0004 (05) "},
        {"a code above the template's shows the water type", {{WaterTypeColumn, 8}}, false, false, false, 9,
         [](SampleHeader& h) { h.WTYPE = "Ca-HCO3"; }, {}, 0, " Ca-HCO3  0009      "},
        {"a code 0 ends the columns", {{1, 6}, {0, 10}, {3, 10}}, false, false, false, 1, nullptr, {}, 0,
         " Well A 0001      "},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        Database().RecListColumns = c.columns;
        Database().UseApproximate = c.approximate;
        Settings().CurrentSettings.IndexColumnFirst = c.indexFirst ? 1 : 0;
        Settings().CurrentSettings.ListDatesSortable = c.datesSortable ? -1 : 0;
        std::string line;
        // The layout is taken anew for each case, after the columns and options are set; one taken
        // before the loop would not know them.
        FormatListLine(CurrentListLayout(), c.record, RecordBytes(c), c.group, line);
        EXPECT_EQ(line, c.expected);
    }
}

// A date that is not sortable shows as the system's general date text, in each order the system
// can have: a whole day as the date alone, day 0 as the time, a fraction with its time, a day
// after the calendar empty.
TEST_F(ListLineText, ADateNotSortableIsTheGeneralDateTextInEveryOrder) {
    // March7 + 0.999999 is about a tenth of a second before midnight, where rounding to whole
    // seconds reaches the next day.
    const double days[] = {March7, 1,      -1,     0,           0.25,   March7 + 0.999999,
                           -99998 /* the first day shown: 18 March 1626 */, 2958465 /* 31 December 9999 */,
                           2958466, -36522.5, 45000,  59 /* 28 February 1900 */};
    Database().RecListColumns = {{3, 20}};
    for (const DateOrder order : {DateOrder::DMY, DateOrder::MDY, DateOrder::YMD})
        for (const char separator : {'.', '/', '-'}) {
            ScopedLocale system{LocaleSettings{'.', order, separator, {}}};
            SCOPED_TRACE(std::string(1, separator) + " in order " + std::to_string(static_cast<int>(order)));
            for (const double day : days) {
                SCOPED_TRACE(day);
                LineCase c;
                c.header = [day](SampleHeader& h) { h.DATE = day; };
                std::string line;
                FormatListLine(CurrentListLayout(), 1, RecordBytes(c), 0, line);
                // The expected column is cut or filled to 20 like the real one, so an empty date
                // text becomes 20 blanks.
                std::string column = GeneralDateText(day).substr(0, 20);
                column.resize(20, ' ');
                EXPECT_EQ(line, " " + column + " 0001      ");
            }
        }
}

TEST_F(ListLineText, BuildRecListStringReadsTheRecordFromTheFileAndNeverAnotherOne) {
    SampleHeader first, second;
    first.SITE = "First";
    second.SITE = "Second";
    second.Status = -1;
    std::string bytes = EncodeFreshRecord(first, SlotCount) + EncodeFreshRecord(second, SlotCount);
    OpenWells(bytes.substr(0, bytes.size() - 100));  // the second record cut short
    Database().RecListColumns = {{1, 8}};
    // By the time record 2 is asked for, this holds the line of record 1. The failed read must
    // empty it, or the caller would show one record's line for another.
    std::string text = "old";
    EXPECT_TRUE(BuildRecListString(1, text));
    EXPECT_EQ(text, " First    0001      ");
    EXPECT_FALSE(BuildRecListString(2, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(BuildRecListString(3, text));
}

TEST_F(ListLineText, TitlesLineUpWithTheColumnsAndNameTheWaterType) {
    // "Index" is five wide and stands over the blank and the four digits of the number, so no
    // blank separates it from the column before it. The width of 60 is held to 50 here as in the
    // lines: "Cl" and 48 blanks.
    struct TitleCase {
        const char* what;
        std::vector<RecListColumn> columns;
        bool indexFirst;
        std::string expected;
    } cases[] = {
        {"number last", {{1, 12}, {3, 10}}, false, " SITE         DATE      Index #Group"},
        {"number first", {{1, 12}, {3, 10}}, true, "Index SITE         DATE       #Group"},
        {"water type, wide column", {{WaterTypeColumn, 8}, {16, 60}}, false,
         " WTYPE    Cl" + std::string(48, ' ') + "Index #Group"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Database().RecListColumns = c.columns;
        Settings().CurrentSettings.IndexColumnFirst = c.indexFirst ? 1 : 0;
        EXPECT_EQ(ListTitle(), c.expected);
    }
    // The column of a code above the template's now names the water type's code.
    EXPECT_EQ(Database().RecListColumns[0].Code, wells::ParameterCount + 1);
}

TEST_F(ListLineText, GroupAndMarkChangesRebuildTheTailWhateverItsWidth) {
    // The group is looked for after the record number: "Well (3)" in the first line is part of the
    // site and must stay. Group 0 puts five blanks back, so a line with (123) becomes one
    // character shorter.
    struct TailCase {
        std::string line;
        int group;
        std::string expected;
    } cases[] = {
        {" Well (3)  0007      ", 4, " Well (3)  0007 (04) "},
        {" Well A 0007 (04)" + Mark, 123, " Well A 0007 (123)" + Mark},
        {" Well A 0007 (123) ", 0, " Well A 0007      "},
        {" Well A 0007 (123) ", 12, " Well A 0007 (12) "},
    };
    for (TailCase& c : cases) {
        SetLineGroup(c.line, c.group);
        EXPECT_EQ(c.line, c.expected);
    }
    std::string line = " Well A 0007      ";
    // Status -1 gives the mark and status 2 a blank; the rest of the line is not touched.
    SetLineMark(line, MarkOf(-1));
    EXPECT_EQ(line, " Well A 0007     " + Mark);
    SetLineMark(line, MarkOf(2));
    EXPECT_EQ(line, " Well A 0007      ");
}

}  // namespace
}  // namespace tembrel
