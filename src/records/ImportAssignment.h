#pragma once
// The import dialog's rules, without a window: the rows it starts with (a parameter already
// matched to each column name the template knows), the units, and what OK makes of the rows
// before anything is read: the code and unit of every column, after the questions and checks.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/ImportFile.h"

namespace tembrel {

// The units a column can be in, in the order of the unit boxes; ImportUnitCode gives their codes.
inline constexpr std::array<const char*, 4> ImportUnitNames = {"mg/l", "mmol/l", "meq/l", "ug/l"};

// "mg/l" 1, "mmol/l" 2, "meq/l" 3, "ug/l" 6, any other text 1.
int ImportUnitCode(std::string_view text);

// One row of the assignment grid: the column's name in the file, the parameter assigned to it
// (a name, an expression or DBINDEX; empty for none) and its unit.
struct ImportRow {
    std::string name;
    std::string parameter;
    std::string unit;
};

// The rows of line 1's columns: a name the template knows is assigned to itself, with "mg/l" when
// it lies among the cations, anions and uncharged parameters.
std::vector<ImportRow> FillImportParameters(const ImportFile& file);

// "Parameters: " and "Samples: " with the counts, as the dialog's labels show them.
std::string ParametersLabel(const ImportFile& file);
std::string SamplesLabel(const ImportFile& file);

inline constexpr long DbIndexColumn = -1;

struct ImportPlan {
    bool Overwrite = false;
    std::vector<long> ImportCodes;  // by column from 0: DbIndexColumn, 0 for none, else the code
    std::vector<int> ImportUnits;   // by column from 0: the unit code
    // The column that names each line's record (Overwrite), or -1.
    int DbIndexAt() const;
};

// What OK asks and checks before an import: Overwrite needs exactly one DBINDEX column (refused
// with a message otherwise) and the user's Yes to overwriting; names that match no parameter are
// listed in a question. Nothing when the import is not to run: refused (the dialog stays open),
// or No to a question.
enum class PlanOutcome { Run, Refused, DeclinedOverwrite, DeclinedUnknownNames };
struct PlannedImport {
    PlanOutcome outcome = PlanOutcome::Refused;
    ImportPlan plan;
};
PlannedImport PlanImport(const std::vector<ImportRow>& rows, bool overwrite);

}  // namespace tembrel
