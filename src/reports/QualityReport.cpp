#include "reports/QualityReport.h"

#include "chemistry/ChemistryState.h"
#include "chemistry/ValueSource.h"
#include "chemistry/WaterChemistry.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "reports/ReportHeader.h"
#include "reports/ReportRecord.h"
#include "reports/ReportWindow.h"

namespace tembrel {
namespace {

void exceededLimits(ReportWriter& w, const RecordView& record) {
    w.Line("   Drinking Water Quality Regulations:");
    w.Text("   Element").Tab(15).Text("Measured").Tab(30).Text("Recommended").Tab(45).Text("Maximum").EndLine();
    w.Line("   " + std::string(50, '-'));
    const DatabaseState& db = Database();
    std::string recommended, tolerated;
    for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code) {
        const float value = record.Element(code);
        if (ValueAccepted(value, code, recommended, tolerated)) continue;
        w.Text("   ").Text(db.Parameters[static_cast<std::size_t>(code)].Name).Tab(15).Number(value);
        w.Tab(30).Text(recommended).Tab(45).Text(tolerated).EndLine();
    }
}

void irrigationWater(ReportWriter& w, const RecordView& record) {
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    w.Line("   Irrigation water:");
    const float conductivity = known.COND > 0 ? record.Element(known.COND) : MissingValue;
    if (conductivity > 0)
        w.Text("   Conductivity = ").Number(conductivity).Text("uS   ").Text(SalinityClass(conductivity)).EndLine();
    auto meq = [&](int code) { return ValueSource(code, unit::MeqPerL).Of(record); };
    const SodiumRatios r = EvaluateSodiumRatios(meq(known.Na), meq(known.Ca), meq(known.Mg));
    if (r.SAR > 0) w.Text("   Sodium Adsorption Ratio (SAR)   : ").Formatted(r.SAR, "0.00").EndLine();
    if (r.ESR > 0) w.Text("   Exchangeable sodium ratio (ESR) : ").Formatted(r.ESR, "0.00").EndLine();
    if (r.MH > 0) w.Text("   Magnesium hazard (MH)           : ").Formatted(r.MH, "0.00").EndLine();
}

}  // namespace

std::string_view SalinityClass(float conductivity) {
    if (conductivity < 250) return "(group C1: Low salinity water)";
    if (conductivity < 750) return "(group C2: Medium salinity water)";
    if (conductivity < 2250) return "(group C3: High salinity water)";
    return "(group C4: Very high salinity water)";
}

void quality_Output(int record, const std::string& scratchPath) {
    ReportRecord read;
    if (!read.Read(record, report_procedure::Quality)) return;
    // The block ends before the water type, so the report has no need to complete it.
    const RecordView view = read.View();
    ReportWriter w;
    w.EmptyLine();
    WriteHeaderBlock(w, read.Header(), header_block::UpToDate);
    w.EmptyLine();
    exceededLimits(w, view);
    w.EmptyLine();
    irrigationWater(w, view);
    ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Quality);
}

void ShowQualityReport(const std::string& scratchPath) {
    ShowOneSampleReport({[](int n) { return "Water Quality Regulations:" + GetSampleID(n); },
                         [&](int n) { quality_Output(n, scratchPath); }, {}});
}

}  // namespace tembrel
