/*
 * Turns the solution tab, a chosen solution entry or a list of database records into PHREEQC input
 * text, together with summary lines and the values to put back into the tab's boxes. Tab input is
 * checked as it is read, and the first bad box ends the work with a refusal in place of text.
 * Records are not refused: missing values get defaults or are left out, and unreadable records are
 * named in one message at the end. The paths share the small helpers that make free text harmless
 * to PHREEQC's line syntax and give numbers a leading zero. The parameter codes of pH, pe,
 * temperature, density and the carbonates come from the shared chemistry state.
 */
#include "phreeqc/SolutionBlocks.h"

#include <charconv>
#include <optional>
#include <regex>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ValueSource.h"
#include "database/RecordView.h"
#include "phreeqc/ElementMapping.h"
#include "platform/UserInterface.h"
#include "records/ListedRecords.h"

namespace tembrel {

namespace {

// Unit codes handed to Fillvalue and ValueSource. Temperature, pH, pe and density are requested
// with MgPerL as well.
constexpr int MmolPerL = 2, MeqPerL = 3, MgPerL = 1;

// What PHREEQC would read as the end of a line's text or of the line: a blank goes there.
bool endsPhreeqcText(char c) {
    // Unsigned, because where char is signed a byte of an accented letter is negative, would pass
    // the test below 0x20 and be blanked.
    const auto u = static_cast<unsigned char>(c);
    return c == ';' || c == '#' || u < 0x20 || u == 0x7F;
}

// The kind-3 writer puts tens of numbers and texts for every record into one buffer: these
// append them in place instead of making a string of each.
void appendLineText(std::string& out, std::string_view text) {
    // The scan starts where the new text does, so the TABs and line ends already in the buffer
    // survive. TABs and line ends inside the new text become blanks.
    const std::size_t at = out.size();
    out.append(text);
    for (std::size_t i = at; i < out.size(); ++i)
        if (endsPhreeqcText(out[i])) out[i] = ' ';
}

// The number without its sign's blank and with a zero before a leading point ("0.5", "-0.5").
void appendGeneralSingle(std::string& out, float value) {
    char text[49];
    std::string_view number(text, WriteSignedNumberText(value, text));
    if (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    if (!number.empty() && number.front() == '.') out += '0';
    // The sign is written with its zero and then dropped from the view: "-.5" puts out "-0" and
    // leaves ".5", giving "-0.5".
    if (number.size() > 1 && number[0] == '-' && number[1] == '.') {
        out += "-0";
        number.remove_prefix(1);
    }
    out.append(number);
}

// A record number as SignedNumberText writes it: a blank before it unless negative.
void appendSignedWhole(std::string& out, int n) {
    // Room for the blank and the longest 32-bit number, 11 characters with its sign, so to_chars
    // cannot run out of space.
    char text[16];
    char* p = text;
    if (n >= 0) *p++ = ' ';
    p = std::to_chars(p, text + sizeof text, n).ptr;
    out.append(text, static_cast<std::size_t>(p - text));
}

// The same rules as appendGeneralSingle, for a finished string. The blank has to go first, since
// both later tests look at the front: " .5" becomes ".5", then "0.5".
std::string withLeadingZero(std::string text) {
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (!text.empty() && text.front() == '.') text.insert(0, "0");
    if (text.size() > 1 && text[0] == '-' && text[1] == '.') text.insert(1, "0");
    return text;
}

// Strips blanks and TABs at the ends; line ends stay, so text for a PHREEQC line still has to go
// through PhreeqcLineText.
std::string trimmedText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// A box read as a number: its default when empty, nothing when it is not a number.
std::optional<double> boxNumber(const std::string& text, std::string_view fallback, char separator) {
    // A box holding just blanks counts as empty and takes the default.
    const std::string typed = trimmedText(text);
    return ReadUserNumber(typed.empty() ? fallback : std::string_view(typed), separator);
}

// One to five digits, or two such numbers joined by a hyphen, with blanks allowed around each; the
// whole text must match. "12" and "1 - 10" pass, "1.5", "-3" and "1-" do not. The pattern is
// static so that it is compiled once.
bool validIndex(std::string_view index) {
    static const std::regex pattern(R"(\s*\d{1,5}\s*(-\s*\d{1,5}\s*)?)");
    return std::regex_match(index.begin(), index.end(), pattern);
}

// "Solution 0001: " before the description, or "Solution 1-5: " for a range.
std::string summaryLine(std::string_view index, std::string_view description) {
    const std::string trimmedIndex = trimmedText(index);
    if (trimmedIndex.find('-') != std::string::npos)
        return "Solution " + trimmedIndex + ": " + std::string(description);
    return "Solution" + FormatNumber(Val(trimmedIndex), " 0000: ") + std::string(description);
}

// The pH or pe line of the tab.
std::optional<std::string> phLine(const char* keyword, double value, int option, const std::string& phase,
                                  const std::string& si, const char* siBox, char separator, std::string& refusal) {
    // The number is written with all three options: for a phase or for charge balance it is the
    // starting value that PHREEQC then adjusts. refusal is filled exactly when nothing is
    // returned.
    const std::string number = PhreeqcNumberText(value);
    switch (option) {
    case ph_option::Phase: {
        // Trimmed again after the cleaning, because a replaced character may leave a blank at
        // either end; a phase of just "#" turns into a blank and is refused like an empty one.
        const std::string chosen = PhreeqcLineText(trimmedText(phase));
        if (trimmedText(chosen).empty()) {
            refusal = std::string("Choose the phase that the ") + keyword + " is in equilibrium with.";
            return std::nullopt;
        }
        const std::optional<double> index = boxNumber(si, "0", separator);
        if (!index) {
            refusal = std::string("The ") + siBox + " box does not hold a number.";
            return std::nullopt;
        }
        return std::string("\t") + keyword + " " + number + " " + trimmedText(chosen) + " " + PhreeqcNumberText(*index);
    }
    case ph_option::Charge: return std::string("\t") + keyword + "\t" + number + "  charge";
    default: return std::string("\t") + keyword + "\t" + number;
    }
}

// The "as" part of an element line of the grid, with its two blanks before "as".
std::string asPart(const ConcentrationRow& row, const std::string& unit) {
    if (row.AsFormula.empty()) return {};
    // The formula gives PHREEQC the weight that turns mass into moles, so a molar unit drops it.
    // Alkalinity keeps it whatever the unit.
    if (IsAlkalinity(trimmedText(row.Element)) || IsMassUnit(unit)) return "  as " + row.AsFormula;
    return {};
}

}  // namespace

std::string PhreeqcLineText(std::string_view text) {
    std::string out;
    appendLineText(out, text);
    return out;
}

std::string GeneralSingleText(float value) {
    std::string out;
    appendGeneralSingle(out, value);
    return out;
}
std::string PhreeqcNumberText(double value) { return withLeadingZero(SignedNumberText(value)); }

bool IsMassUnit(std::string_view unit) {
    const std::string u = LowerCase(trimmedText(unit));
    // The slash belongs to the test: "mg/L" is a mass unit, "mmol/L" and "mol/kgw" are not. "pp"
    // covers ppm, ppb and ppt.
    return u.starts_with("g/") || u.starts_with("mg/") || u.starts_with("ug/") || u.starts_with("pp");
}

SolutionBlock TabSolutionBlock(const SolutionTab& tab) {
    SolutionBlock block;
    const char sep = tab.DecimalSeparator;
    // Returns a fresh block, so a refusal in the middle of the rows hands back none of the text
    // composed so far.
    auto refuse = [&](std::string reason) {
        SolutionBlock refused;
        refused.Refusal = std::move(reason);
        return refused;
    };
    // Comes first because the index is later written as it stands and, for a single number,
    // counted up.
    if (!validIndex(tab.Index)) return refuse("The solution number must be a whole number or a range such as 1-10.");
    const std::optional<double> ph = boxNumber(tab.PH, "7", sep);
    if (!ph) return refuse("The pH box does not hold a number.");
    const std::optional<double> pe = boxNumber(tab.PE, "4", sep);
    if (!pe) return refuse("The pe box does not hold a number.");
    const std::optional<double> density = boxNumber(tab.Density, "1.0", sep);
    if (!density) return refuse("The density box does not hold a number.");
    const std::optional<double> temperature = boxNumber(tab.Temperature, "25", sep);
    if (!temperature) return refuse("The temperature box does not hold a number.");

    std::string refusal;
    const std::optional<std::string> phText =
        phLine("pH", *ph, tab.PhOption, tab.PhPhase, tab.PhSI, "pH saturation index", sep, refusal);
    if (!phText) return refuse(refusal);
    const std::optional<std::string> peText =
        phLine("pe", *pe, tab.PeOption, tab.PePhase, tab.PeSI, "pe saturation index", sep, refusal);
    if (!peText) return refuse(refusal);

    const std::string index = trimmedText(tab.Index);
    const std::string description = PhreeqcLineText(tab.Description);
    std::string& text = block.Text;
    text += "SOLUTION " + index + " " + description + "\n";
    text += "\tunits\t" + trimmedText(tab.DefaultUnit) + "\n";
    text += *phText + "\n" + *peText + "\n";
    text += "\tdensity\t" + PhreeqcNumberText(*density) + "\n";
    text += "\ttemp\t" + PhreeqcNumberText(*temperature) + "\n";
    if (!trimmedText(tab.Redox).empty()) text += "\tredox\t" + PhreeqcLineText(trimmedText(tab.Redox)) + "\n";
    for (const ConcentrationRow& row : tab.Rows) {
        const std::string typed = trimmedText(row.Concentration);
        std::optional<double> value = typed.empty() ? std::optional<double>(0) : ReadUserNumber(typed, sep);
        if (!value) return refuse("The concentration of " + row.Element + " is not a number.");
        const std::string phase = trimmedText(PhreeqcLineText(row.Phase));
        // A row with neither a positive concentration nor a phase says nothing and is left out. An
        // empty concentration was read as 0 above.
        if (*value <= 0 && phase.empty()) continue;
        // With a phase, the concentration is what PHREEQC solves for, so 1 serves as the starting
        // value. Ca with an empty concentration, no "as" formula, phase Calcite and an empty index
        // gives the fields Ca, 1, Calcite, 0.
        const float c = *value > 0 ? static_cast<float>(*value) : 1.0f;
        const std::string unit = trimmedText(row.Unit);
        std::string line = "\t" + row.Element + "\t" + GeneralSingleText(c);
        // The unit is written when it differs from the default, case included. The "as" part is
        // judged by the unit in force: with a default of mmol/L, a row of 96 mg/L with formula SO4
        // gets "mg/L  as SO4", while the same row without its own unit gets no "as".
        const bool ownUnit = !unit.empty() && unit != trimmedText(tab.DefaultUnit);
        if (ownUnit) line += "\t" + unit;
        line += asPart(row, ownUnit ? unit : trimmedText(tab.DefaultUnit));
        if (!phase.empty()) {
            const std::optional<double> si = boxNumber(row.SaturationIndex, "0", sep);
            if (!si) return refuse("The saturation index of " + row.Element + " is not a number.");
            line += "\t" + phase + "\t" + PhreeqcNumberText(*si);
        }
        text += line + "\n";
    }
    block.Solutions.push_back({index, description});
    block.Summary.push_back(summaryLine(index, description));
    // "7" offers "8" next; after a range NextIndex keeps its initial value.
    if (index.find('-') == std::string::npos) block.NextIndex = PlainNumberText(Val(index) + 1);
    // The boxes get the numbers as they were used, so an empty pH box comes back as "7".
    block.PH = PhreeqcNumberText(*ph);
    block.PE = PhreeqcNumberText(*pe);
    block.Density = PhreeqcNumberText(*density);
    block.Temperature = PhreeqcNumberText(*temperature);
    return block;
}

// The number brings its own leading blank, so two blanks stand before it. Nothing is added to
// Solutions, as no new solution is defined.
SolutionBlock UseSolutionBlock(const SolutionEntry& entry) {
    SolutionBlock block;
    const std::string line = "USE Solution " + SignedNumberText(static_cast<double>(entry.number));
    block.Text = line + "\n";
    block.Summary.push_back(line);
    return block;
}

// One value per master, in the same order, with 0 where there is no linked parameter, no stored
// value or none above zero. A record number below 1 gives all zeros.
std::vector<float> GetConcentrations(int record, const std::vector<MasterSpecies>& masters) {
    std::vector<float> values(masters.size(), 0.0f);
    if (record < 1) return values;
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    for (std::size_t k = 0; k < masters.size(); ++k) {
        if (masters[k].Code <= 0) continue;
        float value = -999;
        bool found = false;
        if (IsAlkalinity(trimmedText(masters[k].Element))) {
            float hco3 = -999, co3 = -999;
            const bool a = Fillvalue(record, codes.HCO3, MeqPerL, hco3);
            const bool b = Fillvalue(record, codes.CO3, MeqPerL, co3);
            found = a || b;
            // Each part counts when positive, so that a missing marker is not added in: 3.2 with a
            // missing carbonate stays 3.2 instead of becoming -995.8.
            value = (hco3 > 0 ? hco3 : 0) + (co3 > 0 ? co3 : 0);
        } else {
            found = Fillvalue(record, masters[k].Code, MmolPerL, value);
        }
        if (found && value > 0) values[k] = value;
    }
    return values;
}

SolutionBlock RecordSolutionBlocks(const std::vector<RecordLine>& lines, const std::vector<MasterSpecies>& masters,
                                   const SolutionTab& tab) {
    SolutionBlock block;
    block.PH = tab.PH;
    block.PE = tab.PE;
    block.Density = tab.Density;
    block.Temperature = tab.Temperature;
    const WellKnownCodeSet& codes = Chemistry().WellKnownCodes;
    // Kept parallel to masters: unlinked and alkalinity entries get an empty source, so that index
    // k means the same master in both.
    std::vector<ValueSource> sources;
    for (const MasterSpecies& m : masters) {
        if (m.Code <= 0 || IsAlkalinity(trimmedText(m.Element))) sources.emplace_back();
        else sources.emplace_back(m.Code, MmolPerL);
    }
    const ValueSource hco3(codes.HCO3, MeqPerL), co3(codes.CO3, MeqPerL);
    const ValueSource twa(codes.TWA, MgPerL), ph(codes.PH, MgPerL), pe(codes.PE, MgPerL),
        density(codes.DENSITY, MgPerL);

    // The extra first element makes the positions count from 1; position 1 is lines[0].
    std::vector<int> order(1, 0);
    for (const RecordLine& line : lines) order.push_back(line.Record);
    std::vector<bool> alkalinity;
    for (const MasterSpecies& m : masters) alkalinity.push_back(m.Code > 0 && IsAlkalinity(trimmedText(m.Element)));
    // The records are read in file order; each one's text goes into one buffer, which is the
    // block's text when the list is in that order too, and is put in list order otherwise. No
    // record's text is a string of its own.
    std::string written;
    written.reserve(lines.size() * 512);
    bool inListOrder = true;
    int lastPosition = 0;
    // Where a line's text lies in the buffer. read stays false for a record that was not delivered
    // or has no header, and such lines are reported at the end.
    struct Span {
        std::size_t start = 0, length = 0;
        bool read = false;
    };
    std::vector<Span> spans(lines.size());
    // The boxes are left as the last line of the list that was read says.
    struct Boxes {
        std::size_t line = 0;
        float t = 0, ph = 0, pe = 0, density = 0;
    };
    std::optional<Boxes> last;
    auto put = [&written](std::string_view piece) { written.append(piece); };
    ListedRecords records(order, static_cast<int>(lines.size()));
    records.ForEach([&](int position, const RecordView& view) {
        const std::size_t i = static_cast<std::size_t>(position - 1);
        if (!view.HasHeader()) return;
        const RecordLine& line = lines[i];
        // One position that does not rise is enough to need reordering. For a list of records 9,
        // 4, file order brings position 2 first and then 1.
        inListOrder = inListOrder && position > lastPosition;
        lastPosition = position;
        spans[i].start = written.size();
        spans[i].read = true;
        put("SOLUTION ");
        appendSignedWhole(written, line.Record);
        // No second blank when the text starts with one, or with a character that appendLineText
        // turns into one.
        if (line.Text.empty() || !(line.Text.front() == ' ' || endsPhreeqcText(line.Text.front()))) put(" ");
        appendLineText(written, line.Text);
        put("\n\tunits\tmmol/L\n");
        // A parameter the database lacks gets a value so low that each test below treats it as
        // missing.
        const float t = codes.TWA > 0 ? twa.Of(view) : -999999.0f;
        const float p = codes.PH > 0 ? ph.Of(view) : -999999.0f;
        const float e = codes.PE > 0 ? pe.Of(view) : -999999.0f;
        const float d = codes.DENSITY > 0 ? density.Of(view) : -999999.0f;
        // Records arrive in file order, so the highest list line seen so far is kept, not the
        // latest arrival.
        if (!last || i >= last->line) last = Boxes{i, t, p, e, d};
        put("\tpH\t");
        if (p <= 0) put("7");
        else appendGeneralSingle(written, p);
        // pe may properly be negative, so it is tested against the missing marker and not against
        // zero. Without a value its line is left out instead of given a default.
        if (codes.PE > 0 && e > -998) {
            put("\n\tpe\t");
            appendGeneralSingle(written, e);
        }
        put("\n\tdensity\t");
        if (d <= 0) put("1");
        else appendGeneralSingle(written, d);
        put("\n\ttemp\t");
        // 0 degrees is a real temperature and is kept; a negative one counts as missing.
        if (t < 0) put("25");
        else appendGeneralSingle(written, t);
        put("\n");
        for (std::size_t k = 0; k < masters.size(); ++k) {
            float value = 0;
            if (alkalinity[k]) {
                const float a = hco3.Of(view), c = co3.Of(view);
                value = (a > 0 ? a : 0) + (c > 0 ? c : 0);
            } else {
                value = sources[k].Of(view);
            }
            // Written as a negation so that not-a-number is skipped too.
            if (!(value > 0)) continue;
            put("\t");
            put(masters[k].Element);
            put("\t");
            appendGeneralSingle(written, value);
            put(alkalinity[k] ? " as HCO3\n" : "\n");
        }
        spans[i].length = written.size() - spans[i].start;
    });
    std::string unreadRecords;
    // In list order the buffer is the finished text and is moved without a copy; otherwise the
    // spans are copied over one by one in the loop below.
    if (inListOrder) block.Text = std::move(written);
    else block.Text.reserve(written.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!spans[i].read) {
            unreadRecords +=
                (unreadRecords.empty() ? "" : ", ") + PlainNumberText(static_cast<long long>(lines[i].Record));
            continue;
        }
        if (!inListOrder) block.Text.append(written, spans[i].start, spans[i].length);
        std::string number;
        appendSignedWhole(number, lines[i].Record);
        block.Solutions.push_back({std::move(number), lines[i].Text});
        block.Summary.push_back("Solution" + FormatNumber(lines[i].Record, " 0000: ") + lines[i].Text);
    }
    // Repeats the defaults used in the text, except that a missing pe empties its box. When no
    // record was read, the boxes keep the tab's values set at the start.
    if (last) {
        block.Temperature = last->t < 0 ? "25" : GeneralSingleText(last->t);
        block.PH = last->ph <= 0 ? "7" : GeneralSingleText(last->ph);
        block.PE = last->pe > -998 ? GeneralSingleText(last->pe) : "";
        block.Density = last->density <= 0 ? "1" : GeneralSingleText(last->density);
    }
    // One message for all of them, after the loop; the block with the readable records is still
    // returned.
    if (!unreadRecords.empty())
        Message("These records could not be read and are left out: " + unreadRecords + ".", mb::Exclamation);
    return block;
}

}  // namespace tembrel
