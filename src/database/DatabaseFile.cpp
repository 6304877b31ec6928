#include "database/DatabaseFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "database/RecordBlocks.h"
#include "database/RecordTable.h"
#include "database/ReplacedFiles.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

std::uint64_t recordOffset(int n) {
    return static_cast<std::uint64_t>(n - 1) * static_cast<std::uint64_t>(Database().RecordLength());
}

// Offset of the slot of code in record n, or nothing when no slot of the file holds it whole.
bool slotOffset(int n, int code, std::uint64_t& offset) {
    const DatabaseState& db = Database();
    if (n <= 0 || !db.IsValueCode(code)) return false;
    offset = recordOffset(n) + HeaderLength + static_cast<std::uint64_t>(code - db.FirstValueParameter) * SlotLength;
    return offset + SlotLength <= db.DatabaseFile.Length();
}

std::string number(std::uint64_t value) { return PlainNumberText(static_cast<long long>(value)); }

const std::string CutShortReason = "its file was cut short by another program while it was open";

// What makes the file's length unfit for its template, or "" when it fits.
std::string lengthProblem() { return LengthProblem(Database().DatabaseFile.Length()); }

}  // namespace

std::string LengthProblem(std::uint64_t length) {
    const DatabaseState& db = Database();
    auto recordLength = static_cast<std::uint64_t>(db.RecordLength());
    if (length % recordLength != 0)
        return "is " + number(length) + " bytes long, which is not a whole number of records of " +
               number(recordLength) + " bytes";
    if (length / recordLength > static_cast<std::uint64_t>(MaxRecordCount))
        return "holds " + number(length / recordLength) + " records of " + number(recordLength) +
               " bytes, more than the " + number(MaxRecordCount) + " a database can hold";
    return {};
}

namespace {

ShownText whyNotWritable() {
    const DatabaseState& db = Database();
    if (!db.DatabaseFile.IsOpen()) return "no database is open";
    if (!db.ReadOnlyReason.empty()) return db.ReadOnlyReason;
    if (db.DatabaseFile.ReadOnly()) return "its file cannot be written (" + db.DatabaseFile.ReadOnlyError() + ")";
    if (!db.TemplateComplete) return "its template " + ShownPath(db.MaskPath) + " was not read completely";
    std::string problem = lengthProblem();
    return problem.empty() ? ShownText() : "its file " + problem;
}

// True when records may be written; otherwise says why, once for each opened file.
bool checkWritable() {
    ShownText reason = whyNotWritable();
    if (reason.empty()) return true;
    DatabaseState& db = Database();
    if (!db.WriteRefusalShown) {
        db.WriteRefusalShown = true;
        Message("Nothing was written to the database " + ShownPath(db.DatabaseFile.Path()) + ": " + reason + ".",
                mb::Exclamation);
    }
    return false;
}

void warnAboutLength() {
    DatabaseState& db = Database();
    std::string problem = lengthProblem();
    if (!problem.empty()) db.ReadOnly = true;
    if (problem.empty() || db.LengthWarningShown) return;
    db.LengthWarningShown = true;
    Message("The database file " + ShownPath(db.DatabaseFile.Path()) + " " + problem + "." + "\n" + "Its template " +
                ShownPath(db.MaskPath) + " may not belong to it, or the file was cut short." + "\n" +
                "The database is shown as far as it can be read; nothing will be written to it.",
            mb::Exclamation);
}

// Once a read or a write finds the file shorter than it was (another program cut it short or
// copied a shorter file over it), the records past its new end read as outside the file and the
// record table no longer matches it: the database is read-only from then on, and the user is told
// once.
void noteCutShort() {
    DatabaseState& db = Database();
    if (!db.DatabaseFile.TakeCutShort() || db.ReadOnlyReason == ShownText(CutShortReason)) return;
    MakeDatabaseReadOnly(CutShortReason);
    db.WriteRefusalShown = true;  // the message says it
    Message("The database file " + ShownPath(db.DatabaseFile.Path()) +
                " was cut short by another program while it was open: " + "it now holds " +
                number(db.DatabaseFile.Length()) + " bytes." + "\n" +
                "The records past its end cannot be read; nothing more will be written to it until it is opened again.",
            mb::Exclamation);
}

// Before a write: the files compared with those the program has (once for a batch of writes),
// and the length taken anew, so that nothing is written past the file's real end.
void refreshBeforeWrite() {
    DatabaseState& db = Database();
    if (!db.BatchCheckedForReplacement) {
        DatabaseReplaced();
        db.BatchCheckedForReplacement = db.WriteBatchDepth > 0;
    }
    db.DatabaseFile.RefreshLength();
    noteCutShort();
}

// Reads n bytes at offset; false when the file does not hold them all (after a message when the
// read failed or the file turned out cut short).
bool readRecordBytes(std::uint64_t offset, void* out, std::size_t n, const char* kind, const char* procedure) {
    std::string error;
    const bool whole = Database().DatabaseFile.Read(offset, out, n, &error) == n;
    if (!error.empty()) ShowError(kind, procedure, error);
    noteCutShort();
    return whole;
}

// Flushes the record writes made so far; why that failed, or nothing.
ShownText flushWrites() {
    DatabaseState& db = Database();
    FileResult synced = db.DatabaseFile.Sync();  // nothing to do when nothing was written since the last
    if (synced) return {};
    return "the database " + ShownPath(db.DatabaseFile.Path()) + " could not be flushed to the disk (" + synced.error +
           ")";
}

// The same; false after a message naming the procedure.
bool reportFlush(const char* kind, const char* procedure) {
    ShownText failed = flushWrites();
    if (!failed.empty()) ShowError(kind, procedure, failed + "; what was written last may be lost");
    return failed.empty();
}

// Records n to m, those the bytes from offset of length n lie in, for messages.
std::string recordsAt(std::uint64_t offset, std::size_t n) {
    const auto length = static_cast<std::uint64_t>(Database().RecordLength());
    const std::uint64_t first = offset / length + 1, last = (offset + (n > 0 ? n - 1 : 0)) / length + 1;
    return first == last ? "record " + number(first) : "records " + number(first) + " to " + number(last);
}

// Cuts the file back to length after an append that failed; what to add to the message.
ShownText cutBack(std::uint64_t length) {
    FileResult cut = Database().DatabaseFile.Truncate(length);
    return cut ? "; the database file was cut back to its last whole record"
               : "; the database file could not be cut back to its last whole record (" + cut.error + ")";
}

// Writes back what a failed write went over (old, from offset); what to add to the message.
ShownText putBack(std::uint64_t offset, std::string_view old) {
    if (old.empty()) return {};
    const std::string records = recordsAt(offset, old.size());
    const bool many = records.starts_with("records");
    FileResult back = Database().DatabaseFile.Write(offset, old.data(), old.size());
    if (back)
        return "; nothing was saved: " + records +
               (many ? " hold what they held before" : " holds what it held before");
    return "; " + records + " may be damaged: what " + (many ? "they" : "it") + " held could not be written back (" +
           back.error + ")";
}

// Writes n bytes at offset and flushes them (when the write batch finishes, inside one). A record
// is written whole or not at all: the bytes written over are read first and written back when the
// write fails or comes up short (a full disk). A write that passes the end of the file is an
// append; when it fails half-way, or its flush fails, the file is cut back to its length before
// it, the last whole record, so that it stays a whole number of records long and holds no record
// that the caller was told failed. False after a message naming the procedure.
bool writeRecordBytes(std::uint64_t offset, const void* bytes, std::size_t n, const char* kind, const char* procedure) {
    DatabaseState& db = Database();
    const std::uint64_t length = db.DatabaseFile.Length();
    const bool append = offset + n > length;
    const std::size_t over =
        offset < length ? static_cast<std::size_t>(std::min<std::uint64_t>(n, length - offset)) : 0;
    std::string old(over, '\0'), error;
    if (over > 0 && db.DatabaseFile.Read(offset, old.data(), over, &error) != over) {
        ShowError(
            kind, procedure,
            (error.empty() ? ShownText("the file no longer holds " + recordsAt(offset, over)) : ShownText(error)) +
                "; nothing was written");
        noteCutShort();
        return false;
    }
    FileResult written = db.DatabaseFile.Write(offset, bytes, n);
    if (!written) {
        ShowError(kind, procedure, written.error + putBack(offset, old) + (append ? cutBack(length) : ShownText()));
        return false;
    }
    if (db.WriteBatchDepth > 0) return true;
    if (ShownText failed = flushWrites(); !failed.empty()) {
        const ShownText after = append ? cutBack(length) : ShownText("; what was written may be lost");
        // The cut is flushed at once and without a word: a failure would only repeat the one
        // reported here, once more when the file is closed.
        db.DatabaseFile.Sync();
        ShowError(kind, procedure, failed + after);
        return false;
    }
    return true;
}

std::string unconvertibleReason(int code, int unitCode) {
    const DatabaseState& db = Database();
    std::string name = TrimBlanks(db.Parameters[static_cast<std::size_t>(code)].Name);
    if (unitCode < 1 || unitCode > unit::MicrogramPerL)
        return "unit code " + PlainNumberText(static_cast<long long>(unitCode)) + " is unknown";
    std::string needs =
        unitCode == unit::MeqPerL ? "a formula weight and a charge above 0" : "a formula weight above 0";
    std::string from =
        unitCode == unit::MicrogramPerL ? "micrograms per litre" : UnitNames[static_cast<std::size_t>(unitCode)];
    return "no value stored for " + name + ": converting " + from + " to mg/l needs " + needs;
}

}  // namespace

FileResult OpenDatabaseFile(const std::string& path) {
    DatabaseState& db = Database();
    db.LengthWarningShown = false;
    db.WriteRefusalShown = false;
    db.ReadOnly = false;
    db.ReadOnlyReason = {};
    db.RecordsProblem.clear();
    FileResult opened = db.DatabaseFile.Open(path);
    db.InUseElsewhere = opened && !db.DatabaseFile.ReadOnly() && !db.DatabaseFile.Lock();
    return opened;
}

bool DatabaseInUseElsewhere() { return Database().InUseElsewhere; }

bool RefuseDatabaseInUse(const std::string& path) {
    const DatabaseState& db = Database();
    const RecordFile& open = db.DatabaseFile;
    const bool ours = open.IsOpen() && !open.ReadOnly() && !db.InUseElsewhere && SameFile(path, open.Path());
    if (ours || !RecordFile::LockedAt(path)) return false;
    Message("The database " + ShownPath(path) + " is in use by another program, so it cannot be replaced." + "\n" +
                "Nothing was written. Choose another name, or close it in the other program first.",
            mb::Exclamation);
    return true;
}

void MakeDatabaseReadOnly(const ShownText& reason) { Database().ReadOnlyReason = reason; }

bool DatabaseReadOnly() {
    const DatabaseState& db = Database();
    return db.ReadOnly || !db.ReadOnlyReason.empty() || db.DatabaseFile.ReadOnly();
}

bool CloseDatabaseFile() {
    DatabaseState& db = Database();
    const bool flushed = reportFlush("sub", "CloseDatabaseFile");
    db.DatabaseFile.Close();
    return flushed;
}

RecordWriteBatch::RecordWriteBatch() { ++Database().WriteBatchDepth; }

RecordWriteBatch::~RecordWriteBatch() {
    if (open_) Finish("sub", "RecordWriteBatch");
}

bool RecordWriteBatch::Finish(const char* kind, const char* procedure) {
    if (!open_) return true;
    open_ = false;
    DatabaseState& db = Database();
    if (--db.WriteBatchDepth > 0) return true;
    db.BatchCheckedForReplacement = false;
    return reportFlush(kind, procedure);
}

std::int64_t RecordCount() {
    const DatabaseState& db = Database();
    const auto length = db.DatabaseFile.Length();
    const auto recordLength = static_cast<std::uint64_t>(db.RecordLength());
    const std::uint64_t whole = length / recordLength;
    const std::uint64_t part = length % recordLength;
    const bool roundUp = 2 * part > recordLength || (2 * part == recordLength && whole % 2 == 1);
    return static_cast<std::int64_t>(whole + (roundUp ? 1 : 0));
}

bool DatabaseWritable() { return whyNotWritable().empty(); }

bool RoomForRecords(long existing, long adding) {
    if (existing + adding <= MaxRecordCount) return true;
    Message("A database holds at most " + PlainNumberText(static_cast<long long>(MaxRecordCount)) + " records. " +
                "This one holds " + PlainNumberText(static_cast<long long>(existing)) + ", so " +
                PlainNumberText(static_cast<long long>(adding)) + " more cannot be added. Nothing was written.",
            mb::Exclamation);
    return false;
}

bool SaveRecords(int n, std::string_view records) {
    DatabaseState& db = Database();
    const auto length = static_cast<std::uint64_t>(db.RecordLength());
    if (n <= 0 || records.size() % length != 0) return false;
    refreshBeforeWrite();
    const std::uint64_t offset = recordOffset(n), fileLength = db.DatabaseFile.Length();
    const auto count = static_cast<long>(records.size() / length);
    if (offset > fileLength || !checkWritable()) return false;
    const long existing = static_cast<long>(fileLength / length);
    if (!RoomForRecords(existing, std::max(n - 1 + count - existing, 0L))) return false;
    // Records that do not arrive whole are taken back; those overwritten keep what came.
    if (!writeRecordBytes(offset, records.data(), records.size(), "function", "SaveRecords")) return false;
    RecordTable& table = Records().RecordTable;
    if (table.Count() < n - 1 + count) table.Resize(static_cast<int>(n - 1 + count));  // new entries not listed
    return true;
}

bool SaveRecord(int n, const SampleHeader& header, const std::vector<ValueSlot>& slots) {
    if (static_cast<int>(slots.size()) != Database().ValueSlotCount()) return false;
    std::string record;
    AppendRecord(record, header, slots);
    return SaveRecords(n, record);
}

bool GetHeader(int n, SampleHeader& header) {
    if (n < 1) return false;
    HeaderBytes bytes;
    if (!readRecordBytes(recordOffset(n), bytes.data(), bytes.size(), "Function", "GetHeader")) return false;
    header = DecodeHeader(bytes.data());
    return true;
}

bool SaveHeader(int n, const SampleHeader& header) {
    DatabaseState& db = Database();
    if (n <= 0 || n > MaxRecordCount) return false;
    refreshBeforeWrite();
    std::uint64_t offset = recordOffset(n);
    std::uint64_t length = db.DatabaseFile.Length();
    if (offset > length) return false;
    if (!checkWritable()) return false;
    // A record appended here arrives whole, with fresh slots, so the file stays a whole number
    // of records long.
    if (offset == length) {
        std::string record = EncodeFreshRecord(header, db.ValueSlotCount());
        return writeRecordBytes(offset, record.data(), record.size(), "function", "SaveHeader");
    }
    HeaderBytes bytes = EncodeHeader(header);
    return writeRecordBytes(offset, bytes.data(), bytes.size(), "function", "SaveHeader");
}

float Element(int n, int code) {
    std::uint64_t offset = 0;
    if (!slotOffset(n, code, offset)) return OutsideValue;
    SlotBytes bytes;
    if (!readRecordBytes(offset, bytes.data(), bytes.size(), "Function", "Element")) return OutsideValue;
    return ElementValue(DecodeSlot(bytes.data()));
}

float ElementValue(const ValueSlot& slot) { return SlotValue(slot, Database().UseApproximate); }

void getPar(int n, int code, ValueSlot& slot) {
    std::uint64_t offset = 0;
    if (!slotOffset(n, code, offset)) return;
    SlotBytes bytes;
    if (!readRecordBytes(offset, bytes.data(), bytes.size(), "sub", "getPar")) return;
    slot = DecodeSlot(bytes.data());
}

bool SaveElement(int n, int code, int unitCode, ValueSlot& slot) {
    float factor = 1;
    bool convertible = getFactor(unitCode, unit::MgPerL, code, factor, n);
    bool present = slot.Value > -998;
    if (present && convertible) slot.Value *= factor;
    if (n <= 0 || code <= 0) return false;
    refreshBeforeWrite();
    std::uint64_t offset = 0;
    if (!slotOffset(n, code, offset)) return false;  // only records that exist are written
    if (present && !convertible) {
        ShowError("function", "SaveElement", unconvertibleReason(code, unitCode));
        return false;
    }
    if (!checkWritable()) return false;
    SlotBytes bytes = EncodeSlot(slot);
    return writeRecordBytes(offset, bytes.data(), bytes.size(), "function", "SaveElement");
}

int SearchDeletedRecord() {
    const RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n)
        if (table[n].ListState == list_state::Deleted) return n;
    return table.Count() + 1;
}

void Emptyheader(SampleHeader& header) {
    std::int16_t index = header.DBINDEX;
    header = SampleHeader{};
    header.DBINDEX = index;
}

bool NewRecord(SampleHeader& header, int& n) {
    DatabaseState& db = Database();
    RecordTable& table = Records().RecordTable;
    n = 0;
    refreshBeforeWrite();
    if (!checkWritable()) return false;
    int number = SearchDeletedRecord();
    if (number > MaxRecordCount) {
        RoomForRecords(table.Count(), 1);
        return false;
    }
    std::uint64_t offset = recordOffset(number);
    if (offset > db.DatabaseFile.Length()) {
        ShowError("sub", "NewRecord", "the record table does not match the database file");
        return false;
    }
    Emptyheader(header);
    header.DBINDEX = static_cast<std::int16_t>(number);
    header.Status = 0;
    std::string record = EncodeFreshRecord(header, db.ValueSlotCount());
    if (!writeRecordBytes(offset, record.data(), record.size(), "sub", "NewRecord")) return false;
    if (table.Count() < number) table.Resize(number);
    // A reused slot starts afresh: not listed, in the default symbol group, no old list line.
    RecordEntry& entry = table[number];
    entry.ListState = list_state::NotListed;
    entry.GroupNumber = 0;
    table.ListTextToChange(number).clear();
    db.CurrentRecord = number;
    n = number;
    return true;
}

void InitIndArr() {
    DatabaseState& db = Database();
    db.DatabaseFile.RefreshLength();
    db.DatabaseFile.TakeCutShort();  // the table is built anew from the file as it is now
    // A file longer than a database can be is shown as far as record numbers reach.
    const int count = static_cast<int>(std::min<std::int64_t>(RecordCount(), MaxRecordCount));
    warnAboutLength();
    // Existing entries keep their symbol groups: this also runs on an open database after an
    // import, and nothing reads the groups back from the settings file then.
    RecordTable& table = Records().RecordTable;
    table.Resize(count);
    // Only each record's status decides its state, read in blocks of whole records: opening costs
    // about one sequential read of the file. A record that cannot be read counts as deleted. The
    // status and the DBINDEX after it also show a template that does not fit the file.
    db.RecordsProblem.clear();
    auto setState = [&](int n, std::string_view tail) {
        const std::int16_t status = GetInteger(tail, 0);
        if (db.RecordsProblem.empty()) db.RecordsProblem = SelfDescriptionProblem(n, status, GetInteger(tail, 2));
        table[n].ListState = status == DeletedStatus ? list_state::Deleted : list_state::Listed;
        return true;
    };
    for (int n = 1; n <= count; ++n) table[n].ListState = list_state::Deleted;
    std::string error;
    ForEachRecord(
        1, count, [&](int n, std::string_view record) { return setState(n, record.substr(header_offset::Status, 4)); },
        &error);
    // The last record of a file cut inside it still counts when its header is whole.
    const auto whole = static_cast<int>(std::min<std::uint64_t>(db.DatabaseFile.Length() / db.RecordLength(), count));
    char tail[4];
    if (error.empty() && whole < count && recordOffset(count) + HeaderLength <= db.DatabaseFile.Length() &&
        db.DatabaseFile.Read(recordOffset(count) + header_offset::Status, tail, 4, &error) == 4)
        setState(count, std::string_view(tail, 4));
    if (!error.empty()) ShowError("procedure", "InitIndArr", error);
    noteCutShort();
    // The header buffer holds the last record's header, as after reading every header in turn.
    if (count > 0) GetHeader(count, db.CurrentHeader);
}

}  // namespace tembrel
