#include "reports/ReportValues.h"

#include <cmath>

#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/RecordQuantities.h"
#include "chemistry/Statistics.h"
#include "chemistry/ValueSource.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "records/ListBox.h"
#include "records/ListedRecords.h"

namespace tembrel {
namespace {

// One parameter as the pass reads it.
struct Reading {
    ValueSource source;
    bool calculated = false;
    bool noNegative = false;  // cations, anions and uncharged parameters
};

bool isCalculated(int code) { return code >= FirstCalculatedCode && code < FirstCalculatedCode + CalculatedCount; }

}  // namespace

ReportValues::ReportValues(const std::vector<int>& codes, int unitCode, bool selectedOnly) {
    const int lines = LineCount();
    // The considered index of each line, 0 for a line left out.
    std::vector<int> slot(static_cast<std::size_t>(lines) + 1, 0);
    for (int p = 1; p <= lines; ++p)
        if (!selectedOnly || LineSelected(p)) slot[static_cast<std::size_t>(p)] = ++records_;

    std::vector<Reading> readings(codes.size());
    columns_.assign(codes.size(), std::vector<double>(static_cast<std::size_t>(records_) + 1, MissingValue));
    for (std::size_t i = 1; i < codes.size(); ++i) {
        readings[i].calculated = isCalculated(codes[i]);
        if (!readings[i].calculated) readings[i].source = ValueSource(codes[i], unitCode);
        readings[i].noNegative = ChemPar(codes[i], 2);
    }
    if (records_ == 0 || codes.size() < 2) return;

    QuantityCalculator calculator;
    ListedRecords listed(Records().ListOrder, lines);
    listed.ForEach([&](int position, const RecordView& view) {
        const auto k = static_cast<std::size_t>(slot[static_cast<std::size_t>(position)]);
        if (k == 0) return;
        for (std::size_t i = 1; i < codes.size(); ++i) {
            const Reading& r = readings[i];
            const float v = r.calculated ? calculator.Value(view, codes[i]) : r.source.Of(view);
            if (v == MissingValue || !std::isfinite(v) || v <= MissingBound) continue;
            if (v < 0 && r.noNegative) continue;
            columns_[i][k] = v;
        }
    });
}

}  // namespace tembrel
