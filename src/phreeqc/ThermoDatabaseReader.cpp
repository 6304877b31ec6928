#include "phreeqc/ThermoDatabaseReader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "phreeqc/ElementMapping.h"
#include "phreeqc/PhreeqcKeywords.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

enum class Block { Other, MasterSpecies, SolutionSpecies, Phases, ExchangeSpecies, SurfaceSpecies, SurfaceMasters };

Block blockOf(std::string_view keyword) {
    const std::string upper = UpperCase(keyword);
    if (upper == "SOLUTION_MASTER_SPECIES") return Block::MasterSpecies;
    if (upper == "SOLUTION_SPECIES") return Block::SolutionSpecies;
    if (upper == "PHASES") return Block::Phases;
    if (upper == "EXCHANGE_SPECIES") return Block::ExchangeSpecies;
    if (upper == "SURFACE_SPECIES") return Block::SurfaceSpecies;
    if (upper == "SURFACE_MASTER_SPECIES") return Block::SurfaceMasters;
    return Block::Other;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The first word of text and what follows it.
std::string_view firstWord(std::string_view text, std::string_view* rest = nullptr) {
    text = trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) ++end;
    if (rest != nullptr) *rest = text.substr(end);
    return text.substr(0, end);
}

bool isNumber(std::string_view word) { return ParseNumber(word).has_value(); }

// The first word of a side of a reaction, past a coefficient ("1 USe + ..." gives USe).
std::string_view firstSpecies(std::string_view side) {
    std::string_view rest;
    std::string_view word = firstWord(side, &rest);
    if (isNumber(word)) word = firstWord(rest);
    return isNumber(word) ? std::string_view{} : word;
}

// The species a reaction defines: the first word after "=".
std::string_view definedSpecies(std::string_view line) { return firstSpecies(line.substr(line.find('=') + 1)); }

// The options of PHASES that may stand without their "-".
constexpr std::array<std::string_view, 24> PhaseOptions = {
    "log_k",        "logk",         "delta_h",  "deltah",  "analytic",  "analytical_expression",
    "a_e",          "ae",           "no_check", "check",   "add_logk",  "add_log_k",
    "add_constant", "vm",           "t_c",      "p_c",     "omega",     "gamma",
    "llnl_gamma",   "mole_balance", "dw",       "millero", "viscosity", "activity_water"};

bool isPhaseOption(std::string_view word) {
    if (word.empty() || word.front() == '-') return true;
    return std::any_of(PhaseOptions.begin(), PhaseOptions.end(),
                       [&](std::string_view option) { return EqualsNoCase(option, word); });
}

struct MasterLine {
    std::string element, species, annotation;
};

class Reader {
public:
    explicit Reader(const ParameterCodeOf& codeOf) : codeOf_(codeOf) {}

    void PhysicalLine(std::string_view line) {
        const std::size_t hash = line.find('#');
        const std::string_view code = line.substr(0, hash);
        const std::string_view comment = hash == std::string_view::npos ? std::string_view{} : line.substr(hash + 1);
        bool first = true;
        std::size_t start = 0;
        while (start <= code.size()) {
            const std::size_t semicolon = code.find(';', start);
            const std::size_t end = semicolon == std::string_view::npos ? code.size() : semicolon;
            // Only the first part of a line can stand in column 0.
            Statement(code.substr(start, end - start), first,
                      first && semicolon == std::string_view::npos ? comment : "");
            first = false;
            if (semicolon == std::string_view::npos) break;
            start = semicolon + 1;
        }
    }

    ThermoDatabaseContents Finish() {
        ThermoDatabaseContents contents;
        contents.HasNameBlocks = sawNameBlock_;
        contents.Tables = std::move(tables_);
        const bool annotated =
            std::any_of(masters_.begin(), masters_.end(), [](const MasterLine& m) { return !m.annotation.empty(); });
        std::vector<char> mapped(static_cast<std::size_t>(ElementMappingCount()), 0);
        for (MasterLine& m : masters_) {
            MasterSpecies entry{m.element, m.species, 0, "", 0};
            if (annotated) {
                if (m.annotation.empty()) continue;
                entry.Code = codeOf_(m.annotation);
                if (IsAlkalinity(m.element)) entry.AsFormula = "HCO3";
            } else {
                int index = 0;
                const std::optional<ElementMapping> mapping = MappedElement(m.element, &index);
                if (!mapping || mapped[static_cast<std::size_t>(index)]) continue;
                mapped[static_cast<std::size_t>(index)] = 1;
                entry.Code = codeOf_(mapping->Parameter);
                entry.AsFormula = std::string(mapping->AsFormula);
            }
            contents.Tables.MasterSpeciesTable.push_back(std::move(entry));
        }
        return contents;
    }

private:
    void Statement(std::string_view text, bool column0, std::string_view comment) {
        const std::string_view body = trimmed(text);
        if (body.empty()) return;
        std::string_view rest;
        const std::string_view word = firstWord(body, &rest);
        if (IsPhreeqcKeyword(word)) {
            block_ = blockOf(word);
            if (block_ == Block::MasterSpecies || block_ == Block::Phases) sawNameBlock_ = true;
            pendingPhase_.reset();
            return;
        }
        const bool reaction = body.find('=') != std::string_view::npos;
        switch (block_) {
        case Block::MasterSpecies: MasterSpeciesLine(word, rest, comment); break;
        case Block::SolutionSpecies: AddSpecies(tables_.SolutionSpeciesNames, body, reaction); break;
        case Block::ExchangeSpecies: AddSpecies(tables_.ExchangeSpeciesNames, body, reaction); break;
        case Block::SurfaceSpecies: AddSpecies(tables_.SurfaceSpeciesNames, body, reaction); break;
        case Block::SurfaceMasters:
            if (const std::string_view site = firstWord(rest); !site.empty() && !reaction)
                tables_.SurfaceSites.emplace_back(site);
            break;
        case Block::Phases: PhaseLine(body, word, column0 && !isBlank(text.front()), reaction); break;
        case Block::Other: break;
        }
    }

    void MasterSpeciesLine(std::string_view element, std::string_view rest, std::string_view comment) {
        const std::string_view species = firstWord(rest);
        // A keyword is never the master species ("Ca SOLUTION_MASTER_SPECIES" in a damaged file).
        if (species.empty() || isNumber(element) || IsPhreeqcKeyword(species)) return;
        std::string annotation;
        // "#CA" annotates; "#   H2 gas" is a comment.
        if (!comment.empty() && !isBlank(comment.front()) && comment.front() != '#')
            annotation = std::string(firstWord(comment));
        masters_.push_back({std::string(element), std::string(species), std::move(annotation)});
    }

    static void AddSpecies(std::vector<std::string>& table, std::string_view body, bool reaction) {
        if (!reaction) return;
        const std::string_view species = definedSpecies(body);
        if (!species.empty() && !IsPhreeqcKeyword(species)) table.emplace_back(species);
    }

    void PhaseLine(std::string_view body, std::string_view word, bool column0, bool reaction) {
        if (reaction) {
            if (pendingPhase_) {
                const std::string_view formula = firstSpecies(body.substr(0, body.find('=')));
                tables_.PhaseTable.push_back({*pendingPhase_, std::string(formula)});
                pendingPhase_.reset();
            }
            return;
        }
        if (column0 && !isPhaseOption(word) && !isNumber(word)) pendingPhase_ = std::string(word);
    }

    const ParameterCodeOf& codeOf_;
    PhreeqcTableSet tables_;
    std::vector<MasterLine> masters_;
    Block block_ = Block::Other;
    bool sawNameBlock_ = false;
    std::optional<std::string> pendingPhase_;
};

}  // namespace

ThermoDatabaseContents ReadThermoDatabase(std::string_view bytes, const ParameterCodeOf& codeOf) {
    Reader reader(codeOf);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        reader.PhysicalLine(bytes.substr(start, end - start));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return reader.Finish();
}

bool ReadPhreeqcDatabase(const std::string& path) {
    if (!FileExists(path)) {
        Message("PHREEQC thermo database file not found", mb::Information);
        return false;
    }
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) {
        Message(ShownText("Error reading PHREEQC thermo file: ") + ShownText(error), mb::Exclamation);
        return false;
    }
    ThermoDatabaseContents contents = ReadThermoDatabase(bytes, [](std::string_view name) { return Parindex(name); });
    if (!contents.HasNameBlocks) {
        ResetPhreeqcTables();
        Message(ShownText("Error reading PHREEQC thermo file: ") + ShownPath(path) +
                    ShownText(" holds neither SOLUTION_MASTER_SPECIES nor PHASES."),
                mb::Exclamation);
        return false;
    }
    PhreeqcNames() = std::move(contents.Tables);
    return true;
}

}  // namespace tembrel
