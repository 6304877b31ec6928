#include "database/SampleText.h"

#include <utility>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/SlotText.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

// A stored text as shown: anything from its first NUL on reads as blanks, the width is kept.
template <std::size_t N>
std::string shown(const FixedField<N>& field) {
    std::string text = field.str();
    std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.replace(nul, N - nul, N - nul, ' ');
    return text;
}

bool isCode(int code, std::string_view name) { return code > 0 && code == WellKnownCode(name); }

// Calls f with the text field named field; false when it names none of them.
template <typename Header, typename F>
bool withTextField(HeaderField field, Header& h, F&& f) {
    switch (field) {
    case HeaderField::SAMPLEID: f(h.SAMPLEID); return true;
    case HeaderField::SITE: f(h.SITE); return true;
    case HeaderField::Location: f(h.Location); return true;
    case HeaderField::REFERENCE: f(h.REFERENCE); return true;
    case HeaderField::WTYPE: f(h.WTYPE); return true;
    case HeaderField::GEOLOGY: f(h.GEOLOGY); return true;
    case HeaderField::LITHOLOGY: f(h.LITHOLOGY); return true;
    case HeaderField::PROJECT: f(h.PROJECT); return true;
    case HeaderField::COMMENT: f(h.COMMENT); return true;
    default: return false;
    }
}

template <typename Header, typename F>
bool withTextField(int code, Header& h, F&& f) {
    return withTextField(HeaderFieldOf(code), h, std::forward<F>(f));
}

bool isBlank(std::string_view text) { return TrimBlanks(text).empty(); }

std::string valueText(int n, int code, int unitCode) {
    float factor = 1;
    const bool convertible = getFactor(unit::MgPerL, unitCode, code, factor, n);
    ValueSlot slot;
    getPar(n, code, slot);
    return SlotCellString(slot, code, convertible ? std::optional(factor) : std::nullopt,
                          SlotNumberStyle::DisplayFormat);
}

}  // namespace

HeaderField HeaderFieldOf(int code) {
    static constexpr std::pair<HeaderField, const char*> fields[] = {
        {HeaderField::SAMPLEID, "SAMPLEID"},   {HeaderField::SITE, "SITE"},       {HeaderField::Location, "Location"},
        {HeaderField::REFERENCE, "REFERENCE"}, {HeaderField::WTYPE, "WTYPE"},     {HeaderField::GEOLOGY, "GEOLOGY"},
        {HeaderField::LITHOLOGY, "LITHOLOGY"}, {HeaderField::PROJECT, "PROJECT"}, {HeaderField::COMMENT, "COMMENT"},
        {HeaderField::DATE, "DATE"},           {HeaderField::TIME, "TIME"}};
    for (const auto& [field, name] : fields)
        if (isCode(code, name)) return field;
    return HeaderField::None;
}

TextFieldPlace PlaceOfTextField(HeaderField field) {
    namespace at = header_offset;
    switch (field) {
    case HeaderField::SAMPLEID: return {at::SAMPLEID, 20};
    case HeaderField::SITE: return {at::SITE, 30};
    case HeaderField::Location: return {at::Location, 30};
    case HeaderField::REFERENCE: return {at::REFERENCE, 40};
    case HeaderField::WTYPE: return {at::WTYPE, 20};
    case HeaderField::GEOLOGY: return {at::GEOLOGY, 20};
    case HeaderField::LITHOLOGY: return {at::LITHOLOGY, 20};
    case HeaderField::PROJECT: return {at::PROJECT, 20};
    case HeaderField::COMMENT: return {at::COMMENT, 50};
    default: return {};
    }
}

void GetHeaderFieldText(HeaderField field, const SampleHeader& header, std::string& text) {
    text.clear();
    if (withTextField(field, header, [&](const auto& f) { text = shown(f); })) return;
    if (field == HeaderField::DATE) text = GeneralDateText(header.DATE);
    else if (field == HeaderField::TIME) text = GeneralDateText(header.TIME);
}

HeaderFieldPlace PlaceOfHeaderField(HeaderField field) {
    namespace at = header_offset;
    int offset = -1;
    switch (field) {
    case HeaderField::SITE: offset = at::SITE; break;
    case HeaderField::Location: offset = at::Location; break;
    case HeaderField::GEOLOGY: offset = at::GEOLOGY; break;
    case HeaderField::LITHOLOGY: offset = at::LITHOLOGY; break;
    case HeaderField::REFERENCE: offset = at::REFERENCE; break;
    case HeaderField::PROJECT: offset = at::PROJECT; break;
    case HeaderField::SAMPLEID: offset = at::SAMPLEID; break;
    case HeaderField::WTYPE: offset = at::WTYPE; break;
    case HeaderField::COMMENT: offset = at::COMMENT; break;
    default: return {};
    }
    const SampleHeader h;
    int width = 0;
    withTextField(field, h, [&](const auto& f) { width = static_cast<int>(f.size()); });
    return {offset, width};
}

void GetHeaderParam(int code, const SampleHeader& header, std::string& text) {
    GetHeaderFieldText(HeaderFieldOf(code), header, text);
}

void AssignHeaderParam(int code, std::string_view text, SampleHeader& header) {
    if (withTextField(code, header, [&](auto& field) { field = text; })) return;
    if (isCode(code, "DATE")) {
        std::string normalised(text);
        std::optional<double> date;
        if (IsValidDate(normalised)) date = ReadDateTime(normalised);
        header.DATE = date.value_or(MissingDate);
    } else if (isCode(code, "TIME")) {
        header.TIME = ReadDateTime(text).value_or(MissingDate);
    }
}

std::string GetCellString(const SampleHeader& h, int n, int code, int unitCode) {
    const DatabaseState& db = Database();
    std::string text;
    if (code != WellKnownCode("COMMENT") && withTextField(code, h, [&](const auto& field) { text = shown(field); }))
        return text;
    for (const char* name : {"DATE", "TIME"}) {
        if (!isCode(code, name)) continue;
        double value = name[0] == 'D' ? h.DATE : h.TIME;
        return value > MissingDate ? GeneralDateText(value) : "";
    }
    if (code > db.ParameterCount) {
        float value = MissingValue;
        FillvalueOf(n, code, unitCode, value);
        return value == MissingValue ? "" : FormatNumber(value, "0.0####");
    }
    return valueText(n, code, unitCode);
}

std::string ValueCellString(int n, int code, int unit) { return valueText(n, code, unit); }

std::string GetSampleID(int n) {
    SampleHeader h;
    std::string id = GetHeader(n, h) ? shown(h.SAMPLEID) : "";
    return isBlank(id) ? SignedNumberText(static_cast<double>(n)) : id;
}

std::string GetSampleCaption(int n) {
    SampleHeader h;
    std::string id = GetHeader(n, h) ? shown(h.SAMPLEID) : "";
    return isBlank(id) ? PlainNumberText(static_cast<long long>(n)) : id;
}

std::string DefaultSampleTitle(const SampleHeader& header) {
    std::string id = TrimBlanks(shown(header.SAMPLEID));
    if (!id.empty()) return id;
    return TrimBlanks(shown(header.Location)) + " " + TrimBlanks(shown(header.SITE)) + " " +
           SignedNumberText(static_cast<double>(header.DBINDEX));
}

}  // namespace tembrel
