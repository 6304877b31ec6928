/*
 * Runs the form in which a database template is put together from the available parameters or from
 * new ones typed in. The template being edited is Database().MaskParameters itself, changed in
 * place, and it reaches the disk only through SaveTemplate. Both lists show one group at a time,
 * so a line number has to be translated into a position in the full vector before an entry is
 * touched. A new parameter waits in pending_, shown as an extra last line, and joins the template
 * only when Apply accepts it. Load comes first, and changes to the template's entries are followed
 * by a fresh selection or refilled fields.
 */
#include "workspace/TemplateEditorForm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ParameterPickers.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/SettingsRecords.h"
#include "database/TemplateEditing.h"
#include "database/TemplateFile.h"
#include "database/TemplateText.h"
#include "platform/UserInterface.h"
#include "workspace/AvailableParameters.h"
#include "workspace/PhreeqcLink.h"

namespace tembrel {
namespace {

// The editor keeps no template of its own: this is the vector in the database state, and a change
// to it is seen at once by whoever else reads it.
std::vector<MaskParameter>& mask() { return Database().MaskParameters; }
const std::vector<MaskParameter>& available() { return Database().AvailableParameters; }

std::vector<int> entriesOfGroup(const std::vector<MaskParameter>& entries, int g) {
    std::vector<int> found;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Group == g) found.push_back(static_cast<int>(i));
    return found;
}

std::string firstFormat() {
    const std::vector<std::string> formats = ComboItems(combo::NumberFormats);
    return formats.empty() ? std::string("Auto") : formats.front();
}

void editorError(const ShownText& description) {
    Message(description + "\n" + "check the maskfile format", mb::Critical);
}

// A limit field holds a number or nothing; anything else is refused rather than lost.
bool limitsReadable(const ParameterFields& f) {
    for (const std::string* field : {&f.RecommendedUpper, &f.RecommendedLower, &f.ToleratedUpper, &f.ToleratedLower})
        if (field->find_first_not_of(' ') != std::string::npos && !FieldValue(*field)) {
            Message("\"" + *field + "\" is not a number. Please enter a limit as a number, or leave its field empty.",
                    mb::Information);
            return false;
        }
    return true;
}

// An empty field fails as well. The charge of an anion is checked here too, so it is entered
// without its sign: "2", not "-2".
bool numberAbove0(const std::string& field) {
    const std::optional<double> value = FieldValue(field);
    return value && *value > 0;
}

// What the editor refuses in a template read with "&Load", with the message saying why.
bool loadedTemplateAccepted(const std::vector<MaskParameter>& entries, const std::string& path) {
    if (!TemplateSizeAccepted(static_cast<int>(entries.size()))) return false;
    // Names are compared over the whole template and not by group, since entries holds all groups
    // together.
    if (std::vector<std::string> twice = DuplicateShortNames(entries); !twice.empty()) {
        std::string names;
        for (const std::string& n : twice) names += (names.empty() ? "" : ", ") + n;
        Message("The template " + ShownPath(path) + " uses the internal names " + names +
                    " more than once (capitals and small letters count as the same). Each parameter needs a name "
                    "of its own.",
                mb::Critical);
        return false;
    }
    for (const MaskParameter& entry : entries)
        if (!MaskTextsAccepted(entry)) return false;
    return true;
}

}  // namespace

// The values are given by position, so their order has to follow the members of ParameterFields.
// Group and Extra have no field; code that builds an entry from the fields must supply them
// itself.
ParameterFields FieldsOf(const MaskParameter& entry) {
    return {entry.Label,
            entry.Name,
            FieldNumberText(entry.FMW),
            FieldNumberText(static_cast<float>(entry.Charge)),
            FieldNumberText(entry.RecommendedUpper),
            FieldNumberText(entry.RecommendedLower),
            FieldNumberText(entry.ToleratedUpper),
            FieldNumberText(entry.ToleratedLower),
            entry.Reference,
            entry.Format};
}

// Built from the template as it stands, so a parameter still waiting in pending_ is not in the
// text.
std::string NewTemplateText() {
    return TemplateFileText(ProgramVersionText(), mask(), DatabaseState::DefaultRecListColumns());
}

// Starts with an empty template. ChooseGroup comes last because it resets the selections and
// fields; with no entries to show it leaves no line selected.
void TemplateEditorForm::Load() {
    mask().clear();
    pending_.reset();
    ReadParList();
    PhreeqcDatabasePath = PhreeqcDatabaseFile();
    NewEnabled = AddEnabled = true;
    ChooseGroup(group::Header);
}

ShownText TemplateEditorForm::Caption() const {
    const std::string& path = Database().NewTemplatePath;
    if (path.empty()) return ShownText("Database Template");
    return "New database template " + ShownPath(path);
}

std::vector<int> TemplateEditorForm::templateEntries() const { return entriesOfGroup(mask(), group_); }
std::vector<int> TemplateEditorForm::sourceEntries() const { return entriesOfGroup(available(), group_); }

std::vector<std::string> TemplateEditorForm::SourceLines() const {
    std::vector<std::string> lines;
    for (int i : sourceEntries()) lines.push_back(available()[static_cast<std::size_t>(i)].Name);
    return lines;
}

// The pending line stands after the entries of the group, so its number equals their count.
// ClickTemplateLine, Apply and Remove recognise it by that.
std::vector<std::string> TemplateEditorForm::TemplateLines() const {
    std::vector<std::string> lines;
    for (int i : templateEntries()) lines.push_back(mask()[static_cast<std::size_t>(i)].Name);
    if (pending_) lines.emplace_back(NewParameterLine);
    return lines;
}

// Ends the state that New began, in which New and Add are disabled. Selection and fields are left
// alone, so the caller has to select anew, as the callers here do through rebuild or by setting
// selected_.
void TemplateEditorForm::dropPending() {
    if (!pending_) return;
    pending_.reset();
    NewEnabled = AddEnabled = true;
}

// Selects a line afresh after the list has changed. A selectLine of -1, or one past the end,
// leaves nothing selected and the fields empty. The fields are emptied first because clicking the
// "#NEW" line does not fill them.
void TemplateEditorForm::rebuild(int selectLine) {
    const int count = static_cast<int>(TemplateLines().size());
    selected_ = -1;
    Destination = {};
    if (selectLine >= 0 && selectLine < count) ClickTemplateLine(selectLine);
    SaveEnabled = false;
}

void TemplateEditorForm::ChooseGroup(int g) {
    if (g < 0 || g >= GroupCount) return;
    group_ = g;
    // The "#NEW" line goes with the list it stood in, and its entry with it.
    dropPending();
    // These are line numbers in the list of the group just left; kept, they would point at other
    // parameters in the new one.
    sourceSelection_.clear();
    Source = {};
    rebuild(0);
}

void TemplateEditorForm::ClickTemplateLine(int line) {
    const std::vector<int> entries = templateEntries();
    const int count = static_cast<int>(entries.size()) + (pending_ ? 1 : 0);
    if (line < 0 || line >= count) return;
    // Leaving the "#NEW" line for another one discards what was typed there, and the beep tells
    // the user so. The clicked line keeps its number, as the dropped line was the last.
    if (pending_ && line != count - 1) {
        dropPending();
        ui().Beep();
    }
    selected_ = line;
    // A click on the "#NEW" line itself changes no field, so typed text stays.
    if (line < static_cast<int>(entries.size())) Destination = FieldsOf(mask()[static_cast<std::size_t>(entries[static_cast<std::size_t>(line)])]);
    SaveEnabled = false;
}

// Leaves the lines in range, in list order and without doubles. take indexes with them unchecked
// and adds the parameters in this order.
void TemplateEditorForm::SelectSourceLines(std::vector<int> lines) {
    const int count = static_cast<int>(sourceEntries().size());
    std::erase_if(lines, [count](int l) { return l < 0 || l >= count; });
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    sourceSelection_ = std::move(lines);
}

// Only shows the parameter; what Add and Drop take is set by SelectSourceLines. The format stays
// empty because take does not carry it over but sets "Auto".
void TemplateEditorForm::ClickSourceLine(int line) {
    const std::vector<int> entries = sourceEntries();
    if (line < 0 || line >= static_cast<int>(entries.size())) return;
    Source = FieldsOf(available()[static_cast<std::size_t>(entries[static_cast<std::size_t>(line)])]);
    Source.Format.clear();
}

// Copies the selected source lines to the end of the template. Add and Drop differ in whether the
// reference comes along, and in that Drop also works while a new parameter is pending.
void TemplateEditorForm::take(bool withReference) {
    const std::vector<int> entries = sourceEntries();
    for (int line : sourceSelection_) {
        MaskParameter entry = available()[static_cast<std::size_t>(entries[static_cast<std::size_t>(line)])];
        // A parameter that is refused is passed over and the rest still go in, whereas a full
        // template ends the loop, as no later line would fit either.
        if (ParExists(entry.Name) || !MaskTextsAccepted(entry)) continue;
        if (!TemplateSizeAccepted(static_cast<int>(mask().size()) + 1)) break;
        entry.Group = static_cast<std::int16_t>(group_);
        entry.Format = "Auto";
        if (!withReference) entry.Reference.clear();
        mask().push_back(std::move(entry));
    }
    // The lines are listed anew; the "#NEW" line stays last.
    const int keep = selected_;
    if (pending_ && keep >= 0) {
        const ParameterFields typed = Destination;
        rebuild(-1);
        selected_ = static_cast<int>(TemplateLines().size()) - 1;
        Destination = typed;
    } else {
        // New entries go to the end of the template, so the line selected before still means the
        // same entry.
        rebuild(keep);
    }
}

void TemplateEditorForm::Add() {
    if (AddEnabled) take(true);
}

void TemplateEditorForm::Drop() { take(false); }

void TemplateEditorForm::New() {
    if (!NewEnabled || !DestinationEditable()) return;
    if (!TemplateSizeAccepted(static_cast<int>(mask().size()) + 1)) return;
    // Set before TemplateLines() is counted below, so that the "#NEW" line is included and becomes
    // the selected one.
    pending_ = MaskParameter{};
    pending_->Group = static_cast<std::int16_t>(group_);
    selected_ = static_cast<int>(TemplateLines().size()) - 1;
    Destination = {};
    Destination.Format = firstFormat();
    NewEnabled = AddEnabled = false;
    SaveEnabled = false;
}

// Builds an entry from the typed fields without touching the template, and returns nothing when a
// check refuses them. Reference and Extra are left for Apply to fill in.
std::optional<MaskParameter> TemplateEditorForm::appliedEntry() const {
    const ParameterFields& f = Destination;
    const bool trimmedEmpty = f.Name.find_first_not_of(' ') == std::string::npos ||
                              f.Label.find_first_not_of(' ') == std::string::npos;
    bool complete = !trimmedEmpty;
    // Ions need both weight and charge, uncharged species the weight alone. Other groups get by
    // with a name and a label.
    if (group_ == group::Cations || group_ == group::Anions) complete = complete && numberAbove0(f.FMW) && numberAbove0(f.Charge);
    if (group_ == group::Uncharged) complete = complete && numberAbove0(f.FMW);
    if (!complete) {
        Message(std::string("Parameter input is not complete. Please check for valid Internal Name and Display Label") +
                    "\n" + "Ions need formula weigth and valence state input.",
                mb::Information);
        return std::nullopt;
    }
    if (!limitsReadable(f)) return std::nullopt;
    MaskParameter entry;
    entry.Group = static_cast<std::int16_t>(group_);
    entry.Name = f.Name;
    entry.Label = f.Label;
    entry.FMW = FieldNumber(f.FMW);
    const std::optional<double> charge = FieldValue(f.Charge);
    // The bound keeps the value within 16 bits before the cast; an empty or larger charge is
    // stored as unset. Halves go to the even neighbour, so "2.5" becomes 2.
    entry.Charge = charge && std::abs(*charge) < 32767 ? static_cast<std::int16_t>(RoundHalfEven(*charge))
                                                      : static_cast<std::int16_t>(UnsetNumber);
    entry.RecommendedUpper = FieldNumber(f.RecommendedUpper);
    entry.RecommendedLower = FieldNumber(f.RecommendedLower);
    entry.ToleratedUpper = FieldNumber(f.ToleratedUpper);
    entry.ToleratedLower = FieldNumber(f.ToleratedLower);
    entry.Format = f.Format;
    if (!MaskTextsAccepted(entry)) return std::nullopt;
    return entry;
}

// Nothing changes until every check has passed, so after a false the typed text and the "#NEW"
// line are still there to correct.
bool TemplateEditorForm::Apply() {
    if (!DestinationEditable() || selected_ < 0) return false;
    const std::vector<int> entries = templateEntries();
    const bool isNew = pending_ && selected_ == static_cast<int>(entries.size());
    // The pending line has no position in the template yet, which -1 stands for; looking it up in
    // entries would read past the end.
    const int index = isNew ? -1 : entries[static_cast<std::size_t>(selected_)];
    if (ParExists(Destination.Name, index)) return false;
    std::optional<MaskParameter> entry = appliedEntry();
    if (!entry) return false;
    if (isNew) {
        // The new entry becomes the last of its group and so takes over the line number the "#NEW"
        // line had; selected_ needs no change.
        mask().push_back(std::move(*entry));
        pending_.reset();
    } else {
        // The reference and the trailing Integer are not fields the user applies.
        MaskParameter& kept = mask()[static_cast<std::size_t>(index)];
        entry->Reference = kept.Reference;
        entry->Extra = kept.Extra;
        kept = std::move(*entry);
    }
    NewEnabled = AddEnabled = true;
    SaveEnabled = false;
    // The fields are filled again from the stored entry, so the user sees what was kept: a charge
    // typed as "2.5" now reads as 2.
    Destination = FieldsOf(mask()[static_cast<std::size_t>(isNew ? mask().size() - 1 : static_cast<std::size_t>(index))]);
    return true;
}

void TemplateEditorForm::Move(int direction) {
    const std::vector<int> entries = templateEntries();
    const int to = selected_ + direction;
    if (selected_ < 0 || selected_ >= static_cast<int>(entries.size()) || to < 0 ||
        to >= static_cast<int>(entries.size()))
        return;
    SwapMaskParams(mask(), entries[static_cast<std::size_t>(selected_)], entries[static_cast<std::size_t>(to)]);
    dropPending();
    rebuild(to);
}

// On the "#NEW" line only the pending parameter is dropped. Otherwise the line that followed moves
// up and is selected; after the last line is removed nothing is selected.
void TemplateEditorForm::Remove() {
    const std::vector<int> entries = templateEntries();
    const int line = selected_;
    if (line < 0) return;
    if (line < static_cast<int>(entries.size()))
        RemoveMaskParameter(mask(), entries[static_cast<std::size_t>(line)]);
    dropPending();
    rebuild(line);
}

void TemplateEditorForm::LoadTemplate() {
    std::string path;
    if (!ShowFileDialog("Load DB Template...", 2, "All Files (*.*)|*.*|DB Template (*.MSK)|*.MSK|", fd::FileMustExist,
                        fd::Open, path))
        return;
    // LoadMaskFile reads straight into the template and the checks can only run afterwards, so a
    // copy is needed to go back to when they refuse the file.
    std::vector<MaskParameter> work = mask();
    if (!LoadMaskFile(path)) return;  // the working copy is left as it was after an error
    if (!loadedTemplateAccepted(mask(), path)) {
        mask() = std::move(work);
        return;
    }
    SaveMenuEnabled = true;
    // Done only once the file is accepted, so a cancelled or refused load leaves the "#NEW" line
    // and its typed text alone.
    dropPending();
    rebuild(0);
}

bool TemplateEditorForm::SaveTemplate() {
    if (!TemplateSizeAccepted(static_cast<int>(mask().size()))) return false;
    FileResult written = WriteFileAtomically(Database().NewTemplatePath, NewTemplateText());
    if (!written) editorError(written.error);
    return written.ok;
}

void TemplateEditorForm::ChoosePhreeqcDatabase() {
    std::string path = PhreeqcDatabasePath;
    if (!ShowFileDialog("Thermodynamic Database", 2, "All Files (*.*)|*.*|Thermo File Input (*.DAT)|*.DAT|",
                        fd::FileMustExist, fd::Open, path))
        return;
    // A path that cannot be stored ends the change here, with the old path, tables and lists still
    // in use.
    if (!StorePhreeqcDatabasePath(path)) return;
    PhreeqcDatabasePath = path;
    PhreeqcTables().ReadPhreeqcDatabase();
    ReadParList();
    const int line = selected_;
    sourceSelection_.clear();
    Source = {};
    // While a parameter is pending the template list is left alone, because rebuild would empty
    // the fields being typed in.
    if (!pending_) rebuild(line);
}

// Only asks. The button pressed goes back to the caller, which has to do the saving and closing.
int TemplateEditorForm::AskSaveAndQuit() {
    return Message("Are you sure you want to save now ?", mb::YesNoCancel + mb::Question);
}

}  // namespace tembrel
