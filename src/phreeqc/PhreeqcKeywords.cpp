#include "phreeqc/PhreeqcKeywords.h"

#include <algorithm>
#include <iterator>

#include "base/TextHelpers.h"

namespace tembrel {

namespace {

// Each in upper case; the blocks that have a raw and a modify form list them too.
constexpr std::string_view Keywords[] = {
    "ADVECTION",
    "CALCULATE_VALUES",
    "COPY",
    "DATABASE",
    "DELETE",
    "DUMP",
    "END",
    "EQUILIBRIA",
    "EQUILIBRIUM",
    "EQUILIBRIUM_PHASES",
    "EQUILIBRIUM_PHASES_MODIFY",
    "EQUILIBRIUM_PHASES_RAW",
    "EXCHANGE",
    "EXCHANGE_MASTER_SPECIES",
    "EXCHANGE_MODIFY",
    "EXCHANGE_RAW",
    "EXCHANGE_SPECIES",
    "GAS_BINARY_PARAMETERS",
    "GAS_PHASE",
    "GAS_PHASE_MODIFY",
    "GAS_PHASE_RAW",
    "INCLUDE$",
    "INCREMENTAL_REACTIONS",
    "INVERSE_MODELING",
    "ISOTOPES",
    "ISOTOPE_ALPHAS",
    "ISOTOPE_RATIOS",
    "KINETICS",
    "KINETICS_MODIFY",
    "KINETICS_RAW",
    "KNOBS",
    "LLNL_AQUEOUS_MODEL_PARAMETERS",
    "MEAN_GAMMAS",
    "MIX",
    "MIX_MODIFY",
    "MIX_RAW",
    "NAMED_EXPRESSIONS",
    "NAMED_LOG_K",
    "PHASES",
    "PITZER",
    "PRINT",
    "PURE",
    "PURE_PHASES",
    "RATES",
    "REACTION",
    "REACTION_MODIFY",
    "REACTION_PRESSURE",
    "REACTION_PRESSURE_MODIFY",
    "REACTION_PRESSURE_RAW",
    "REACTION_RAW",
    "REACTION_TEMPERATURE",
    "REACTION_TEMPERATURE_MODIFY",
    "REACTION_TEMPERATURE_RAW",
    "RUN_CELLS",
    "SAVE",
    "SELECTED_OUTPUT",
    "SIT",
    "SOLID_SOLUTION",
    "SOLID_SOLUTIONS",
    "SOLID_SOLUTIONS_MODIFY",
    "SOLID_SOLUTIONS_RAW",
    "SOLUTION",
    "SOLUTION_MASTER_SPECIES",
    "SOLUTION_MODIFY",
    "SOLUTION_RAW",
    "SOLUTION_SPECIES",
    "SOLUTION_SPREAD",
    "SURFACE",
    "SURFACE_MASTER_SPECIES",
    "SURFACE_MODIFY",
    "SURFACE_RAW",
    "SURFACE_SPECIES",
    "TITLE",
    "TRANSPORT",
    "USE",
    "USER_GRAPH",
    "USER_PRINT",
    "USER_PUNCH",
    "CALCULATE_VALUE",
    "ISOTOPE_ALPHA",
    "ISOTOPE_RATIO",
};

}  // namespace

bool IsPhreeqcKeyword(std::string_view word) {
    if (word.empty() || word.size() > 40) return false;
    const std::string upper = UpperCase(word);
    return std::find(std::begin(Keywords), std::end(Keywords), std::string_view(upper)) != std::end(Keywords);
}

}  // namespace tembrel
