#pragma once
// Passes over many whole records of the open database in record order: opening (the record
// states), the record list, compressing, and every caller that computes values of many records.
//
// Records come in blocks of many at a time, read with one system call into a block of memory that
// RecordBlockMemory keeps for the next pass, so a pass over the whole file costs about what one
// sequential read of it costs: no system call per record, and no fresh memory to fault in at every
// opening.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

// The blocks of the passes that ended, kept for the life of the program: each pass takes one and
// gives it back when it ends. A pass inside another takes a block of its own.
class RecordBlockMemory {
public:
    std::vector<char> Take();
    void GiveBack(std::vector<char> block);

private:
    std::vector<std::vector<char>> spare_;
};

RecordBlockMemory& BlockMemory();

class RecordBlocks {
public:
    // The records first .. last of the open database; only those the file holds whole are read.
    RecordBlocks(int first, int last);
    ~RecordBlocks();
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;

    // Reads the next block; false when no record is left or a read failed (Error() says why).
    bool Next();
    // The block read last: its first record's number, how many records it holds, and record i
    // (from 0) as RecordLength bytes, valid until the next call of Next.
    int First() const { return blockFirst_; }
    int Count() const { return blockCount_; }
    std::string_view Record(int i) const;
    // The system's description of a failed read; empty when none failed.
    const std::string& Error() const { return error_; }

private:
    std::vector<char> block_;
    std::size_t recordLength_;
    int next_, last_;
    int blockFirst_ = 0, blockCount_ = 0;
    std::string error_;
};

// Calls use(n, record) for every record n from first to last that the file holds whole, in order,
// with its RecordLength bytes; use returns false to stop. False when a read failed, with the
// system's description in error (the records before it were passed).
template <class Use>
bool ForEachRecord(int first, int last, Use&& use, std::string* error = nullptr) {
    RecordBlocks blocks(first, last);
    while (blocks.Next())
        for (int i = 0; i < blocks.Count(); ++i)
            if (!use(blocks.First() + i, blocks.Record(i))) return true;
    if (error) *error = blocks.Error();
    return blocks.Error().empty();
}

}  // namespace tembrel
