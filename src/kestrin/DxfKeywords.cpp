#include "DxfKeywords.h"

#include <array>
#include <utility>

namespace kestrin {
namespace {

using Entry = std::pair<std::string_view, Keyword>;

constexpr std::array<Entry, 48> kKeywords{{
    {"0", Keyword::Code0},        {"2", Keyword::Code2},        {"SECTION", Keyword::Section},
    {"ENDSEC", Keyword::EndSec},  {"EOF", Keyword::Eof},        {"HEADER", Keyword::Header},
    {"TABLES", Keyword::Tables},  {"BLOCKS", Keyword::Blocks},  {"ENTITIES", Keyword::Entities},
    {"$EXTMIN", Keyword::ExtMin}, {"$EXTMAX", Keyword::ExtMax}, {"9", Keyword::Code9},
    {"10", Keyword::Code10},      {"20", Keyword::Code20},      {"30", Keyword::Code30},
    {"11", Keyword::Code11},      {"21", Keyword::Code21},      {"31", Keyword::Code31},
    {"LINE", Keyword::Line},      {"8", Keyword::Code8},        {"62", Keyword::Code62},
    {"INSERT", Keyword::Insert},  {"CIRCLE", Keyword::Circle},  {"ARC", Keyword::Arc},
    {"40", Keyword::Code40},      {"50", Keyword::Code50},      {"51", Keyword::Code51},
    {"LAYER", Keyword::Layer},    {"TABLE", Keyword::Table},    {"ENDTAB", Keyword::EndTab},
    {"70", Keyword::Code70},      {"6", Keyword::Code6},        {"12", Keyword::Code12},
    {"13", Keyword::Code13},      {"22", Keyword::Code22},      {"23", Keyword::Code23},
    {"32", Keyword::Code32},      {"33", Keyword::Code33},      {"POLYLINE", Keyword::Polyline},
    {"VERTEX", Keyword::Vertex},  {"SEQEND", Keyword::SeqEnd},  {"66", Keyword::Code66},
    {"1", Keyword::Code1},        {"TEXT", Keyword::Text},      {"41", Keyword::Code41},
    {"72", Keyword::Code72},      {"SOLID", Keyword::Solid},    {"POINT", Keyword::Point},
}};

constexpr std::size_t kLongestKeyword = 8;

// Every line of the drawing passes here, most of them numbers; group codes of one or two digits
// are answered from a table, other short lines from the entries of their length.
struct KeywordIndex {
    std::array<Keyword, 100> byNumber{};  // "0".."99"; two-digit codes at 10..99
    std::array<Keyword, 10> byDigit{};    // one-digit codes

    constexpr KeywordIndex() {
        byNumber.fill(Keyword::None);
        byDigit.fill(Keyword::None);
        for (const auto& [text, keyword] : kKeywords) {
            if (text.size() == 1 && IsDigit(text[0])) byDigit[static_cast<std::size_t>(text[0] - '0')] = keyword;
            if (text.size() == 2 && IsDigit(text[0]) && IsDigit(text[1]))
                byNumber[static_cast<std::size_t>((text[0] - '0') * 10 + (text[1] - '0'))] = keyword;
        }
    }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
};

constexpr KeywordIndex kIndex;

}  // namespace

Keyword LookupToken(std::string_view line) {
    const std::size_t size = line.size();
    if (size == 0 || size > kLongestKeyword) return Keyword::None;
    if (size == 1 && KeywordIndex::IsDigit(line[0])) return kIndex.byDigit[static_cast<std::size_t>(line[0] - '0')];
    if (size == 2 && KeywordIndex::IsDigit(line[0]) && KeywordIndex::IsDigit(line[1]))
        return kIndex.byNumber[static_cast<std::size_t>((line[0] - '0') * 10 + (line[1] - '0'))];
    for (const auto& [text, keyword] : kKeywords)
        if (text == line) return keyword;
    return Keyword::None;
}

}  // namespace kestrin
