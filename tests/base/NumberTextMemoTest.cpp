#include "base/NumberTextMemo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tembrel {
namespace {

std::string direct(float value) {
    char out[49];
    return std::string(out, WriteExactSignedNumberText(value, out));
}

// A layout meets a few hundred values many times over, in any order: more values than the memo
// has slots, so values share slots and push each other out, and each text must still be the one
// worked out afresh. Zero comes first, into slots that hold nothing yet. A layout of values that
// never come back stops keeping them, and its texts must not change either.
TEST(NumberTextMemo, WritesTheSameTextAsWorkingItOutEveryTime) {
    std::vector<float> pool = {0.0f,          -0.0f,          2.0f,     6.3f,
                               0.6666667f,    1.3333f,        13.875f,  -9.25f,
                               1e-30f,        -3.4028235e38f, 1.4e-45f, std::numeric_limits<float>::infinity(),
                               std::nanf(""), 123456.79f,     1e7f};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> anyBits;
    std::uniform_int_distribution<int> centimetres(-3000, 3000);
    for (int i = 0; i < 300; ++i) {
        pool.push_back(std::bit_cast<float>(anyBits(random)));
        pool.push_back(static_cast<float>(centimetres(random)) / 100.0f);
    }
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::vector<float> again(pool);
    std::vector<float> never;
    for (int i = 0; i < 20000; ++i) {
        again.push_back(pool[pick(random)]);
        never.push_back(std::bit_cast<float>(anyBits(random)));
    }
    for (const std::vector<float>* values : {&again, &never}) {
        NumberTextMemo memo;
        for (std::size_t i = 0; i < values->size(); ++i) {
            const float value = (*values)[i];
            char out[49];
            const std::string written(out, memo.WriteExact(value, out));
            ASSERT_EQ(written, direct(value)) << "value bits " << std::bit_cast<std::uint32_t>(value) << ", call " << i;
        }
    }
}

}  // namespace
}  // namespace tembrel
