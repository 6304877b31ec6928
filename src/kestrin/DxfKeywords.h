#pragma once
// The one table in which every line of a drawing is looked up, group codes and values alike: the
// section readers act on the keyword numbers, so a value line that reads like a keyword ("0",
// "LINE") is that keyword wherever a reader does not take it as a value.
#include <string_view>

namespace kestrin {

enum class Keyword : int {
    None = -1,
    Code0 = 0,
    Code2 = 1,
    Section = 2,
    EndSec = 3,
    Eof = 4,
    Header = 5,
    Tables = 6,
    Blocks = 7,
    Entities = 8,
    ExtMin = 9,
    ExtMax = 10,
    Code9 = 11,
    Code10 = 12,
    Code20 = 13,
    Code30 = 14,
    Code11 = 15,
    Code21 = 16,
    Code31 = 17,
    Line = 18,
    Code8 = 19,
    Code62 = 20,
    Insert = 21,
    Circle = 22,
    Arc = 23,
    Code40 = 24,
    Code50 = 25,
    Code51 = 26,
    Layer = 27,
    Table = 28,
    EndTab = 29,
    Code70 = 30,
    Code6 = 31,
    Code12 = 32,
    Code13 = 33,
    Code22 = 34,
    Code23 = 35,
    Code32 = 36,
    Code33 = 37,
    Polyline = 38,
    Vertex = 39,
    SeqEnd = 40,
    Code66 = 41,
    Code1 = 42,
    Text = 43,
    Code41 = 44,
    Code72 = 45,
    Solid = 46,
    Point = 47,
};

// The keyword that the line is, compared exactly and with case; Keyword::None for any other line.
Keyword LookupToken(std::string_view line);

}  // namespace kestrin
