#pragma once
// What saving the rows of a selected-output file writes, worked out first and written only when
// the user saves: per row its record and the values to store, then one whole-record write per
// record (runs of neighbouring records in one write), flushed once.
#include <cstddef>
#include <string>
#include <vector>

#include "phreeqc/ResultColumns.h"
#include "phreeqc/ResultLinks.h"

namespace tembrel {

struct DatabaseState;
struct WellKnownCodeSet;

struct PlannedValue {
    int Code = 0;
    float Value = 0;  // in the storage unit
};

struct PlannedRow {
    std::size_t Row = 0;  // in the file's rows
    RowLink Link;
    std::vector<PlannedValue> Values;
};

struct SavePlan {
    std::vector<PlannedRow> Rows;  // the rows that write something, in file order

    // The existing records that get results, each counted once.
    int Samples() const;
    int NewSamples() const;
};

// A row linked to a record stores the values of its columns of groups 6 to 8. A new sample stores
// every value: those before group 6 converted from mol/kgw when the parameter has a formula weight
// (x 1000 x weight, a kilogram of water taken as a litre), pe into PE, and Eh into EH (volts) from
// pe and the row's temperature (25 degrees C when it has none).
SavePlan PlanResultSave(const SelectedOutput& file, const std::vector<RowLink>& links, const ResultColumns& columns,
                        const DatabaseState& db, const WellKnownCodeSet& known);

// The header texts of the new samples, cut to their fields' widths when written.
struct NewSampleTexts {
    std::string SampleID, Site, Location, Comment;
};

struct SaveOutcome {
    bool Saved = false;          // everything was written and flushed
    int Written = 0;             // records written
    std::vector<int> NewRecord;  // per planned row: the record made for it; 0 for none
};

// Writes the plan into the open database: existing records keep every byte but the planned values;
// new samples (none when newSamples is null) take the deleted slots first, then are appended, with
// the texts, the date `today` (a day number) and the planned values, selected in the record list.
// A failed write stops the save with one message naming the record: the records before it are
// written whole, it and those after it are unchanged. The list lines of the written records are
// made anew; the caller refreshes the list.
SaveOutcome SaveResults(const SavePlan& plan, const NewSampleTexts* newSamples, double today);

}  // namespace tembrel
