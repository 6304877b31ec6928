#pragma once
// How every text report reaches the user: the finished report is written to the report scratch
// file (which so holds the last report written) and handed from memory to the main window's
// active text window, replacing its text or appended to it. A failure is told through the
// report procedure's own message prefix ("Error in Sub General Output: " ...).
#include <string>

#include "platform/ShownText.h"
#include "reports/ReportWriter.h"

namespace tembrel {

// The name of a report procedure as its failure messages give it.
struct ReportProcedure {
    const char* kind;  // "sub" or "Sub", as the message has it
    const char* name;
};

namespace report_procedure {
inline constexpr ReportProcedure General{"Sub", "General Output"};
inline constexpr ReportProcedure Quality{"sub", "quality_Output"};
inline constexpr ReportProcedure Thermometer{"sub", "Thermometer_Output"};
inline constexpr ReportProcedure Isotope{"sub", "Isotope_Output"};
inline constexpr ReportProcedure PrintRecord{"sub", "PrintRecord"};
inline constexpr ReportProcedure PrintAllData{"sub", "PrintAllData"};
inline constexpr ReportProcedure Statistics{"function", "StatInput.StatOutput"};
inline constexpr ReportProcedure Correlation{"function", "StatInput.CorrelationOutput"};
inline constexpr ReportProcedure Compare{"function", "Compare.ExitCompare_Click"};
inline constexpr ReportProcedure Mixing{"sub", "MixSamples"};
}  // namespace report_procedure

// "Error in <kind> <name>: " and the description, error icon, product name as title.
void ReportFailure(const ReportProcedure& procedure, const ShownText& description);

enum class HandOver {
    Replace,  // the window shows the report alone (single-sample reports, listings)
    Append,   // the report follows what the window shows
};

// Writes the report into the scratch file at scratchPath; false, after a message naming the file,
// when it cannot be written.
bool WriteReportFile(const ReportWriter& report, const std::string& scratchPath, const ReportProcedure& procedure);

// Writes the report into the scratch file at scratchPath and gives its text to the active text
// window. A scratch file that cannot be written is named in one message and the report still
// reaches the window; without an active text window the report stays in the file, after a
// message. False when either failed.
bool ShowReport(const ReportWriter& report, const std::string& scratchPath, HandOver how,
                const ReportProcedure& procedure);

}  // namespace tembrel
