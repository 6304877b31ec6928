#pragma once
// The texts of a sample record: header fields by parameter code (read and assigned), the display
// text of one cell in a unit, and the identifiers and titles that captions use.
#include <string>
#include <string_view>

#include "database/SampleRecord.h"

namespace tembrel {

// The header field a parameter code names. A loop over many records resolves each code once
// instead of looking it up among the well-known codes for every record.
enum class HeaderField { None, SAMPLEID, SITE, Location, REFERENCE, WTYPE, GEOLOGY, LITHOLOGY, PROJECT, COMMENT, DATE, TIME };
HeaderField HeaderFieldOf(int code);
// Where a text field lies in a record's bytes: its offset and width (width 0 for DATE, TIME and
// None, which are no text).
struct TextFieldPlace {
    int offset = 0;
    int width = 0;
};
TextFieldPlace PlaceOfTextField(HeaderField field);
// The text of a resolved field, as GetHeaderParam gives it.
void GetHeaderFieldText(HeaderField field, const SampleHeader& header, std::string& text);
// Where a text field lies in a record's bytes (header_offset and its width); width 0 for DATE,
// TIME and None. A loop over many records reads its fields in place, without decoding headers.
struct HeaderFieldPlace {
    int offset = 0;
    int width = 0;
};
HeaderFieldPlace PlaceOfHeaderField(HeaderField field);

// The header field that code names, with its padding (DATE and TIME as general date text, empty
// when missing); "" for any other code.
void GetHeaderParam(int code, const SampleHeader& header, std::string& text);
// Stores text into the header field that code names: texts cut or padded to the field's width, a
// date or time that does not read as one stores -99999. Other codes change nothing.
void AssignHeaderParam(int code, std::string_view text, SampleHeader& header);
// The display text of code for record n in unit; header fields come from header, which the caller
// has read from record n.
std::string GetCellString(const SampleHeader& header, int n, int code, int unit);
// GetCellString of a stored value code (FirstValueParameter .. ParameterCount), without looking
// the code up among the header fields.
std::string ValueCellString(int n, int code, int unit);

// SAMPLEID as stored when not blank, else the record number in signed-number text (" 12").
std::string GetSampleID(int n);
// SAMPLEID as stored when not blank, else the record number without blanks ("12").
std::string GetSampleCaption(int n);
// The trimmed SAMPLEID; when blank, trimmed Location, a blank, trimmed SITE, a blank and DBINDEX
// in signed-number text.
std::string DefaultSampleTitle(const SampleHeader& header);

}  // namespace tembrel
