#pragma once
// The lines and items of the program's template-like text files (templates, the list of available
// parameters): lines that hold something, numbered as an editor shows them, and a reader of the
// items of one line that says what is wrong and where.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct TemplateLine {
    int number = 0;  // 1-based, as an editor shows it
    std::string_view text;
};

// The lines that hold something; a line break is LF or CR LF.
std::vector<TemplateLine> NonBlankLines(std::string_view bytes);

// "line 12"
std::string LineNumberText(int line);
// A blank or a TAB.
bool IsItemGap(char c);

// Items of one line: texts in double quotes or up to the next TAB or comma, numbers up to the
// next blank, TAB or comma; one comma after an item is skipped.
class ItemReader {
public:
    explicit ItemReader(TemplateLine line) : line_(line) {}

    bool Text(std::string& out);
    bool Number(double& out);
    // A number that a Single holds.
    bool Single(float& out);
    // A whole number (halves rounded to even) from low to high.
    bool Whole(int& out, long long low, long long high);
    // A whole number that an Integer holds.
    bool Integer(std::int16_t& out);
    // True when nothing but gaps follows.
    bool Finished();

    const std::string& error() const { return error_; }

private:
    void skipGaps();
    bool atEnd() const { return pos_ >= line_.text.size(); }
    bool afterItem();
    bool fail(const std::string& what);

    TemplateLine line_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace tembrel
