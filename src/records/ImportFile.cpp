#include "records/ImportFile.h"

#include <algorithm>
#include <utility>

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

ImportFile::KeptMemory& ImportFile::kept() {
    static KeptMemory memory;
    return memory;
}

void ImportFile::ReleaseKeptMemory() {
    KeptMemory& memory = kept();
    memory = KeptMemory{{}, {}, memory.release + 1};
}

std::size_t ImportFile::KeptBytes() {
    const KeptMemory& memory = kept();
    return memory.text.capacity() + memory.samples.capacity() * sizeof(Line);
}

ImportFile::ImportFile() : text_(std::exchange(kept().text, {})), samples_(std::exchange(kept().samples, {})) {
    text_.clear();
    samples_.clear();
}

ImportFile::~ImportFile() {
    KeptMemory& memory = kept();
    if (release_ != memory.release) return;
    if (text_.capacity() > memory.text.capacity()) memory.text = std::move(text_);
    if (samples_.capacity() > memory.samples.capacity()) memory.samples = std::move(samples_);
}

std::optional<ImportFile> ImportFile::Read(const std::string& path, ShownText* why) {
    ImportFile file;
    std::string error;
    if (!ReadWholeFileReusing(path, file.text_, &error)) {
        if (why) *why = "The file " + ShownPath(path) + " cannot be read: " + error;
        return std::nullopt;
    }
    file.scan();
    return file;
}

ImportFile ImportFile::FromBytes(std::string bytes) {
    ImportFile file;
    file.text_ = std::move(bytes);
    file.scan();
    return file;
}

void ImportFile::scan() {
    UserTextToCp1252InPlace(text_);
    const std::string_view text = text_;
    std::size_t position = 0;
    auto place = [text](std::string_view line) {
        return Line{static_cast<std::size_t>(line.data() - text.data()), line.size()};
    };
    const std::string_view names = nextLine(text, position);
    nameLine_ = place(names);
    columnCount_ = static_cast<int>(std::count(names.begin(), names.end(), '\t')) + 1;
    while (position < text.size()) {
        const std::string_view line = nextLine(text, position);
        if (trimmed(line).empty()) break;
        samples_.push_back(place(line));
    }
}

std::string_view ReadValue(std::string_view line, std::size_t& position) {
    if (position >= line.size()) {
        position = line.size() + 1;
        return {};
    }
    // Fields are short: a plain loop finds their end sooner than a library search.
    std::size_t end = position;
    while (end < line.size() && line[end] != '\t') ++end;
    const std::string_view field = line.substr(position, end - position);
    position = end + 1;
    return trimmed(field);
}

int SplitFields(std::string_view line, std::size_t limit, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t position = 0;
    while (fields.size() < limit && position <= line.size()) fields.push_back(ReadValue(line, position));
    if (position > line.size()) return static_cast<int>(fields.size());
    // Past the limit only the tabs are counted.
    const auto rest = line.substr(position);
    return static_cast<int>(fields.size()) + static_cast<int>(std::count(rest.begin(), rest.end(), '\t')) + 1;
}

}  // namespace tembrel
