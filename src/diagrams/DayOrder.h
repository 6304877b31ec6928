#pragma once
// The order of a time series' list positions by sampling day. Equal days keep list order, and a
// position without a day sorts as day 0 and stands as 0 in the order.
//
// The positions are sorted by their days alone, a digit at a time, each pass keeping the order of
// the one before: a few linear passes instead of a comparison sort, over memory that is kept from
// one series to the next.
#include <cstdint>
#include <span>
#include <vector>

namespace tembrel {

class DayOrder {
public:
    // The largest day, either side of 0, that a position can have; days beyond count as it.
    static constexpr std::int32_t LargestDay = 10'000'000;
    // An order entry is a 16-bit position: positions beyond it are left out.
    static constexpr int MaxPositions = INT16_MAX;

    // Positions 1 .. n, none with a day yet.
    void Start(int n);
    // Gives position 1 .. n its day.
    void Place(int position, std::int32_t day);
    // Writes the order of positions 1 .. n into order[0 .. n-1], which holds at least n entries:
    // a position with a day as its number, one without as 0. Once after each Start.
    void WriteInto(std::span<std::int16_t> order);

private:
    // A position's key: its day's distance from the smallest day, with this bit when it has none.
    static constexpr std::uint32_t NoDay = 1u << 31;
    std::vector<std::uint32_t> keys_;    // by position - 1
    std::vector<std::int16_t> between_;  // the positions between two passes
};

}  // namespace tembrel
