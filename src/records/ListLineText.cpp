#include "records/ListLineText.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "base/SignificantDigits.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr int ColumnField = 50;  // a column's text is cut to this width before its own width
constexpr std::size_t GroupFieldWidth = 5;

// A column of the water-type code, or of any code above the template's, shows the water type.
bool standsForWaterType(int code, int waterType) {
    return waterType > 0 && (code == waterType || code > Database().ParameterCount);
}

// Room a LineWriter may write past the end of what it writes: it copies and fills in words.
constexpr std::size_t WriterSlack = 16;

// Writes a line from left to right into a buffer that is long enough for it and WriterSlack
// more. Lines are written for every record of a list, so the short copies and fills go a word at
// a time rather than through calls.
class LineWriter {
public:
    explicit LineWriter(char* start) : start_(start), at_(start) {}

    void Char(char c) { *at_++ = c; }
    // Copies text; reads nothing outside it.
    void Text(std::string_view text) {
        const char* from = text.data();
        const std::size_t n = text.size();
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(at_ + i, from + i, 8);
            std::memcpy(at_ + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(at_, from, 4);
            std::memcpy(at_ + n - 4, from + n - 4, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i) at_[i] = from[i];
        }
        at_ += n;
    }
    void Blanks(std::size_t n) {
        constexpr std::uint64_t EightBlanks = 0x2020202020202020ull;
        for (std::size_t i = 0; i < n; i += 8) std::memcpy(at_ + i, &EightBlanks, 8);
        at_ += n;
    }
    // At least `digits` digits, zeros in front.
    void Padded(long long value, int digits) {
        if (value < 0 || value > 99999999) {
            paddedAnyWidth(value, digits);
            return;
        }
        auto v = static_cast<std::uint32_t>(value);
        int written = 1;
        for (std::uint32_t power = 10; written < 8 && v >= power; power *= 10) ++written;
        const int width = std::max(written, digits);
        char* p = at_ + width;
        while (v >= 100) {
            p -= 2;
            std::memcpy(p, DigitPairs + 2 * (v % 100), 2);
            v /= 100;
        }
        if (v >= 10) {
            p -= 2;
            std::memcpy(p, DigitPairs + 2 * v, 2);
        } else {
            *--p = static_cast<char>('0' + v);
        }
        while (p > at_) *--p = '0';
        at_ += width;
    }
    // A date of a year from 0 to 9999 as ten characters, year, month and day by pairs of digits:
    // every line of a list may show one.
    void SortableDate(int year, unsigned month, unsigned day, char separator) {
        const auto y = static_cast<unsigned>(year);
        std::memcpy(at_, DigitPairs + 2 * (y / 100), 2);
        std::memcpy(at_ + 2, DigitPairs + 2 * (y % 100), 2);
        at_[4] = separator;
        std::memcpy(at_ + 5, DigitPairs + 2 * month, 2);
        at_[7] = separator;
        std::memcpy(at_ + 8, DigitPairs + 2 * day, 2);
        at_ += 10;
    }
    // One blank, then the first `width` characters of text left-justified in 50.
    void Column(std::string_view text, int width) {
        Char(' ');
        const auto w = static_cast<std::size_t>(width);
        const std::size_t shown = std::min(text.size(), w);
        Text(text.substr(0, shown));
        Blanks(w - shown);
    }
    // The same for a text that write writes here (at most 24 characters).
    template <class Write>
    void ColumnOf(int width, Write write) {
        Char(' ');
        char* const begin = at_;
        write(*this);
        const auto w = static_cast<std::size_t>(width);
        const auto written = static_cast<std::size_t>(at_ - begin);
        if (written > w) at_ = begin + w;
        else Blanks(w - written);
    }
    // The same for a Single's signed-number text, written in place: the column's room and the
    // room of the fields after it hold the 49 characters it may take.
    void NumberColumn(float value, int width) {
        ColumnOf(width, [value](LineWriter& text) { text.at_ += WriteSignedNumberText(value, text.at_); });
    }
    void RecordNumber(int n) {
        Char(' ');
        Padded(n, 4);
    }
    void GroupField(int group) {
        if (group <= 0) {
            Blanks(GroupFieldWidth);
            return;
        }
        Text(" (");
        Padded(group, 2);
        Char(')');
    }
    std::string_view Written() const { return {start_, static_cast<std::size_t>(at_ - start_)}; }

private:
    void paddedAnyWidth(long long value, int digits) {
        char buffer[24];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        const auto written = static_cast<int>(end - buffer);
        if (written < digits) {
            std::memset(at_, '0', static_cast<std::size_t>(digits - written));
            at_ += digits - written;
        }
        Text(std::string_view(buffer, static_cast<std::size_t>(written)));
    }

    char* start_;
    char* at_;
};

// The most characters a line of the layout can take: the record number and the group (each at
// most a blank, brackets and 20 digits), the columns and the mark.
std::size_t longestLine(const ListLayout& layout) { return 2 * 24 + layout.columns.size() * (ColumnField + 1) + 1; }

// Room for a line and what the writer may write past it.
std::size_t lineRoom(const ListLayout& layout) { return longestLine(layout) + WriterSlack; }

// A buffer for the line being written; lines are written one at a time.
std::string& lineBuffer(std::size_t size) {
    static std::string buffer;
    if (buffer.size() < size) buffer.resize(size);
    return buffer;
}

std::string groupField(int group) {
    char buffer[24 + WriterSlack];
    LineWriter out(buffer);
    out.GroupField(group);
    return std::string(out.Written());
}

// The date part as year, month and day joined by the separator; nothing outside the calendar.
void sortableDate(LineWriter& out, double date, char separator) {
    auto ymd = CalendarDate(date);
    if (!ymd) return;
    const int year = static_cast<int>(ymd->year());
    if (year >= 0 && year <= 9999) {
        out.SortableDate(year, static_cast<unsigned>(ymd->month()), static_cast<unsigned>(ymd->day()), separator);
        return;
    }
    out.Padded(year, 4);
    out.Char(separator);
    out.Padded(static_cast<unsigned>(ymd->month()), 2);
    out.Char(separator);
    out.Padded(static_cast<unsigned>(ymd->day()), 2);
}

// A day number that GeneralDateText shows as a date alone: a whole day of the calendar, but day
// 0, which it shows as the time 00:00:00.
std::optional<std::chrono::year_month_day> dateAlone(double value) {
    if (value == 0 || value != std::trunc(value)) return std::nullopt;
    return CalendarDate(value);
}

// The system's short date, as GeneralDateText writes a date alone.
void shortDate(LineWriter& out, std::chrono::year_month_day date, const ListLayout& layout) {
    const int fields[3] = {static_cast<int>(static_cast<unsigned>(date.day())),
                           static_cast<int>(static_cast<unsigned>(date.month())), static_cast<int>(date.year())};
    static constexpr int DMY[3] = {0, 1, 2}, MDY[3] = {1, 0, 2}, YMD[3] = {2, 1, 0};
    const int* order = layout.dateOrder == DateOrder::MDY ? MDY : layout.dateOrder == DateOrder::YMD ? YMD : DMY;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out.Char(layout.dateSeparator);
        out.Padded(fields[order[i]], order[i] == 2 ? 4 : 2);
    }
}

// The column of a header field, straight from the record's bytes: a text field up to its first
// NUL (what follows reads as blanks), a date or time as its text, empty when missing.
void headerColumn(LineWriter& out, const ListLayout& layout, const ListLayout::Column& column,
                  std::string_view record) {
    const HeaderField field = column.field;
    if (field == HeaderField::DATE || field == HeaderField::TIME) {
        const double value = GetDouble(record, field == HeaderField::DATE ? header_offset::DATE : header_offset::TIME);
        if (!(value >= MissingDate + 1)) out.Column({}, column.width);
        else if (field == HeaderField::DATE && layout.datesSortable)
            out.ColumnOf(column.width, [&](LineWriter& text) { sortableDate(text, value, layout.dateSeparator); });
        else if (auto date = field == HeaderField::DATE ? dateAlone(value) : std::nullopt)
            out.ColumnOf(column.width, [&](LineWriter& text) { shortDate(text, *date, layout); });
        else out.Column(GeneralDateText(value), column.width);
        return;
    }
    const TextFieldPlace place = PlaceOfTextField(field);
    std::string_view bytes =
        record.substr(static_cast<std::size_t>(place.offset), static_cast<std::size_t>(place.width));
    out.Column(bytes.substr(0, bytes.find('\0')), column.width);
}

void valueColumn(LineWriter& out, const ListLayout& layout, const ListLayout::Column& column, std::string_view record) {
    const std::size_t at = HeaderLength + static_cast<std::size_t>(column.slot) * SlotLength;
    const float value = at + SlotLength <= record.size()
                            ? SlotValue(DecodeSlot(record.data() + at), layout.useApproximate)
                            : MissingValue;
    if (value > -990) out.NumberColumn(value, column.width);
    else out.Column({}, column.width);
}

}  // namespace

ListLayout CurrentListLayout() {
    const DatabaseState& db = Database();
    const DatabaseSettings& settings = Settings().CurrentSettings;
    ListLayout layout;
    layout.indexFirst = settings.IndexColumnFirst != 0;
    layout.datesSortable = settings.ListDatesSortable != 0;
    layout.dateSeparator = CurrentLocale().dateSeparator;
    layout.dateOrder = CurrentLocale().dateOrder;
    layout.useApproximate = db.UseApproximate;
    const int waterType = WellKnownCode("WTYPE");
    for (const RecListColumn& c : db.RecListColumns) {
        if (c.Code == 0) break;
        ListLayout::Column column;
        column.width = std::clamp(c.Width, 0, ColumnField);
        if (standsForWaterType(c.Code, waterType)) column.field = HeaderField::WTYPE;
        else if (c.Code < db.FirstValueParameter) column.field = HeaderFieldOf(c.Code);
        else column.slot = c.Code - db.FirstValueParameter;
        layout.columns.push_back(column);
    }
    return layout;
}

void FormatListLine(const ListLayout& layout, int n, std::string_view record, int group, std::string& line) {
    if (record.size() < static_cast<std::size_t>(HeaderLength)) {
        line.clear();
        return;
    }
    LineWriter out(lineBuffer(lineRoom(layout)).data());
    if (layout.indexFirst) out.RecordNumber(n);
    for (const ListLayout::Column& column : layout.columns) {
        if (column.slot >= 0) valueColumn(out, layout, column, record);
        else headerColumn(out, layout, column, record);
    }
    if (!layout.indexFirst) out.RecordNumber(n);
    out.GroupField(group);
    out.Char(MarkOf(GetInteger(record, header_offset::Status)));
    // The line keeps its room from the last opening; the copy goes in words, as the writer's do.
    const std::string_view written = out.Written();
    line.resize(written.size());
    LineWriter(line.data()).Text(written);
}

bool BuildRecListString(int n, std::string& text) {
    text.clear();
    const DatabaseState& db = Database();
    if (n < 1) return false;
    std::string record(static_cast<std::size_t>(db.RecordLength()), '\0');
    const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * record.size();
    std::string error;
    record.resize(db.DatabaseFile.Read(offset, record.data(), record.size(), &error));
    if (!error.empty()) ShowError("Sub", "BuildRecListString", error);
    const RecordTable& table = Records().RecordTable;
    FormatListLine(CurrentListLayout(), n, record, table.Contains(n) ? table[n].GroupNumber : 0, text);
    return !text.empty();
}

std::string ListTitle() {
    DatabaseState& db = Database();
    const int waterType = WellKnownCode("WTYPE");
    std::string columns(db.RecListColumns.size() * (ColumnField + 1) + WriterSlack, ' ');
    LineWriter out(columns.data());
    for (RecListColumn& c : db.RecListColumns) {
        if (c.Code == 0) break;
        std::string_view name;
        if (standsForWaterType(c.Code, waterType)) {
            c.Code = waterType;
            name = "WTYPE";
        } else if (c.Code >= 1 && c.Code <= db.ParameterCount) {
            name = db.Parameters[static_cast<std::size_t>(c.Code)].Name;
        } else {
            continue;  // a column without a name is left out of the title
        }
        out.Column(name, std::clamp(c.Width, 0, ColumnField));
    }
    columns.resize(out.Written().size());
    const bool indexFirst = Settings().CurrentSettings.IndexColumnFirst != 0;
    return (indexFirst ? "Index" + columns : columns + "Index") + " #Group";
}

char MarkOf(std::int16_t status) { return std::abs(status) == 1 ? RepresentativeMark : NoMark; }

void SetLineMark(std::string& line, char mark) {
    if (!line.empty()) line.back() = mark;
}

void SetLineGroup(std::string& line, int group) {
    if (line.size() < GroupFieldWidth + 1) return;
    // The field ends just before the mark: five blanks, or " (" digits ")".
    std::size_t start = line.size() - 1 - GroupFieldWidth;
    if (line[line.size() - 2] == ')') {
        std::size_t open = line.rfind(" (", line.size() - 2);
        if (open == std::string::npos) return;
        start = open;
    }
    const char mark = line.back();
    line.resize(start);
    line += groupField(group);
    line += mark;
}

}  // namespace tembrel
