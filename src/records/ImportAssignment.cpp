#include "records/ImportAssignment.h"

#include <algorithm>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "platform/UserInterface.h"

namespace tembrel {

int ImportUnitCode(std::string_view text) {
    static constexpr std::array<int, 4> codes = {1, 2, 3, 6};
    for (std::size_t i = 0; i < ImportUnitNames.size(); ++i)
        if (text == ImportUnitNames[i]) return codes[i];
    return 1;
}

std::vector<ImportRow> FillImportParameters(const ImportFile& file) {
    std::vector<ImportRow> rows;
    rows.reserve(static_cast<std::size_t>(file.ColumnCount()));
    const std::string_view line = file.NameLine();
    std::size_t position = 0;
    for (int k = 1; k <= file.ColumnCount(); ++k) {
        ImportRow row;
        row.name = std::string(ReadValue(line, position));
        if (ValidPar(row.name)) {
            row.parameter = row.name;
            if (ChemPar(Parindex(std::string_view(row.name)), 2)) row.unit = ImportUnitNames[0];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ParametersLabel(const ImportFile& file) {
    return "Parameters: " + SignedNumberText(static_cast<double>(file.ColumnCount()));
}

std::string SamplesLabel(const ImportFile& file) {
    return "Samples: " + SignedNumberText(static_cast<double>(file.SampleCount()));
}

int ImportPlan::DbIndexAt() const {
    auto at = std::find(ImportCodes.begin(), ImportCodes.end(), DbIndexColumn);
    return at == ImportCodes.end() ? -1 : static_cast<int>(at - ImportCodes.begin());
}

PlannedImport PlanImport(const std::vector<ImportRow>& rows, bool overwrite) {
    PlannedImport planned;
    ImportPlan& plan = planned.plan;
    plan.Overwrite = overwrite;
    std::string unknown;
    for (const ImportRow& row : rows) {
        std::string name = row.parameter;
        long code = 0;
        if (UpperCase(name).find("DBINDEX") != std::string::npos) {
            code = DbIndexColumn;
        } else {
            code = Parindex(name);
            if (code == 0 && !name.empty()) unknown += "," + name;
        }
        plan.ImportCodes.push_back(code);
        plan.ImportUnits.push_back(ImportUnitCode(row.unit));
    }
    // Without exactly one column naming the records, the fields of a line would go into whichever
    // record was named last, or into a record of another line.
    if (overwrite && std::count(plan.ImportCodes.begin(), plan.ImportCodes.end(), DbIndexColumn) != 1) {
        Message("Overwriting existing samples needs exactly one column assigned to DBINDEX: it names the record "
                "that each line overwrites.",
                mb::Exclamation);
        return planned;
    }
    if (overwrite && Message("Existing records in textfile having the same index as a database record will be "
                             "overwritten\rContinue anyway ?",
                             mb::YesNo + mb::Exclamation) != vbYes) {
        planned.outcome = PlanOutcome::DeclinedOverwrite;
        return planned;
    }
    if (!unknown.empty() &&
        Message("The following parameters have not been found in the current data base:" + unknown +
                    "\rcontinue anyway ?",
                mb::YesNo + mb::Exclamation) != vbYes) {
        planned.outcome = PlanOutcome::DeclinedUnknownNames;
        return planned;
    }
    planned.outcome = PlanOutcome::Run;
    return planned;
}

}  // namespace tembrel
