#pragma once
// The water-quality report of one sample: the values that break the drinking-water limits the
// template sets, and the sample as irrigation water (salinity class, SAR, ESR, magnesium hazard).
#include <string>
#include <string_view>

#include "reports/ReportWriter.h"

namespace tembrel {

// The salinity class of a conductivity in uS/cm; each class takes its lower bound (250 is C2,
// 750 C3, 2250 C4).
std::string_view SalinityClass(float conductivity);

// quality_Output: the report of record n into the scratch file at scratchPath, replacing the
// active text window's text. A record that cannot be read gives one message and no report.
void quality_Output(int record, const std::string& scratchPath);

// Reports > "&Drinking Water Regulations": for the record list's current record, a new report
// window "Water Quality Regulations:" and the sample ID, showing the report.
void ShowQualityReport(const std::string& scratchPath);

}  // namespace tembrel
