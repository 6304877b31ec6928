#pragma once
// A tab-separated text file of samples as the ASCII import reads it: line 1 names the columns,
// every following line is a sample, up to the end of the file or the first line that is blank
// after trimming. The file is read whole once, as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise; lines end in LF or CR LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShownText.h"

namespace tembrel {

class ImportFile {
public:
    // Reads the file at path (the file system's bytes); nothing, with why set, when it cannot be
    // read.
    static std::optional<ImportFile> Read(const std::string& path, ShownText* why = nullptr);
    // The same over bytes already in memory, converted where they lie.
    static ImportFile FromBytes(std::string bytes);
    // The memory that the file read last leaves for the next import is given back: an import
    // belongs to the open database, so the database's reset ends the wait for another. A file
    // still open then (a dialog deleted later) gives its memory back when it goes.
    static void ReleaseKeptMemory();
    // The bytes that memory holds (for the tests).
    static std::size_t KeptBytes();

    ImportFile(ImportFile&& other) noexcept = default;
    ImportFile& operator=(ImportFile&& other) noexcept = default;
    ~ImportFile();

    // C: the tabs of line 1 plus 1 (1 for an empty file).
    int ColumnCount() const { return columnCount_; }
    // S: the sample lines before the first blank one.
    int SampleCount() const { return static_cast<int>(samples_.size()); }
    // Line 1, and sample line i (1 .. S), in Windows-1252 without their line ends.
    std::string_view NameLine() const { return lineAt(nameLine_); }
    std::string_view SampleLine(int i) const { return lineAt(samples_[static_cast<std::size_t>(i - 1)]); }

private:
    // Where a line lies in the text (kept as offsets, so that the file can be moved).
    struct Line {
        std::size_t at = 0, size = 0;
    };
    // The memory of the file read last, taken over by the next one: a file of tens of megabytes
    // imported again then faults in no fresh pages, which costs more than reading it.
    struct KeptMemory {
        std::string text;
        std::vector<Line> samples;
        unsigned release = 0;  // how many times it was given back
    };
    static KeptMemory& kept();

    ImportFile();
    void scan();

    std::string_view lineAt(Line line) const { return std::string_view(text_).substr(line.at, line.size); }

    std::string text_;
    Line nameLine_;
    std::vector<Line> samples_;
    int columnCount_ = 1;
    unsigned release_ = kept().release;
};

// The trimmed text from position up to the next tab (or the line's end); position moves past that
// tab, beyond the line's end once the last field was read. Beyond the end: an empty text.
std::string_view ReadValue(std::string_view line, std::size_t& position);

// The trimmed fields of a line, at most `limit` of them, into fields (its memory reused); returns
// how many fields the line holds in all (its tabs plus 1).
int SplitFields(std::string_view line, std::size_t limit, std::vector<std::string_view>& fields);

}  // namespace tembrel
