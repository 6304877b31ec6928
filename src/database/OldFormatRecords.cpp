#include "database/OldFormatRecords.h"

#include <algorithm>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "database/DateCorrection.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

std::string field(const char* bytes, int offset, int width) {
    return std::string(bytes + offset, static_cast<size_t>(width));
}

// A stored text as the program reads it (cut at its first NUL), padded to its new width.
template <class Field>
void widen(Field& out, const std::string& stored) {
    out = CutAtNul(stored);
}

}  // namespace

OldSampleHeader DecodeOldHeader(const char* bytes) {
    namespace at = old_header_offset;
    OldSampleHeader h;
    h.SITE = field(bytes, at::SITE, 30);
    h.Location = field(bytes, at::Location, 30);
    h.DateText = field(bytes, at::DATE, 8);
    h.GEOLOGY = field(bytes, at::GEOLOGY, 10);
    h.LITHOLOGY = field(bytes, at::LITHOLOGY, 20);
    h.REFERENCE = field(bytes, at::REFERENCE, 30);
    h.PROJECT = field(bytes, at::PROJECT, 10);
    h.SAMPLEID = field(bytes, at::SAMPLEID, 10);
    h.WTYPE = field(bytes, at::WTYPE, 20);
    h.COMMENT = field(bytes, at::COMMENT, 40);
    std::string_view all(bytes, OldHeaderLength);
    h.Status = GetInteger(all, at::Status);
    h.DBINDEX = GetInteger(all, at::DBINDEX);
    return h;
}

void DateReplacementList::AddDateReplacement(const std::string& invalid, const std::string& valid) {
    pairs_.emplace_back(invalid, valid);
}

std::optional<std::string> DateReplacementList::FindDateReplacement(const std::string& invalid) const {
    for (const auto& [from, to] : pairs_)
        if (from == invalid) return to;
    return std::nullopt;
}

std::string DateCorrectionMessage(const std::string& dateText) {
    return dateText + " " +
           "is not a valid date according to the current system settings. Please enter a valid or blank date "
           "literal in the field below and press OK. Press Cancel to stop the import procedure";
}

bool ConvertHeader(const OldSampleHeader& old, SampleHeader& header, DateReplacementList& replacements,
                   const DateCorrectionQuestion& ask) {
    header.Status = old.Status;
    widen(header.COMMENT, old.COMMENT);

    std::string dateText = CutAtNul(old.DateText);
    if (IsValidDate(dateText)) {
        header.DATE = CorrectedDateValue(dateText);
    } else if (TrimBlanks(dateText).empty()) {
        header.DATE = MissingDate;
    } else if (std::optional<std::string> remembered = replacements.FindDateReplacement(dateText)) {
        header.DATE = CorrectedDateValue(*remembered);
    } else {
        std::optional<DateCorrectionAnswer> answer = AskDateCorrection(DateCorrectionMessage(dateText), "Date", ask);
        if (!answer) return false;
        header.DATE = CorrectedDateValue(answer->validString);
        if (answer->Exitmode == date_correction::ReplaceAll)
            replacements.AddDateReplacement(dateText, answer->validString);
    }

    widen(header.GEOLOGY, old.GEOLOGY);
    header.DBINDEX = old.DBINDEX;
    widen(header.LITHOLOGY, old.LITHOLOGY);
    widen(header.Location, old.Location);
    widen(header.PROJECT, old.PROJECT);
    widen(header.REFERENCE, old.REFERENCE);
    widen(header.SAMPLEID, old.SAMPLEID);
    widen(header.SITE, old.SITE);
    widen(header.WTYPE, old.WTYPE);
    header.TIME = MissingDate;
    return true;
}

}  // namespace tembrel

namespace tembrel {

std::string OldRecordsProblem(std::string_view oldBytes, int slotCount) {
    const std::size_t oldLength = OldHeaderLength + static_cast<std::size_t>(std::max(slotCount, 0)) * SlotLength;
    const std::size_t records = oldBytes.size() / oldLength;
    for (std::size_t r = 0; r < records; ++r) {
        const std::size_t at = r * oldLength;
        const std::string problem =
            SelfDescriptionProblem(static_cast<long long>(r + 1), GetInteger(oldBytes, at + old_header_offset::Status),
                                   GetInteger(oldBytes, at + old_header_offset::DBINDEX));
        if (!problem.empty()) return problem;
    }
    return {};
}

bool ConvertOldRecords(std::string_view oldBytes, int slotCount, DateReplacementList& replacements,
                       const DateCorrectionQuestion& ask, std::string& out) {
    if (slotCount < 0) slotCount = 0;
    const std::size_t slotBytes = static_cast<std::size_t>(slotCount) * SlotLength;
    const std::size_t oldLength = OldHeaderLength + slotBytes;
    const std::size_t records = oldBytes.size() / oldLength;
    out.reserve(out.size() + records * (HeaderLength + slotBytes));
    for (std::size_t r = 0; r < records; ++r) {
        const char* old = oldBytes.data() + r * oldLength;
        SampleHeader header;
        if (!ConvertHeader(DecodeOldHeader(old), header, replacements, ask)) return false;
        HeaderBytes bytes = EncodeHeader(header);
        out.append(bytes.data(), bytes.size());
        out.append(old + OldHeaderLength, slotBytes);
    }
    return true;
}

}  // namespace tembrel
