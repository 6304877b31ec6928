#pragma once
// The general report of a sample as text: its own window's report (with the sample header) and
// the calculated values appended below a record's listing. The sections: geothermal gradient,
// ion sums and balance, dissolved solids, hardness and alkalinity, the major ions with their
// ratios compared to seawater, the dissolved gases compared to air-saturated water, and the
// normative dissolved minerals.
#include "reports/GeneralQuantities.h"
#include "reports/ReportWriter.h"

namespace tembrel {

// Modes of General_Output.
namespace general_mode {
inline constexpr int OwnWindow = 0;         // the report in its own window, with the header block
inline constexpr int CalculatedValues = 1;  // the entry screen's grid (CalculatedValuesGrid.h)
inline constexpr int Appended = 2;          // below a listing, headed "   Calculated values:"
}  // namespace general_mode

// Writes the report of mode OwnWindow or Appended; any other mode writes nothing.
void WriteGeneralReport(ReportWriter& report, const GeneralQuantities& q, int mode);

// Seawater's ratios as the reports compare a sample with them, as fixed texts.
struct SeawaterRatio {
    const char* textLabel;   // "   Ca/Mg"
    ReportIon GeneralQuantities::*numerator;
    ReportIon GeneralQuantities::*denominator;
    const char* mgRatio;
    const char* mmolRatio;
};
extern const SeawaterRatio SeawaterRatios[4];

// The pattern of ion, ratio and gas values.
inline constexpr const char* IonPattern = "######0.0##";

}  // namespace tembrel
