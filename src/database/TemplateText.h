#pragma once
// The text of a template (mask) file: a version line, nine parameter groups each closed by
// "#END" and its title, and the record-list columns. Parsing is strict about the structure,
// because the structure decides the record layout of the database: a template whose groups do
// not come out as exactly nine before the columns, whose title lines hold more than one item, or
// whose parameter lines do not hold exactly their eleven items is refused, never half used.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/ParameterDefs.h"

namespace tembrel {

struct TemplateContents {
    std::optional<float> Version;           // nothing when the first line holds no version number
    std::vector<MaskParameter> Parameters;  // in file order, each with its group
    std::vector<RecListColumn> Columns;
};

enum class TemplateReading {
    Whole,   // opening a database: version line, nine closed groups and the columns, nothing after
    Editor,  // the template editors: the version line is skipped, the last group may run to the
             // end of the file, the columns are optional (but checked when present)
};

struct TemplateParse {
    bool ok = false;
    std::string error;  // what is wrong and on which line, for the user
    TemplateContents contents;
};

TemplateParse ParseTemplate(std::string_view bytes, TemplateReading reading);

// The whole file as the program writes it (lines end in CR LF). Entries with an empty label and
// entries outside groups 0 .. 8 are left out; texts are made storable (below).
std::string TemplateFileText(std::string_view versionText, const std::vector<MaskParameter>& parameters,
                             const std::vector<RecListColumn>& columns);

// The version number of a template's first line: the leading number of the text after its first
// blank (of the whole line when it has none); nothing when no number stands there.
std::optional<float> VersionOfLine(std::string_view line);
// The version number of a whole template text (its first line that is not blank).
std::optional<float> TemplateVersion(std::string_view bytes);

// A template text can hold neither a double quote, a TAB nor a line break, and a label cannot
// hold "#END": any of them would move the group boundaries when the file is read back.
bool IsStorableMaskText(std::string_view text, bool isLabel);
// The text with each of those replaced: '"' by "'", TAB and line breaks by a blank, "#END" in a
// label by "# END".
std::string StorableMaskText(std::string_view text, bool isLabel);

}  // namespace tembrel
