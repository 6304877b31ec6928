#include "reports/ReportHeader.h"

#include "base/ByteCodec.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/WaterType.h"
#include "database/DatabaseFile.h"

namespace tembrel {
namespace {

// The text a stored field holds: what stands before a NUL byte.
template <std::size_t N>
std::string_view storedText(const FixedField<N>& field) {
    const std::string_view text = field.view();
    return text.substr(0, text.find('\0'));
}

// A label and the field's stored text, padded to the field's width.
template <std::size_t N>
void fieldLine(ReportWriter& report, std::string_view label, const FixedField<N>& field) {
    const std::string_view text = storedText(field);
    report.Text(label).Text(text).Text(std::string(N - text.size(), ' ')).EndLine();
}

}  // namespace

void CompleteWaterType(SampleHeader& header, std::string_view waterType) {
    if (TrimBlanks(storedText(header.WTYPE)).empty()) header.WTYPE = waterType;
}

bool ReadReportHeader(int n, SampleHeader& header) {
    if (!GetHeader(n, header)) return false;
    CompleteWaterType(header, WaterType(n));
    return true;
}

void WriteHeaderBlock(ReportWriter& report, const SampleHeader& header, int lastLine) {
    if (Chemistry().WellKnownCodes.SAMPLEID > 0 && !TrimBlanks(storedText(header.SAMPLEID)).empty())
        fieldLine(report, "   SampleID                 : ", header.SAMPLEID);
    fieldLine(report, "   Location                 : ", header.Location);
    fieldLine(report, "   Site                     : ", header.SITE);
    report.Text("   Sampling Date            : ").Date(header.DATE).EndLine();
    if (lastLine < header_block::UpToWaterType) return;
    fieldLine(report, "   Geology                  : ", header.GEOLOGY);
    fieldLine(report, "   Watertype                : ", header.WTYPE);
}

}  // namespace tembrel
