#pragma once
// Copying records of the open database into another database, parameters matched by short name:
// the records selected in the record list (Records > Copy), or every record, deleted ones
// included (rebuilding a database under a changed template).
//
// The records are appended at the target's record count times its record length; a target whose
// length is not a whole number of records, whose template is of the old format or cannot be
// read, or which is the open database itself, is refused. A failing write cuts the target back
// to its old length. The caller learns whether everything was written.
#include <string>
#include <vector>

#include "platform/ShownText.h"

namespace tembrel {

namespace copy_mode {
inline constexpr int Selected = 0;
inline constexpr int All = 1;
}  // namespace copy_mode

struct CopyResult {
    bool ok = false;
    int written = 0;  // records appended
    explicit operator bool() const { return ok; }
};

CopyResult CopyRecordsProc(const std::string& target, int mode);

// For each value slot of a target, in order, the code of the open database's parameter whose
// stored slot fills it; 0 leaves the slot missing.
using SlotSources = std::vector<int>;

// The same copy into a target laid out by sources instead of by its template (a database rebuilt
// under a changed template, whose template does not stand beside it yet). The failure is not
// shown but described in error, for the caller to tell as part of its own message.
CopyResult CopyRecordsProc(const std::string& target, int mode, const SlotSources& sources, ShownText& error);

}  // namespace tembrel
