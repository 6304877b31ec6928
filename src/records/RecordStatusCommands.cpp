#include "records/RecordStatusCommands.h"

#include <algorithm>

#include "base/NumberText.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListLineText.h"
#include "records/ListSelection.h"
#include "records/ListSortOrder.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

constexpr std::int16_t RepresentativeFromMenu = -1;
constexpr std::int16_t RestoredStatus = 2;

// Reads record n's header, gives it the status and writes it back. False after one message
// (procedure names the command) when the header cannot be read or written.
bool changeStatus(int n, std::int16_t status, const char* procedure) {
    SampleHeader header;
    if (!GetHeader(n, header)) {
        ShowError("Sub", procedure, "record " + PlainNumberText(static_cast<long long>(n)) + " cannot be read");
        return false;
    }
    header.Status = status;
    // SaveHeader says itself why it wrote nothing.
    return SaveHeader(n, header);
}

// Runs change on the record of every selected line in list order until it fails; the lines it
// changed are shown anew. The writes are flushed to the disk once, at the end of the run
// (procedure names the command in a message about a failed flush).
template <class Change>
void forSelectedLines(const char* procedure, Change change) {
    RecordWriteBatch batch;
    int first = 0, last = 0;
    for (int p = 1; p <= LineCount(); ++p) {
        if (!LineSelected(p)) continue;
        if (!change(RecordOfLine(p))) break;
        if (first == 0) first = p;
        last = p;
    }
    batch.Finish("Sub", procedure);
    if (first > 0) ListBoxWindow().LinesChanged(first, last);
}

}  // namespace

void mnu_Rep_Command(int index) {
    if (index != 1 && index != 2) return;
    const std::int16_t status = index == 1 ? RepresentativeFromMenu : 0;
    RecordTable& table = Records().RecordTable;
    forSelectedLines("frmMainMDI.mnu_Rep_Click", [&](int n) {
        if (!changeStatus(n, status, "frmMainMDI.mnu_Rep_Click")) return false;
        SetLineMark(table.ListTextToChange(n), MarkOf(status));
        return true;
    });
}

void DeleteRecordsCommand() {
    int count = 0;
    CountSelected(count, 1);
    if (count > 0) DeleteSelectedRecords();
}

void DeleteSelectedRecords() {
    if (Message("Delete selected records permanently from database ?",
                mb::YesNo + mb::Exclamation + mb::DefaultButton2) != vbYes)
        return;
    BusyPointer busy;
    RecordTable& table = Records().RecordTable;
    forSelectedLines("frmMainMDI.DeleteSelectedRecords", [&](int n) {
        if (!changeStatus(n, DeletedStatus, "frmMainMDI.DeleteSelectedRecords")) return false;
        table[n].ListState = list_state::Deleted;
        return true;
    });
    DataChangedProc();
}

std::vector<DeletedRecord> DeletedRecords() {
    const RecordTable& table = Records().RecordTable;
    std::vector<int> deleted;
    for (int n = 1; n <= table.Count(); ++n) {
        SampleHeader header;
        if (GetHeader(n, header) && header.Status == DeletedStatus) deleted.push_back(n);
    }
    ListSortOrder::Sort(table, Settings().CurrentSettings.IndexColumnFirst != 0, deleted);
    std::vector<DeletedRecord> lines;
    lines.reserve(deleted.size());
    for (int n : deleted) lines.push_back({n, table[n].ListText()});
    return lines;
}

void UndeleteRecords(const std::vector<int>& records) {
    RecordTable& table = Records().RecordTable;
    RecordWriteBatch batch;
    for (int n : records) {
        if (!table.Contains(n) || !changeStatus(n, RestoredStatus, "frmUndelete.cmd_Click")) break;
        table[n].ListState = list_state::Selected;
        SetLineMark(table.ListTextToChange(n), MarkOf(RestoredStatus));
    }
    batch.Finish("Sub", "frmUndelete.cmd_Click");
    for (int p = 1; p <= LineCount(); ++p) SetLineState(p, list_state::Listed);
    DataChangedProc();
}

}  // namespace tembrel
