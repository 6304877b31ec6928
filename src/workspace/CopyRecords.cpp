/*
 * Appends records of the open database to another database file, rearranging each record's value
 * slots into the order the target expects. Both public entry points run copyInto, which first
 * settles a TargetLayout, either from the target's template or from the caller's slot sources. It
 * then locks the target, derives the next record number from its length and writes the converted
 * records in batches. Problems travel as CopyFailure exceptions up to the entry points, which
 * differ only in how they report them. Once writing has begun, a failure passes through a step
 * that first cuts the target back to its old length.
 */
#include "workspace/CopyRecords.h"

#include <vector>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/RecordFile.h"
#include "database/RecordTable.h"
#include "database/TemplateFile.h"
#include "database/TemplateText.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

// Records written to the target in one go.
constexpr int RecordsPerWrite = 512;

std::string number(long long value) { return PlainNumberText(value); }

struct CopyFailure {
    ShownText description;
};

// The target's layout and, for each of its value slots, the source code whose slot fills it (0
// for none).
struct TargetLayout {
    // Counts the header from the start, so only value slots are added to it; the sum must equal
    // the target's real record length, since offsets and record numbers are derived from it.
    int recordLength = HeaderLength;
    std::vector<int> sourceCodes;
};

// Applied to both sides of a comparison, so case and surrounding blanks do not prevent a match.
std::string shortName(std::string_view name) { return UpperCase(TrimBlanks(name)); }

// Only stored values of the source fill a slot: never a header field.
int sourceCodeFor(const std::string& targetName) {
    const DatabaseState& db = Database();
    std::string wanted = shortName(targetName);
    // If two parameters share a short name, the one with the lowest code wins.
    for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code)
        if (shortName(db.Parameters[static_cast<std::size_t>(code)].Name) == wanted) return code;
    return 0;
}

TargetLayout readTargetLayout(const std::string& target) {
    std::string maskPath = CompanionPath(target, ".MSK");
    std::string bytes, error;
    if (!ReadWholeFile(maskPath, bytes, &error))
        throw CopyFailure{"the template " + ShownPath(maskPath) + " of the target: " + error};
    TemplateParse parsed = ParseTemplate(bytes, TemplateReading::Whole);
    if (!parsed.ok)
        throw CopyFailure{"the template " + ShownPath(maskPath) + " of the target cannot be read: " + parsed.error};
    // A template that states no version is judged as version 0.
    if (IsOldFormatVersion(parsed.contents.Version.value_or(0.0f)))
        throw CopyFailure{"the target " + ShownPath(target) +
                          " is a database of the old format; open it once to convert it"};
    TargetLayout layout;
    for (const MaskParameter& p : parsed.contents.Parameters) {
        if (p.Group == group::Header) continue;
        // A parameter the source lacks still gets an entry, with code 0: leaving it out would
        // shift the later slots.
        layout.sourceCodes.push_back(sourceCodeFor(p.Name));
        layout.recordLength += SlotLength;
    }
    return layout;
}

std::vector<int> recordsToCopy(int mode) {
    if (mode == copy_mode::Selected) return SelectedRecords();
    std::vector<int> all;
    for (int n = 1; n <= Records().RecordTable.Count(); ++n) all.push_back(n);
    return all;
}

// Appends record n of the open database in the target's layout; its DBINDEX becomes index
// unless index is 0.
void appendRecord(std::string& out, int n, int index, const TargetLayout& layout, std::vector<char>& source) {
    DatabaseState& db = Database();
    const std::size_t length = static_cast<std::size_t>(db.RecordLength());
    // Records are numbered from 1, so record 1 starts at offset 0; the product is formed in 64
    // bits.
    std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * length;
    std::size_t got = db.DatabaseFile.Read(offset, source.data(), length);
    // A read that ends after the header is accepted: slots beyond its end are written as missing.
    if (got < static_cast<std::size_t>(HeaderLength)) throw CopyFailure{"record " + number(n) + " cannot be read"};
    SampleHeader copied = DecodeHeader(source.data());
    // DBINDEX is stored in 16 signed bits, so an index above 32767 does not fit.
    if (index > 0) copied.DBINDEX = static_cast<std::int16_t>(index);
    HeaderBytes header = EncodeHeader(copied);
    out.append(header.data(), header.size());
    const SlotBytes missing = EncodeSlot(ValueSlot{});
    for (int code : layout.sourceCodes) {
        // If the first value parameter had code 10, code 12 would lie two slots behind the header.
        std::size_t at =
            code == 0 ? 0 : HeaderLength + static_cast<std::size_t>(code - db.FirstValueParameter) * SlotLength;
        if (code != 0 && at + SlotLength <= got) out.append(source.data() + at, SlotLength);
        else out.append(missing.data(), missing.size());
    }
}

TargetLayout layoutOf(const SlotSources& sources) {
    const DatabaseState& db = Database();
    TargetLayout layout;
    for (int code : sources) {
        // A code that names no value parameter becomes 0, yet its slot still counts towards the
        // record length.
        layout.sourceCodes.push_back(db.IsValueCode(code) ? code : 0);
        layout.recordLength += SlotLength;
    }
    return layout;
}

CopyResult copyInto(const std::string& target, int mode, const SlotSources* sources) {
    DatabaseState& db = Database();
    if (!db.DatabaseFile.IsOpen() || !db.TemplateComplete) throw CopyFailure{"no database is open"};
    if (!FileExists(target)) throw CopyFailure{"the database " + ShownPath(target) + " does not exist"};
    if (SameFile(target, Database().DatabasePath))
        throw CopyFailure{ShownPath(target) + " is the open database; records are copied only into another database"};
    TargetLayout layout = sources ? layoutOf(*sources) : readTargetLayout(target);

    RecordFile file;
    if (FileResult opened = file.Open(target); !opened) throw CopyFailure{ShownPath(target) + ": " + opened.error};
    if (file.ReadOnly())
        throw CopyFailure{ShownPath(target) + " cannot be written (" + file.ReadOnlyError() + "); nothing was copied"};
    // Another program appending to the target would give its records the same numbers.
    if (!file.Lock())
        throw CopyFailure{"the database " + ShownPath(target) + " is in use by another program; nothing was copied"};
    // Measured only under the lock: it fixes the append position, the new record numbers and the
    // length to cut back to.
    const std::uint64_t oldLength = file.Length();
    const auto recordLength = static_cast<std::uint64_t>(layout.recordLength);
    if (oldLength % recordLength != 0)
        throw CopyFailure{"the database " + ShownPath(target) + " is " + number(static_cast<long long>(oldLength)) +
                          " bytes long, which is not a whole number of records of " +
                          number(static_cast<long long>(recordLength)) + " bytes; nothing was copied"};
    const long existing = static_cast<long>(oldLength / recordLength);

    std::vector<int> records = recordsToCopy(mode);
    // Returns a result that is not ok without throwing, so the entry points add no message and an
    // error argument stays unchanged.
    if (!RoomForRecords(existing, static_cast<long>(records.size()))) return {};

    Progress progress(mode == copy_mode::Selected ? "Copying records" : "Rebuilding database file",
                      static_cast<long>(records.size()));
    std::vector<char> source(static_cast<std::size_t>(db.RecordLength()));
    std::string run;
    std::uint64_t at = oldLength;
    // Always throws, so no caller continues after it; the message tells whether the cut succeeded.
    auto fail = [&](const ShownText& why) {
        FileResult cut = file.Truncate(oldLength);
        throw CopyFailure{why + (cut ? "; nothing was copied" : "; the target could not be cut back: " + cut.error)};
    };
    for (std::size_t k = 0; k < records.size(); ++k) {
        // With 40 records in the target, the first selected one becomes 41. When all are copied, 0
        // keeps each stored DBINDEX.
        int index = mode == copy_mode::Selected ? static_cast<int>(existing + static_cast<long>(k) + 1) : 0;
        try {
            appendRecord(run, records[k], index, layout, source);
        } catch (const CopyFailure& failure) {
            // Goes through fail because earlier batches may already be in the target.
            fail(failure.description);
        }
        // The second condition writes the incomplete last batch: 1000 records go out as 512 and
        // 488. With no records the loop is skipped and the copy succeeds with 0 written.
        if ((k + 1) % RecordsPerWrite == 0 || k + 1 == records.size()) {
            if (FileResult written = file.Write(at, run.data(), run.size()); !written)
                fail(ShownPath(target) + ": " + written.error);
            at += run.size();
            run.clear();
            progress.Step(static_cast<long>(k + 1));
        }
    }
    // Success is reported only after the sync; if that fails, the appended records are cut off
    // too.
    if (FileResult synced = file.Sync(); !synced) fail(ShownPath(target) + ": " + synced.error);
    return {true, static_cast<int>(records.size())};
}

}  // namespace

CopyResult CopyRecordsProc(const std::string& target, int mode) {
    BusyPointer busy;
    try {
        return copyInto(target, mode, nullptr);
    } catch (const CopyFailure& failure) {
        ShowError("sub", "CopyRecordsProc", failure.description);
        return {};
    }
}

// On success error is left as it was, so the caller must go by the result.
CopyResult CopyRecordsProc(const std::string& target, int mode, const SlotSources& sources, ShownText& error) {
    BusyPointer busy;
    try {
        return copyInto(target, mode, &sources);
    } catch (const CopyFailure& failure) {
        error = failure.description;
        return {};
    }
}

}  // namespace tembrel
