#pragma once
// Rebuilding the open database under a changed template (the data structure of the preferences):
// every record, deleted ones included and under its own number, copied into the layout of the new
// template, each value taken from the parameter the new entry came from.
//
// The new template, the new database, the settings made from the defaults and a copy of the old
// settings (".BAK") are written under temporary names beside the files they replace, flushed to
// the disk, and renamed over them together; the old files are kept aside until the new database
// has been opened and read. Any failure puts the old files back, opens the old database again and
// tells the user once what failed; no temporary file is left.
#include <string>
#include <string_view>
#include <vector>

#include "database/ParameterDefs.h"
#include "workspace/CopyRecords.h"

namespace tembrel {

// A record-list column by its parameter's short name, resolved only against the template it is
// written into.
struct NamedColumn {
    std::string Name;
    int Width = 0;
};

// The code of name in the template that entries make (the entries in group order, those without a
// label left out, as a template file holds them): its position; for WTYPE when no entry has that
// name, COMMENT and DBINDEX the codes after them; 0 for any other name.
int TemplateCodeOf(const std::vector<MaskParameter>& entries, std::string_view name);
std::vector<RecListColumn> TemplateColumnsOf(const std::vector<MaskParameter>& entries,
                                             const std::vector<NamedColumn>& columns);

// For each value slot of that template, in order, the open database's code whose stored values
// fill it: an entry's Origin; for an entry taken from the available parameters, the open
// template's value parameter of its short name unless a loaded entry takes that one's values
// already; 0 otherwise.
SlotSources SlotSourcesOf(const std::vector<MaskParameter>& entries);

// Rebuilds the open database under the template that entries and columns make, closing its graph
// and data windows first. True when the rebuilt database is open, with its settings made from
// the defaults and the default spreadsheet settings of its folder (DEFAULT.RPT) removed. False
// after one message when nothing was changed: a read-only database is refused before anything
// starts.
bool RebuildDatabase(const std::vector<MaskParameter>& entries, const std::vector<NamedColumn>& columns);

}  // namespace tembrel
