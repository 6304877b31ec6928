/*
 * Edits the template's parameter list in place, one group at a time. selected_ is a line within
 * the chosen group, and entries() translates lines into positions in the shared list. Fields holds
 * a copy of the selected entry for the boxes; what the user types there reaches the list through
 * Apply(), and choosing another line replaces it. Load() comes first, since it sets loaded_ and
 * matches the entries with the open database. Removing or renaming an entry also updates the
 * column grid, whose list of names is then rebuilt.
 */
#include "shell/DataStructureForm.h"

#include <cmath>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/TemplateEditing.h"
#include "platform/UserInterface.h"
#include "shell/PreferencesForm.h"

namespace tembrel {
namespace {

// The shared list itself, not a copy. References into it may dangle after push_back() or a
// removal, so methods keep positions instead.
std::vector<MaskParameter>& mask() { return Database().MaskParameters; }

bool blank(std::string_view text) { return TrimBlanks(text).empty(); }

// A blank or unreadable box counts as 0 in the check of "Apply".
double boxValue(std::string_view text) { return FieldValue(text).value_or(0.0); }

bool startsWithHash(std::string_view text) {
    const std::string t = TrimBlanks(text);
    return !t.empty() && t.front() == '#';
}

// Ignores case and outer blanks: " #calcite_si" becomes "#CALCITE_SI" and passes for "_SI". The
// ending must be given in capitals, as the text alone is converted.
bool hashAndEnding(std::string_view text, std::string_view ending) {
    const std::string t = UpperCase(TrimBlanks(text));
    return startsWithHash(t) && t.size() > ending.size() && t.ends_with(ending);
}

// The rule of a PHREEQC group and the message of its failure; nothing for the other groups. The
// program's own mineral entries carry their "#phase_si" in the short name, by which the PHREEQC
// builder and import find them, so a mineral or description passes on either text.
struct PhreeqcRule {
    bool ok;
    // Points to string literals, which last as long as the program, so the rule can be copied and
    // returned freely.
    const char* message;
};
std::optional<PhreeqcRule> phreeqcRule(int g, const MaskParameter& e) {
    switch (g) {
    case group::PhreeqcDescription:
        return PhreeqcRule{startsWithHash(e.Label) || startsWithHash(e.Name),
                           "PHREEQC Parameter labels are preceeded by a #"};
    case group::PhreeqcMinerals:
        return PhreeqcRule{hashAndEnding(e.Label, "_SI") || hashAndEnding(e.Name, "_SI"),
                           "PHREEQC mineral format: #mineral_SI"};
    // For activities the short name alone counts; a label of the right form does not make up for
    // it.
    case group::PhreeqcActivities:
        return PhreeqcRule{hashAndEnding(e.Name, "_LA"), "PHREEQC activity format: #element_la"};
    default: return std::nullopt;
    }
}

// Checks that format, weight and charge suit the group. Charges of anions are entered without a
// sign: -2 fails the test for being above 0, while 2 passes. General and varied parameters must
// have neither weight nor charge, and headers need nothing.
bool groupRuleHolds(int g, const ParameterFields& f) {
    const bool format = !blank(f.Format);
    const double fmw = boxValue(f.FMW), charge = boxValue(f.Charge);
    switch (g) {
    case group::General:
    case group::Varia: return format && fmw <= 0 && charge <= 0;
    case group::Cations:
    case group::Anions: return format && fmw > 0 && charge > 0;
    // The charge must be exactly 1, the value New() gives to entries of this group.
    case group::Uncharged: return format && fmw > 0 && charge == 1;
    case group::Header: return true;
    default: return format;
    }
}

// The message of a refused "Apply", the first that applies; nothing when it passes.
std::optional<std::string> applyRefusal(int g, const MaskParameter& candidate, int index, const ParameterFields& f) {
    if (FindShortName(mask(), candidate.Name, index)) return "Parameter " + candidate.Name + " is already in use";
    // Comes before the test for completeness, so a PHREEQC description with blank texts is
    // answered with the hint about the # and not with "incomplete".
    if (const std::optional<PhreeqcRule> rule = phreeqcRule(g, candidate); rule && !rule->ok) return rule->message;
    if (blank(candidate.Label) || blank(candidate.Name) || !groupRuleHolds(g, f)) return "Parameter data incomplete";
    return std::nullopt;
}

// A box that holds something must hold a number.
bool numbersReadable(const ParameterFields& f) {
    const std::pair<const std::string*, const char*> boxes[] = {{&f.FMW, "Formula weight"},
                                                                {&f.Charge, "Charge"},
                                                                {&f.RecommendedUpper, "Recommended upper limit"},
                                                                {&f.RecommendedLower, "Recommended lower limit"},
                                                                {&f.ToleratedUpper, "Tolerated upper limit"},
                                                                {&f.ToleratedLower, "Tolerated lower limit"}};
    // Stops at the first unreadable box, so the user gets one message at a time. Empty boxes pass;
    // takeNumbers() later leaves them unset.
    for (const auto& [text, caption] : boxes)
        if (!blank(*text) && !FieldValue(*text)) {
            Message(std::string(caption) + ": \"" + *text +
                        "\" is not a number. Please enter a number, or leave the box empty.",
                    mb::Critical);
            return false;
        }
    return true;
}

// The reference box takes several lines; a template keeps one.
std::string oneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The first half of a line break pair is dropped and the second becomes the blank:
        // "a\r\nb" turns into "a b". A single break of either kind also gives one blank.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return line;
}

std::int16_t chargeOf(std::string_view text) {
    const std::optional<double> charge = FieldValue(text);
    // An empty, unreadable or too large charge becomes unset. The limit is tested before the
    // conversion, since a value outside 16 bits must not be cast; 32766.6 still passes and rounds
    // to 32767, which just fits.
    if (!charge || std::abs(*charge) >= 32767) return static_cast<std::int16_t>(UnsetNumber);
    // Halves go to the even number, so 2.5 is stored as 2 and 3.5 as 4.
    return static_cast<std::int16_t>(RoundHalfEven(*charge));
}

// The weight, charge (rounded) and limits of the boxes, each unset when its box is empty.
void takeNumbers(MaskParameter& entry, const ParameterFields& f) {
    entry.FMW = FieldNumber(f.FMW);
    entry.Charge = chargeOf(f.Charge);
    entry.RecommendedUpper = FieldNumber(f.RecommendedUpper);
    entry.RecommendedLower = FieldNumber(f.RecommendedLower);
    entry.ToleratedUpper = FieldNumber(f.ToleratedUpper);
    entry.ToleratedLower = FieldNumber(f.ToleratedLower);
}

}  // namespace

// Lists the names in the order of the groups, and within a group in the order of the list. Entries
// without a label are left out, the same rule by which Load() counts codes.
std::vector<std::string> ColumnNamesOf(const std::vector<MaskParameter>& entries) {
    std::vector<std::string> names;
    bool wtype = false;
    for (int g = 0; g < GroupCount; ++g) {
        for (const MaskParameter& e : entries) {
            if (e.Group != g || e.Label.empty()) continue;
            names.push_back(TrimBlanks(e.Name));
            wtype = wtype || SameShortName(e.Name, "WTYPE");
        }
        // WTYPE is added once, right behind the header names, unless a labelled entry met so far
        // already carries that name.
        if (g == group::Header && !wtype) names.emplace_back("WTYPE");
    }
    return names;
}

void DataStructureForm::Load(bool loaded) {
    loaded_ = loaded;
    Changed = false;
    // Codes follow the file's order: group by group, entries without a label left out.
    const DatabaseState& db = Database();
    int code = 0;
    for (int g = 0; g < GroupCount; ++g)
        for (MaskParameter& e : mask()) {
            if (e.Group != g || e.Label.empty()) continue;
            // Counted before the comparison and whatever its outcome, so one changed entry does
            // not shift the codes of those after it. With entries A, B without a label, and C in
            // one group, A gets code 1 and C code 2.
            ++code;
            // A template changed on the disk since the database opened: its values are not taken
            // for an entry that is not the parameter the open database stores under that code.
            const bool same =
                code <= db.ParameterCount && SameShortName(db.Parameters[static_cast<std::size_t>(code)].Name, e.Name);
            // 0 marks an entry without a matching parameter in the open database: if C has code 2
            // but the database holds D there, C gets 0. The bound on ParameterCount is tested
            // first, so the array is not read past its parameters.
            e.Origin = same ? code : 0;
        }
    // Must follow the setting of loaded_, from which ChooseGroup() works out NewEnabled.
    ChooseGroup(group::Header);
}

// Positions in the shared list of the chosen group's entries, in list order. Worked out afresh at
// each call, because New(), Drop() and Remove() change the list; results from before such a change
// no longer hold.
std::vector<int> DataStructureForm::entries() const {
    std::vector<int> found;
    for (std::size_t i = 0; i < mask().size(); ++i)
        if (mask()[i].Group == group_) found.push_back(static_cast<int>(i));
    return found;
}

// Nothing for -1 and for a line beyond the end, so callers need no bounds check of their own.
std::optional<int> DataStructureForm::selectedEntry() const {
    const std::vector<int> listed = entries();
    if (selected_ < 0 || selected_ >= static_cast<int>(listed.size())) return std::nullopt;
    return listed[static_cast<std::size_t>(selected_)];
}

void DataStructureForm::ChooseGroup(int g) {
    if (g < 0 || g >= GroupCount) return;
    group_ = g;
    NewEnabled = loaded_ && EditEnabled();
    select(0);
}

std::vector<std::string> DataStructureForm::Lines() const {
    std::vector<std::string> lines;
    for (int i : entries()) lines.push_back(mask()[static_cast<std::size_t>(i)].Name);
    return lines;
}

// Takes any number: a line that does not exist leaves -1 and empty boxes. Fields is overwritten,
// so edits that were not applied are gone.
void DataStructureForm::select(int line) {
    selected_ = line;
    const std::optional<int> entry = selectedEntry();
    if (!entry) selected_ = -1;
    Fields = entry ? FieldsOf(mask()[static_cast<std::size_t>(*entry)]) : ParameterFields{};
}

void DataStructureForm::Click(int line) {
    // A click outside the list keeps the selection and the edits, whereas select() would clear
    // both.
    if (line < 0 || line >= static_cast<int>(entries().size())) return;
    select(line);
    NewEnabled = loaded_ && EditEnabled();
}

void DataStructureForm::New() {
    if (!loaded_ || !NewEnabled || !EditEnabled()) return;
    // A second "#NEW" would give the template two parameters of one name.
    if (ParExists(NewStructureLine)) return;
    // Asked with the future size, before anything is changed, so a refusal leaves the list and the
    // selection alone.
    if (!TemplateSizeAccepted(static_cast<int>(mask().size()) + 1)) return;
    MaskParameter entry;
    entry.Group = static_cast<std::int16_t>(group_);
    entry.Label = entry.Name = NewStructureLine;
    entry.Charge = static_cast<std::int16_t>(group_ == group::Uncharged ? 1 : UnsetNumber);
    entry.Format = "Auto";
    mask().push_back(std::move(entry));
    // The entry went to the end of the whole list and is therefore also the last line of its
    // group.
    select(static_cast<int>(entries().size()) - 1);
    Changed = true;
    // Stays off until the user clicks a line, chooses a group or applies the entry.
    NewEnabled = false;
}

void DataStructureForm::Remove(ColumnGrid& columns) {
    const std::optional<int> entry = selectedEntry();
    if (!entry) return;
    // A copy, since the entry itself is removed below while the name serves to find the grid rows.
    const std::string name = mask()[static_cast<std::size_t>(*entry)].Name;
    // The row number does not advance after a deletion, because the next row moves into the gap.
    // With rows A, X, X, B and X removed, row 1 is deleted twice before the loop goes on to B.
    for (int row = 0; row < static_cast<int>(columns.Rows.size());) {
        if (!blank(columns.Rows[static_cast<std::size_t>(row)].Name) &&
            SameShortName(columns.Rows[static_cast<std::size_t>(row)].Name, name)) {
            columns.Row = row;
            columns.DeleteRow();
        } else {
            ++row;
        }
    }
    columns.Row = 0;
    RemoveMaskParameter(mask(), *entry);
    select(selected_);
    Changed = true;
    refreshColumnNames(columns);
}

void DataStructureForm::Move(int direction) {
    const std::vector<int> listed = entries();
    const int to = selected_ + direction;
    if (!selectedEntry() || to < 0 || to >= static_cast<int>(listed.size())) return;
    SwapMaskParams(mask(), listed[static_cast<std::size_t>(selected_)], listed[static_cast<std::size_t>(to)]);
    select(to);
    Changed = true;
}

// Adds a parameter dragged from a list at the end of the chosen group. All tests come before
// push_back(), so a result of false means that neither the template nor the grid was changed. An
// unloaded form or a blank label is refused without a message from here.
bool DataStructureForm::Drop(const ParameterFields& dragged, int listGroup, ColumnGrid& columns) {
    if (!loaded_ || blank(dragged.Label)) return false;
    if (listGroup != group_) {
        Message(dragged.Name + " does not belong to group " + ParameterGroupNames[static_cast<std::size_t>(group_)],
                mb::Critical);
        return false;
    }
    if (FindShortName(mask(), dragged.Name)) {
        Message("Parameter " + dragged.Name + " is already in use", mb::Critical);
        return false;
    }
    MaskParameter entry;
    entry.Group = static_cast<std::int16_t>(group_);
    entry.Label = dragged.Label;
    entry.Name = dragged.Name;
    takeNumbers(entry, dragged);
    entry.Format = "Auto";
    entry.Origin = OriginByName;
    if (!MaskTextsAccepted(entry) || !TemplateSizeAccepted(static_cast<int>(mask().size()) + 1)) return false;
    mask().push_back(std::move(entry));
    select(static_cast<int>(entries().size()) - 1);
    Changed = true;
    refreshColumnNames(columns);
    return true;
}

// Reads the short name as a chemical formula and puts its weight into the boxes. The entry keeps
// its old weight until Apply(); a result of 0 or less counts as failure and leaves the box as it
// was.
void DataStructureForm::Calculate() {
    const std::string formula = TrimBlanks(Fields.Name);
    const float weight = Chemistry().SharedFormulaParser.Weight(formula);
    if (weight > 0) {
        Fields.FMW = FieldNumberText(weight);
        return;
    }
    Message("\"" + formula + "\" is no chemical formula whose weight can be calculated.", mb::Exclamation);
}

bool DataStructureForm::Apply(ColumnGrid& columns) {
    const std::optional<int> entry = selectedEntry();
    if (!entry) return false;
    const MaskParameter& kept = mask()[static_cast<std::size_t>(*entry)];
    // The changes are made on a copy, so an Apply() that is refused at any of the tests below
    // leaves the entry untouched.
    MaskParameter applied = kept;
    applied.Group = static_cast<std::int16_t>(group_);
    applied.Name = Fields.Name;
    applied.Label = Fields.Label;
    if (const std::optional<std::string> why = applyRefusal(group_, applied, *entry, Fields)) {
        ui().Beep();
        Message(*why, mb::Critical);
        return false;
    }
    // Comes after applyRefusal(), which reads an unreadable number as 0. A garbled weight for a
    // cation is therefore reported as incomplete data, while for a general parameter it passes
    // there and is named here.
    if (!numbersReadable(Fields)) return false;
    takeNumbers(applied, Fields);
    applied.Format = Fields.Format;
    applied.Reference = oneLine(Fields.Reference);
    if (!MaskTextsAccepted(applied)) return false;
    // Must run before the entry is replaced: kept refers to the entry in the list and still has
    // the old name. After a change from "Ca" to "Calcium", grid rows named "Ca" are found by it
    // and renamed.
    for (ColumnRow& row : columns.Rows)
        if (!blank(row.Name) && SameShortName(row.Name, kept.Name)) row.Name = TrimBlanks(applied.Name);
    mask()[static_cast<std::size_t>(*entry)] = std::move(applied);
    // Loads the boxes again from the entry, so they show what was stored and not what was typed,
    // such as 2 for a charge of 2.5.
    select(selected_);
    NewEnabled = EditEnabled();
    refreshColumnNames(columns);
    return true;
}

void DataStructureForm::refreshColumnNames(ColumnGrid& columns) const { columns.Names = ColumnNamesOf(mask()); }

}  // namespace tembrel
