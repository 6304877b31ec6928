#pragma once
// The values of a list of parameters over the records a report of many samples considers: the
// record list in list order, every line or the selected lines only. Each record is read once,
// whatever the number of parameters, and each value taken out of its bytes (Fillvalue's value in
// the chosen unit).
#include <vector>

namespace tembrel {

class ReportValues {
public:
    // codes[1..m] (index 0 unused), in the unit; lines of the record list, all or selected only.
    ReportValues(const std::vector<int>& codes, int unitCode, bool selectedOnly);

    // How many records were considered.
    int RecordCount() const { return records_; }
    // The values of parameter i (1..m), one per considered record in list order, from index 1
    // (index 0 unused, as the statistics helpers take them); -999 where the record has no usable
    // value: none, not finite, or negative for a cation, anion or uncharged parameter.
    const std::vector<double>& Column(int i) const { return columns_[static_cast<std::size_t>(i)]; }

private:
    int records_ = 0;
    std::vector<std::vector<double>> columns_;
};

}  // namespace tembrel
