#pragma once
// Conservative mixing of two samples' stored values (mixture = f x sample 1 + (1 - f) x sample 2,
// the pH mixed as hydrogen-ion activity): a table of mixtures at a series of fractions f of sample
// 1 (simple mode), or the fraction whose mixture best matches an observed sample (optimize mode).
// Either can store its mixtures as new records, listed and selected.
#include <string>

#include "reports/ParameterBox.h"

namespace tembrel {

struct MixRequest {
    int sample1 = 0, sample2 = 0;
    int observed = 0;  // 0: simple mode
    int steps = 0;
    double start = 0, end = 0;
    ParameterItems items;  // parameters with stored values only
    bool save = false;     // append the mixtures to the database
};

// The report into the active text window (the caller made it, "Mixing...").
void MixSamples(const MixRequest& request, const std::string& scratchPath);

// The fraction of step j (1 .. steps) from start to end; with one step, start.
double StepFraction(const MixRequest& request, int j);

}  // namespace tembrel
