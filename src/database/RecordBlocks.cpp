#include "database/RecordBlocks.h"

#include <algorithm>
#include <cstdint>

#include "database/DatabaseState.h"

namespace tembrel {
namespace {

// As large as the sequential read the passes are measured against.
constexpr std::size_t BlockBytes = 1u << 20;

// Blocks kept beyond these are passes inside passes, seldom run again.
constexpr std::size_t KeptBlocks = 2;

}  // namespace

std::vector<char> RecordBlockMemory::Take() {
    if (spare_.empty()) return {};
    std::vector<char> block = std::move(spare_.back());
    spare_.pop_back();
    return block;
}

void RecordBlockMemory::GiveBack(std::vector<char> block) {
    if (spare_.size() < KeptBlocks) spare_.push_back(std::move(block));
}

RecordBlockMemory& BlockMemory() {
    static RecordBlockMemory memory;
    return memory;
}

RecordBlocks::RecordBlocks(int first, int last)
    : block_(BlockMemory().Take()),
      recordLength_(static_cast<std::size_t>(Database().RecordLength())),
      next_(std::max(first, 1)),
      last_(last) {
    const std::uint64_t whole = Database().DatabaseFile.Length() / recordLength_;
    if (static_cast<std::uint64_t>(last_) > whole) last_ = static_cast<int>(whole);
    const std::size_t size = std::max(BlockBytes / recordLength_, std::size_t{1}) * recordLength_;
    if (block_.size() < size) block_.resize(size);
}

RecordBlocks::~RecordBlocks() { BlockMemory().GiveBack(std::move(block_)); }

bool RecordBlocks::Next() {
    blockCount_ = 0;
    if (next_ > last_ || !error_.empty()) return false;
    const std::size_t wanted =
        std::min(block_.size() / recordLength_, static_cast<std::size_t>(last_ - next_ + 1)) * recordLength_;
    const std::uint64_t offset = static_cast<std::uint64_t>(next_ - 1) * recordLength_;
    const std::size_t got = Database().DatabaseFile.Read(offset, block_.data(), wanted, &error_);
    blockFirst_ = next_;
    blockCount_ = static_cast<int>(got / recordLength_);
    // A file cut short under the program ends the pass at its last whole record.
    next_ = got < wanted ? last_ + 1 : next_ + blockCount_;
    return blockCount_ > 0;
}

std::string_view RecordBlocks::Record(int i) const {
    return {block_.data() + static_cast<std::size_t>(i) * recordLength_, recordLength_};
}

}  // namespace tembrel
