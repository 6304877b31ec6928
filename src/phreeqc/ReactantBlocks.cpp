/*
 * Turns the contents of the builder's tabs into PHREEQC keyword blocks, or into the reason why a
 * block cannot be written. Except for TRANSPORT, which has no index, each builder takes the index
 * box first, then checks its grids and value boxes. Text is filled only after the last check, so a
 * caller gets either a whole block or a refusal; a new check belongs above that point. Grid cells
 * pass through rowFields, which trims and checks them and rewrites numbers in PHREEQC's form.
 * Nothing here touches the input file: text, summary and next index are handed back in the block.
 */
#include "phreeqc/ReactantBlocks.h"

#include <cmath>
#include <regex>
#include <span>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "phreeqc/SolutionBlocks.h"

namespace tembrel {

namespace {

// Strips blanks and tabs only; a line break or other control character stays in the text, where
// isPlainName can still refuse it.
std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// Starts from a fresh block, so a next index that takeIndex has already stored in the builder's
// own block does not reach the caller along with a refusal.
ReactantBlock refused(std::string reason) {
    ReactantBlock block;
    block.Refusal = std::move(reason);
    return block;
}

// A name PHREEQC reads as one word of its line.
bool isPlainName(std::string_view name) {
    // A blank would end the word, ";" the line, and "#" would start a comment. An empty name
    // passes; rowFields deals with empty cells before it asks.
    for (const char c : name) {
        // Plain char may be signed; without the cast a byte above 0x7F could compare as below
        // 0x20, and a name with such a letter would be refused.
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || c == ';' || c == '#' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// Decides what rowFields does with a filled cell: a Name is checked and kept as typed, the number
// kinds are parsed and rewritten, and NonNegative also refuses values below zero.
enum class Cell { Name, Number, NonNegative };

// One grid column. The order of a Field array is both the order of the cells passed in and the
// order of the words on the written line.
struct Field {
    const char* heading;
    Cell kind;
    bool required;
};

// The fields of one grid row as written, trailing empty ones left out; an empty vector for an
// empty row; nothing (with the reason) for a row PHREEQC would misread.
std::optional<std::vector<std::string>> rowFields(const std::vector<std::string>& cells, std::span<const Field> fields,
                                                  const std::string& place, char separator, std::string& refusal) {
    // Works in two passes, because whether an empty cell is allowed depends on what follows it.
    // For a phase row "Calcite", "0", "" the first pass finds last = 1; the second accepts the
    // empty amount, and two fields are returned.
    std::vector<std::string> texts;
    int last = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A row shorter than the field list counts as having empty cells at its end; cells beyond
        // the list are ignored.
        texts.push_back(i < cells.size() ? trimmed(cells[i]) : std::string());
        if (!texts.back().empty()) last = static_cast<int>(i);
    }
    if (last < 0) return std::vector<std::string>{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string at = place + ", \"" + fields[i].heading + "\": ";
        std::string& text = texts[i];
        if (text.empty()) {
            // Tested before the gap rule, so a required cell is refused even when it lies after
            // the last filled one: a phase without its SI is not written as a shorter row.
            if (fields[i].required) {
                refusal = at + "this cell must be filled.";
                return std::nullopt;
            }
            if (static_cast<int>(i) < last) {
                refusal = at +
                          "this cell is empty while a cell after it is filled; PHREEQC would read the next "
                          "value in its place.";
                return std::nullopt;
            }
            continue;
        }
        if (fields[i].kind == Cell::Name) {
            if (!isPlainName(text)) {
                refusal = at + "\"" + PhreeqcLineText(text) +
                          "\" holds a blank, \";\", \"#\" or a control character, which PHREEQC would misread.";
                return std::nullopt;
            }
            continue;
        }
        const std::optional<double> value = ReadUserNumber(text, separator);
        if (!value) {
            refusal = at + "\"" + PhreeqcLineText(text) + "\" is not a number.";
            return std::nullopt;
        }
        if (fields[i].kind == Cell::NonNegative && *value < 0) {
            refusal = at + "the value must not be negative.";
            return std::nullopt;
        }
        // text refers into texts, so the typed form is replaced in the returned row and the user's
        // decimal separator does not reach the file.
        text = PhreeqcNumberText(*value);
    }
    texts.resize(static_cast<std::size_t>(last) + 1);
    return texts;
}

// The written rows of a grid; a refusal when a row is wrong or no row is filled.
std::optional<std::vector<std::vector<std::string>>> gridRows(const GridRows& rows, std::span<const Field> fields,
                                                              const char* tab, char separator, bool needed,
                                                              std::string& refusal) {
    std::vector<std::vector<std::string>> written;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Counts every grid row from 1, empty ones included, so a message names the row the user
        // sees even when rows above it are skipped.
        const std::string place = std::string(tab) + " tab, row " + std::to_string(r + 1);
        std::optional<std::vector<std::string>> fields_ = rowFields(rows[r], fields, place, separator, refusal);
        if (!fields_) return std::nullopt;
        if (!fields_->empty()) written.push_back(std::move(*fields_));
    }
    // With needed false an empty grid gives an empty vector instead of a refusal; InverseBlock
    // uses this for its phases and balances.
    if (needed && written.empty()) {
        refusal = std::string("The ") + tab + " tab's grid holds nothing to add; the file is left as it was.";
        return std::nullopt;
    }
    return written;
}

// A value box read as a number.
std::optional<double> boxValue(std::string_view text, char separator, const char* tab, const char* caption,
                               std::string& refusal) {
    const std::string typed = trimmed(text);
    const std::optional<double> value = ReadUserNumber(typed, separator);
    if (!value)
        refusal = std::string(tab) + " tab, \"" + caption + "\": \"" + PhreeqcLineText(typed) + "\" is not a number.";
    return value;
}

std::optional<long long> wholeBox(std::string_view text, char separator, const char* tab, const char* caption,
                                  long long lowest, std::string& refusal) {
    const std::optional<double> value = boxValue(text, separator, tab, caption, refusal);
    if (!value) return std::nullopt;
    // The fraction is dropped before the lower test but not before the upper one: with lowest 1,
    // 2.7 becomes 2, while 0.5 becomes 0 and is refused. The cap also bounds the product that
    // TransportBlock forms from two such numbers.
    if (std::floor(*value) < static_cast<double>(lowest) || *value > 1e9) {
        refusal = std::string(tab) + " tab, \"" + caption + "\": the number must lie between " +
                  std::to_string(lowest) + " and 1000000000.";
        return std::nullopt;
    }
    return static_cast<long long>(std::floor(*value));
}

// Empty unless a solution is chosen, so builders append it without a test. USE is a keyword of its
// own and would end an open block, hence its place ahead of the block's keyword line.
std::string useSolution(const SolutionChoice& choice) {
    return choice.IsSolution() ? "USE solution " + SignedNumberText(static_cast<double>(choice.Number)) + "\n" : "";
}

// Keeps the reactant just defined out of this simulation's batch reaction. It closes the block
// above it, so it goes last. A choice that is neither a solution nor None adds no USE line at
// either end.
std::string useNone(const SolutionChoice& choice, const char* what) {
    return choice.kind == SolutionChoice::Kind::None ? std::string("USE ") + what + " none\n" : "";
}

// An option inside the block, so it has to follow the keyword line and precede any closing USE
// line.
std::string equilibrate(const SolutionChoice& choice) {
    return choice.IsSolution() ? "\t-equilibrate " + SignedNumberText(static_cast<double>(choice.Number)) + "\n" : "";
}

// The index box checked, and where it advances to after the block is on disk.
bool takeIndex(std::string_view box, const char* tab, ReactantBlock& block, std::string& index, bool advances) {
    const std::optional<std::string> text = BlockIndexText(box);
    if (!text) {
        block.Refusal = std::string(tab) + " tab, index box: \"" + PhreeqcLineText(trimmed(box)) +
                        "\" is neither a whole number nor a range such as 1-10.";
        return false;
    }
    index = *text;
    // A range has no single successor, so NextIndex is left alone for it, while index 7 leads to
    // 8. BlockIndexText accepts no sign, so a "-" here can only mean a range.
    if (advances && index.find('-') == std::string::npos)
        block.NextIndex = PlainNumberText(static_cast<long long>(std::stoll(index)) + 1);
    return true;
}

std::string joined(const std::vector<std::string>& fields, std::string_view between) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : std::string(between)) + fields[i];
    return line;
}

}  // namespace

// Matches the whole box or nothing. " 3 - 7 " is read as the range 3 to 7 and "007" as 7; "7-3",
// "-2" and an empty box give no value, while equal ends such as 4-4 pass. At most five digits per
// number keep stoll from overflowing.
std::optional<std::string> BlockIndexText(std::string_view box) {
    static const std::regex pattern(R"(\s*(\d{1,5})\s*(?:-\s*(\d{1,5})\s*)?)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(box.begin(), box.end(), m, pattern)) return std::nullopt;
    const long long first = std::stoll(m[1].str());
    if (!m[2].matched) return PlainNumberText(first);
    const long long last = std::stoll(m[2].str());
    if (first > last) return std::nullopt;
    return PlainNumberText(first) + "-" + PlainNumberText(last);
}

// Keeps one or two decimals, so 1.234E-08 is rounded to 1.23E-08. The loop turns everything but
// digits, signs and "E" into a point, so the pattern must not gain a unit or other text.
std::string ThicknessText(double metres) {
    std::string text = FormatNumber(metres, "0.0#E+00");
    // The pattern's point is the system's separator; PHREEQC reads ".".
    for (char& c : text)
        if (!(c >= '0' && c <= '9') && c != 'E' && c != '+' && c != '-') c = '.';
    return text;
}

// "P" is tested first, so a text with both letters counts as prec; "Dissolve" gives dis. Text with
// neither letter, an empty one included, brings back the former value.
std::string PrecDisText(std::string_view typed, std::string_view former) {
    if (typed.find_first_of("Pp") != std::string_view::npos) return "prec";
    if (typed.find_first_of("Dd") != std::string_view::npos) return "dis";
    return std::string(former);
}

// Writes one line per reactant and then the amount. With 5 steps that line ends in "moles in 5
// steps"; with 1 step the part after "moles" is left out. A reactant's coefficient may be missing,
// its name may not.
ReactantBlock ReactionBlock(const ReactionTab& tab) {
    constexpr const char* Tab = "Reaction";
    static constexpr Field Fields[] = {{"Phase or Formula", Cell::Name, true}, {"Stoichio", Cell::Number, false}};
    ReactantBlock block;
    std::string index, refusal;
    if (!takeIndex(tab.Index, Tab, block, index, true)) return block;
    const auto rows = gridRows(tab.Rows, Fields, Tab, tab.DecimalSeparator, true, refusal);
    if (!rows) return refused(refusal);
    const std::optional<double> mols = boxValue(tab.Mols, tab.DecimalSeparator, Tab, "Mols of reaction added", refusal);
    if (!mols) return refused(refusal);
    const std::optional<long long> steps =
        wholeBox(tab.Steps, tab.DecimalSeparator, Tab, "Number of steps", 1, refusal);
    if (!steps) return refused(refusal);

    std::string& text = block.Text;
    text += useSolution(tab.Solution);
    text += "REACTION " + index + " " + PhreeqcLineText(tab.Description) + "\n";
    for (const auto& row : *rows) text += "\t" + joined(row, "\t") + "\n";
    text += "\t" + PhreeqcNumberText(*mols) + " moles ";
    if (*steps > 1) text += "in " + PlainNumberText(*steps) + " steps";
    text += "\n";
    text += useNone(tab.Solution, "reaction");
    block.SummaryList = summary_list::Reactions;
    block.Summary = "REACTION " + index + " " + tab.Description;
    return block;
}

ReactantBlock PhaseBlock(const PhaseTab& tab) {
    constexpr const char* Tab = "Phase";
    static constexpr Field WithAmount[] = {
        {"Phase", Cell::Name, true}, {"SI", Cell::Number, true}, {"Mols", Cell::Number, false}};
    // An amount cannot stand here without its alternative phase: in Calcite, 0, empty, 10 the gap
    // rule of rowFields refuses the row, since PHREEQC would take the 10 for the phase's own
    // amount.
    static constexpr Field WithAlternative[] = {{"Phase", Cell::Name, true},
                                                {"SI", Cell::Number, true},
                                                {"Alt. phase", Cell::Name, false},
                                                {"Mols", Cell::Number, false}};
    ReactantBlock block;
    std::string index, refusal;
    if (!takeIndex(tab.Index, Tab, block, index, true)) return block;
    // A row with an amount of its own is written with it; the alternative and its amount go out
    // only in place of that amount.
    GridRows rows;
    // Holds one flag per grid row, empty rows included, so it stays in step with rows and with the
    // row numbers in messages. The field set changes from row to row, which gridRows cannot do.
    std::vector<bool> alternative;
    for (const auto& cells : tab.Rows) {
        auto cell = [&](std::size_t c) { return c < cells.size() ? cells[c] : std::string(); };
        // The grid's columns are phase, SI, own amount, alternative and the alternative's amount.
        // Calcite, 0, 10, Gypsum, 5 is written as Calcite, 0, 10; the last two cells are dropped
        // unchecked.
        const bool ownAmount = !trimmed(cell(2)).empty();
        alternative.push_back(!ownAmount);
        rows.push_back(ownAmount ? GridRows::value_type{cell(0), cell(1), cell(2)}
                                 : GridRows::value_type{cell(0), cell(1), cell(3), cell(4)});
    }
    std::vector<std::vector<std::string>> written;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string place = std::string(Tab) + " tab, row " + std::to_string(r + 1);
        const auto fields = alternative[r] ? rowFields(rows[r], WithAlternative, place, tab.DecimalSeparator, refusal)
                                           : rowFields(rows[r], WithAmount, place, tab.DecimalSeparator, refusal);
        if (!fields) return refused(refusal);
        if (!fields->empty()) written.push_back(*fields);
    }
    if (written.empty()) return refused("The Phase tab's grid holds nothing to add; the file is left as it was.");

    std::string& text = block.Text;
    text += useSolution(tab.Solution);
    text += "EQUILIBRIUM_PHASES " + index + "\n";
    for (const auto& row : written) text += "\t" + joined(row, "  ") + "  \n";
    text += useNone(tab.Solution, "equilibrium_phases");
    block.SummaryList = summary_list::Phases;
    block.Summary = "Phase Ass. " + index + " " + tab.Description;
    return block;
}

// Uses two independent choices: Solution decides the USE lines around the block, EquilibrateWith
// the option inside it. Both grid columns are required, so a half-filled row refuses the whole
// block.
ReactantBlock ExchangeBlock(const ExchangeTab& tab) {
    constexpr const char* Tab = "Exchange";
    static constexpr Field Fields[] = {{"Exchanger", Cell::Name, true}, {"Amount", Cell::Number, true}};
    ReactantBlock block;
    std::string index, refusal;
    if (!takeIndex(tab.Index, Tab, block, index, true)) return block;
    const auto rows = gridRows(tab.Rows, Fields, Tab, tab.DecimalSeparator, true, refusal);
    if (!rows) return refused(refusal);
    std::string& text = block.Text;
    text += useSolution(tab.Solution);
    text += "EXCHANGE " + index + "\n";
    text += equilibrate(tab.EquilibrateWith);
    for (const auto& row : *rows) text += "\t" + joined(row, "\t") + "\n";
    text += useNone(tab.Solution, "exchange");
    block.SummaryList = summary_list::Exchange;
    block.Summary = "Exchange Ass. " + index + " " + tab.Description;
    return block;
}

// Reads the grid before the three boxes, so a bad row is reported ahead of a bad box. The boxes
// are written as options, ahead of the lines of the single gases.
ReactantBlock GasBlock(const GasTab& tab) {
    constexpr const char* Tab = "Gas Phase";
    static constexpr Field Fields[] = {{"Gas Phase", Cell::Name, true}, {"Part. Press", Cell::Number, true}};
    ReactantBlock block;
    std::string index, refusal;
    if (!takeIndex(tab.Index, Tab, block, index, true)) return block;
    const auto rows = gridRows(tab.Rows, Fields, Tab, tab.DecimalSeparator, true, refusal);
    if (!rows) return refused(refusal);
    const char sep = tab.DecimalSeparator;
    const std::optional<double> pressure = boxValue(tab.Pressure, sep, Tab, "Critical Pressure (atm)", refusal);
    if (!pressure) return refused(refusal);
    const std::optional<double> volume = boxValue(tab.Volume, sep, Tab, "Initial Volume (liter)", refusal);
    if (!volume) return refused(refusal);
    // The literal is split because "C" is a hexadecimal digit: in one piece the escape would run
    // on and take the letter into its value.
    const std::optional<double> temperature = boxValue(tab.Temperature, sep, Tab,
                                                       "Temperature (\xB0"
                                                       "C)",
                                                       refusal);
    if (!temperature) return refused(refusal);

    std::string& text = block.Text;
    text += useSolution(tab.Solution);
    text += "GAS_PHASE " + index + "\n";
    text += "\t-pressure\t" + PhreeqcNumberText(*pressure) + "\n";
    text += "\t-volume\t" + PhreeqcNumberText(*volume) + "\n";
    text += "\t-temperature\t" + PhreeqcNumberText(*temperature) + "\n";
    for (const auto& row : *rows) text += "\t" + joined(row, "\t") + "\n";
    text += useNone(tab.Solution, "gas_phase");
    block.SummaryList = summary_list::Gas;
    block.Summary = "Gas Phase Ass. " + index + " " + tab.Description;
    return block;
}

// Replaces solution names by their numbers first and then sends the rows through gridRows, so the
// usual cell checks run on the translated rows. Unlike the reactant blocks it writes no USE line.
ReactantBlock MixBlock(const MixTab& tab, const SolutionList& solutions) {
    constexpr const char* Tab = "Mix";
    ReactantBlock block;
    std::string index, refusal;
    if (!takeIndex(tab.Index, Tab, block, index, true)) return block;
    // The solution's name stands for its entry, so a solution named by a range mixes its first cell.
    GridRows rows;
    // Pushes one row for each grid row, even an empty one, to keep the row numbers of later
    // messages right. A part without a name keeps an empty number, which gridRows then refuses as
    // an unfilled "Solution" cell.
    for (std::size_t r = 0; r < tab.Rows.size(); ++r) {
        const auto& cells = tab.Rows[r];
        const std::string name = cells.empty() ? "" : trimmed(cells[0]);
        std::string number;
        if (!name.empty()) {
            // Entries count from 1, and the search stops at the first match, so of two solutions
            // with the same name the earlier one is mixed.
            for (int i = 1; i <= solutions.Count() && number.empty(); ++i)
                if (solutions.Entry(i).name == name)
                    number = PlainNumberText(static_cast<long long>(solutions.Entry(i).number));
            if (number.empty())
                return refused("Mix tab, row " + std::to_string(r + 1) + ", \"Solution\": \"" + PhreeqcLineText(name) +
                               "\" is not among the solutions of this file.");
        }
        rows.push_back({number, cells.size() > 1 ? cells[1] : std::string()});
    }
    static constexpr Field Fields[] = {{"Solution", Cell::Name, true}, {"Part", Cell::Number, true}};
    const auto written = gridRows(rows, Fields, Tab, tab.DecimalSeparator, true, refusal);
    if (!written) return refused(refusal);
    block.Text = "MIX " + index + "\n";
    for (const auto& row : *written) block.Text += "\t" + joined(row, "\t") + "\n";
    block.SummaryList = summary_list::Mix;
    block.Summary = "Mix " + index + " " + tab.Description;
    return block;
}

// Needs no index and sets neither a summary nor a next index; only the text or the refusal comes
// back.
ReactantBlock TransportBlock(const TransportTab& tab) {
    constexpr const char* Tab = "Transport";
    std::string refusal;
    const std::optional<long long> cells =
        wholeBox(tab.Cells, tab.DecimalSeparator, Tab, "Number of cells", 1, refusal);
    if (!cells) return refused(refusal);
    const std::optional<long long> flushes =
        wholeBox(tab.Flushes, tab.DecimalSeparator, Tab, "Number of time the column is flushed", 0, refusal);
    if (!flushes) return refused(refusal);
    ReactantBlock block;
    // One flush moves the column's whole length: 40 cells flushed 3 times make 120 shifts, and 0
    // flushes make 0. Both factors are at most 1e9, so their product of at most 1e18 fits a long
    // long.
    block.Text = "TRANSPORT\n\t-cells\t" + PlainNumberText(*cells) + "\n\t-shifts\t" +
                 SignedNumberText(static_cast<double>(*cells * *flushes)) + "\n";
    return block;
}

// Checks the solutions, uncertainties, phases, balances and tolerance in that order, and the first
// problem found is the one reported. The second initial solution is optional, and its absence
// changes the columns of several parts of the block.
ReactantBlock InverseBlock(const InverseTab& tab) {
    constexpr const char* Tab = "Inverse Model";
    ReactantBlock block;
    std::string index, refusal;
    // Passing false leaves NextIndex unset, unlike in the other builders that take an index.
    if (!takeIndex(tab.Index, Tab, block, index, false)) return block;
    if (!tab.FirstInitial.IsSolution())
        return refused("Inverse Model tab, \"Solutions\": choose the first initial solution.");
    if (!tab.Final.IsSolution()) return refused("Inverse Model tab, \"Solutions\": choose the final solution.");
    const bool second = tab.SecondInitial.IsSolution();
    static constexpr const char* Boxes[3] = {"initial 1", "initial 2", "final"};
    // One uncertainty per solution of -solutions, in its order.
    std::vector<int> used = {0};
    if (second) used.push_back(1);
    used.push_back(2);
    std::string solutions = "\t-solutions\t" + SignedNumberText(static_cast<double>(tab.FirstInitial.Number));
    if (second) solutions += "  " + SignedNumberText(static_cast<double>(tab.SecondInitial.Number));
    solutions += "  " + SignedNumberText(static_cast<double>(tab.Final.Number));
    std::string uncertainty = "\t-uncertainty";
    for (const int u : used) {
        const std::optional<double> value = boxValue(tab.Uncertainty[u], tab.DecimalSeparator, Tab, Boxes[u], refusal);
        if (!value) return refused(refusal);
        if (*value < 0)
            return refused(std::string("Inverse Model tab, \"") + Boxes[u] +
                           "\": the uncertainty must not "
                           "be negative.");
        uncertainty += "  " + PhreeqcNumberText(*value);
    }

    static constexpr Field PhaseFields[] = {{"phase", Cell::Name, true}, {"prec/dis", Cell::Name, false}};
    const auto phases = gridRows(tab.Phases, PhaseFields, Tab, tab.DecimalSeparator, false, refusal);
    if (!phases) return refused(refusal);
    // Goes through the raw grid, because gridRows has dropped empty rows and with them the row
    // numbers. The comparison is exact, in the lower-case spelling that PrecDisText produces.
    for (std::size_t r = 0; r < tab.Phases.size(); ++r) {
        const std::string pd = tab.Phases[r].size() > 1 ? trimmed(tab.Phases[r][1]) : "";
        if (!pd.empty() && pd != "prec" && pd != "dis")
            return refused("Inverse Model tab, row " + std::to_string(r + 1) +
                           ", \"prec/dis\": the cell must read prec, dis or nothing.");
    }
    static constexpr const char* Columns[3] = {"Sol 1", "Sol 2", "Sol 3"};
    GridRows balanceRows;
    for (std::size_t r = 0; r < tab.Balances.size(); ++r) {
        const auto& cells = tab.Balances[r];
        auto cell = [&](std::size_t c) { return c < cells.size() ? cells[c] : std::string(); };
        // Without this test the typed value would vanish without a message, since cell 2 is not
        // copied when used is {0, 2}.
        if (!second && !trimmed(cell(2)).empty())
            return refused("Inverse Model tab, row " + std::to_string(r + 1) +
                           ", \"Sol 2\": no second initial solution is chosen for this uncertainty.");
        GridRows::value_type row = {cell(0)};
        // Cell 0 is the parameter, hence the + 1: used {0, 2} takes cells 1 and 3, which puts the
        // final solution's uncertainty second on the line, as in -solutions.
        for (const int u : used) row.push_back(cell(static_cast<std::size_t>(u) + 1));
        balanceRows.push_back(std::move(row));
    }
    std::vector<Field> balanceFields = {{"Param", Cell::Name, true}};
    // Built from the same list as the rows, so each value keeps its own heading in messages. A
    // parameter alone is accepted, but an empty "Sol 1" before a filled "Sol 3" is a gap and is
    // refused.
    for (const int u : used) balanceFields.push_back({Columns[u], Cell::NonNegative, false});
    const auto balances = gridRows(balanceRows, balanceFields, Tab, tab.DecimalSeparator, false, refusal);
    if (!balances) return refused(refusal);
    const std::optional<double> tolerance =
        boxValue(tab.Tolerance, tab.DecimalSeparator, Tab, "Tolerance for the optimizing solver", refusal);
    if (!tolerance) return refused(refusal);
    // Written as a negated comparison so that a NaN, for which every ordering test is false, is
    // refused as well.
    if (!(*tolerance > 0))
        return refused(
            "Inverse Model tab, \"Tolerance for the optimizing solver\": the tolerance "
            "must be above 0.");

    std::string& text = block.Text;
    text += "INVERSE_MODELING " + index + " " + PhreeqcLineText(tab.Description) + "\n";
    text += solutions + "\n" + uncertainty + "\n";
    // Evaporation alone also needs the -phases heading, because its H2O line is listed under it.
    if (!phases->empty() || tab.Evaporation) {
        text += "\t-phases\n";
        for (const auto& row : *phases) text += "\t\t" + joined(row, "\t") + "\n";
        if (tab.Evaporation) text += "\t\tH2O\n";
    }
    if (!balances->empty()) {
        text += "\t-balances\n";
        for (const auto& row : *balances) text += "\t\t" + joined(row, "\t") + "\n";
    }
    if (tab.Range) text += "\t-range\n";
    if (tab.Minimal) text += "\t-minimal\n";
    // An exact comparison: at 1e-10 the line is left out and PHREEQC's own setting applies; any
    // other value is written.
    if (*tolerance != 1e-10) text += "\t-tolerance\t" + PhreeqcNumberText(*tolerance) + "\n";
    // Defines the H2O phase that -phases names above. PHASES starts a new keyword block, so it
    // must stay behind the last option of INVERSE_MODELING.
    if (tab.Evaporation) text += "PHASES\nH2O\n\tH2O = H2O\n\tlog_k 0.0\n";
    block.SummaryList = summary_list::InverseModel;
    block.Summary = "Inverse Model " + index + " " + tab.Description;
    return block;
}

ReactantBlock SurfaceBlock(const SurfaceTab& tab) {
    constexpr const char* Tab = "Surface";
    static constexpr Field Fields[] = {{"Surface", Cell::Name, true},
                                       {"Sites (mol)", Cell::Number, true},
                                       {"Spec. Area m2", Cell::Number, false},
                                       {"Weight (g)", Cell::Number, false}};
    ReactantBlock block;
    std::string index, refusal;
    if (!takeIndex(tab.Index, Tab, block, index, true)) return block;
    const auto rows = gridRows(tab.Rows, Fields, Tab, tab.DecimalSeparator, true, refusal);
    if (!rows) return refused(refusal);
    // Catches an area without a weight, which rowFields accepts because the empty cell is the last
    // one. A weight without an area has already been refused there as a gap.
    for (std::size_t r = 0; r < tab.Rows.size(); ++r) {
        const auto& cells = tab.Rows[r];
        auto filled = [&](std::size_t c) { return c < cells.size() && !trimmed(cells[c]).empty(); };
        if (filled(2) != filled(3))
            return refused("Surface tab, row " + std::to_string(r + 1) +
                           ", \"Weight (g)\": the specific area and the weight are written together or not at all.");
    }
    std::string thickness;
    // The box is read only for this choice, so text left in it does not refuse a block that has no
    // use for it.
    if (tab.DiffuseLayer == diffuse_layer::Thickness) {
        const std::optional<double> value =
            boxValue(tab.Thickness, tab.DecimalSeparator, Tab, "Thickness (m)", refusal);
        if (!value) return refused(refusal);
        if (!(*value > 0)) return refused("Surface tab, \"Thickness (m)\": the thickness must be above 0.");
        thickness = ThicknessText(*value);
    }

    std::string& text = block.Text;
    text += useSolution(tab.Solution);
    text += "SURFACE " + index + "\n";
    text += equilibrate(tab.EquilibrateWith);
    for (const auto& row : *rows) text += "\t" + joined(row, "\t\t") + "\t\n";
    // Any other DiffuseLayer value writes neither option and leaves the double layer to PHREEQC's
    // default.
    if (tab.DiffuseLayer == diffuse_layer::Thickness) text += "\t-diffuse_layer\t" + thickness + "\n";
    if (tab.DiffuseLayer == diffuse_layer::NoElectricalDoubleLayer) text += "\t-no_edl\n";
    text += "\n";
    text += useNone(tab.Solution, "Surface");
    block.SummaryList = summary_list::Surface;
    // A single index is padded to two digits, so 3 shows as 03; a range cannot go through the
    // number format and is shown as it is.
    block.Summary = "Surface Ass." +
                    (index.find('-') == std::string::npos ? FormatNumber(Val(index), "00: ") : index + ": ") +
                    tab.Description;
    return block;
}

}  // namespace tembrel
