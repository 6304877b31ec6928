/*
 * Reads the graph's X axis parameter for each listed record into the shared table HistogramValues,
 * in step with the record list.
 */
#include "graph/HistogramValues.h"

#include <cmath>
#include <string>

#include "chemistry/ParameterCodes.h"
#include "chemistry/ValueSource.h"
#include "database/RecordTable.h"
#include "graph/Checked.h"
#include "graph/GraphTables.h"
#include "records/ListedRecords.h"

namespace tembrel {

void FillHistogramValues(int graph) {
    GraphTables& t = graphTables();
    const std::vector<int>& order = Records().ListOrder;
    std::string parameter = At(t.XAxes, graph).Parameter;
    const ValueSource source(Parindex(parameter), At(t.GraphStates, graph).UnitCode);
    std::vector<double>& values = t.HistogramValues;
    // Starting from -999 means that a record which gives no usable value needs no further
    // handling.
    values.assign(order.size(), -999);
    values[0] = 0;
    // Every redraw reads the values again: each listed record once, in blocks, in record order.
    ListedRecords listed(order, static_cast<int>(order.size()) - 1);
    listed.ForEach([&](int i, const RecordView& record) {
        const float v = source.Of(record);
        // NaN fails the comparison, infinity fails isfinite, and -990 itself is refused too.
        if (v > -990 && std::isfinite(v)) values[static_cast<std::size_t>(i)] = v;
    });
}

}  // namespace tembrel
