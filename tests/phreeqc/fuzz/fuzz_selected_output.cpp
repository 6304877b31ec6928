// Selected-output files of any bytes: reading one never crashes, every cell is empty or a value
// a record can store, and a row links only to an existing record that is not deleted.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "database/RecordTable.h"
#include "phreeqc/ResultLinks.h"
#include "phreeqc/SelectedOutputReader.h"

namespace {

using namespace tembrel;

constexpr int Columns = 7;

void check(bool holds) {
    if (!holds) std::abort();
}

// Roles by the heading's first letter, so the fuzzer reaches every one; a few headings map to a
// column beyond the grid, which the reader must refuse.
ColumnTarget mapHeading(std::string_view heading) {
    switch (heading.empty() ? ' ' : heading.front()) {
    case 's': return {ColumnRole::Soln};
    case 't': return {ColumnRole::Step};
    case 'x': return {ColumnRole::State};
    case 'q': return {ColumnRole::Value, Columns + 3};
    case ' ': return {};
    default: return {ColumnRole::Value, static_cast<int>(heading.size() % (Columns + 1)) - 1};
    }
}

const RecordTable& records() {
    static RecordTable table = [] {
        RecordTable t;
        t.Resize(5);
        t[3].ListState = list_state::Deleted;
        return t;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SelectedOutput out = ReadSelectedOutput(bytes, Columns, mapHeading);
    check(out.Values.size() == out.Rows.size() * Columns);
    check(out.Error.empty() != out.Rows.empty());
    for (const float v : out.Values) check(std::isnan(v) || (v > -998 && std::isfinite(v)));
    int line = 0;
    for (const ResultRow& row : out.Rows) {
        check(row.Line > line);
        line = row.Line;
        const RowLink link = LinkRow(row, records());
        if (link.Kind == LinkKind::Record) check(link.Record >= 1 && link.Record <= 5 && link.Record != 3);
        else check(link.Record == 0);
    }
    return 0;
}
