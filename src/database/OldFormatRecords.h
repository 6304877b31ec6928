#pragma once
// Records of the old database format (templates below version 3.6): a 212-byte sample header
// with the date as 8 characters of text, narrower text fields and no time, followed by the same
// value slots as today. Turning them into current records, asking the user about dates that
// cannot be read, and remembering the answers that are to apply to every equal date text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/SampleRecord.h"

namespace tembrel {

inline constexpr int OldHeaderLength = 212;
// An old record is this much shorter than a current one with the same parameters.
inline constexpr int HeaderGrowth = HeaderLength - OldHeaderLength;

// Byte offsets of the old header's fields.
namespace old_header_offset {
inline constexpr int SITE = 0, Location = 30, DATE = 60, GEOLOGY = 68, LITHOLOGY = 78, REFERENCE = 98, PROJECT = 128,
                     SAMPLEID = 138, WTYPE = 148, COMMENT = 168, Status = 208, DBINDEX = 210;
}

// The old header as stored (texts with their padding, or NULs, as they stand).
struct OldSampleHeader {
    std::string SITE, Location, DateText, GEOLOGY, LITHOLOGY, REFERENCE, PROJECT, SAMPLEID, WTYPE, COMMENT;
    std::int16_t Status = 0;
    std::int16_t DBINDEX = 0;
};

OldSampleHeader DecodeOldHeader(const char* bytes);  // OldHeaderLength bytes

// Replacement date texts remembered by "Replace All", looked up by the whole invalid text.
class DateReplacementList {
public:
    void AddDateReplacement(const std::string& invalid, const std::string& valid);
    // The valid text remembered for the invalid one; nothing when none was (an empty valid text,
    // a date the user left blank, is remembered too).
    std::optional<std::string> FindDateReplacement(const std::string& invalid) const;
    bool empty() const { return pairs_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// The answer of the date-correction dialog.
namespace date_correction {
inline constexpr int Replace = 0, ReplaceAll = 1, Cancel = 2;
}
struct DateCorrectionAnswer {
    int Exitmode = date_correction::Cancel;
    std::string validString;
};
// Shows the date-correction dialog with its message and its field label ("Date" or "Time").
using DateCorrectionQuestion =
    std::function<DateCorrectionAnswer(const std::string& message, const std::string& label)>;

// The message of the dialog for an unreadable date text.
std::string DateCorrectionMessage(const std::string& dateText);

// Fills a current header from an old one. A date text that does not read as a date, is not blank
// and has no remembered replacement is put to the user; an entered text that is neither a date
// nor blank makes the computer beep and the question come again. False when the user cancelled
// (the new header is then incomplete).
bool ConvertHeader(const OldSampleHeader& old, SampleHeader& header, DateReplacementList& replacements,
                   const DateCorrectionQuestion& ask);

}  // namespace tembrel

namespace tembrel {

// The first whole old record of oldBytes (slotCount value slots each) that does not describe
// itself as the program wrote it (SelfDescriptionProblem); "" when every one does.
std::string OldRecordsProblem(std::string_view oldBytes, int slotCount);

// Converts every whole old record of oldBytes (slotCount value slots each) into a current record
// appended to out; bytes after the last whole record are left out. False when the user
// cancelled a date question (out then holds the records converted before it).
bool ConvertOldRecords(std::string_view oldBytes, int slotCount, DateReplacementList& replacements,
                       const DateCorrectionQuestion& ask, std::string& out);

}  // namespace tembrel
