#include "records/ListLineText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "base/DateText.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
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

// At least `digits` digits, zeros in front.
void appendPadded(std::string& out, long long value, int digits) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    const auto written = static_cast<int>(end - buffer);
    if (written < digits) out.append(static_cast<std::size_t>(digits - written), '0');
    out.append(buffer, end);
}

void appendRecordNumber(std::string& line, int n) {
    line += ' ';
    appendPadded(line, n, 4);
}

std::string groupField(int group) {
    if (group <= 0) return std::string(GroupFieldWidth, ' ');
    std::string field = " (";
    appendPadded(field, group, 2);
    return field + ')';
}

std::string sortableDate(double date, char separator) {
    auto ymd = CalendarDate(date);
    if (!ymd) return {};
    std::string text;
    appendPadded(text, static_cast<int>(ymd->year()), 4);
    text += separator;
    appendPadded(text, static_cast<unsigned>(ymd->month()), 2);
    text += separator;
    appendPadded(text, static_cast<unsigned>(ymd->day()), 2);
    return text;
}

void headerText(const ListLayout& layout, HeaderField field, const SampleHeader& header, std::string& text) {
    const bool date = field == HeaderField::DATE, time = field == HeaderField::TIME;
    if ((date && header.DATE < MissingDate + 1) || (time && header.TIME < MissingDate + 1)) text.clear();
    else if (date && layout.datesSortable) text = sortableDate(header.DATE, layout.dateSeparator);
    else GetHeaderFieldText(field, header, text);
}

void valueText(int slot, std::string_view record, std::string& text) {
    text.clear();
    const std::size_t at = HeaderLength + static_cast<std::size_t>(slot) * SlotLength;
    if (at + SlotLength > record.size()) return;
    float value = ElementValue(DecodeSlot(record.data() + at));
    if (value > -990) text = SignedNumberText(value);
}

// One blank, then the first `width` characters of text left-justified in 50.
void appendColumn(std::string& line, std::string_view text, int width) {
    line += ' ';
    const auto w = static_cast<std::size_t>(width);
    const std::size_t shown = std::min(text.size(), w);
    line.append(text.substr(0, shown));
    line.append(w - shown, ' ');
}

}  // namespace

ListLayout CurrentListLayout() {
    const DatabaseState& db = Database();
    const DatabaseSettings& settings = Settings().CurrentSettings;
    ListLayout layout;
    layout.indexFirst = settings.IndexColumnFirst != 0;
    layout.datesSortable = settings.ListDatesSortable != 0;
    layout.dateSeparator = CurrentLocale().dateSeparator;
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
    line.clear();
    if (record.size() < static_cast<std::size_t>(HeaderLength)) return;
    const SampleHeader header = DecodeHeader(record.data());
    if (layout.indexFirst) appendRecordNumber(line, n);
    std::string text;
    for (const ListLayout::Column& column : layout.columns) {
        if (column.slot >= 0) valueText(column.slot, record, text);
        else headerText(layout, column.field, header, text);
        appendColumn(line, text, column.width);
    }
    if (!layout.indexFirst) appendRecordNumber(line, n);
    line += groupField(group);
    line += MarkOf(header.Status);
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
    std::string columns;
    for (RecListColumn& c : db.RecListColumns) {
        if (c.Code == 0) break;
        std::string name;
        if (standsForWaterType(c.Code, waterType)) {
            c.Code = waterType;
            name = "WTYPE";
        } else if (c.Code >= 1 && c.Code <= db.ParameterCount) {
            name = db.Parameters[static_cast<std::size_t>(c.Code)].Name;
        } else {
            continue;  // a column without a name is left out of the title
        }
        appendColumn(columns, name, std::clamp(c.Width, 0, ColumnField));
    }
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
