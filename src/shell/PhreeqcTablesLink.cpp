#include "shell/PhreeqcTablesLink.h"

#include "chemistry/ChemistryState.h"
#include "database/PhreeqcDatabasePath.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "shell/MenuDispatch.h"

namespace tembrel {

namespace {

class PhreeqcTablesLink final : public PhreeqcLink, public PhaseList {
public:
    PhreeqcTablesLink() { Chemistry().SharedFormulaParser.SetPhaseList(this); }
    ~PhreeqcTablesLink() override {
        if (Chemistry().SharedFormulaParser.Phases() == this) Chemistry().SharedFormulaParser.SetPhaseList(nullptr);
    }
    PhreeqcTablesLink(const PhreeqcTablesLink&) = delete;
    PhreeqcTablesLink& operator=(const PhreeqcTablesLink&) = delete;

    void EmptyPhreeqcTables() override { ResetPhreeqcTables(); }
    void ReadPhreeqcDatabase() override {
        if (tembrel::ReadPhreeqcDatabase(PhreeqcDatabaseFile())) SetMenuCondition(menu_condition::PhreeqcDatabaseRead, true);
    }
    bool TablesEmpty() const override { return PhreeqcNames().Empty(); }
    std::vector<std::string> SolutionSpecies() const override { return PhreeqcNames().SolutionSpeciesNames; }
    std::vector<std::string> Phases() const override { return FillThermoList(PhreeqcNames(), thermo_list::Phases); }

    std::size_t PhaseCount() const override { return PhreeqcNames().PhaseTable.size(); }
    std::string_view PhaseName(std::size_t position) const override {
        return PhreeqcNames().PhaseTable.at(position - 1).Name;
    }
    std::string_view PhaseFormula(std::size_t position) const override {
        return PhreeqcNames().PhaseTable.at(position - 1).Formula;
    }
};

}  // namespace

std::unique_ptr<PhreeqcLink> MakePhreeqcTablesLink() { return std::make_unique<PhreeqcTablesLink>(); }

}  // namespace tembrel
