// The order of a time series by day against a stable sort of the same days, over sets of days
// that take no pass, one pass and several passes of the digit sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "diagrams/DayOrder.h"

namespace tembrel {
namespace {

using Days = std::vector<std::optional<std::int32_t>>;  // by position - 1; none: no day

// Positions stably sorted by day, a position without a day as day 0 and written as 0.
std::vector<std::int16_t> StableSorted(const Days& days) {
    std::vector<std::int16_t> positions(days.size());
    std::iota(positions.begin(), positions.end(), std::int16_t{1});
    std::stable_sort(positions.begin(), positions.end(), [&](std::int16_t a, std::int16_t b) {
        return days[static_cast<std::size_t>(a - 1)].value_or(0) < days[static_cast<std::size_t>(b - 1)].value_or(0);
    });
    for (std::int16_t& p : positions)
        if (!days[static_cast<std::size_t>(p - 1)]) p = 0;
    return positions;
}

std::vector<std::int16_t> Ordered(DayOrder& order, const Days& days) {
    order.Start(static_cast<int>(days.size()));
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i]) order.Place(static_cast<int>(i + 1), *days[i]);
    std::vector<std::int16_t> result(days.size(), 77);
    order.WriteInto(result);
    return result;
}

// n positions with days drawn from [low, high], a share of them without a day.
Days Drawn(int n, std::int32_t low, std::int32_t high, double withoutDay, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> day(low, high);
    std::bernoulli_distribution none(withoutDay);
    Days days;
    for (int i = 0; i < n; ++i) days.push_back(none(random) ? std::nullopt : std::optional(day(random)));
    return days;
}

TEST(DayOrderTest, OrdersLikeAStableSortByDay) {
    const std::int32_t largest = DayOrder::LargestDay;
    const struct {
        const char* what;
        Days days;
    } cases[] = {
        {"no positions", {}},
        {"one position without a day", {std::nullopt}},
        {"all on one day: list order", Drawn(50, 44000, 44000, 0, 1)},
        {"without days, sorting with a day 0", {5, std::nullopt, 0, -3, std::nullopt, 0, 2}},
        {"1990 to 2023, one in five without a day (two passes)", Drawn(5000, 32874, 45274, 0.2, 2)},
        {"a few days, many equal (one pass)", Drawn(3000, 40000, 40010, 0.05, 3)},
        {"before 1900 and after", Drawn(2000, -20000, 20000, 0.1, 4)},
        {"the whole range of days (three passes)", Drawn(4000, -largest, largest, 0.1, 5)},
        {"both ends of the range", {largest, -largest, std::nullopt, largest, -largest}},
        {"already in order", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"in reverse order", {9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    DayOrder order;  // one order for every case: its kept memory must not carry over
    for (const auto& c : cases) EXPECT_EQ(Ordered(order, c.days), StableSorted(c.days)) << c.what;
}

TEST(DayOrderTest, TheLongestListStillFitsItsPositions) {
    const Days days = Drawn(DayOrder::MaxPositions, 30000, 50000, 0.1, 6);
    DayOrder order;
    EXPECT_EQ(Ordered(order, days), StableSorted(days));
}

}  // namespace
}  // namespace tembrel
