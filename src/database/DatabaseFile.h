#pragma once
// Record access on the open database file: headers, stored values, fresh records and the record
// states at opening. Record n (from 1) begins at (n - 1) x RecordLength; the slot of code p at
// 270 + (p - FirstValueParameter) x 5 inside it.
//
// Reads never trust the file: a header the file does not hold whole reads as "not read", a slot
// whose five bytes pass the end reads as -999999. Writes happen only while the whole template
// has been read and the file is a whole number of records long; each is in the file before the
// operation returns.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/AtomicFile.h"
#include "database/SampleRecord.h"
#include "platform/ShownText.h"

namespace tembrel {

inline constexpr int MaxRecordCount = 32767;

// Opens the database file for reading and writing (created empty when missing) as the open
// database's file; the length warning and the write refusal are given anew for it. A file that
// cannot be written is opened for reading (RecordFile::ReadOnly). A writable file is taken for
// this program alone, by the advisory lock that other copies of the program test, until it is
// closed; DatabaseInUseElsewhere tells when another program holds it already.
FileResult OpenDatabaseFile(const std::string& path);
// Flushes what was written and closes the file; false after a message when the flush failed.
bool CloseDatabaseFile();
bool DatabaseInUseElsewhere();
// Before a command replaces the database file at path (Save as, File > New): true, after a
// message naming the file, when another program has it open (holds its lock, as opening finds
// it); the command then writes nothing. The open database's own file is this program's.
bool RefuseDatabaseInUse(const std::string& path);
// From now on nothing is written to the open database or its settings; reason says why, in the
// words of "Nothing was written to the database ...: <reason>.".
void MakeDatabaseReadOnly(const ShownText& reason);
// True once the database was made read-only, when its file cannot be written, and from the moment
// the opened file proved no whole number of records, until another file is opened (also after it
// was closed): nothing of that database is written, settings included.
bool DatabaseReadOnly();

// What makes a database file of length bytes unfit for the open database's template ("is 1000
// bytes long, which is not a whole number of records of 550 bytes"), or "" when it fits.
std::string LengthProblem(std::uint64_t length);
// File length / RecordLength, rounded to the nearest whole number (halves to even). A file too
// long for a database gives more than MaxRecordCount, never a wrapped-around number.
std::int64_t RecordCount();
// Whether records may be written; false when no database is open, when it is read-only, when its
// template was not read completely, or when its file is not a whole number of records long.
bool DatabaseWritable();
// False, after a message saying that nothing was written, when a database of `existing`
// records cannot take `adding` more without passing MaxRecordCount.
bool RoomForRecords(long existing, long adding);

// Writes whole records (records: a whole number of records of the open database) as records n,
// n + 1, ... in one write, appending those past the last record, and flushes them to the disk;
// false after a message when they cannot be written. Nothing is left half-written: an append
// that fails is cut back. Appended records enter the record table not listed (the caller lists
// them). SaveRecord writes one record, its header and every slot.
bool SaveRecords(int n, std::string_view records);
bool SaveRecord(int n, const SampleHeader& header, const std::vector<ValueSlot>& slots);

// Record writes (SaveHeader, SaveElement, NewRecord) are in the file and flushed to the disk before
// they return true. Inside a batch they are flushed once, when the batch finishes: for commands
// that write many values or records, whose success is reported after the whole run (a flush
// costs milliseconds on a disk).
class RecordWriteBatch {
public:
    RecordWriteBatch();
    ~RecordWriteBatch();  // finishes a batch left unfinished
    RecordWriteBatch(const RecordWriteBatch&) = delete;
    RecordWriteBatch& operator=(const RecordWriteBatch&) = delete;
    // Flushes what the batch wrote (when it is the outermost one); false after a message naming
    // the procedure when the flush fails.
    bool Finish(const char* kind, const char* procedure);

private:
    bool open_ = true;
};

bool GetHeader(int n, SampleHeader& header);
bool SaveHeader(int n, const SampleHeader& header);
float Element(int n, int code);
// What Element gives for a stored slot: its value, or -999 when it holds no number or is
// qualified while approximate values are off.
float ElementValue(const ValueSlot& slot);
void getPar(int n, int code, ValueSlot& slot);
bool SaveElement(int n, int code, int unit, ValueSlot& slot);
// Takes the first deleted slot or appends a record; false (n = 0, nothing written) when the
// database is full or cannot be written. An append that fails half-way (a full disk) is cut back
// to the last whole record, as is one through SaveHeader.
bool NewRecord(SampleHeader& header, int& n);
int SearchDeletedRecord();
void Emptyheader(SampleHeader& header);
// Builds the record table from the records' statuses; also notes in RecordsProblem the first
// record whose DBINDEX is not its number or whose status the program never writes.
void InitIndArr();

}  // namespace tembrel
