#pragma once
// The geothermometer report of one sample: its depth and measured and calculated temperatures,
// and the temperature each active geothermometer of the open database gives for it.
#include <string>

#include "reports/ReportWriter.h"

namespace tembrel {

// The report's text of record n; false, after "Error in sub Thermometer_Output: record n cannot be
// read", when the file does not hold the record whole.
bool WriteThermometerReport(ReportWriter& report, int record);

// Thermometer_Output: the report of record n into the scratch file at scratchPath, replacing the
// active text window's text, with the busy pointer meanwhile. A record that cannot be read gives
// one message and no report; a geothermometer whose equation fails gives its message and no row.
void Thermometer_Output(int record, const std::string& scratchPath);

// Reports > "Geo&thermometers": for the record list's current record, a new report window
// "Chemical Thermometers: sample" and the record number, showing the report.
void ShowThermometerReport(const std::string& scratchPath);

}  // namespace tembrel
