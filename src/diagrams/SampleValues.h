#pragma once
// What every point computation needs: a value that is present and finite, and an entry of a
// point row that exists. Nothing here shows a message.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "chemistry/ParameterCodes.h"
#include "chemistry/ValueSource.h"
#include "graph/GraphTables.h"

namespace tembrel {

// Units of Fillvalue.
namespace unit_code {
inline constexpr int MgPerL = 1, MmolPerL = 2, MeqPerL = 3;
}

// A value as a source gives it (Fillvalue's); none when it is missing or not a finite number.
inline std::optional<float> PresentValue(float v) {
    if (v == MissingValue || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The value of a source for the record in view; none when it is missing or not a finite number.
inline std::optional<float> SampleValue(const ValueSource& source, const RecordView& record) {
    return PresentValue(source.Of(record));
}

// Whether graph names a row of every graph table.
inline bool GraphInTables(const GraphTables& t, int graph) {
    return graph >= 1 && graph <= t.SlotCount() && static_cast<std::size_t>(graph) < t.PlotPoints.size() &&
           static_cast<std::size_t>(graph) < t.TrianglePoints.size() &&
           static_cast<std::size_t>(graph) < t.GlyphPoints.size() && static_cast<std::size_t>(graph) < t.DateOrder.size();
}

// Entry i of a point row, or nullptr when the row has none.
template <class T>
T* RowEntry(std::vector<T>& row, long long i) {
    return i >= 0 && static_cast<unsigned long long>(i) < row.size() ? &row[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace tembrel
