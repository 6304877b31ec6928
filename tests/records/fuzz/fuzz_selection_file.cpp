// Selection files of any bytes over a record table of any states: opening one never crashes,
// never selects a deleted record or a slot that does not exist, and leaves list and selection
// in step.
//
// Input: one byte for the number of records, one byte per record for its state (the low two
// bits: deleted, not listed, listed, selected), then the selection file.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/SelectionFile.h"

namespace {

using namespace tembrel;

constexpr std::int16_t States[] = {list_state::Deleted, list_state::NotListed, list_state::Listed,
                                   list_state::Selected};

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int records = data[0];
    if (size < 1 + static_cast<size_t>(records)) return 0;
    ResetRecordsState();
    ResetListBox();
    RecordTable& table = Records().RecordTable;
    table.Resize(records);
    std::string deleted(static_cast<size_t>(records) + 1, 0);
    for (int n = 1; n <= records; ++n) {
        table[n].ListState = States[data[n] & 3];
        table.ListTextToChange(n) = std::string(1, static_cast<char>(data[n]));
        deleted[static_cast<size_t>(n)] = table[n].ListState == list_state::Deleted;
    }
    std::string pattern = tembrel::testing::FuzzFilePattern("fuzz-selection");
    char* path = pattern.data();
    int fd = mkstemp(path);
    if (fd < 0) return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 1 + records);
    size_t left = size - 1 - static_cast<size_t>(records);
    while (left > 0) {
        ssize_t put = write(fd, bytes, left);
        if (put <= 0) break;
        bytes += put;
        left -= static_cast<size_t>(put);
    }
    close(fd);
    OpenSelectionProc(path);
    unlink(path);

    check(table.Count() == records);
    check(ListBox().Selected.size() == Records().ListOrder.size());
    for (int p = 1; p <= LineCount(); ++p) {
        const int n = RecordOfLine(p);
        check(table.Contains(n) && !deleted[static_cast<size_t>(n)]);
        check(LineSelected(p) == (table[n].ListState == list_state::Selected));
    }
    ResetRecordsState();
    ResetListBox();
    return 0;
}
