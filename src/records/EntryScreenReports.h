#pragma once
// What the sample entry screen asks of the chemistry reports: the calculated values of a record
// for its "Calculated values" tab, and Record > Print (the record's listing in a new listing
// window with its calculated values below). The reports install them; until then the tab stays
// empty and Record > Print cannot be chosen.
#include "platform/CellTable.h"
#include "platform/Installable.h"

namespace tembrel {

class EntryScreenReportLink {
public:
    virtual ~EntryScreenReportLink() = default;
    // The general report's entry-screen form: writes the calculated values of record into grid,
    // a row per line, labels in column 0. The grid comes empty, 40 rows by 8 columns; the report
    // adds rows (Resize) when its layout needs more.
    virtual void FillCalculatedValues(int record, CellTable& grid) = 0;
    // Whether Record > Print can run.
    virtual bool CanPrintRecord() const = 0;
    // Record > Print: the listing of record in a new listing window, its calculated values
    // appended.
    virtual void PrintRecord(int record) = 0;
};

class NoEntryScreenReports final : public EntryScreenReportLink {
public:
    void FillCalculatedValues(int, CellTable&) override {}
    bool CanPrintRecord() const override { return false; }
    void PrintRecord(int) override {}
};

using EntryScreenReportSlot = Installable<EntryScreenReportLink, NoEntryScreenReports>;
inline EntryScreenReportLink& EntryScreenReports() { return EntryScreenReportSlot::Get(); }

}  // namespace tembrel
