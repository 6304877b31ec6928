#include "database/RecordBlocks.h"

#include <algorithm>
#include <cstdint>

#include "database/DatabaseState.h"

namespace tembrel {
namespace {

// As large as the sequential read the passes are measured against.
constexpr std::size_t BlockBytes = 1u << 20;

struct SharedBuffer {
    std::vector<char> bytes;
    bool inUse = false;
};

SharedBuffer& shared() {
    static SharedBuffer buffer;
    return buffer;
}

}  // namespace

RecordBlocks::RecordBlocks(int first, int last)
    : buffer_(&own_), recordLength_(static_cast<std::size_t>(Database().RecordLength())), next_(std::max(first, 1)),
      last_(last) {
    const std::uint64_t whole = Database().DatabaseFile.Length() / recordLength_;
    if (static_cast<std::uint64_t>(last_) > whole) last_ = static_cast<int>(whole);
    const std::size_t size = std::max(BlockBytes / recordLength_, std::size_t{1}) * recordLength_;
    SharedBuffer& s = shared();
    if (!s.inUse) {
        s.inUse = sharesBuffer_ = true;
        buffer_ = &s.bytes;
    }
    if (buffer_->size() < size) buffer_->resize(size);
}

RecordBlocks::~RecordBlocks() {
    if (sharesBuffer_) shared().inUse = false;
}

bool RecordBlocks::Next() {
    blockCount_ = 0;
    if (next_ > last_ || !error_.empty()) return false;
    const std::size_t wanted =
        std::min(buffer_->size() / recordLength_, static_cast<std::size_t>(last_ - next_ + 1)) * recordLength_;
    const std::uint64_t offset = static_cast<std::uint64_t>(next_ - 1) * recordLength_;
    const std::size_t got = Database().DatabaseFile.Read(offset, buffer_->data(), wanted, &error_);
    blockFirst_ = next_;
    blockCount_ = static_cast<int>(got / recordLength_);
    // A file cut short under the program ends the pass at its last whole record.
    next_ = got < wanted ? last_ + 1 : next_ + blockCount_;
    return blockCount_ > 0;
}

std::string_view RecordBlocks::Record(int i) const {
    return {buffer_->data() + static_cast<std::size_t>(i) * recordLength_, recordLength_};
}

}  // namespace tembrel
