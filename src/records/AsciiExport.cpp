/*
 * Builds the whole export as one string in memory and hands it to the file writer only when every
 * listed record was read, so a failed read leaves an existing file at the path untouched. The menu
 * command asks for the path, the writer runs the text builder under a gauge and shows failures.
 * The builder reads the open database's file directly, following the shared record list.
 */
#include "records/AsciiExport.h"

#include <charconv>

#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr const char* ExportTitle = "Export ASCII file...";
constexpr const char* ExportFilter = "All Files (*.*)|*.*|Text (Tab separated) (*.TXT)|*.TXT|";

// A value at or below -998, or one that is not finite, adds no digits; a qualifier still leaves
// its mark.
void appendValue(std::string& text, const char* slotBytes) {
    const ValueSlot slot = DecodeSlot(slotBytes);
    if (slot.Qualifier == 1) text += '<';
    if (slot.Qualifier == 2) text += '>';
    if (slot.Value > -998 && std::isfinite(slot.Value)) text += ExactSignedNumberText(slot.Value);
}

}  // namespace

bool AsciiExportText(std::string& text, ShownText& why, Progress* progress) {
    const DatabaseState& db = Database();
    const std::vector<int>& order = Records().ListOrder;
    text.clear();
    text += "DBINDEX\t";
    for (int p = 1; p <= db.ParameterCount; ++p) {
        text += db.Parameters[static_cast<std::size_t>(p)].Name;
        text += '\t';
    }
    text += "\r\n";
    std::string record(static_cast<std::size_t>(db.RecordLength()), '\0');
    // Position 0 of the list is not a record: a size of 4 means three records, at 1 to 3.
    const int count = static_cast<int>(order.size()) - 1;
    for (int i = 1; i <= count; ++i) {
        const int n = order[static_cast<std::size_t>(i)];
        std::string error;
        // Record numbers start at 1, so record 3 begins two record lengths in; widening before the
        // multiplication keeps large offsets from overflowing int.
        const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * record.size();
        // A short read fails too, perhaps without error text.
        if (db.DatabaseFile.Read(offset, record.data(), record.size(), &error) != record.size()) {
            why = "record " + SignedNumberText(static_cast<double>(n)) + " cannot be read" +
                  (error.empty() ? std::string() : ": " + error);
            return false;
        }
        const SampleHeader header = DecodeHeader(record.data());
        text += PrintNumberText(static_cast<double>(n));
        text += '\t';
        for (int p = 1; p <= db.ParameterCount; ++p) {
            if (db.IsValueCode(p))
                appendValue(text, record.data() + HeaderLength + (p - db.FirstValueParameter) * SlotLength);
            else
                text += GetCellString(header, n, p, 1);
            // The last field gets a tab as well, matching the heading line.
            text += '\t';
        }
        text += "\r\n";
        if (progress) progress->Step(i);
    }
    return true;
}

bool WriteAsciiExport(const std::string& path) {
    std::string text;
    ShownText why;
    bool ok = false;
    {
        // The inner block closes the gauge before the file is written or a message appears.
        Progress progress("Exporting text file", static_cast<long>(Records().ListOrder.size()) - 1);
        ok = AsciiExportText(text, why, &progress);
    }
    if (ok) {
        FileResult written = WriteFileAtomically(path, text);
        ok = written.ok;
        why = written.error;
    }
    if (!ok) Message("The file " + ShownPath(path) + " was not written: " + why, mb::Exclamation);
    return ok;
}

void ExportAscii() {
    std::string name = StripExtension(Database().DatabasePath) + ".TXT";
    if (!ShowFileDialog(ExportTitle, 2, ExportFilter, fd::OverwritePrompt, fd::Save, name)) return;
    BusyPointer busy;
    // The result can be dropped because a failure has already been shown.
    WriteAsciiExport(name);
}

}  // namespace tembrel
