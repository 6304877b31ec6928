#include "graph/HistogramValues.h"

#include <string>

#include "chemistry/ParameterCodes.h"
#include "database/RecordTable.h"
#include "graph/Checked.h"
#include "graph/GraphTables.h"

namespace tembrel {

void FillHistogramValues(int graph) {
    GraphTables& t = graphTables();
    const std::vector<int>& order = Records().ListOrder;
    std::string parameter = At(t.XAxes, graph).Parameter;
    const int code = Parindex(parameter);
    const int unit = At(t.GraphStates, graph).UnitCode;
    std::vector<double>& values = t.HistogramValues;
    values.assign(order.size(), -999);
    values[0] = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        float v = -999;
        if (Fillvalue(order[i], code, unit, v) && v > -990) values[i] = v;
    }
}

}  // namespace tembrel
