#include "base/TemplateItems.h"

#include <cmath>

#include "base/NumberText.h"

namespace tembrel {

bool IsItemGap(char c) { return c == ' ' || c == '\t'; }

std::string LineNumberText(int line) { return "line " + PlainNumberText(static_cast<long long>(line)); }

std::vector<TemplateLine> NonBlankLines(std::string_view bytes) {
    std::vector<TemplateLine> lines;
    int number = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view text = bytes.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        ++number;
        bool blank = true;
        for (char c : text) blank = blank && (IsItemGap(c) || c == '\r');
        if (!blank) lines.push_back({number, text});
        start = end + 1;
    }
    return lines;
}

bool ItemReader::Text(std::string& out) {
    skipGaps();
    if (atEnd()) return fail("an item is missing");
    if (line_.text[pos_] == '"') {
        size_t close = line_.text.find('"', pos_ + 1);
        if (close == std::string_view::npos) return fail("a text has no closing double quote");
        out.assign(line_.text.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close + 1;
    } else {
        size_t end = pos_;
        while (end < line_.text.size() && line_.text[end] != '\t' && line_.text[end] != ',') ++end;
        std::string_view item = line_.text.substr(pos_, end - pos_);
        while (!item.empty() && IsItemGap(item.back())) item.remove_suffix(1);
        out.assign(item);
        pos_ = end;
    }
    return afterItem();
}

bool ItemReader::Number(double& out) {
    skipGaps();
    if (atEnd()) return fail("a number is missing");
    size_t end = pos_;
    while (end < line_.text.size() && !IsItemGap(line_.text[end]) && line_.text[end] != ',') ++end;
    std::string_view item = line_.text.substr(pos_, end - pos_);
    std::optional<double> value = ParseNumber(item);
    if (!value) return fail("\"" + std::string(item) + "\" is not a number");
    out = *value;
    pos_ = end;
    return afterItem();
}

bool ItemReader::Single(float& out) {
    double v = 0;
    if (!Number(v)) return false;
    // Up to the largest Single, and what a Single's shortest text of it reads back as.
    if (!(std::fabs(v) <= 3.5e38) || !std::isfinite(static_cast<float>(v))) return fail("a number is too large");
    out = static_cast<float>(v);
    return true;
}

bool ItemReader::Whole(int& out, long long low, long long high) {
    double v = 0;
    if (!Number(v)) return false;
    if (!(std::fabs(v) < 1e18)) return fail("a number is too large");
    long long whole = RoundHalfEven(v);
    if (whole < low || whole > high) return fail("a whole number lies outside its range");
    out = static_cast<int>(whole);
    return true;
}

bool ItemReader::Integer(std::int16_t& out) {
    int v = 0;
    if (!Whole(v, -32768, 32767)) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

bool ItemReader::Finished() {
    skipGaps();
    return atEnd() || fail("the line holds more items than it should");
}

void ItemReader::skipGaps() {
    while (pos_ < line_.text.size() && IsItemGap(line_.text[pos_])) ++pos_;
}

bool ItemReader::afterItem() {
    skipGaps();
    if (!atEnd() && line_.text[pos_] == ',') ++pos_;
    return true;
}

bool ItemReader::fail(const std::string& what) {
    if (error_.empty()) error_ = LineNumberText(line_.number) + ": " + what;
    return false;
}

}  // namespace tembrel
