#pragma once
// The two reports over many samples of the statistics dialog: the statistics of each chosen
// parameter (minimum, maximum, mean, standard deviation, coefficient of variation, range in per
// cent, number of values), optionally stored as an average record "# Stat"; and the correlation
// matrix (r, intercept, slope and number of points of the least-squares line of every pair).
// Both go to the report scratch file and into the text window given.
#include <string>

namespace tembrel {

struct StatRequest {
    std::string parameters;      // the comma-separated list as typed
    int unit = 1;                // 1 mg/l ... 5 ppm
    bool selectedOnly = false;   // the selected lines of the record list, else every line
    bool saveAverage = false;    // statistics only: store the means as a new record
};

// The statistics report into text window `window`.
void StatOutput(const StatRequest& request, int window, const std::string& scratchPath);
// The correlation matrix into text window `window`.
void CorrelationOutput(const StatRequest& request, int window, const std::string& scratchPath);

// A matrix value written by its size: above 1000 as "0.0E+##", below 0.1 (and not 0) as
// "0.0E-##", from above 0.1 up to 1 as "0.0##", anything else as "###0.0#".
std::string FormatBySize(double value);

}  // namespace tembrel
