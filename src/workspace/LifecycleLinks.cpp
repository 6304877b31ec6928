/*
 * Forwards each call to whichever of three links is installed, and does nothing or gives an empty
 * answer while that slot is null. The Install functions swap a link into the shared slots and hand
 * the previous one back, so a caller can put it back later. Only SelectedRecords has a substitute
 * source, the record table.
 */
#include "workspace/LifecycleLinks.h"

#include <utility>

#include "database/RecordTable.h"

namespace tembrel {
namespace {

struct Links {
    std::unique_ptr<WindowLink> windows;
    std::unique_ptr<RecordListLink> recordList;
    std::unique_ptr<PhreeqcLink> phreeqc;
};

// The function-local static is built on first use, so a link can be installed even during another
// file's static initialisation.
Links& links() {
    static Links installed;
    return installed;
}

template <class Link>
std::unique_ptr<Link> swapIn(std::unique_ptr<Link>& slot, std::unique_ptr<Link> link) {
    // After the swap, link holds the old occupant; passing nullptr therefore empties the slot and
    // returns what was there.
    std::swap(slot, link);
    return link;
}

std::vector<int> rememberedSelection() {
    const RecordsState& records = Records();
    std::vector<int> selected;
    // Entry 0 is never read, so a ListOrder of one entry or none gives no records. Contains is
    // tested before the lookup, so numbers without a record are skipped: {0, 7, 3} with both
    // selected gives 7, 3.
    for (std::size_t p = 1; p < records.ListOrder.size(); ++p) {
        int n = records.ListOrder[p];
        if (records.RecordTable.Contains(n) && records.RecordTable[n].ListState == list_state::Selected)
            selected.push_back(n);
    }
    return selected;
}

}  // namespace

std::unique_ptr<WindowLink> InstallWindowLink(std::unique_ptr<WindowLink> link) {
    return swapIn(links().windows, std::move(link));
}
std::unique_ptr<RecordListLink> InstallRecordListLink(std::unique_ptr<RecordListLink> link) {
    return swapIn(links().recordList, std::move(link));
}
std::unique_ptr<PhreeqcLink> InstallPhreeqcLink(std::unique_ptr<PhreeqcLink> link) {
    return swapIn(links().phreeqc, std::move(link));
}

void CloseGraphScreens() {
    if (links().windows) links().windows->CloseGraphScreens();
}
void UnloadDataWindows() {
    if (links().windows) links().windows->UnloadDataWindows();
}
void UnloadDatabaseDialogs() {
    if (links().windows) links().windows->UnloadDatabaseDialogs();
}
void EmptyWindowTables() {
    if (links().windows) links().windows->EmptyWindowTables();
}
void SetMainCaption(const std::string& caption) {
    if (links().windows) links().windows->SetMainCaption(caption);
}

void BuildRecListTitle() {
    if (links().recordList) links().recordList->BuildRecListTitle();
}
void FillRecListArr() {
    if (links().recordList) links().recordList->FillRecListArr();
}
void BuildRecList() {
    if (links().recordList) links().recordList->BuildRecList();
}
std::vector<int> SelectedRecords() {
    return links().recordList ? links().recordList->SelectedRecords() : rememberedSelection();
}

void EmptyPhreeqcTables() {
    if (links().phreeqc) links().phreeqc->EmptyPhreeqcTables();
}
void ReadPhreeqcDatabase() {
    if (links().phreeqc) links().phreeqc->ReadPhreeqcDatabase();
}
bool PhreeqcTablesEmpty() { return !links().phreeqc || links().phreeqc->TablesEmpty(); }
std::vector<std::string> PhreeqcSolutionSpecies() {
    return links().phreeqc ? links().phreeqc->SolutionSpecies() : std::vector<std::string>{};
}
std::vector<std::string> PhreeqcPhases() {
    return links().phreeqc ? links().phreeqc->Phases() : std::vector<std::string>{};
}

}  // namespace tembrel
