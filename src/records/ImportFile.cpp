#include "records/ImportFile.h"

#include <algorithm>

#include "base/AtomicFile.h"
#include "base/TextCodec.h"

namespace tembrel {
namespace {

std::string_view trimmed(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}

// The line from position, without its line end; position moves past the line end.
std::string_view nextLine(std::string_view text, std::size_t& position) {
    const std::size_t end = std::min(text.find('\n', position), text.size());
    std::string_view line = text.substr(position, end - position);
    position = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::optional<ImportFile> ImportFile::Read(const std::string& path, ShownText* why) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) {
        if (why) *why = "The file " + ShownPath(path) + " cannot be read: " + error;
        return std::nullopt;
    }
    return FromBytes(std::move(bytes));
}

ImportFile ImportFile::FromBytes(std::string bytes) {
    ImportFile file;
    file.text_ = std::move(bytes);
    UserTextToCp1252InPlace(file.text_);
    const std::string_view text = file.text_;
    std::size_t position = 0;
    auto place = [text](std::string_view line) { return Line{static_cast<std::size_t>(line.data() - text.data()), line.size()}; };
    const std::string_view names = nextLine(text, position);
    file.nameLine_ = place(names);
    file.columnCount_ = static_cast<int>(std::count(names.begin(), names.end(), '\t')) + 1;
    while (position < text.size()) {
        const std::string_view line = nextLine(text, position);
        if (trimmed(line).empty()) break;
        file.samples_.push_back(place(line));
    }
    return file;
}

std::string_view ReadValue(std::string_view line, std::size_t& position) {
    if (position >= line.size()) {
        position = line.size() + 1;
        return {};
    }
    const std::size_t tab = std::min(line.find('\t', position), line.size());
    const std::string_view field = line.substr(position, tab - position);
    position = tab + 1;
    return trimmed(field);
}

int SplitFields(std::string_view line, std::size_t limit, std::vector<std::string_view>& fields) {
    fields.clear();
    int count = 0;
    std::size_t position = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', position);
        const std::size_t end = tab == std::string_view::npos ? line.size() : tab;
        if (fields.size() < limit) fields.push_back(trimmed(line.substr(position, end - position)));
        ++count;
        if (tab == std::string_view::npos) return count;
        position = tab + 1;
    }
}

}  // namespace tembrel
