#include "database/TemplateText.h"

#include <cmath>

#include "base/NumberText.h"
#include "base/TemplateItems.h"

namespace tembrel {
namespace {

bool readParameter(ItemReader& items, MaskParameter& p) {
    return items.Text(p.Name) && items.Single(p.FMW) && items.Integer(p.Charge) && items.Single(p.RecommendedUpper) &&
           items.Single(p.RecommendedLower) && items.Single(p.ToleratedUpper) && items.Single(p.ToleratedLower) &&
           items.Text(p.Reference) && items.Text(p.Format) && items.Integer(p.Extra) && items.Finished();
}

class Parser {
public:
    Parser(std::string_view bytes, TemplateReading reading) : lines_(NonBlankLines(bytes)), reading_(reading) {}

    TemplateParse Run() {
        if (lines_.empty()) return fail("the file is empty");
        result_.contents.Version = VersionOfLine(lines_[0].text);
        if (reading_ == TemplateReading::Whole && !result_.contents.Version)
            return fail(LineNumberText(lines_[0].number) + ": the first line holds no version number");
        next_ = 1;
        for (int g = 0; g < GroupCount; ++g)
            if (!readGroup(g)) return std::move(result_);
        if (!readColumns()) return std::move(result_);
        result_.ok = true;
        return std::move(result_);
    }

private:
    bool more() const { return next_ < lines_.size(); }
    std::string groupName(int g) const { return std::string("the group ") + GroupTitles[static_cast<size_t>(g)]; }

    TemplateParse fail(const std::string& error) {
        result_.ok = false;
        result_.error = error;
        return std::move(result_);
    }
    bool failed(const std::string& error) {
        result_.error = error;
        return false;
    }

    bool readGroup(int g) {
        if (!more())
            return failed("the file ends before " + groupName(g) + " (group " +
                          PlainNumberText(static_cast<long long>(g + 1)) + " of 9)");
        if (!readTitle(g)) return false;
        while (more()) {
            ItemReader items(lines_[next_]);
            MaskParameter p;
            if (!items.Text(p.Label)) return failed(items.error());
            ++next_;
            if (p.Label.find("#END") != std::string::npos) return true;
            if (result_.contents.Parameters.size() >= static_cast<size_t>(MaxParameters))
                return failed(LineNumberText(lines_[next_ - 1].number) + ": a template holds at most 1000 parameters");
            p.Group = static_cast<std::int16_t>(g);
            if (!readParameter(items, p)) return failed(items.error());
            result_.contents.Parameters.push_back(std::move(p));
        }
        if (reading_ == TemplateReading::Editor && g == GroupCount - 1) return true;
        return failed("the file ends inside " + groupName(g) + ", which has no #END line");
    }

    // The title line is known by its position and its text is not interpreted, but it holds one
    // item and no "#END": a title that a damaged line break has joined to the group's first
    // parameter would make that parameter vanish and shrink the records.
    bool readTitle(int g) {
        const TemplateLine line = lines_[next_++];
        ItemReader items(line);
        std::string title;
        if (items.Text(title) && items.Finished() && title.find("#END") == std::string::npos) return true;
        return failed(LineNumberText(line.number) + ": the title line of " + groupName(g) +
                      " holds more than a title; a line break may be missing");
    }

    bool readColumns() {
        if (!more()) {
            if (reading_ == TemplateReading::Editor) return true;
            return failed("the file ends after the nine groups, without the record-list columns");
        }
        TemplateLine countLine = lines_[next_++];
        ItemReader items(countLine);
        int count = 0;
        if (!items.Whole(count, 0, MaxParameters + 3) || !items.Finished())
            return failed(LineNumberText(countLine.number) +
                          ": after nine groups the number of record-list columns should follow; "
                          "a label holding \"#END\", a double quote or a line break may have moved the groups");
        for (int i = 0; i < count; ++i) {
            if (!more()) return failed("the file ends inside the record-list columns");
            ItemReader pair(lines_[next_++]);
            RecListColumn column;
            if (!pair.Whole(column.Code, 0, 2147483647LL) || !pair.Whole(column.Width, 0, 32767) || !pair.Finished())
                return failed(pair.error());
            result_.contents.Columns.push_back(column);
        }
        if (more()) return failed(LineNumberText(lines_[next_].number) + ": text follows the record-list columns");
        return true;
    }

    std::vector<TemplateLine> lines_;
    TemplateReading reading_;
    size_t next_ = 0;
    TemplateParse result_;
};

std::string quoted(std::string_view text, bool isLabel) { return "\"" + StorableMaskText(text, isLabel) + "\""; }

void appendParameterLine(std::string& out, const MaskParameter& p) {
    const char tab = '\t';
    out += quoted(p.Label, true) + tab + quoted(p.Name, false) + tab + SignedNumberText(p.FMW) + tab +
           SignedNumberText(static_cast<double>(p.Charge)) + tab + SignedNumberText(p.RecommendedUpper) + tab +
           SignedNumberText(p.RecommendedLower) + tab + SignedNumberText(p.ToleratedUpper) + tab +
           SignedNumberText(p.ToleratedLower) + tab + quoted(p.Reference, false) + tab + quoted(p.Format, false) + tab +
           SignedNumberText(static_cast<double>(p.Extra)) + "\r\n";
}

// Code and width, the width's text beginning at column 15.
std::string columnLine(const RecListColumn& c) {
    std::string line = PrintNumberText(static_cast<double>(c.Code));
    if (line.size() < 14) line.resize(14, ' ');
    return line + PrintNumberText(static_cast<double>(c.Width)) + "\r\n";
}

}  // namespace

TemplateParse ParseTemplate(std::string_view bytes, TemplateReading reading) { return Parser(bytes, reading).Run(); }

std::string TemplateFileText(std::string_view versionText, const std::vector<MaskParameter>& parameters,
                             const std::vector<RecListColumn>& columns) {
    std::string out = "VERSION " + std::string(versionText) + "\r\n";
    for (int g = 0; g < GroupCount; ++g) {
        std::string title = GroupTitles[static_cast<size_t>(g)];
        out += title + "\r\n";
        for (const MaskParameter& p : parameters)
            if (p.Group == g && !p.Label.empty()) appendParameterLine(out, p);
        out += "#END " + title + "\r\n";
    }
    out += PrintNumberText(static_cast<double>(columns.size())) + "\r\n";
    for (const RecListColumn& c : columns) out += columnLine(c);
    return out;
}

std::optional<float> VersionOfLine(std::string_view line) {
    size_t blank = line.find(' ');
    std::string_view rest = blank == std::string_view::npos ? line : line.substr(blank + 1);
    size_t i = 0;
    while (i < rest.size() && IsItemGap(rest[i])) ++i;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    if (i < rest.size() && rest[i] == '.') ++i;
    if (i >= rest.size() || rest[i] < '0' || rest[i] > '9') return std::nullopt;
    return static_cast<float>(Val(rest));
}

std::optional<float> TemplateVersion(std::string_view bytes) {
    std::vector<TemplateLine> lines = NonBlankLines(bytes);
    if (lines.empty()) return std::nullopt;
    return VersionOfLine(lines[0].text);
}

bool IsStorableMaskText(std::string_view text, bool isLabel) {
    if (text.find_first_of("\"\t\r\n") != std::string_view::npos) return false;
    return !(isLabel && text.find("#END") != std::string_view::npos);
}

std::string StorableMaskText(std::string_view text, bool isLabel) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') out += '\'';
        else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: one blank
        else if (c == '\t' || c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    if (isLabel)
        for (size_t at = out.find("#END"); at != std::string::npos; at = out.find("#END", at + 2))
            out.insert(at + 1, " ");
    return out;
}

}  // namespace tembrel
