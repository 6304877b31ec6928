#pragma once
// The reader of PHREEQC's selected-output files: a line of headings, then one row of values per
// line. The heading line decides how fields are split: at TAB when it holds one (as every file
// PHREEQC writes does: its fields may touch, "pH\tmmol_sorbedAs", and headings may hold blanks,
// "total mol"), else at runs of blanks. A later line with no number where the headings expect
// numbers is a new heading line (PHREEQC writes one when the selected output changes), and the
// columns are mapped anew from there.
//
// The reader trusts nothing in the file: a row may be short (its missing fields stay empty) or
// long (its extra fields are counted and dropped), and a field that is no number within the
// range of a stored value leaves its cell empty.
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

// What a file column is for.
enum class ColumnRole { None, Soln, Step, State, Sim, Value };

struct ColumnTarget {
    ColumnRole Role = ColumnRole::None;
    int Column = -1;  // for Value: the grid column the values go into
};

// Maps a heading (as the file spells it, trimmed) to its target.
using HeadingMap = std::function<ColumnTarget(std::string_view heading)>;

// The state a row's "state" field names: the initial solution, something else, or no state
// column at all.
enum class RowState { Absent, InitialSolution, Other };

struct ResultRow {
    int Line = 0;                // in the file, from 1
    double Soln = std::nan("");  // not a number when absent or no number
    double Step = std::nan("");
    RowState State = RowState::Absent;
};

struct SelectedOutput {
    int Columns = 0;  // grid columns per row
    std::vector<ResultRow> Rows;
    // Rows x Columns values, row by row; not a number for an empty cell.
    std::vector<float> Values;
    // The headings that found no target, each once (first spelling, file order).
    std::vector<std::string> NotImported;
    int HeadingLines = 0;
    long ShortRows = 0;      // rows with fewer fields than their headings
    long ExtraFields = 0;    // fields beyond the headings, dropped
    long RefusedFields = 0;  // fields of a mapped column that are no number, or beyond a stored value's range
    bool HasSoln = false;    // some heading line names these columns
    bool HasStep = false;
    bool AnyMapped = false;  // some heading found a grid column
    // Why the file cannot be read at all ("" when it can): then nothing else is filled.
    std::string Error;

    float Value(std::size_t row, int column) const {
        return Values[row * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(column)];
    }
};

// Reads the bytes of a selected-output file into rows of `columns` values, each heading placed by
// map. Values at or below -998 (PHREEQC's "none") leave their cell empty.
SelectedOutput ReadSelectedOutput(std::string_view bytes, int columns, const HeadingMap& map);

}  // namespace tembrel
