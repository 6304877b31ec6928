#pragma once
// The sample header as the reports of one sample show it: the report's own copy of the record's
// header, with an empty water type completed from the analysis (the stored record keeps its
// own), and the block of header lines the reports open with.
#include <string_view>

#include "database/SampleRecord.h"
#include "reports/ReportWriter.h"

namespace tembrel {

// Gives a header whose trimmed WTYPE is empty the water type computed from the analysis.
void CompleteWaterType(SampleHeader& header, std::string_view waterType);

// Record n's header with WTYPE completed; false when the record cannot be read.
bool ReadReportHeader(int n, SampleHeader& header);

// How many lines of the block a report shows.
namespace header_block {
inline constexpr int UpToDate = 4;        // SampleID, Location, Site, Sampling Date (water quality)
inline constexpr int UpToWaterType = 6;   // and Geology, Watertype (general, isotopes)
}  // namespace header_block

// The header lines 1 to lastLine: each a label and the field's stored text (cut at a NUL byte,
// padded with blanks to the field's width). The SampleID line only when the template has a
// SAMPLEID parameter and the field is not blank; the Sampling Date line holds the date, or only
// its label when the sample has none.
void WriteHeaderBlock(ReportWriter& report, const SampleHeader& header, int lastLine);

}  // namespace tembrel
