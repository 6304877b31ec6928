#pragma once
// The lines of a text report, made in memory: reports are laid out for one character per column,
// so labels, tab columns and number patterns line the values up. A report is a sequence of output
// statements; each writes its items from the current column on and ends its line (EndLine),
// unless the line is continued by the next statement.
//
//     ReportWriter w;
//     w.Text("   Hardness                 : ").Tab(31).Text("meq/l").Tab(41).Text("\xB0" "f").EndLine();
//     w.Text("   Total hardness").Tab(31).Formatted(2.5, "##0.0#").EndLine();
//     w.EmptyLine();
//
// The bytes are the program's single-byte text (Windows-1252, the degree sign 0xB0); blanks at
// the end of a line are kept. Columns count from 1.
#include <string>
#include <string_view>

namespace tembrel {

class ReportWriter {
public:
    // A text item, written unchanged.
    ReportWriter& Text(std::string_view text);
    // A label that a value at column n follows: the text cut where it would leave no blank before
    // column n (a table's label column is only so wide).
    ReportWriter& LabelBefore(std::string_view text, int column);
    // A tab item: blanks up to column n. When the line already reaches past n, the line ends
    // first and the new line is filled up to n; at column n it writes nothing.
    ReportWriter& Tab(int column);
    // A number item: the signed-number text with the system's decimal separator and one blank
    // after it, so a value that is not negative stands between two blanks.
    ReportWriter& Number(double value);
    ReportWriter& Number(float value);
    // A date item: the system's short date, with the time when the day number has a fraction;
    // nothing for a missing date (-99999) or one outside the calendar.
    ReportWriter& Date(double dayNumber);
    // A number through a pattern (FormatNumber).
    ReportWriter& Formatted(double value, std::string_view pattern);
    // Ends the statement's line.
    void EndLine();
    // A whole line of text.
    void Line(std::string_view text) { Text(text).EndLine(); }
    // An empty statement: an empty line (or the end of a continued one).
    void EmptyLine() { EndLine(); }

    // The column the next item starts at.
    int Column() const { return static_cast<int>(bytes_.size() - lineStart_) + 1; }
    // How many lines are ended.
    int LineCount() const { return lines_; }

    // The report as the scratch file holds it: every ended line followed by CR LF (a line still
    // continued is written without one).
    const std::string& FileBytes() const { return bytes_; }
    // The report as a text window holds it: lines joined by "\n".
    std::string WindowText() const;

    // Makes room for a report of that many bytes at once (a long listing), so that it is not
    // copied as it grows.
    void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }

    // Starts an empty report and keeps the memory for the next one.
    void Clear();

private:
    std::string bytes_;
    std::size_t lineStart_ = 0;
    int lines_ = 0;
};

// The number a pattern-formatted text shows, whatever the system's decimal separator and group
// mark: a share computed from a written value rests on the value as it was rounded.
double ValueAsWritten(std::string_view formatted);

}  // namespace tembrel
