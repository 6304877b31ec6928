#include "phreeqc/SelectedOutputReader.h"

#include <cfloat>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <unordered_set>

#include "base/TextHelpers.h"

namespace tembrel {
namespace {

constexpr float Empty = std::numeric_limits<float>::quiet_NaN();
// PHREEQC writes -999.999 (and -99 for "none" in its own columns); a stored value of -999 is
// "missing", so such numbers are never values.
constexpr float LowestValue = -998.0f;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The number a field holds when it is one within the range of a stored value (a Single); else
// not a number. "nan" and "inf" are no numbers here.
float fieldNumber(std::string_view field) {
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size()) return Empty;
    // Not-a-number and infinity fail both tests.
    if (!(value >= -static_cast<double>(FLT_MAX) && value <= static_cast<double>(FLT_MAX))) return Empty;
    return static_cast<float>(value);
}

// A field that reads as a number of any size, or as one of the words for not-a-number and
// infinity: what stands where a row has a number, so that it is no heading.
bool numberLike(std::string_view field) {
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    return end == field.data() + field.size() && (ec == std::errc() || ec == std::errc::result_out_of_range);
}

// Splits one line into its fields: at every TAB (the empty field after a final TAB dropped), or
// at runs of blanks.
void splitFields(std::string_view line, bool atTabs, std::vector<std::string_view>& fields) {
    fields.clear();
    if (atTabs) {
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            if (tab == std::string_view::npos) {
                if (start < line.size() || fields.empty()) fields.push_back(trimmed(line.substr(start)));
                break;
            }
            fields.push_back(trimmed(line.substr(start, tab - start)));
            start = tab + 1;
        }
        return;
    }
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
}

bool isTextFile(std::string_view bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') || b == 0x7F) return false;
    }
    return true;
}

// The columns of one heading line and what each is for.
struct HeadingLine {
    bool atTabs = false;
    std::vector<ColumnTarget> targets;
    // The file columns where a row holds numbers; when nothing is mapped, every column but the
    // state's, so that a new heading line is still found.
    std::vector<int> numeric;
};

class Reader {
public:
    Reader(int columns, const HeadingMap& map) : map_(map) { out_.Columns = columns < 0 ? 0 : columns; }

    SelectedOutput Read(std::string_view bytes) {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        if (!isTextFile(bytes)) return failed("the file is not a text file");
        std::size_t at = 0;
        int lineNumber = 0;
        while (at < bytes.size()) {
            std::size_t end = at;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
            ++lineNumber;
            line(bytes.substr(at, end - at), lineNumber);
            at = end;
            if (at < bytes.size()) at += bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
        }
        if (out_.HeadingLines == 0) return failed("the file is empty");
        if (out_.Rows.empty()) return failed("the file holds headings but no rows of results");
        return std::move(out_);
    }

private:
    SelectedOutput failed(const char* why) {
        SelectedOutput none;
        none.Columns = out_.Columns;
        none.Error = why;
        return none;
    }

    void line(std::string_view text, int lineNumber) {
        if (trimmed(text).empty()) return;
        if (out_.HeadingLines == 0) {
            heading(text);
            return;
        }
        splitFields(text, current_.atTabs, fields_);
        if (!row(lineNumber)) heading(text);
    }

    void heading(std::string_view text) {
        ++out_.HeadingLines;
        current_ = HeadingLine{};
        current_.atTabs = text.find('\t') != std::string_view::npos;
        splitFields(text, current_.atTabs, fields_);
        std::vector<bool> taken(static_cast<std::size_t>(out_.Columns), false);
        bool roles[6] = {};
        for (std::string_view name : fields_) {
            ColumnTarget target = map_(name);
            if (target.Role == ColumnRole::Value) {
                const bool fits = target.Column >= 0 && target.Column < out_.Columns &&
                                  !taken[static_cast<std::size_t>(target.Column)];
                if (fits) taken[static_cast<std::size_t>(target.Column)] = true;
                else target = {};
            } else if (target.Role != ColumnRole::None) {
                bool& seen = roles[static_cast<int>(target.Role)];
                if (seen) target = {};
                seen = true;
            }
            if (target.Role == ColumnRole::None) notImported(name);
            if (target.Role == ColumnRole::Soln) out_.HasSoln = true;
            if (target.Role == ColumnRole::Step) out_.HasStep = true;
            if (target.Role == ColumnRole::Value) out_.AnyMapped = true;
            current_.targets.push_back(target);
        }
        for (std::size_t i = 0; i < current_.targets.size(); ++i) {
            const ColumnRole role = current_.targets[i].Role;
            if (role == ColumnRole::Value || role == ColumnRole::Soln || role == ColumnRole::Step)
                current_.numeric.push_back(static_cast<int>(i));
        }
        if (current_.numeric.empty())
            for (std::size_t i = 0; i < current_.targets.size(); ++i)
                if (current_.targets[i].Role != ColumnRole::State) current_.numeric.push_back(static_cast<int>(i));
    }

    // Each heading once, whatever its case: found through the upper-cased names, so that a file
    // of many thousand headings is read in time linear in their number.
    void notImported(std::string_view name) {
        if (name.empty() || !notImportedKeys_.insert(UpperCase(name)).second) return;
        out_.NotImported.emplace_back(name);
    }

    // A line that holds no number where the headings expect numbers, but some text there, is a
    // heading line: false, and nothing of it is kept as a row.
    bool row(int lineNumber) {
        bool sawNumber = false, sawText = false;
        for (const int i : current_.numeric) {
            if (static_cast<std::size_t>(i) >= fields_.size()) break;
            const std::string_view field = fields_[static_cast<std::size_t>(i)];
            if (field.empty()) continue;
            if (numberLike(field)) {
                sawNumber = true;
                break;
            }
            sawText = true;
        }
        if (!sawNumber && sawText) return false;

        const std::size_t headings = current_.targets.size();
        if (fields_.size() < headings) ++out_.ShortRows;
        if (fields_.size() > headings) out_.ExtraFields += static_cast<long>(fields_.size() - headings);
        ResultRow result;
        result.Line = lineNumber;
        const std::size_t first = out_.Values.size();
        out_.Values.resize(first + static_cast<std::size_t>(out_.Columns), Empty);
        float* values = out_.Values.data() + first;
        const std::size_t n = fields_.size() < headings ? fields_.size() : headings;
        for (std::size_t i = 0; i < n; ++i) {
            const ColumnTarget& target = current_.targets[i];
            const std::string_view field = fields_[i];
            switch (target.Role) {
            case ColumnRole::Value: {
                const float v = number(field);
                if (v > LowestValue) values[target.Column] = v;
                break;
            }
            case ColumnRole::Soln: result.Soln = number(field); break;
            case ColumnRole::Step: result.Step = number(field); break;
            case ColumnRole::State:
                result.State = EqualsNoCase(field, "i_soln") ? RowState::InitialSolution : RowState::Other;
                break;
            default: break;
            }
        }
        for (std::size_t i = n; i < headings; ++i)
            if (current_.targets[i].Role == ColumnRole::State) result.State = RowState::Other;
        out_.Rows.push_back(result);
        return true;
    }

    float number(std::string_view field) {
        const float v = fieldNumber(field);
        if (std::isnan(v) && !field.empty()) ++out_.RefusedFields;
        return v;
    }

    const HeadingMap& map_;
    SelectedOutput out_;
    HeadingLine current_;
    std::vector<std::string_view> fields_;
    std::unordered_set<std::string> notImportedKeys_;
};

}  // namespace

SelectedOutput ReadSelectedOutput(std::string_view bytes, int columns, const HeadingMap& map) {
    return Reader(columns, map).Read(bytes);
}

}  // namespace tembrel
