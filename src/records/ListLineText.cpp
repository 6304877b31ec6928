#include "records/ListLineText.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "base/SignificantDigits.h"
#include "base/TextWriter.h"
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

// A column: one blank, then the first `width` characters of text left-justified.
void column(TextWriter& out, std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    const std::size_t shown = std::min(text.size(), w);
    out.Char(' ').Text(text.substr(0, shown)).Blanks(w - shown);
}

// The same for a text that write writes to out.
template <class Write>
void columnOf(TextWriter& out, int width, Write write) {
    out.Char(' ');
    const std::size_t start = out.Length();
    write(out);
    const auto w = static_cast<std::size_t>(width);
    const std::size_t written = out.Length() - start;
    if (written > w) out.CutTo(start + w);
    else out.Blanks(w - written);
}

void recordNumber(TextWriter& out, int n) { out.Char(' ').Padded(n, 4); }

void groupField(TextWriter& out, int group) {
    if (group <= 0) out.Blanks(GroupFieldWidth);
    else out.Text(" (").Padded(group, 2).Char(')');
}

// The most characters a line of the layout can take: the record number and the group (each at
// most a blank, brackets and 20 digits), the columns and the mark.
std::size_t longestLine(const ListLayout& layout) { return 2 * 24 + layout.columns.size() * (ColumnField + 1) + 1; }

std::string groupField(int group) {
    std::array<char, 32> room;
    TextWriter out(room.data(), room.data() + room.size());
    groupField(out, group);
    return std::string(out.Written());
}

// The date part as year, month and day joined by the separator; nothing outside the calendar.
void sortableDate(TextWriter& out, double date, char separator) {
    auto ymd = CalendarDate(date);
    if (!ymd) return;
    out.Padded(static_cast<int>(ymd->year()), 4)
        .Char(separator)
        .Padded(static_cast<unsigned>(ymd->month()), 2)
        .Char(separator)
        .Padded(static_cast<unsigned>(ymd->day()), 2);
}

// A day number that GeneralDateText shows as a date alone: a whole day of the calendar, but day
// 0, which it shows as the time 00:00:00.
std::optional<std::chrono::year_month_day> dateAlone(double value) {
    if (value == 0 || value != std::trunc(value)) return std::nullopt;
    return CalendarDate(value);
}

// The system's short date, as GeneralDateText writes a date alone.
void shortDate(TextWriter& out, std::chrono::year_month_day date, const ListLayout& layout) {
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
void headerColumn(TextWriter& out, const ListLayout& layout, const ListLayout::Column& shown, std::string_view record) {
    const HeaderField field = shown.field;
    if (field == HeaderField::DATE || field == HeaderField::TIME) {
        const double value = GetDouble(record, field == HeaderField::DATE ? header_offset::DATE : header_offset::TIME);
        if (!(value >= MissingDate + 1)) column(out, {}, shown.width);
        else if (field == HeaderField::DATE && layout.datesSortable)
            columnOf(out, shown.width, [&](TextWriter& text) { sortableDate(text, value, layout.dateSeparator); });
        else if (auto date = field == HeaderField::DATE ? dateAlone(value) : std::nullopt)
            columnOf(out, shown.width, [&](TextWriter& text) { shortDate(text, *date, layout); });
        else column(out, GeneralDateText(value), shown.width);
        return;
    }
    const TextFieldPlace place = PlaceOfTextField(field);
    std::string_view bytes =
        record.substr(static_cast<std::size_t>(place.offset), static_cast<std::size_t>(place.width));
    column(out, bytes.substr(0, bytes.find('\0')), shown.width);
}

void valueColumn(TextWriter& out, const ListLayout& layout, const ListLayout::Column& shown, std::string_view record) {
    const std::size_t at = HeaderLength + static_cast<std::size_t>(shown.slot) * SlotLength;
    const float value = at + SlotLength <= record.size()
                            ? SlotValue(DecodeSlot(record.data() + at), layout.useApproximate)
                            : MissingValue;
    if (value > -990) columnOf(out, shown.width, [value](TextWriter& text) { text.Number(value); });
    else column(out, {}, shown.width);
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
    // Lines are written one at a time, on the stack when the layout's longest fits there.
    std::array<char, 2048> room;
    std::string larger;
    char* begin = room.data();
    const std::size_t longest = longestLine(layout);
    if (longest > room.size()) {
        larger.resize(longest);
        begin = larger.data();
    }
    TextWriter out(begin, begin + std::max(longest, room.size()));
    if (layout.indexFirst) recordNumber(out, n);
    for (const ListLayout::Column& shown : layout.columns) {
        if (shown.slot >= 0) valueColumn(out, layout, shown, record);
        else headerColumn(out, layout, shown, record);
    }
    if (!layout.indexFirst) recordNumber(out, n);
    groupField(out, group);
    out.Char(MarkOf(GetInteger(record, header_offset::Status)));
    // The line keeps its memory from the last opening.
    const std::string_view written = out.Written();
    line.resize(written.size());
    TextWriter(line.data(), line.data() + line.size()).Text(written);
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
    std::string columns(db.RecListColumns.size() * (ColumnField + 1), ' ');
    TextWriter out(columns.data(), columns.data() + columns.size());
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
        column(out, name, std::clamp(c.Width, 0, ColumnField));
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
