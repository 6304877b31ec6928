#include "diagrams/DayOrder.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tembrel {
namespace {

// Digits of at most 11 bits: the counts of one pass stay in the first level of the cache.
constexpr int DigitBits = 11;

}  // namespace

void DayOrder::Start(int n) { keys_.assign(static_cast<std::size_t>(std::clamp(n, 0, MaxPositions)), NoDay); }

void DayOrder::Place(int position, std::int32_t day) {
    if (position < 1 || static_cast<std::size_t>(position) > keys_.size()) return;
    // Stored from LargestDay below 0 up; WriteInto measures from the smallest day.
    keys_[static_cast<std::size_t>(position - 1)] = static_cast<std::uint32_t>(std::clamp(day, -LargestDay, LargestDay) + LargestDay);
}

void DayOrder::WriteInto(std::span<std::int16_t> order) {
    const std::size_t n = keys_.size();
    // A position without a day sorts as day 0.
    const auto day = [](std::uint32_t key) { return (key & NoDay) != 0 ? std::uint32_t{LargestDay} : key; };
    std::uint32_t low = UINT32_MAX, high = 0;
    for (const std::uint32_t key : keys_) {
        low = std::min(low, day(key));
        high = std::max(high, day(key));
    }
    for (std::uint32_t& key : keys_) key = (key & NoDay) | (day(key) - low);
    const int bits = n == 0 ? 0 : std::bit_width(high - low);
    const int passes = (bits + DigitBits - 1) / DigitBits;
    const int width = passes == 0 ? 0 : (bits + passes - 1) / passes;
    const auto entry = [&](std::int16_t position, bool last) {
        return last && (keys_[static_cast<std::size_t>(position - 1)] & NoDay) != 0 ? std::int16_t{0} : position;
    };
    if (passes == 0) {
        for (std::size_t i = 0; i < n; ++i) order[i] = entry(static_cast<std::int16_t>(i + 1), true);
        return;
    }
    between_.resize(n);
    const std::uint32_t mask = (1u << width) - 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool last = pass == passes - 1;
        // The passes alternate between the two buffers so that the last one ends in the order.
        std::int16_t* to = (passes - 1 - pass) % 2 == 0 ? order.data() : between_.data();
        const std::int16_t* from = to == order.data() ? between_.data() : order.data();
        const auto positionAt = [&](std::size_t i) { return pass == 0 ? static_cast<std::int16_t>(i + 1) : from[i]; };
        const auto digit = [&](std::int16_t position) {
            return (keys_[static_cast<std::size_t>(position - 1)] >> (pass * width)) & mask;
        };
        std::array<std::uint32_t, (1u << DigitBits) + 1> starts{};
        for (std::size_t i = 0; i < n; ++i) ++starts[digit(positionAt(i)) + 1];
        for (std::size_t d = 1; d <= mask + 1; ++d) starts[d] += starts[d - 1];
        for (std::size_t i = 0; i < n; ++i) {
            const std::int16_t position = positionAt(i);
            to[starts[digit(position)]++] = entry(position, last);
        }
    }
}

}  // namespace tembrel
