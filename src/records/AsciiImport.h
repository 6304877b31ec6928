#pragma once
// The ASCII import's run: every sample line of a tab-separated file made into a record of the open
// database, appended at the end or written over the record its DBINDEX column names, with the
// columns' parameters and units as the dialog assigned them.
//
// A record is written only once its whole line was read and parsed, so a stop (Cancel at a
// question, a full database) never leaves an empty or half-filled record behind. A field that is
// not a number is stored as missing, never as 0, and counted; a line with another number of
// fields than line 1 is counted too; the details go to the log and the counts into one message.
#include <functional>
#include <string_view>

#include "database/OldFormatRecords.h"
#include "records/ImportAssignment.h"
#include "records/ImportFile.h"

namespace tembrel {

// What the run needs of the windows and the program: the date-correction dialog and the log.
struct ImportHooks {
    DateCorrectionQuestion AskDateCorrection;
    std::function<void(std::string_view line)> WriteLog;
};

struct ImportSummary {
    int Imported = 0;        // records written
    int MissingFields = 0;   // fields stored as missing because they hold no number
    int OddLines = 0;        // lines whose field count is not line 1's
    int CorrectedDates = 0;  // samples whose date was corrected
    bool Stopped = false;    // by the user or a write that failed
    bool Refused = false;    // nothing could start (a full or read-only database)
};

// Imports the file's samples; replacements are the dialog's Replace All answers, kept across
// its imports. Afterwards the record table, the list texts and the record list are rebuilt
// (DataChangedProc), and one message tells what was imported when anything was stopped, skipped
// or reported.
ImportSummary ImportProc(const ImportFile& file, const ImportPlan& plan, DateReplacementList& replacements,
                         const ImportHooks& hooks);

}  // namespace tembrel
