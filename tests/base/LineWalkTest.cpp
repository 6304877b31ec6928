#include "base/LineWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tembrel {
namespace {

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// Every kind of line end, alone and mixed: a CR ahead of a later LF must end its own line and
// leave that LF to the line it ends.
TEST(LineWalk, EveryLineEndEndsOneLine) {
    const struct {
        std::string_view text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"\r", {""}},
        {"a\n\r\nb\r", {"a", "", "b"}},
        {"x\ry\rz\n", {"x", "y", "z"}},
    };
    for (const auto& c : cases) EXPECT_EQ(linesOf(c.text), c.lines) << '"' << c.text << '"';
}

}  // namespace
}  // namespace tembrel
