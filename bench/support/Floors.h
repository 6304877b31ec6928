#pragma once
// The floors every benchmark ratio is taken against: the machine's own plain work on the same
// bytes, with nothing of the program in between. Each is a plain loop anyone can read, so that a
// ratio to it says how much the program adds to what the work cannot avoid.
//
//   sequential read  read() of a whole file through one reused 1 MiB buffer
//   durable copy     the bytes of a file copied to a new file beside the target, flushed, renamed
//                    over the target, and the folder flushed: a careful whole-file replacement
//                    (of several files together: every copy flushed before the first rename)
//   plain copy       a copy to a new file without flushes (what a copy costs in the page cache)
//   one write        write() of a text already in memory into a new file, no flush
//   value floor      decoding every stored Single of records already in memory
//   number texts     std::to_chars of numbers (fixed, three decimals) into one reused buffer:
//                    what writing the numbers of a report costs at least
//   text floor       splitting a text into lines and fields and parsing every number with
//                    std::from_chars
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tembrel::bench {

// Reads the file from start to end; returns the bytes read.
std::int64_t SequentialRead(const std::string& path);

// Copies source to target through a temporary file in target's folder with fsync, rename and a
// flush of the folder; returns the bytes copied.
std::int64_t DurableCopy(const std::string& source, const std::string& target);

// Several durable copies as one replacement: each source copied to a temporary file beside its
// target, every copy and every file of alsoFlushed (already written) flushed before any target is
// renamed, then the renames, and each target's folder flushed once after the last; returns the
// bytes copied.
std::int64_t DurableCopies(const std::vector<std::pair<std::string, std::string>>& sourcesAndTargets,
                           const std::vector<std::string>& alsoFlushed);

// Copies source to a new file target (an old one is removed first) with read() and write() and
// no flush.
std::int64_t PlainCopy(const std::string& source, const std::string& target);

// Writes the bytes into a new file at path (an old one is removed first) with write() and no
// flush: what handing a report of that size to its file costs at least.
std::int64_t WriteOnce(const std::string& path, std::string_view bytes);

// Decodes the value of every slot of the records (recordLength bytes each, slots of 5 bytes after
// a header of headerLength) and sums the values that are present (no qualifier, above -998).
double DecodeEveryValue(std::string_view records, int recordLength, int headerLength);

// The Single stored at offset in every record of records (in memory), summed: the least a pass
// that looks at one value of each record does.
double DecodeOneValuePerRecord(std::string_view records, int recordLength, int offset);

// Reads the file by read() through one reused buffer of whole records and decodes the Single at
// each of the offsets of every record (and, when dateOffset is not negative, the Double there),
// summing what is present: the least a pass over chosen values of every record costs.
double DecodeValuesOfEveryRecord(const std::string& path, int recordLength, const std::vector<std::size_t>& offsets,
                                 int dateOffset = -1);

// Reads the file through the same buffer as the sequential read, splits it into lines and the
// lines into tab- or blank-separated fields, parses every field with std::from_chars as a double
// and sums what parses.
double ParseEveryNumber(const std::string& path);

// The numbers a text holds: its blank-separated words that read wholly as a number (how many
// number texts a report wrote, for the number-text floor).
std::int64_t NumbersIn(std::string_view text);

// Writes count numbers with std::to_chars, fixed with three decimals, into one reused buffer;
// returns the characters written.
std::int64_t WriteNumberTexts(std::int64_t count);

}  // namespace tembrel::bench
