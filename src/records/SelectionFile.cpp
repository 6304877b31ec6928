/*
 * Turns the list's selection into a row of 16-bit record numbers and back. Saving walks the lines
 * and writes the bytes in one go; opening first brings the remembered selection up to date, then
 * marks the file's records piece by piece and rebuilds the list once at the end.
 */
#include "records/SelectionFile.h"

#include <fstream>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "base/RegularFile.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"

namespace tembrel {

void SaveSelectionProc(const std::string& path) {
    std::string bytes;
    for (int p = 1; p <= LineCount(); ++p)
        if (LineSelected(p)) PutInteger(bytes, bytes.size(), static_cast<std::int16_t>(RecordOfLine(p)));
    if (FileResult written = WriteFileAtomically(path, bytes); !written)
        ShowError("sub", "SaveSelectionProc", ShownPath(path) + ": " + written.error);
}

void SelectRecordsOfFile(std::string_view bytes) {
    RecordTable& table = Records().RecordTable;
    for (std::size_t at = 0; at + 2 <= bytes.size(); at += 2) {
        // Any number can turn up in a file, negative ones included, so Contains is asked before
        // the table is indexed.
        const int n = GetInteger(bytes, at);
        if (table.Contains(n) && table[n].ListState != list_state::Deleted) table[n].ListState = list_state::Selected;
    }
}

void OpenSelectionProc(const std::string& path) {
    if (std::optional<ShownText> refusal = RefuseSpecialFile(path)) {
        Message(*refusal, mb::Exclamation);
        return;
    }
    UpdateSelection();
    std::ifstream file(FileSystemPath(path), std::ios::binary);
    if (!file) {
        ShowError("sub", "OpenSelectionProc", ShownPath(path) + ": the file cannot be opened");
        return;
    }
    // Read in pieces of an even size, so that only the file's last byte can be left over.
    std::string chunk(1 << 16, '\0');
    // The last, short read fails but still delivers bytes, which gcount shows: 70000 bytes come as
    // 65536 and then 4464.
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0)
        SelectRecordsOfFile(std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount())));
    // Reaching the end also sets the fail state, so bad() is what tells a real read error apart.
    if (file.bad()) {
        ShowError("sub", "OpenSelectionProc", ShownPath(path) + ": the file cannot be read");
        return;
    }
    BuildRecList();
}

}  // namespace tembrel
