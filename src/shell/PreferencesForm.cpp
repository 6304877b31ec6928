#include "shell/PreferencesForm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/ByteCodec.h"
#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ThermometerRecord.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/ReplacedFiles.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "phreeqc/PhreeqcRun.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"
#include "shell/MainMenus.h"
#include "shell/MenuDispatch.h"
#include "workspace/PhreeqcLink.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

constexpr int FirstDataRows = 9;    // the grid's rows below its title in the design
constexpr int MaxColumnWidth = 50;  // the record list cuts a column's text to 50 characters
constexpr const char* EnterWidth = "10";
constexpr const char* DropWidth = "15";

std::string shownNumber(float value) { return UserNumberText(value, CurrentLocale().decimalSeparator); }
std::optional<double> boxNumber(std::string_view text) {
    return LeadingUserNumber(text, CurrentLocale().decimalSeparator);
}

struct IsotopeBox {
    PrefBox box;
    float IsotopeSettings::*field;
};
constexpr IsotopeBox IsotopeBoxes[] = {
    {PrefBox::MWLa, &IsotopeSettings::MWLa},     {PrefBox::MWLb, &IsotopeSettings::MWLb},
    {PrefBox::OAlta, &IsotopeSettings::OAlta},   {PrefBox::OAltb, &IsotopeSettings::OAltb},
    {PrefBox::DAlta, &IsotopeSettings::DAlta},   {PrefBox::DAltb, &IsotopeSettings::DAltb},
    {PrefBox::OTempa, &IsotopeSettings::OTempa}, {PrefBox::OTempb, &IsotopeSettings::OTempb},
    {PrefBox::DTempa, &IsotopeSettings::DTempa}, {PrefBox::DTempb, &IsotopeSettings::DTempb},
};

bool isIsotopeBox(PrefBox box) {
    return std::any_of(std::begin(IsotopeBoxes), std::end(IsotopeBoxes),
                       [box](const IsotopeBox& b) { return b.box == box; });
}

// The short names column 0 of the grid offers: the header fields, WTYPE when the template has
// none, then the value parameters.
std::vector<std::string> columnNames() {
    const DatabaseState& db = Database();
    std::vector<std::string> names;
    auto add = [&](int code) { names.push_back(TrimBlanks(db.Parameters[static_cast<std::size_t>(code)].Name)); };
    for (int code = 1; code < db.FirstValueParameter && code <= db.ParameterCount; ++code) add(code);
    if (Chemistry().WellKnownCodes.WTYPE > db.ParameterCount || Chemistry().WellKnownCodes.WTYPE == 0)
        names.push_back("WTYPE");
    for (int code = db.FirstValueParameter; code <= db.ParameterCount; ++code) add(code);
    return names;
}

std::vector<ColumnRow> columnRows() {
    const DatabaseState& db = Database();
    std::vector<ColumnRow> rows;
    for (const RecListColumn& c : db.RecListColumns) {
        if (c.Code == 0) break;
        const std::string name = c.Code > db.ParameterCount || c.Code < 0
                                     ? std::string("WTYPE")
                                     : TrimBlanks(db.Parameters[static_cast<std::size_t>(c.Code)].Name);
        rows.push_back({name, PlainNumberText(static_cast<long long>(c.Width))});
    }
    rows.resize(std::max<std::size_t>(FirstDataRows, rows.size() + 1));
    return rows;
}

bool otherThermometerNamed(std::string_view name) {
    for (const cThermometer& t : Chemistry().Thermometers)
        if (EqualsNoCase(TrimBlanks(t.mShortName), name)) return true;
    return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string twoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

int PrefBoxMaxLength(PrefBox box) {
    switch (box) {
    case PrefBox::Area: return static_cast<int>(decltype(IsotopeSettings::AreaName)::Width);
    case PrefBox::ThermoShortName: return static_cast<int>(ShortNameWidth);
    case PrefBox::ThermoName: return static_cast<int>(NameWidth);
    case PrefBox::ThermoRef: return static_cast<int>(ReferenceWidth);
    case PrefBox::ThermoRange: return static_cast<int>(RangeWidth);
    default: return 0;
    }
}

std::optional<std::string> CopiedThermometerName(std::string_view shortName) {
    const std::string name = TrimBlanks(shortName);
    std::string base = name;
    int next = 1;
    if (name.size() >= 2 && isDigit(name[name.size() - 2]) && isDigit(name.back())) {
        const int ending = (name[name.size() - 2] - '0') * 10 + (name.back() - '0');
        if (ending > 0) {
            base = name.substr(0, name.size() - 2);
            next = ending + 1;
        }
    }
    for (int n = next; n < 1000; ++n) {
        const std::string ending = twoDigits(n);
        std::string candidate = base.substr(0, ShortNameWidth - ending.size()) + ending;
        if (!otherThermometerNamed(candidate)) return candidate;
    }
    return std::nullopt;
}

// ---- the grid

const std::string& ColumnGrid::Cell() const {
    static const std::string none;
    if (Row < 0 || Row >= static_cast<int>(Rows.size())) return none;
    const ColumnRow& row = Rows[static_cast<std::size_t>(Row)];
    return Col == Name ? row.Name : row.Length;
}

bool ColumnGrid::SetCell(int row, int col, std::string_view text) {
    if (row < 0 || row >= static_cast<int>(Rows.size())) return false;
    ColumnRow& r = Rows[static_cast<std::size_t>(row)];
    const std::string typed = TrimBlanks(text);
    if (col == Name) {
        if (typed.empty()) {
            r.Name.clear();
            return true;
        }
        const auto known = std::find_if(Names.begin(), Names.end(),
                                        [&](const std::string& name) { return EqualsNoCase(name, typed); });
        if (known == Names.end()) return false;
        r.Name = *known;
        return true;
    }
    if (typed.empty()) {
        r.Length.clear();
        return true;
    }
    const std::optional<double> width = ReadUserNumber(typed, CurrentLocale().decimalSeparator);
    if (!width || *width != std::floor(*width) || *width < 1 || *width > MaxColumnWidth) return false;
    r.Length = PlainNumberText(static_cast<long long>(*width));
    return true;
}

void ColumnGrid::EnterOnName() {
    if (Row < 0 || Row >= static_cast<int>(Rows.size())) return;
    std::string& length = Rows[static_cast<std::size_t>(Row)].Length;
    if (TrimBlanks(length).empty()) length = EnterWidth;
}

bool ColumnGrid::Drop(const std::vector<std::string>& names) {
    if (names.empty() || !SetCell(Row, Name, names.back())) return false;
    Rows[static_cast<std::size_t>(Row)].Length = DropWidth;
    return true;
}

void ColumnGrid::DeleteRow() {
    if (Row < 0 || Row >= static_cast<int>(Rows.size())) return;
    Rows.erase(Rows.begin() + Row);
    Rows.emplace_back();
}

void ColumnGrid::Move(int direction) {
    if (TrimBlanks(Cell()).empty()) {
        ui().Beep();
        return;
    }
    const int other = Row + direction;
    if (other < 0 || other >= static_cast<int>(Rows.size())) return;
    if (direction > 0 && TrimBlanks(Rows[static_cast<std::size_t>(other)].Name).empty()) return;
    std::swap(Rows[static_cast<std::size_t>(Row)], Rows[static_cast<std::size_t>(other)]);
    Row = other;
}

// ---- the form

PreferencesForm PreferencesForm::Load() {
    PreferencesForm form;
    DatabaseState& db = Database();
    const SettingsState& s = Settings();
    db.AvailableParameters.clear();
    db.MaskParameters.clear();

    form.Columns.Names = columnNames();
    form.Columns.Rows = columnRows();

    form.PhreeqcProgram = PhreeqcProgramSetting();
    form.loadedPhreeqcFile_ = PhreeqcDatabaseFile();
    form.text(PrefBox::PhrThermoFile) = form.loadedPhreeqcFile_;
    form.text(PrefBox::SchoellerParNo) = PlainNumberText(static_cast<long long>(s.CurrentSettings.SchoellerParamCount));
    form.loadedArea_ = StoredText(s.CurrentIsotopeSettings.AreaName);
    form.text(PrefBox::Area) = form.loadedArea_;
    for (const IsotopeBox& b : IsotopeBoxes) form.text(b.box) = shownNumber(s.CurrentIsotopeSettings.*b.field);
    form.text(PrefBox::T0) = shownNumber(s.CurrentGradient.SurfaceTemperature);
    form.text(PrefBox::Gradient) = shownNumber(s.CurrentGradient.Gradient);
    form.IndexColumnFirst = s.CurrentSettings.IndexColumnFirst != 0 ? 1 : 0;
    form.DatesSortable = s.CurrentSettings.ListDatesSortable == -1;
    form.Approximate = db.UseApproximate ? 1 : 0;
    for (const cThermometer& t : Chemistry().Thermometers) form.ThermometerTicks.push_back(t.mActive);
    for (const cGeoFunction& f : Chemistry().GeoFunctions) form.FunctionTicks.push_back(f.mActive);

    form.templateLoaded_ = !db.MaskPath.empty() && LoadMaskFile(db.MaskPath);
    form.Structure.Load(form.templateLoaded_);
    return form;
}

bool PreferencesForm::Leave(PrefBox box, std::string_view typed) {
    if (!take(box, typed)) return false;
    text(box) = typed;
    return true;
}

bool PreferencesForm::take(PrefBox box, std::string_view typed) {
    switch (box) {
    case PrefBox::T0:
    case PrefBox::Gradient: {
        const double limit = box == PrefBox::T0 ? 50 : 500;
        const std::optional<double> n = boxNumber(typed);
        if (!n || !(*n > 0 && *n < limit)) return false;
        GradientSettings& g = Settings().CurrentGradient;
        (box == PrefBox::T0 ? g.SurfaceTemperature : g.Gradient) = static_cast<float>(*n);
        return true;
    }
    case PrefBox::PhrThermoFile: {
        const std::string path(typed);
        if (path == loadedPhreeqcFile_) return true;
        if (!FileExists(path)) return false;
        // Whether the settings file can keep it is told now, while the user can still choose another.
        return PhreeqcDatabasePathStorable(path);
    }
    case PrefBox::SchoellerParNo: {
        const std::optional<double> n = ReadUserNumber(typed, CurrentLocale().decimalSeparator);
        if (!n || *n != std::floor(*n) || *n < 0) return false;
        if (*n > MaxSchoellerParamCount) {
            Message("At most " + std::to_string(MaxSchoellerParamCount) +
                        " parameters fit into the 100 characters a Schoeller list is stored in.",
                    mb::Exclamation);
            return false;
        }
        return true;
    }
    case PrefBox::Area: return static_cast<int>(typed.size()) <= PrefBoxMaxLength(box);
    default: break;
    }
    if (isIsotopeBox(box)) return boxNumber(typed).has_value();
    return takeThermometerBox(box, typed);
}

bool PreferencesForm::takeThermometerBox(PrefBox box, std::string_view typed) {
    cThermometer* t = Chemistry().Thermometers.Item(selected_ + 1);
    if (!t) return false;
    const std::string trimmed = TrimBlanks(typed);
    const int maxLength = PrefBoxMaxLength(box);
    if (maxLength > 0 && static_cast<int>(typed.size()) > maxLength) return false;
    const std::optional<double> n = boxNumber(typed);
    switch (box) {
    case PrefBox::ThermoShortName:
        if (trimmed.empty()) return false;
        return Chemistry().Thermometers.Rename(selected_ + 1, trimmed);
    case PrefBox::ThermoName: t->mName = trimmed; return true;
    case PrefBox::ThermoRef: t->mRef = trimmed; return true;
    case PrefBox::ThermoRange: t->mRange = trimmed; return true;
    case PrefBox::ThermoX:
        if (!n || *n == 0) return false;
        t->mX = static_cast<float>(*n);
        return true;
    case PrefBox::ThermoY:
        if (!n) return false;
        t->mY = static_cast<float>(*n);
        return true;
    case PrefBox::ThermoPlus:
        if (trimmed != "+" && trimmed != "-") return false;
        t->mPlus = trimmed == "+" ? 1 : -1;
        return true;
    case PrefBox::ThermoPar1:
    case PrefBox::ThermoPar2:
        if (!ValidPar(trimmed)) return false;
        (box == PrefBox::ThermoPar1) ? t->SetPar1(trimmed) : t->SetPar2(trimmed);
        return true;
    case PrefBox::ThermoN1:
    case PrefBox::ThermoN2:
        if (!n || !(std::fabs(*n) < 3)) return false;
        (box == PrefBox::ThermoN1 ? t->mN1 : t->mN2) = static_cast<float>(*n);
        return true;
    default: return false;
    }
}

void PreferencesForm::ChoosePhreeqcFile() {
    std::string path = Text(PrefBox::PhrThermoFile);
    if (!ShowFileDialog("Thermodynamic Database", 2, "All Files (*.*)|*.*|Thermo File Input (*.DAT)|*.DAT|",
                        fd::FileMustExist, fd::Open, path))
        return;
    Leave(PrefBox::PhrThermoFile, path);
}

void PreferencesForm::ChoosePhreeqcProgram() {
    std::string path = PhreeqcProgram;
    if (ShowFileDialog("PHREEQC Program", 1, "All Files (*)|*|", fd::FileMustExist, fd::Open, path))
        PhreeqcProgram = path;
}

ShownText PreferencesForm::PhreeqcProgramFound() const {
    const ProgramLookup program = ResolveProgram(PhreeqcProgram);
    return program.Path.empty() ? program.Problem : "Runs " + ShownPath(program.Path);
}

// ---- geothermometers

std::vector<std::string> PreferencesForm::ThermometerLines() const {
    std::vector<std::string> lines;
    for (const cThermometer& t : Chemistry().Thermometers) lines.push_back(TrimBlanks(t.mShortName));
    return lines;
}

void PreferencesForm::ClickThermometer(int line) {
    if (line < 0 || line >= Chemistry().Thermometers.Count()) return;
    selected_ = line;
    showThermometer();
}

void PreferencesForm::showThermometer() {
    const cThermometer* t = Chemistry().Thermometers.Item(selected_ + 1);
    for (int k = 0; k <= 10; ++k) text(ThermoParBox(k)).clear();
    if (!t) return;
    text(PrefBox::ThermoShortName) = TrimBlanks(t->mShortName);
    text(PrefBox::ThermoName) = t->mName;
    text(PrefBox::ThermoRef) = t->mRef;
    text(PrefBox::ThermoRange) = t->mRange;
    text(PrefBox::ThermoX) = shownNumber(t->mX);
    text(PrefBox::ThermoY) = shownNumber(t->mY);
    text(PrefBox::ThermoPlus) = t->mPlus == 1 ? "+" : t->mPlus == -1 ? "-" : "";
    text(PrefBox::ThermoPar1) = t->mPar1;
    text(PrefBox::ThermoPar2) = t->mPar2;
    text(PrefBox::ThermoN1) = shownNumber(t->mN1);
    text(PrefBox::ThermoN2) = shownNumber(t->mN2);
}

void PreferencesForm::CopyThermometer() {
    cThermometers& list = Chemistry().Thermometers;
    const cThermometer* source = list.Item(selected_ + 1);
    if (!source) return;
    if (list.Count() >= MaxThermometerCount) {
        Message("A database can hold at most " + std::to_string(MaxThermometerCount) + " geothermometers.",
                mb::Exclamation);
        return;
    }
    const std::optional<std::string> name = CopiedThermometerName(source->mShortName);
    if (!name) {
        Message("No free short name of at most " + std::to_string(ShortNameWidth) +
                    " characters is left for a copy of " + TrimBlanks(source->mShortName) + ".",
                mb::Exclamation);
        return;
    }
    const cThermometer copy = *source;
    list.Add(true, copy.mType, *name, copy.mName, "", "", copy.mX, copy.mY, copy.mPlus, copy.mPar1, copy.mPar2,
             copy.mN1, copy.mN2, *name);
    ThermometerTicks.push_back(true);
    SetMenuCondition(menu_condition::GeothermometerDefined, true);
}

void PreferencesForm::RemoveThermometer() {
    cThermometers& list = Chemistry().Thermometers;
    if (!list.Remove(selected_ + 1)) return;
    ThermometerTicks.erase(ThermometerTicks.begin() + selected_);
    selected_ = list.Count() == 0 ? -1 : std::max(0, selected_ - 1);
    showThermometer();
    SetMenuCondition(menu_condition::GeothermometerDefined, list.Count() > 0);
}

// ---- calculated quantities

std::vector<std::string> PreferencesForm::FunctionLines() const {
    std::vector<std::string> lines;
    for (const cGeoFunction& f : Chemistry().GeoFunctions) lines.push_back(f.mName);
    return lines;
}

void PreferencesForm::ClickFunction(int line) {
    const cGeoFunction* f = Chemistry().GeoFunctions.Item(line + 1);
    if (f) FunctionTexts = {f->mName, f->mDescription, f->mReference};
}

// ---- Save

void PreferencesForm::takeSettings() {
    SettingsState& s = Settings();
    if (Text(PrefBox::PhrThermoFile) != loadedPhreeqcFile_ && StorePhreeqcDatabasePath(Text(PrefBox::PhrThermoFile)))
        loadedPhreeqcFile_ = Text(PrefBox::PhrThermoFile);
    s.CurrentSettings.SchoellerParamCount = static_cast<std::int16_t>(
        RoundHalfEven(ReadUserNumber(Text(PrefBox::SchoellerParNo), CurrentLocale().decimalSeparator)
                          .value_or(s.CurrentSettings.SchoellerParamCount)));
    s.CurrentSettings.ListDatesSortable = DatesSortable ? -1 : 0;
    s.CurrentSettings.IndexColumnFirst = static_cast<std::int16_t>(IndexColumnFirst);
    Database().UseApproximate = Approximate == 1;
    if (Text(PrefBox::Area) != loadedArea_) {
        s.CurrentIsotopeSettings.AreaName.Set(Text(PrefBox::Area));
        loadedArea_ = Text(PrefBox::Area);
    }
    for (const IsotopeBox& b : IsotopeBoxes)
        if (std::optional<double> n = boxNumber(Text(b.box)))
            s.CurrentIsotopeSettings.*b.field = static_cast<float>(*n);
    int k = 0;
    for (cGeoFunction& f : Chemistry().GeoFunctions)
        if (k < static_cast<int>(FunctionTicks.size())) f.mActive = FunctionTicks[static_cast<std::size_t>(k++)];
    for (int i = 0; i < static_cast<int>(ThermometerTicks.size()); ++i)
        if (cThermometer* t = Chemistry().Thermometers.Item(i + 1))
            t->mActive = ThermometerTicks[static_cast<std::size_t>(i)];
    for (PrefBox box : {PrefBox::T0, PrefBox::Gradient}) take(box, Text(box));
}

std::vector<NamedColumn> PreferencesForm::namedColumns() const {
    std::vector<NamedColumn> columns;
    for (const ColumnRow& row : Columns.Rows) {
        if (TrimBlanks(row.Name).empty()) continue;
        const std::string length = TrimBlanks(row.Length);
        const double width = length.empty() ? std::stod(EnterWidth) : Val(length);
        columns.push_back({TrimBlanks(row.Name), static_cast<int>(RoundHalfEven(width))});
    }
    return columns;
}

void PreferencesForm::takeColumns() {
    // The rows name the working copy's parameters (an applied new name included), which the
    // template is written from.
    std::vector<RecListColumn> columns;
    for (const NamedColumn& c : namedColumns())
        columns.push_back(
            {templateLoaded_ ? TemplateCodeOf(Database().MaskParameters, c.Name) : Parindex(c.Name), c.Width});
    Database().RecListColumns = std::move(columns);
}

bool PreferencesForm::AskRebuild() {
    const std::string question =
        std::string("The Database structure has been modified. You have to reorganize your data.") + "\n" +
        "This will initialize all vbdefault settings for this database. " + "\n" +
        "Plot configurations (grf files) that have been saved with the former database" + "\n" +
        "structure might become unusuable" + "\n" + "Do you want to continue ?";
    return Message(question, mb::YesNo + mb::Exclamation) == vbYes;
}

bool PreferencesForm::rebuild() {
    DatabaseState& db = Database();
    const std::vector<MaskParameter> work = db.MaskParameters;
    const int shownGroup = Structure.Group();
    if (!RebuildDatabase(work, namedColumns())) {
        // The old database was opened again: the dialog keeps the user's work for another try.
        db.MaskParameters = work;
        return false;
    }
    // The settings are the defaults now, and the template the new one: the dialog shows them.
    *this = Load();
    Structure.ChooseGroup(shownGroup);
    return true;
}

bool PreferencesForm::Save() {
    // The user's, not the database's: kept also when the database is open for reading only.
    SavePhreeqcProgramSetting(PhreeqcProgram);
    DatabaseState& db = Database();
    if (DatabaseReplaced()) return false;  // said so
    if (DatabaseReadOnly()) {
        Message("The database is open for reading only: " + db.ReadOnlyReason + "\nNothing was saved.",
                mb::Exclamation);
        return false;
    }
    takeSettings();
    if (!WriteDatasetDefaults()) return false;
    ReadDefaults();
    if (FileExists(PhreeqcDatabaseFile())) PhreeqcTables().ReadPhreeqcDatabase();
    bool saved = true;
    if (Structure.Changed) {
        // No writes nothing of the structure (the columns are part of the template) and keeps the
        // flag, so that the next Save asks again.
        if (AskRebuild()) saved = rebuild();
    } else {
        takeColumns();
        if (templateLoaded_) {
            if (!SaveMaskFile(db.MaskPath)) return false;
            ReadMaskFile();
        }
    }
    BuildRecListTitle();
    FillRecListArr();
    // The rebuilt list reaches graphs opened while the dialog was open too: their point tables
    // follow the Schoeller count, and they redraw with the new settings.
    DataChangedProc();
    return saved;
}

}  // namespace tembrel
