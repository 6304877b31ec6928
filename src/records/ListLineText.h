#pragma once
// The record list's line of a record and the column title above the list: fixed-width
// single-byte texts for the fixed-pitch font, so that titles and values line up.
//
// A line is the record number " 0000" (first, or after the columns), then per column a blank
// and the column text cut and padded to its width (at most 50), then the group field " (03)" or
// five blanks, then the representative mark. Record numbers above 9999 and groups above 99 take
// one character more; nothing reads a record number back out of a line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/LocaleSettings.h"
#include "database/SampleText.h"

namespace tembrel {

// The representative mark (Windows-1252 bullet) and its absence.
inline constexpr char RepresentativeMark = '\x95';
inline constexpr char NoMark = ' ';

// How each column of the list takes its text from a record's bytes, resolved once for a whole
// list from the template, the record-list columns and the settings.
struct ListLayout {
    struct Column {
        HeaderField field = HeaderField::None;  // a header field, when the code names one
        int slot = -1;                          // a stored value: its slot number; -1 for none
        int width = 0;                          // 0 .. 50
    };
    std::vector<Column> columns;
    bool indexFirst = false;
    bool datesSortable = false;
    bool useApproximate = false;  // qualified values show their number
    char dateSeparator = '/';
    DateOrder dateOrder = DateOrder::DMY;  // of the system's short date, for dates not sortable
};

// The layout of the open database's list.
ListLayout CurrentListLayout();

// The line of record n from its stored bytes: the header and as many value slots as the bytes
// hold whole (a slot beyond them reads as missing). record must hold the whole header.
void FormatListLine(const ListLayout& layout, int n, std::string_view record, int group, std::string& line);

// BuildRecListString: the line of record n of the open database, read from the file, with the
// record's group from the record table. False, with text empty, when the header cannot be read.
bool BuildRecListString(int n, std::string& text);

// The column title of the open database's list. Columns that stand for the water type get the
// water type's code in RecListColumns.
std::string ListTitle();

// The mark of a header status: representative when its absolute value is 1.
char MarkOf(std::int16_t status);
// Replaces the mark at the end of a line.
void SetLineMark(std::string& line, char mark);
// Writes a group into the group field before the mark. The field's width follows the group
// (" (123)" is one wider than " (12)"), so the tail is rebuilt rather than overwritten.
void SetLineGroup(std::string& line, int group);

}  // namespace tembrel
