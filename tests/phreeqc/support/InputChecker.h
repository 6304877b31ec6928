#pragma once
// A checker of PHREEQC input files for the tests: it reads a file by PHREEQC's line rules ("#"
// starts a comment, ";" splits a line, a keyword opens a block) and checks each statement of the
// blocks the builder writes against a thermodynamic database: keywords and options, elements and
// valence states, phases, the 21 units, "as" formulas that the formula parser can weigh, numbers
// written with ".", and solution numbers (whole, or a range such as 1-10); the reactant blocks
// REACTION, EQUILIBRIUM_PHASES, EXCHANGE, GAS_PHASE, MIX, TRANSPORT, INVERSE_MODELING, SURFACE,
// PHASES and USE: options, fields per line, numbers where numbers stand, names against the
// database (phases, gases, exchange species, binding sites, elements, the file's own phases) and
// solution numbers defined or saved earlier in the file; and the run part: SELECTED_OUTPUT, SAVE,
// REACTION_TEMPERATURE, PRINT and END. It knows PHREEQC only as far as the builder's blocks need
// it.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel::testing {

class InputChecker {
public:
    // Reads the database's element names (SOLUTION_MASTER_SPECIES), phases, solution and exchange
    // species, exchange elements and binding sites.
    explicit InputChecker(const std::string& databasePath);
    // One line per fault, naming the line; none for a file PHREEQC would read as meant.
    std::vector<std::string> Check(std::string_view input) const;

    bool KnowsElement(std::string_view element) const;
    bool KnowsPhase(std::string_view phase) const;

private:
    std::vector<std::string> elements_;
    std::vector<std::string> phases_;
    std::vector<std::string> species_;
    std::vector<std::string> exchangers_;  // exchange species and exchange elements
    std::vector<std::string> sites_;
};

}  // namespace tembrel::testing
