/*
 * Runs a search query in two stages: it first reads the records once and notes, for each criterion
 * line, which of them match, then applies those notes to the list states line by line. RunQuery
 * drives both: matchInto fills the match vectors, QueryStates keeps a snapshot of the states,
 * startFromSelection settles what the query starts from, and And or Or follows per line until
 * showResult passes the outcome on. Match vectors and snapshot are indexed by record number from
 * 1, the list box's selection by line position from 1; ListOrder leads from a line to its record.
 */
#include "records/SearchRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/ScratchFile.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordBlocks.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListGraphLink.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

constexpr int SecondsPerDay = 86400;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// MissingDate marks an absent date or time. The finite test keeps NaN and infinity out, so floor
// and lround further on get usable numbers.
bool hasDate(double stored) { return std::isfinite(stored) && stored > MissingDate + 1; }

// LIKE has no meaning between two ordered values and gives false here; the date, time and text
// tests deal with it before they call this.
template <class T>
bool compared(QueryOperator op, T value, T wanted) {
    switch (op) {
    case QueryOperator::Less: return value < wanted;
    case QueryOperator::Greater: return value > wanted;
    case QueryOperator::Equal: return value == wanted;
    case QueryOperator::Like: return false;
    }
    return false;
}

// A record without a date fails whatever the line asks. Against a whole date the time part is
// dropped first, so a stored 35000.75 equals day 35000. Otherwise month and year are compared and
// a 0 leaves that part open: month 5 with year 0 finds May of any year.
bool dateMatches(const QueryLine& line, double stored) {
    if (!hasDate(stored)) return false;
    if (line.day) return line.op == QueryOperator::Like || compared(line.op, std::floor(stored), *line.day);
    // Decided before the conversion, so a date that CalendarDate cannot convert still matches when
    // both parts are open.
    if (line.year == 0 && line.month == 0) return true;
    const auto date = CalendarDate(stored);
    if (!date) return false;
    const bool yearAgrees = line.year == 0 || static_cast<int>(date->year()) == line.year;
    const bool monthAgrees =
        line.month == 0 || static_cast<unsigned>(date->month()) == static_cast<unsigned>(line.month);
    return yearAgrees && monthAgrees;
}

// LIKE searches the time as TimeText writes it; the other operators compare whole seconds since
// midnight and need secondOfDay to be set.
bool timeMatches(const QueryLine& line, double stored) {
    if (!hasDate(stored)) return false;
    if (line.op == QueryOperator::Like) return TimeText(stored).find(line.value) != std::string::npos;
    const double fraction = stored - std::floor(stored);
    // A time is a binary fraction of a day, so it is rounded to the second: 12:30:15 is 45015 /
    // 86400 and may multiply back to 45014.9999, which would miss an "=" if cut off. The remainder
    // turns a fraction that rounds up to 86400 into 0, midnight.
    const int second = static_cast<int>(std::lround(fraction * SecondsPerDay)) % SecondsPerDay;
    return compared(line.op, second, *line.secondOfDay);
}

// The upper case of every byte, looked up rather than worked out for each character of each record.
struct UpperCaseTable {
    std::array<char, 256> upper{};
    UpperCaseTable() {
        for (int b = 0; b < 256; ++b) upper[static_cast<std::size_t>(b)] = UpperChar(static_cast<char>(b));
    }
    // The cast matters: a plain char may be signed, and a byte above 127 would then index before
    // the array.
    char operator()(char c) const { return upper[static_cast<unsigned char>(c)]; }
};

// A stored header text (cut at a NUL, trimmed, upper-cased) against the value.
bool textMatches(const QueryLine& line, std::string_view stored, const UpperCaseTable& up) {
    // Without a NUL, find gives npos and substr keeps the whole width of the field.
    const std::string_view field = trimmed(stored.substr(0, stored.find('\0')));
    // An empty field matches under no operator, so "<" does not bring in the records where the
    // text was left blank.
    if (field.empty()) return false;
    const std::string_view value = line.value;
    // Just the stored side is converted, because the line's value is already in upper case.
    auto same = [&up](char a, char b) { return up(a) == b; };
    switch (line.op) {
    case QueryOperator::Like:
        return std::search(field.begin(), field.end(), value.begin(), value.end(), same) != field.end();
    case QueryOperator::Equal:
        // The sizes are compared first, since std::equal reads as many characters from the value
        // as the field has.
        return field.size() == value.size() && std::equal(field.begin(), field.end(), value.begin(), same);
    default: {
        // The first differing character decides, compared as unsigned so that accented letters
        // sort after the plain ones.
        const std::size_t common = std::min(field.size(), value.size());
        int order = 0;
        for (std::size_t i = 0; i < common && order == 0; ++i)
            order = static_cast<int>(static_cast<unsigned char>(up(field[i]))) - static_cast<unsigned char>(value[i]);
        // When the common part agrees the shorter text comes first: SPRING against SPRINGS gives
        // -1, which "<" accepts because -1 is below 0.
        if (order == 0) order = field.size() < value.size() ? -1 : field.size() > value.size() ? 1 : 0;
        return compared(line.op, order, 0);
    }
    }
}

// How a line reaches its value, decided once for the whole pass.
struct Matcher {
    // Points into the caller's vector of lines, which must stay unchanged while the matcher is
    // used.
    const QueryLine* line = nullptr;
    HeaderFieldPlace place;
    // StoredSlot reads the value from the record's bytes, Computed asks Fillvalue for each record,
    // and Nothing matches no record. Header is what the date, time and text lines keep.
    enum class Source { Header, StoredSlot, RecordNumber, Computed, Nothing } source = Source::Header;
    std::size_t slotOffset = 0;
    float factor = 1;
    bool approximate = false;
};

// Works out once what does not depend on the record, so the pass over the records repeats no
// lookup. The unit must already be a valid code, as matchInto ensures.
Matcher matcherFor(const QueryLine& line, int unit) {
    Matcher m;
    m.line = &line;
    if (line.kind != QueryFieldKind::Numeric) {
        m.place = PlaceOfHeaderField(HeaderFieldOf(line.code));
        return m;
    }
    const DatabaseState& db = Database();
    m.approximate = db.UseApproximate;
    if (line.op == QueryOperator::Like) m.source = Matcher::Source::Nothing;
    else if (line.code == Chemistry().WellKnownCodes.DBINDEX) m.source = Matcher::Source::RecordNumber;
    else if (db.IsValueCode(line.code) && unit != unit::Ppm) {
        // One factor from mg/l serves all records. When getFactor finds none for this unit, the
        // line matches nothing instead of comparing unconverted values.
        m.source = getFactor(unit::MgPerL, unit, line.code, m.factor, 0) ? Matcher::Source::StoredSlot
                                                                         : Matcher::Source::Nothing;
        // Slots follow the header in the order of the parameter codes, so the third value
        // parameter starts at HeaderLength + 2 * SlotLength.
        m.slotOffset = static_cast<std::size_t>(HeaderLength + (line.code - db.FirstValueParameter) * SlotLength);
    } else {
        // Calculated quantities, and stored values wanted in ppm, have no single factor here and
        // go through Fillvalue.
        m.source = Matcher::Source::Computed;
    }
    return m;
}

// The stored value of a slot as Element reads it: missing when it holds no number, or carries a
// qualifier while approximate values are off.
float storedValue(const char* slot, bool approximate) {
    float value;
    // The number starts one byte into the slot, after the qualifier, so it may be unaligned;
    // memcpy reads it without relying on alignment.
    std::memcpy(&value, slot + 1, sizeof value);
    if (!std::isfinite(value) || (slot[0] != 0 && !approximate)) return MissingValue;
    return value;
}

// A value that is missing or cannot be worked out fails under all operators. LIKE lines have the
// source Nothing and leave before number, which they don't set, is read.
bool numericMatches(const Matcher& m, int n, std::string_view record, int unit) {
    float value = MissingValue;
    switch (m.source) {
    case Matcher::Source::StoredSlot: {
        // A record may end before this slot, and reading on would pass the end of its bytes.
        if (record.size() < m.slotOffset + SlotLength) return false;
        const float stored = storedValue(record.data() + m.slotOffset, m.approximate);
        // Tested before scaling: a factor of 0.001 would turn a marker of -999 into -0.999, which
        // then looks like a measured value.
        if (stored <= -998) return false;
        value = stored * m.factor;
        break;
    }
    case Matcher::Source::RecordNumber: value = static_cast<float>(n); break;
    case Matcher::Source::Computed:
        if (!Fillvalue(n, m.line->code, unit, value)) return false;
        break;
    default: return false;
    }
    return compared(m.line->op, value, *m.line->number);
}

// The representative mark of every record whose header can be read (index n from 1).
std::vector<char> representativeRecords() {
    const RecordTable& table = Records().RecordTable;
    std::vector<char> marked(static_cast<std::size_t>(table.Count()) + 1, 0);
    ForEachRecord(1, table.Count(), [&](int n, std::string_view record) {
        const std::int16_t status = GetInteger(record, header_offset::Status);
        // Both 1 and -1 count as marked. Records that the pass does not reach keep their 0.
        marked[static_cast<std::size_t>(n)] = status == 1 || status == -1;
        return true;
    });
    return marked;
}

// The states of a query in progress: every record's state when it started, whether it was
// listed then, and the table being changed. Its buffers live for the run, so a query touches no
// fresh memory.
class QueryStates {
public:
    // Must be built before the query changes any state, because And and KeepRepresentative put
    // records back to what is copied here. The memory has to outlive this object, which holds
    // references into it.
    explicit QueryStates(ListBoxState::QueryMemory& memory)
        : table_(Records().RecordTable), before_(memory.Before), wasListed_(memory.WasListed) {
        const auto size = static_cast<std::size_t>(table_.Count()) + 1;
        before_.assign(size, 0);
        wasListed_.assign(size, 0);
        for (int n = 1; n <= table_.Count(); ++n) before_[static_cast<std::size_t>(n)] = table_[n].ListState;
        const std::vector<int>& order = Records().ListOrder;
        for (std::size_t p = 1; p < order.size(); ++p)
            if (table_.Contains(order[p])) wasListed_[static_cast<std::size_t>(order[p])] = 1;
        listedAtStart_ = static_cast<int>(order.size()) - 1;
    }

    // Touches the records that were listed at the start or brought in since; others can't be
    // picked by an AND line. The threshold is Listed for the first line and Selected later, so the
    // first one picks among listed records and the next ones narrow what is selected.
    void And(const std::vector<char>& match, std::int16_t threshold) {
        for (int n = 1; n <= table_.Count(); ++n) {
            std::int16_t& state = table_[n].ListState;
            if (state == list_state::Deleted || !(wasListed(n) || broughtIn(n))) continue;
            const bool keep = match[static_cast<std::size_t>(n)] && state >= threshold;
            // A failing record that was listed stays in the list unselected. One that an OR line
            // brought in returns to its earlier state, and a later OR line can bring it in again.
            state = keep ? list_state::Selected : wasListed(n) ? list_state::Listed : before(n);
        }
    }
    // Looks at neither the threshold nor the list, so a match also brings in a record that was not
    // listed.
    void Or(const std::vector<char>& match) {
        for (int n = 1; n <= table_.Count(); ++n) {
            std::int16_t& state = table_[n].ListState;
            if (state != list_state::Deleted && match[static_cast<std::size_t>(n)]) state = list_state::Selected;
        }
    }
    // Only representative samples stay selected; with no criteria every listed one is selected.
    void KeepRepresentative(const std::vector<char>& representative, bool anyLine) {
        for (int n = 1; n <= table_.Count(); ++n) {
            std::int16_t& state = table_[n].ListState;
            if (state == list_state::Deleted || !(wasListed(n) || broughtIn(n))) continue;
            const bool marked = representative[static_cast<std::size_t>(n)];
            // The minimum takes Selected down to Listed but does not raise a lower state.
            if (!anyLine && wasListed(n)) state = marked ? list_state::Selected : std::min(state, list_state::Listed);
            else if (state == list_state::Selected && !marked) state = wasListed(n) ? list_state::Listed : before(n);
        }
    }

    int ListedAtStart() const { return listedAtStart_; }

private:
    bool wasListed(int n) const { return wasListed_[static_cast<std::size_t>(n)] != 0; }
    std::int16_t before(int n) const { return before_[static_cast<std::size_t>(n)]; }
    // Not listed when the query started, and listed now: an OR line of this query brought it in.
    bool broughtIn(int n) const { return !wasListed(n) && before(n) <= 0 && table_[n].ListState > 0; }

    RecordTable& table_;
    int listedAtStart_ = 0;
    std::vector<std::int16_t>& before_;
    std::vector<char>& wasListed_;
};

// Line ends of any kind become CR LF, and an empty query still leaves one blank line in the file.
// An empty path means that nothing is written.
void writeScratchFile(std::string_view upper, const std::string& path) {
    if (path.empty()) return;
    std::string bytes;
    for (std::string_view line : SplitLines(upper)) bytes.append(line).append("\r\n");
    if (bytes.empty()) bytes = "\r\n";
    WriteScratchFile(path, bytes);
}

// Clearing first: the selected lines leave the selection. Adding: what is selected now is what
// the hits are added to, so the states take the list's selection first.
void startFromSelection(bool clearFirst) {
    RecordsState& records = Records();
    std::vector<char>& selected = ListBox().Selected;
    // The list box and ListOrder are separate vectors, so the loop stops at the shorter one.
    const std::size_t lines = std::min(selected.size(), records.ListOrder.size());
    for (std::size_t p = 1; p < lines; ++p) {
        const int n = records.ListOrder[p];
        if (!records.RecordTable.Contains(n)) continue;
        std::int16_t& state = records.RecordTable[n].ListState;
        if (!clearFirst) {
            state = selected[p] ? list_state::Selected : list_state::Listed;
        } else if (selected[p]) {
            state = list_state::Listed;
            // The list box's own mark is cleared with the state, so the two agree if the list is
            // not rebuilt.
            selected[p] = 0;
        }
    }
}

// The list and the graphs after the states changed; each graph window is redrawn once.
void showResult(int listedAtStart) {
    const RecordTable& table = Records().RecordTable;
    int listed = 0;
    for (int n = 1; n <= table.Count(); ++n) listed += table[n].ListState > 0;
    // Comparing counts is enough: the steps of a query leave a listed record at Listed or
    // Selected, so the list can gain records but not lose them, and an equal count means the same
    // records.
    if (listed != listedAtStart) {
        DataChangedWithoutRedraw();
    } else {
        GraphModeScope selecting("SELECTING");
        std::vector<char>& selected = ListBox().Selected;
        const std::vector<int>& order = Records().ListOrder;
        // The lines still stand for the same records, so their marks are set in place without a
        // rebuild.
        for (std::size_t p = 1; p < selected.size() && p < order.size(); ++p)
            selected[p] = table[order[p]].ListState == list_state::Selected;
        ListBoxWindow().SelectionChanged();
    }
    ListGraphs().RedrawSelection();
    ListGraphs().RefreshAllWindows();
}

// Declared ahead because MatchQueryLines stands outside the unnamed namespace and calls it before
// its definition.
void matchInto(const std::vector<QueryLine>& lines, int unit, std::vector<std::vector<char>>& matches);

}  // namespace

std::vector<std::vector<char>> MatchQueryLines(const std::vector<QueryLine>& lines, int unit) {
    std::vector<std::vector<char>> matches;
    matchInto(lines, unit, matches);
    return matches;
}

namespace {

// Tests all lines against a record while its bytes are at hand, so the records are read once
// however many lines there are. The vectors passed in are reused, and assign clears what an
// earlier query left.
void matchInto(const std::vector<QueryLine>& lines, int unit, std::vector<std::vector<char>>& matches) {
    const RecordTable& table = Records().RecordTable;
    const auto size = static_cast<std::size_t>(table.Count()) + 1;
    matches.resize(lines.size());
    for (std::vector<char>& line : matches) line.assign(size, 0);
    if (lines.empty()) return;
    // Has to come before matcherFor, which derives the conversion factors from the unit.
    if (unit < unit::MgPerL || unit > unit::Ppm) unit = unit::MgPerL;
    std::vector<Matcher> matchers;
    for (const QueryLine& line : lines) matchers.push_back(matcherFor(line, unit));
    static const UpperCaseTable up;
    ForEachRecord(1, table.Count(), [&](int n, std::string_view record) {
        if (table[n].ListState == list_state::Deleted) return true;
        for (std::size_t i = 0; i < matchers.size(); ++i) {
            const Matcher& m = matchers[i];
            const QueryLine& line = *m.line;
            bool hit = false;
            switch (line.kind) {
            case QueryFieldKind::Date: hit = dateMatches(line, GetDouble(record, header_offset::DATE)); break;
            case QueryFieldKind::Time: hit = timeMatches(line, GetDouble(record, header_offset::TIME)); break;
            case QueryFieldKind::Text:
                // A width of 0 means the field has no place in the header, so the line matches
                // nothing.
                hit = m.place.width > 0 && textMatches(line, record.substr(m.place.offset, m.place.width), up);
                break;
            case QueryFieldKind::Numeric: hit = numericMatches(m, n, record, unit); break;
            }
            matches[i][static_cast<std::size_t>(n)] = hit;
        }
        return true;
    });
}

}  // namespace

bool RunQuery(std::string_view criteria, const SearchOptions& options, const std::string& scratchPath) {
    GraphModeScope selecting("SELECTING");
    const std::string upper = UpperCase(criteria);
    writeScratchFile(upper, scratchPath);
    // The scratch file is already written at this point, so it also holds a query that turns out
    // to be bad.
    const ParsedQuery query = ParseQuery(upper, options.clearFirst);
    if (!query.ok()) {
        Message(query.Message(), mb::Exclamation);
        return false;
    }
    ListBoxState::QueryMemory& memory = ListBox().Query;
    std::vector<std::vector<char>>& matches = memory.Matches;
    // Matching depends on record contents and on which records are deleted, not on the selection,
    // so all lines can be matched before the first state changes.
    matchInto(query.lines, options.unit, matches);
    QueryStates states(memory);
    startFromSelection(options.clearFirst);
    std::int16_t threshold = list_state::Listed;
    for (std::size_t i = 0; i < query.lines.size(); ++i) {
        const QueryLine& line = query.lines[i];
        // LIKE compares no number: such a line changes nothing, yet counts as evaluated.
        const bool comparesSomething = line.kind != QueryFieldKind::Numeric || line.op != QueryOperator::Like;
        if (comparesSomething && line.logic == QueryLogic::And) states.And(matches[i], threshold);
        if (comparesSomething && line.logic == QueryLogic::Or) states.Or(matches[i]);
        // Raised after any line, OR included. With "CL > 100" and then "AND NA < 50", a listed
        // record with CL 150 becomes selected by the first line and must still be selected to pass
        // the second.
        threshold = list_state::Selected;
    }
    if (options.representativeOnly) states.KeepRepresentative(representativeRecords(), !query.lines.empty());
    showResult(states.ListedAtStart());
    return true;
}

}  // namespace tembrel
