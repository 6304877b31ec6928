#include "reports/NewReportRecords.h"

#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/UnitFactor.h"
#include "records/ListLineText.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

// The factor from the draft's unit into mg/l. The record is not yet in the file, so a value in
// ppm is converted with the density the draft itself holds, as the record will.
bool toStorage(const ReportRecordDraft& draft, int code, float& factor) {
    const DatabaseState& db = Database();
    if (draft.unit != unit::Ppm || code < db.ParameterGroups[2].First) return getFactor(draft.unit, unit::MgPerL, code, factor, 0);
    const int density = WellKnownCode("DENSITY");
    factor = 1;
    for (const auto& [c, v] : draft.values)
        if (c == density && v > 0) factor = v;
    return true;
}

std::vector<ValueSlot> slotsOf(const ReportRecordDraft& draft) {
    const DatabaseState& db = Database();
    std::vector<ValueSlot> slots(static_cast<std::size_t>(db.ValueSlotCount()));
    for (const auto& [code, value] : draft.values) {
        float factor = 1;
        if (!db.IsValueCode(code) || value <= -998 || !toStorage(draft, code, factor)) continue;
        slots[static_cast<std::size_t>(code - db.FirstValueParameter)] = ValueSlot{0, value * factor};
    }
    return slots;
}

bool store(const ReportRecordDraft& draft) {
    const int n = SearchDeletedRecord();
    if (n > MaxRecordCount) return false;
    SampleHeader header = draft.header;
    header.Status = 0;
    header.DBINDEX = static_cast<std::int16_t>(n);
    if (!SaveRecord(n, header, slotsOf(draft))) return false;
    RecordTable& table = Records().RecordTable;
    if (table.Count() < n) table.Resize(n);
    table[n].ListState = list_state::Selected;
    table[n].GroupNumber = 0;
    BuildRecListString(n, table.ListTextToChange(n));
    return true;
}

}  // namespace

int StoreReportRecords(const std::vector<ReportRecordDraft>& drafts) {
    if (drafts.empty()) return 0;
    if (!DatabaseWritable()) return static_cast<int>(drafts.size());
    int failed = 0;
    {
        RecordWriteBatch batch;
        for (const ReportRecordDraft& draft : drafts) failed += store(draft) ? 0 : 1;
        batch.Finish("sub", "StoreReportRecords");
    }
    if (failed < static_cast<int>(drafts.size())) DataChangedProc();
    return failed;
}

}  // namespace tembrel
