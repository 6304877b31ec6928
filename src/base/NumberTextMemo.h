#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/NumberText.h"

namespace tembrel {

// The exact signed-number texts of the Singles one file's layout has met, kept for the numbers it
// meets again: a file of page templates holds the same few centimetres and point sizes thousands
// of times, and copying a kept text costs a fraction of working it out. A slot holds the last
// value that fell into it; texts too long for a slot are worked out each time. Keeping a text adds
// about a third to working it out, so a layout whose numbers seldom come back stops keeping
// them. Lives on the stack of one layout: nothing is kept between files.
class NumberTextMemo {
public:
    // As WriteExactSignedNumberText: out has room for 49 characters; the length written.
    std::size_t WriteExact(float value, char* out) {
        if (seldomAgain_) return WriteExactSignedNumberText(value, out);
        const auto bits = std::bit_cast<std::uint32_t>(value);
        Slot& slot = slots_[(bits * 0x9E3779B1u) >> (32 - SlotBits)];
        const std::uint64_t key = bits | KeptMark;
        if (slot.key == key) {
            std::memcpy(out, slot.text, TextRoom);
            ++found_;
            return slot.length;
        }
        const std::size_t length = WriteExactSignedNumberText(value, out);
        seldomAgain_ = ++missed_ > MissesBeforeJudging && missed_ > 4 * found_;
        if (length <= TextRoom) {
            slot.key = key;
            slot.length = static_cast<std::uint8_t>(length);
            std::memcpy(slot.text, out, TextRoom);
        }
        return length;
    }

private:
    static constexpr int SlotBits = 8;
    static constexpr std::uint64_t MissesBeforeJudging = 2048;
    static constexpr std::size_t TextRoom = 16;
    // Set in every kept key, so the zeroed key of an empty slot matches no value.
    static constexpr std::uint64_t KeptMark = std::uint64_t{1} << 32;
    struct Slot {
        std::uint64_t key = 0;
        char text[TextRoom];
        std::uint8_t length = 0;
    };
    std::array<Slot, std::size_t{1} << SlotBits> slots_{};
    std::uint64_t found_ = 0, missed_ = 0;
    bool seldomAgain_ = false;
};

}  // namespace tembrel
