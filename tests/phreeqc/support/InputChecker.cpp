#include "InputChecker.h"

#include <algorithm>
#include <functional>
#include <regex>

#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/FormulaParser.h"
#include "phreeqc/PhreeqcKeywords.h"
#include "phreeqc/ThermoDatabaseReader.h"

namespace tembrel::testing {

namespace {

constexpr const char* Units[] = {"mol/l",    "mmol/l",   "umol/l",   "g/l",      "mg/l",   "ug/l",   "mol/kgs",
                                 "mmol/kgs", "umol/kgs", "g/kgs",    "mg/kgs",   "ug/kgs", "ppt",    "ppm",
                                 "ppb",      "mol/kgw",  "mmol/kgw", "umol/kgw", "g/kgw",  "mg/kgw", "ug/kgw"};

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t e = i;
        while (e < text.size() && text[e] != ' ' && text[e] != '\t') ++e;
        if (e > i) out.emplace_back(text.substr(i, e - i));
        i = e;
    }
    return out;
}

bool isUnit(std::string_view word) {
    return std::any_of(std::begin(Units), std::end(Units), [&](const char* u) { return EqualsNoCase(u, word); });
}

// A number as PHREEQC reads it: "." only.
bool isNumber(std::string_view word) { return ParseNumber(word).has_value(); }

bool isSolutionNumber(std::string_view word) {
    static const std::regex pattern(R"(\d+(-\d+)?)");
    return std::regex_match(word.begin(), word.end(), pattern);
}

std::string option(std::string word) {
    if (!word.empty() && word.front() == '-') word.erase(0, 1);
    return LowerCase(word);
}

}  // namespace

InputChecker::InputChecker(const std::string& databasePath) {
    std::string bytes;
    ReadWholeFile(databasePath, bytes);
    std::string block;
    for (std::string_view line : SplitLines(bytes)) {
        const std::string_view code = line.substr(0, line.find('#'));
        const std::vector<std::string> w = words(code);
        if (w.empty()) continue;
        if (IsPhreeqcKeyword(w[0])) {
            block = UpperCase(w[0]);
            continue;
        }
        if (block == "SOLUTION_MASTER_SPECIES" && w.size() >= 2) elements_.push_back(w[0]);
        if (block == "EXCHANGE_MASTER_SPECIES" && w.size() >= 2) exchangers_.push_back(w[0]);
    }
    const PhreeqcTableSet tables = ReadThermoDatabase(bytes, [](std::string_view) { return 0; }).Tables;
    for (const PhaseEntry& p : tables.PhaseTable) phases_.push_back(p.Name);
    species_ = tables.SolutionSpeciesNames;
    exchangers_.insert(exchangers_.end(), tables.ExchangeSpeciesNames.begin(), tables.ExchangeSpeciesNames.end());
    sites_ = tables.SurfaceSites;
}

bool InputChecker::KnowsElement(std::string_view element) const {
    // Valence states by number: N(5) is N(+5).
    auto normal = [](std::string_view e) {
        std::string s(e);
        const std::size_t open = s.find('(');
        if (open == std::string::npos || s.back() != ')') return s;
        const std::optional<double> v = ParseNumber(s.substr(open + 1, s.size() - open - 2));
        return v ? s.substr(0, open) + "(" + PlainNumberText(*v) + ")" : s;
    };
    return std::any_of(elements_.begin(), elements_.end(),
                       [&](const std::string& e) { return normal(e) == normal(element); });
}

bool InputChecker::KnowsPhase(std::string_view phase) const {
    return std::any_of(phases_.begin(), phases_.end(), [&](const std::string& p) { return EqualsNoCase(p, phase); });
}

std::vector<std::string> InputChecker::Check(std::string_view input) const {
    // The statements of the file with their line numbers: "#" cuts a line, ";" splits it.
    struct Statement {
        int line;
        std::string_view text;
    };
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (std::string_view physical : SplitLines(input)) {
        ++lineNumber;
        if (!physical.empty() && physical.back() == '\r') physical.remove_suffix(1);
        std::string_view rest = physical.substr(0, physical.find('#'));
        while (true) {
            const std::size_t semicolon = rest.find(';');
            statements.push_back({lineNumber, rest.substr(0, semicolon)});
            if (semicolon == std::string_view::npos) break;
            rest.remove_prefix(semicolon + 1);
        }
    }
    // The file's own phases (PHASES blocks) count wherever they stand, as PHREEQC reads every
    // block of a simulation before it calculates.
    std::vector<std::string> ownPhases;
    {
        std::string block;
        for (const Statement& st : statements) {
            const std::vector<std::string> w = words(st.text);
            if (w.empty()) continue;
            if (IsPhreeqcKeyword(w[0])) block = UpperCase(w[0]);
            else if (block == "PHASES" && st.text.find('=') == std::string_view::npos && w[0].front() != '-' &&
                     !EqualsNoCase(w[0], "log_k"))
                ownPhases.push_back(w[0]);
        }
    }
    auto knowsPhase = [&](std::string_view p) {
        return KnowsPhase(p) || std::any_of(ownPhases.begin(), ownPhases.end(),
                                            [&](const std::string& o) { return EqualsNoCase(o, p); });
    };
    auto inList = [](const std::vector<std::string>& list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };

    std::vector<std::string> faults;
    FormulaParser parser;
    std::string block, inverseList;
    std::vector<long long> defined;  // solution numbers defined or saved so far
    std::size_t inverseSolutions = 0;
    auto isDefined = [&](const std::string& word) {
        if (!isSolutionNumber(word) || word.find('-') != std::string::npos) return false;
        return std::find(defined.begin(), defined.end(), std::stoll(word)) != defined.end();
    };
    auto define = [&](const std::string& word) {
        if (!isSolutionNumber(word) || word.size() > 12) return;
        const std::size_t dash = word.find('-');
        const long long first = std::stoll(word.substr(0, dash));
        const long long last = dash == std::string::npos ? first : std::stoll(word.substr(dash + 1));
        for (long long n = first; n <= last && n - first < 10000; ++n) defined.push_back(n);
    };
    for (const Statement& st : statements) {
        const std::string_view statement = st.text;
        const int number = st.line;
        {
            const std::vector<std::string> w = words(statement);
            auto fault = [&](const std::string& what) {
                faults.push_back("line " + std::to_string(number) + ": " + what + " in '" + std::string(statement) +
                                 "'");
            };
            auto numberAt = [&](std::size_t i, const char* what) {
                if (i >= w.size() || !isNumber(w[i])) fault(std::string("no number for ") + what);
            };
            if (!w.empty()) {
                const std::string first = UpperCase(w[0]);
                if (IsPhreeqcKeyword(w[0])) {
                    block = first;
                    if (first == "SOLUTION" && (w.size() < 2 || !isSolutionNumber(w[1]))) fault("no solution number");
                    if (first == "SOLUTION" && w.size() >= 2) define(w[1]);
                    if (first == "USE") {
                        static const char* kinds[] = {"reaction", "equilibrium_phases", "exchange", "gas_phase",
                                                      "surface"};
                        if (w.size() == 3 && EqualsNoCase(w[1], "solution")) {
                            if (!isDefined(w[2])) fault("a USE of a solution not defined before");
                        } else if (w.size() != 3 || !EqualsNoCase(w[2], "none") ||
                                   std::none_of(std::begin(kinds), std::end(kinds),
                                                [&](const char* k) { return EqualsNoCase(k, w[1]); })) {
                            fault("not a USE of a solution or of none");
                        }
                    }
                    if (first == "SAVE") {
                        static const char* kinds[] = {"solution", "equilibrium_phases", "gas_phase", "exchange",
                                                      "surface"};
                        if (w.size() != 3 || !isSolutionNumber(w[2]) ||
                            std::none_of(std::begin(kinds), std::end(kinds),
                                         [&](const char* k) { return EqualsNoCase(k, w[1]); }))
                            fault("not a SAVE");
                        else if (EqualsNoCase(w[1], "solution")) define(w[2]);
                    }
                    static const char* numbered[] = {"REACTION", "EQUILIBRIUM_PHASES", "EXCHANGE", "GAS_PHASE",
                                                     "MIX",      "INVERSE_MODELING",   "SURFACE"};
                    if (std::any_of(std::begin(numbered), std::end(numbered),
                                    [&](const char* k) { return first == k; }) &&
                        (w.size() < 2 || !isSolutionNumber(w[1])))
                        fault("no block number");
                    inverseList.clear();
                    static const char* known[] = {"SOLUTION",
                                                  "USE",
                                                  "TITLE",
                                                  "END",
                                                  "SAVE",
                                                  "SELECTED_OUTPUT",
                                                  "REACTION_TEMPERATURE",
                                                  "PRINT",
                                                  "REACTION",
                                                  "EQUILIBRIUM_PHASES",
                                                  "EXCHANGE",
                                                  "GAS_PHASE",
                                                  "MIX",
                                                  "TRANSPORT",
                                                  "INVERSE_MODELING",
                                                  "SURFACE",
                                                  "PHASES"};
                    if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return first == k; }))
                        fault("a block the checker does not know");
                    if ((first == "SELECTED_OUTPUT" || first == "PRINT" || first == "END" || first == "TRANSPORT" ||
                         first == "PHASES") &&
                        w.size() > 1)
                        fault("words after the keyword");
                } else if (block == "TITLE") {
                    // The title goes on to the next keyword.
                } else if (block == "SOLUTION") {
                    const std::string o = option(w[0]);
                    if (o == "units") {
                        if (w.size() != 2 || !isUnit(w[1])) fault("not a unit");
                    } else if (o == "ph" || o == "pe") {
                        numberAt(1, "pH or pe");
                        if (w.size() >= 3 && !EqualsNoCase(w[2], "charge")) {
                            if (!KnowsPhase(w[2])) fault("unknown phase");
                            if (w.size() >= 4) numberAt(3, "the saturation index");
                            if (w.size() > 4) fault("words after the saturation index");
                        } else if (w.size() > 3) {
                            fault("words after charge");
                        }
                    } else if (o == "density" || o == "temp" || o == "temperature") {
                        numberAt(1, o.c_str());
                        if (w.size() > 2) fault("words after the number");
                    } else if (o == "redox") {
                        const std::size_t slash = w.size() == 2 ? w[1].find('/') : std::string::npos;
                        if (!(w.size() == 2 && (EqualsNoCase(w[1], "pe") ||
                                                (slash != std::string::npos && KnowsElement(w[1].substr(0, slash)) &&
                                                 KnowsElement(w[1].substr(slash + 1))))))
                            fault("not a redox couple");
                    } else if (KnowsElement(w[0])) {
                        numberAt(1, "the concentration");
                        std::size_t i = 2;
                        if (i < w.size() && isUnit(w[i])) ++i;
                        bool as = false;
                        if (i < w.size() && EqualsNoCase(w[i], "as")) {
                            as = true;
                            if (i + 1 >= w.size() || !(parser.Weight(w[i + 1]) > 0))
                                fault("an 'as' formula that cannot be weighed");
                            i += 2;
                        }
                        if (EqualsNoCase(w[0], "Alkalinity") && !as) fault("alkalinity without its formula");
                        if (i < w.size() && EqualsNoCase(w[i], "charge")) {
                            ++i;
                        } else if (i < w.size()) {
                            if (!KnowsPhase(w[i])) fault("unknown phase or misplaced word '" + w[i] + "'");
                            ++i;
                            if (i < w.size() && isNumber(w[i])) ++i;
                        }
                        if (i < w.size()) fault("words after the element's fields");
                    } else {
                        fault("not an option or element of the database");
                    }
                } else if (block == "SELECTED_OUTPUT") {
                    const std::string o = option(w[0]);
                    auto each = [&](const std::function<bool(const std::string&)>& known, const char* what) {
                        if (w.size() < 2) fault(std::string("no ") + what);
                        for (std::size_t i = 1; i < w.size(); ++i)
                            if (!known(w[i])) fault(std::string("unknown ") + what + " '" + w[i] + "'");
                    };
                    if (o == "file") {
                        if (w.size() != 2 || w[1].find('/') != std::string::npos)
                            fault("not a file name without folder");
                    } else if (o == "totals") {
                        each([&](const std::string& e) { return KnowsElement(e); }, "element");
                    } else if (o == "molalities" || o == "activities") {
                        each(
                            [&](const std::string& s) {
                                return std::find(species_.begin(), species_.end(), s) != species_.end();
                            },
                            "species");
                    } else if (o == "equilibrium_phases" || o == "saturation_indices") {
                        each([&](const std::string& p) { return KnowsPhase(p); }, "phase");
                    } else if (o == "gases") {
                        each([&](const std::string& p) { return KnowsPhase(p) && p.find("(g)") != std::string::npos; },
                             "gas");
                    } else {
                        fault("not a SELECTED_OUTPUT option");
                    }
                } else if (block == "REACTION_TEMPERATURE") {
                    const bool linear = w.size() == 5 && isNumber(w[0]) && isNumber(w[1]) && w[2] == "in" &&
                                        isSolutionNumber(w[3]) && w[4] == "steps";
                    const bool list = std::all_of(w.begin(), w.end(), [](const std::string& x) { return isNumber(x); });
                    if (!linear && !list) fault("not temperatures");
                } else if (block == "PRINT") {
                    static const char* identifiers[] = {"reset",     "eh",     "equilibrium_phases", "exchange",
                                                        "gas_phase", "other",  "saturation_indices", "species",
                                                        "surface",   "totals", "selected_output",    "status"};
                    const std::string o = option(w[0]);
                    if (w[0].front() != '-' ||
                        std::none_of(std::begin(identifiers), std::end(identifiers),
                                     [&](const char* i) { return o == i; }) ||
                        w.size() != 2 || !(EqualsNoCase(w[1], "false") || EqualsNoCase(w[1], "true")))
                        fault("not a PRINT option");
                } else if (block == "REACTION") {
                    if (isNumber(w[0])) {
                        const bool plain = w.size() == 2 && w[1] == "moles";
                        const bool steps = w.size() == 5 && w[1] == "moles" && w[2] == "in" && isSolutionNumber(w[3]) &&
                                           w[4] == "steps";
                        if (!plain && !steps) fault("not an amount of reaction");
                    } else {
                        if (!knowsPhase(w[0]) && !inList(species_, w[0]) && !(parser.Weight(w[0]) > 0))
                            fault("an unknown phase or formula");
                        if (w.size() >= 2) numberAt(1, "the coefficient");
                        if (w.size() > 2) fault("words after the coefficient");
                    }
                } else if (block == "EQUILIBRIUM_PHASES") {
                    if (!knowsPhase(w[0])) fault("an unknown phase");
                    numberAt(1, "the saturation index");
                    std::size_t i = 2;
                    if (i < w.size() && !isNumber(w[i])) {
                        if (!knowsPhase(w[i]) && !(parser.Weight(w[i]) > 0)) fault("an unknown alternative phase");
                        ++i;
                    }
                    if (i < w.size()) numberAt(i++, "the amount");
                    if (i < w.size()) fault("words after the amount");
                } else if (block == "EXCHANGE") {
                    if (option(w[0]) == "equilibrate" && w[0].front() == '-') {
                        if (w.size() != 2 || !isDefined(w[1])) fault("an -equilibrate without a defined solution");
                    } else {
                        if (!inList(exchangers_, w[0])) fault("an unknown exchanger");
                        numberAt(1, "the amount");
                        if (w.size() != 2) fault("not an exchanger and its amount");
                    }
                } else if (block == "GAS_PHASE") {
                    const std::string o = option(w[0]);
                    if (w[0].front() == '-') {
                        if (o != "pressure" && o != "volume" && o != "temperature") fault("not a GAS_PHASE option");
                    } else if (!knowsPhase(w[0]) || w[0].find("(g)") == std::string::npos) {
                        fault("an unknown gas");
                    }
                    numberAt(1, "the value");
                    if (w.size() != 2) fault("not a gas or option and its value");
                } else if (block == "MIX") {
                    if (!isDefined(w[0])) fault("a solution not defined before, or a range");
                    numberAt(1, "the part");
                    if (w.size() != 2) fault("not a solution and its part");
                } else if (block == "TRANSPORT") {
                    const std::string o = option(w[0]);
                    if (w[0].front() != '-' || (o != "cells" && o != "shifts") || w.size() != 2 ||
                        !isSolutionNumber(w[1]) || w[1].find('-') != std::string::npos)
                        fault("not a TRANSPORT count");
                } else if (block == "INVERSE_MODELING") {
                    const std::string o = option(w[0]);
                    if (w[0].front() == '-') {
                        inverseList.clear();
                        if (o == "solutions") {
                            inverseSolutions = w.size() - 1;
                            if (w.size() < 3) fault("fewer than two solutions");
                            for (std::size_t i = 1; i < w.size(); ++i)
                                if (!isDefined(w[i])) fault("a solution not defined before: " + w[i]);
                        } else if (o == "uncertainty") {
                            for (std::size_t i = 1; i < w.size(); ++i) numberAt(i, "an uncertainty");
                            if (w.size() - 1 != inverseSolutions) fault("not one uncertainty per solution");
                        } else if (o == "phases" || o == "balances") {
                            inverseList = o;
                            if (w.size() > 1) fault("words after the option");
                        } else if (o == "tolerance") {
                            numberAt(1, "the tolerance");
                            if (w.size() != 2) fault("words after the tolerance");
                        } else if (o != "range" && o != "minimal") {
                            fault("not an INVERSE_MODELING option");
                        }
                    } else if (inverseList == "phases") {
                        if (!knowsPhase(w[0]) && !inList(exchangers_, w[0])) fault("an unknown phase");
                        if (w.size() > 2 || (w.size() == 2 && w[1] != "prec" && w[1] != "dis" && w[1] != "pre"))
                            fault("not a phase with prec or dis");
                    } else if (inverseList == "balances") {
                        if (!KnowsElement(w[0])) fault("an unknown element");
                        for (std::size_t i = 1; i < w.size(); ++i) numberAt(i, "an uncertainty");
                        if (w.size() - 1 > inverseSolutions) fault("more uncertainties than solutions");
                    } else {
                        fault("a line outside an option (a bare uncertainty line?)");
                    }
                } else if (block == "SURFACE") {
                    const std::string o = option(w[0]);
                    if (w[0].front() == '-') {
                        if (o == "equilibrate") {
                            if (w.size() != 2 || !isDefined(w[1])) fault("an -equilibrate without a defined solution");
                        } else if (o == "diffuse_layer") {
                            numberAt(1, "the thickness");
                            if (w.size() != 2) fault("words after the thickness");
                        } else if (o != "no_edl" || w.size() != 1) {
                            fault("not a SURFACE option");
                        }
                    } else {
                        if (!inList(sites_, w[0])) fault("not a binding site of the database");
                        for (std::size_t i = 1; i < w.size(); ++i) numberAt(i, "sites, area or weight");
                        if (w.size() != 2 && w.size() != 4) fault("not sites alone or with area and weight");
                    }
                } else if (block == "PHASES") {
                    if (EqualsNoCase(w[0], "log_k") || EqualsNoCase(w[0], "-log_k")) numberAt(1, "log_k");
                    else if (statement.find('=') == std::string_view::npos && w.size() != 1) fault("not a phase name");
                } else {
                    fault("a statement outside a block");
                }
            }
        }
    }
    return faults;
}

}  // namespace tembrel::testing
