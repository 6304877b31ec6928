#include "workspace/SettingsFile.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "base/AtomicFile.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "base/StoredPath.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/ReplacedFiles.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphConversions.h"
#include "graph/GraphTables.h"
#include "graph/SymbolGroupDefaults.h"
#include "platform/UserInterface.h"
#include "workspace/SettingsFileFormat.h"

namespace tembrel {
namespace {

constexpr const char* DefaultParameterList = "NA, CA, MG, CL, SO4, PH";
constexpr int MaxKeptCopies = 999;

// ---- the calculated-quantity switches, in catalogue order (-1 offered, 0 not)

std::array<std::int16_t, CalculatedQuantityCount> activeSwitches() {
    std::array<std::int16_t, CalculatedQuantityCount> switches{};
    const cGeoFunctions& functions = Chemistry().GeoFunctions;
    for (int k = 1; k <= CalculatedQuantityCount; ++k) {
        const cGeoFunction* f = functions.Item(k);
        switches[static_cast<std::size_t>(k - 1)] = f != nullptr && f->mActive ? -1 : 0;
    }
    return switches;
}

void setActiveSwitches(const std::array<std::int16_t, CalculatedQuantityCount>& switches) {
    cGeoFunctions& functions = Chemistry().GeoFunctions;
    for (int k = 1; k <= CalculatedQuantityCount; ++k)
        if (cGeoFunction* f = functions.Item(k)) f->mActive = switches[static_cast<std::size_t>(k - 1)] != 0;
}

void offerAllCalculatedQuantities() {
    for (cGeoFunction& f : Chemistry().GeoFunctions) f.mActive = true;
}

// ---- memory

void fillNumberSections(SettingsFileContents& c) {
    const SettingsState& s = Settings();
    c.CurrentSettings = s.CurrentSettings;
    c.CurrentGradient = s.CurrentGradient;
    c.CurrentIsotopeSettings = s.CurrentIsotopeSettings;
    c.CurrentDefaultLists = s.CurrentDefaultLists;
    c.UseApproximate = Database().UseApproximate ? -1 : 0;
}

// Everything but the records' groups.
SettingsFileContents withoutGroups() {
    SettingsFileContents c;
    fillNumberSections(c);
    c.DiagramDefaults = diagramDefaults();
    c.Thermometers = Chemistry().Thermometers;
    c.ActiveSwitches = activeSwitches();
    c.SymbolGroups = graphTables().SymbolGroups;
    return c;
}

// The pairs of records 1, 2, ... with group(n), as far as a record number can go.
template <class GroupOf>
void addGroups(SettingsFileContents& c, int records, GroupOf group) {
    records = std::min(records, static_cast<int>(std::numeric_limits<std::int16_t>::max()));
    c.Groups.reserve(static_cast<std::size_t>(std::max(records, 0)));
    for (int n = 1; n <= records; ++n) c.Groups.push_back({static_cast<std::int16_t>(n), group(n)});
}

SettingsFileContents fromMemory() {
    SettingsFileContents c = withoutGroups();
    const RecordTable& table = Records().RecordTable;
    addGroups(c, table.Count(), [&](int n) { return table[n].GroupNumber; });
    return c;
}

void install(SettingsFileContents& c) {
    SettingsState& s = Settings();
    s.CurrentSettings = c.CurrentSettings;
    s.CurrentGradient = c.CurrentGradient;
    s.CurrentIsotopeSettings = c.CurrentIsotopeSettings;
    s.CurrentDefaultLists = c.CurrentDefaultLists;
    Database().UseApproximate = c.UseApproximate != 0;
    diagramDefaults() = c.DiagramDefaults;
    Chemistry().Thermometers = std::move(c.Thermometers);
    setActiveSwitches(c.ActiveSwitches);
    graphTables().SymbolGroups = std::move(c.SymbolGroups);
    RecordTable& table = Records().RecordTable;
    for (const RecordGroup& pair : c.Groups) table[pair.Record].GroupNumber = pair.Group;
}

// The isotope relations of the study area the program was first used in: the regional meteoric
// water line (2H = 8.2 18O + 10.8, beside the global 8 18O + 10); 18O falling 0.19 per mil per
// 100 m of altitude from -8.6 per mil at sea level; and a temperature line that, with the
// altitude line, gives 10.5 degrees C at sea level falling 0.5 degrees C per 100 m, the lapse
// rate of the air. The two 2H lines are the 18O lines carried over the meteoric water line, so
// that a water on the line gets one altitude and one temperature from either isotope.
IsotopeSettings defaultIsotopeSettings() {
    IsotopeSettings i;
    i.AreaName.Set("NE Jura/Black Forest");
    i.MWLa = 8.2f;
    i.MWLb = 10.8f;
    i.OAlta = -526.32f;
    i.OAltb = -4526.0f;
    i.OTempa = 2.63f;
    i.OTempb = 33.16f;
    i.DAlta = -64.19f;
    i.DAltb = -3832.8f;
    i.DTempa = 0.3207f;
    i.DTempb = 29.7f;
    return i;
}

// The PHREEQC database of the program folder, as the default of a settings file.
void setDefaultPhreeqcPath(std::vector<ShownText>& notes) {
    const std::string phreeqc = ProgramFolder() + "/PHREEQC.DAT";
    switch (StorePath(Settings().CurrentSettings.PhreeqcDatabasePath, phreeqc)) {
    case StoredPathFit::Whole: break;
    case StoredPathFit::Cut:
        notes.push_back("The path of the PHREEQC database, " + ShownPath(phreeqc) +
                        ", is longer than 50 characters; the settings file keeps only its first 50.");
        break;
    case StoredPathFit::Unstorable:
        notes.push_back("The path of the PHREEQC database, " + ShownPath(phreeqc) +
                        ", holds characters that the settings file cannot store (it keeps paths in Western European, "
                        "Windows-1252, characters only); the settings file keeps no PHREEQC database path.");
        break;
    }
}

// Every setting to its default in memory. Notes for the user go to notes.
void setDefaults(std::vector<ShownText>& notes) {
    ResetSettingsState();
    ResetDiagramDefaults();
    SettingsState& s = Settings();
    setDefaultPhreeqcPath(notes);
    s.CurrentSettings.Reserved = 0;
    s.CurrentSettings.SchoellerParamCount = 10;
    s.CurrentSettings.IndexColumnFirst = 0;
    s.CurrentGradient = {33.3f, 10.0f};
    s.CurrentIsotopeSettings = defaultIsotopeSettings();
    for (FixedText<100>* list : {&s.CurrentDefaultLists.StatisticsList, &s.CurrentDefaultLists.MixList,
                                 &s.CurrentDefaultLists.CorrelationList, &s.CurrentDefaultLists.CompareList})
        list->Set(DefaultParameterList);
    Database().UseApproximate = false;
    InitDiagramDefaults();
    InitDataset();
    Chemistry().Thermometers.Init();
    offerAllCalculatedQuantities();
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n) table[n].GroupNumber = 0;
}

// ---- the file

// The file's bytes up to the largest size a settings file can have.
bool readSettingsBytes(const std::string& path, std::string& bytes, std::string& error) {
    return ReadFileStart(path, MaxSettingsFileSize, bytes, &error);
}

// Whether the settings file already holds bytes: a rewrite that would leave them as they are is
// not made, as it would cost flushes and change nothing on the disk. One byte more than bytes is
// read, so that a longer file never compares equal.
bool holdsAlready(const std::string& path, std::string_view bytes) {
    std::string current;
    return ReadFileStart(path, bytes.size() + 1, current) && current == bytes;
}

// The copy made at opening goes to the disk before the file it keeps is replaced: its bytes here,
// its name with the flush of the folder that the replacement makes (the name dates from opening,
// and the folder's entries reach the disk in the order they were made). A copy that cannot get
// there is as if it could not be made at opening: the database is read-only from then on, and
// the error is the message that says so.
FileResult openingCopyFlushed(const std::string& copy, const FileResult& flushed) {
    Database().UnflushedSettingsCopy.clear();
    if (flushed) return {};
    MakeDatabaseReadOnly("its settings file could not be copied to " + ShownPath(copy) + " (" + flushed.error + ")");
    return {false,
            ShownPath(copy) +
                " (the copy of the settings file made at opening) could not be written to the disk: " + flushed.error +
                "; the settings file was not changed, and nothing of this database will be written "
                "until it is opened again"};
}

FileResult flushOpeningCopy() {
    const std::string& copy = Database().UnflushedSettingsCopy;
    if (copy.empty()) return {};
    return openingCopyFlushed(std::string(copy), FlushFileToDisk(copy));
}

// A database that is kept unwritten (DatabaseReadOnly) gets no settings written either: its
// settings file still holds what the records cut off from it had, and memory serves until it is
// closed. The user was told at its opening.
FileResult writeBytes(std::string_view bytes) {
    const std::string& path = Database().SettingsPath;
    if (path.empty()) return {false, "no database is open"};
    if (DatabaseReplaced() || DatabaseReadOnly() || holdsAlready(path, bytes)) return {};
    if (FileResult flushed = flushOpeningCopy(); !flushed) return flushed;
    FileResult r = WriteFileAtomically(path, bytes);
    if (!r) r.error = ShownPath(path) + ": " + r.error;
    else Database().SettingsIdentity = IdentityOfPath(path);
    return r;
}

bool writeWholeFile(const char* kind, const char* procedure) {
    if (DatabaseReadOnly()) return true;  // nothing is written, as the user was told when it opened
    if (FileResult r = writeBytes(EncodeSettingsFile(fromMemory())); !r) {
        ShowError(kind, procedure, r.error);
        return false;
    }
    return true;
}

bool nameIsFree(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(FileSystemPath(path), ec).type() == std::filesystem::file_type::not_found;
}

// Renames a damaged file to the first free name path.damaged, path.damaged2, ...; the new name,
// or nothing with the reason in error.
std::optional<std::string> keepDamagedFile(const std::string& path, std::string& error) {
    for (int n = 1; n <= MaxKeptCopies; ++n) {
        const std::string kept = path + ".damaged" + (n > 1 ? PlainNumberText(static_cast<long long>(n)) : "");
        if (!nameIsFree(kept)) continue;
        std::error_code ec;
        std::filesystem::rename(FileSystemPath(path), FileSystemPath(kept), ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        return kept;
    }
    error = "every name for a kept copy is taken";
    return std::nullopt;
}

// What reading the settings has to tell the user, told once at its end.
class Report {
public:
    std::vector<ShownText> lines;
    void Tell() const {
        if (lines.empty()) return;
        ShownText text;
        for (const ShownText& line : lines) text += (text.empty() ? "" : "\n") + line;
        Message(text, mb::Exclamation);
    }
};

// One try at reading the settings: the file is made from the defaults when there is none, then
// read; what it held goes into memory only when the whole file is sound.
struct Attempt {
    bool made = false;     // the file was made from the defaults, which memory now holds
    ShownText writeError;  // the file could not be made
    std::string damage;    // what is wrong with the file
    bool ok() const { return writeError.empty() && damage.empty(); }
};

Attempt readOnce(const std::string& path, std::vector<ShownText>& notes) {
    Attempt a;
    if (!FileExists(path)) {
        setDefaults(notes);
        a.made = true;
        if (DatabaseReadOnly()) return a;  // the defaults stay in memory
        if (FileResult w = writeBytes(EncodeSettingsFile(fromMemory())); !w) {
            a.writeError = w.error;
            return a;
        }
    }
    std::string bytes;
    if (!readSettingsBytes(path, bytes, a.damage)) return a;
    SettingsFileReading reading = DecodeSettingsFile(bytes, Records().RecordTable.Count());
    a.damage = reading.Damage;
    if (a.ok()) install(reading.Contents);
    return a;
}

// A read-only database's settings: the file as it is, or the defaults when it is missing or
// damaged; nothing is made, set aside or written.
bool readWithoutWriting(const std::string& path) {
    std::vector<ShownText> notes;
    std::string bytes, damage;
    if (FileExists(path) && readSettingsBytes(path, bytes, damage)) {
        SettingsFileReading reading = DecodeSettingsFile(bytes, Records().RecordTable.Count());
        if (reading.ok()) {
            install(reading.Contents);
            return true;
        }
        damage = reading.Damage;
    }
    setDefaults(notes);
    if (!damage.empty())
        Message("The settings file " + ShownPath(path) + " is damaged: " + damage +
                    ". The default settings are used; the file is left as it is, as the database is open read-only.",
                mb::Exclamation);
    return damage.empty();
}

}  // namespace

bool ReadDefaults() {
    const std::string path = Database().SettingsPath;
    if (DatabaseReadOnly()) return readWithoutWriting(path);
    Report report;
    bool defaultsInMemory = false;
    for (int attempt = 0; attempt < 2 && !defaultsInMemory; ++attempt) {
        const Attempt a = readOnce(path, report.lines);
        if (a.ok()) {
            report.Tell();
            return true;
        }
        defaultsInMemory = a.made;
        if (!a.writeError.empty()) {
            report.lines.push_back("A settings file could not be written (" + a.writeError + ").");
        } else if (a.made) {
            report.lines.push_back("The new settings file " + ShownPath(path) + " cannot be read back: " + a.damage +
                                   ".");
        } else if (DatabaseReadOnly()) {
            report.lines.push_back("The settings file " + ShownPath(path) + " is damaged: " + a.damage +
                                   ". As nothing is written to this database, it is left as it is.");
            break;
        } else if (std::string keepError; const std::optional<std::string> kept = keepDamagedFile(path, keepError)) {
            report.lines.push_back("The settings file " + ShownPath(path) + " was damaged: " + a.damage +
                                   ". It has been kept as " + ShownPath(*kept) +
                                   ", and the settings of this database have been made anew from the defaults.");
        } else {
            report.lines.push_back("The settings file " + ShownPath(path) + " is damaged: " + a.damage +
                                   ". It could not be set aside (" + keepError +
                                   "), and it is replaced when the settings are next saved.");
            break;
        }
    }
    if (!defaultsInMemory) setDefaults(report.lines);
    report.lines.push_back("The default settings are used until the settings file can be written and read.");
    report.Tell();
    return false;
}

void InitDefaults() {
    std::vector<ShownText> notes;
    setDefaults(notes);
    for (const ShownText& note : notes) Message(note, mb::Exclamation);
    if (DatabaseReadOnly()) return;
    if (FileResult r = writeBytes(EncodeSettingsFile(fromMemory())); !r) ShowError("sub", "InitDefaults", r.error);
}

bool WriteDatasetDefaults() { return writeWholeFile("sub", "WriteDatasetDefaults"); }

FileResult PrepareDefaultSettings(std::optional<TemporaryFile>& file) {
    const std::string& path = Database().SettingsPath;
    if (path.empty()) return {false, "no database is open"};
    if (DatabaseReadOnly()) return {false, "the database is open read-only"};
    std::vector<ShownText> notes;
    setDefaults(notes);
    for (const ShownText& note : notes) Message(note, mb::Exclamation);
    file.emplace(path);
    FileResult written = file->ok() ? file->Write(EncodeSettingsFile(fromMemory())) : FileResult{false, file->error()};
    if (!written) {
        file.reset();
        written.error = ShownPath(path) + ": " + written.error;
    }
    return written;
}

FileResult PrepareSettingsWithGroups(std::span<const std::int16_t> groups, std::optional<TemporaryFile>& file,
                                     std::vector<EarlierFile>& earlier) {
    const std::string& path = Database().SettingsPath;
    if (path.empty()) return {false, "no database is open"};
    if (DatabaseReadOnly()) return {false, "the database is open read-only"};
    SettingsFileContents c = withoutGroups();
    addGroups(c, static_cast<int>(groups.size()), [&](int n) { return groups[static_cast<std::size_t>(n - 1)]; });
    const std::string bytes = EncodeSettingsFile(c);
    if (holdsAlready(path, bytes)) return {};
    file.emplace(path);
    FileResult written = file->ok() ? file->Write(bytes) : FileResult{false, file->error()};
    if (!written) {
        file.reset();
        written.error = ShownPath(path) + ": " + written.error;
        return written;
    }
    if (const std::string& copy = Database().UnflushedSettingsCopy; !copy.empty()) earlier.push_back({copy, {}});
    return written;
}

FileResult OpeningCopyFlushed(const std::vector<EarlierFile>& earlier) {
    const std::string& copy = Database().UnflushedSettingsCopy;
    if (copy.empty()) return {};
    for (const EarlierFile& e : earlier)
        if (e.path == copy && e.flushed) return openingCopyFlushed(e.path, *e.flushed);
    return {};
}

bool WriteNumdefaults() {
    if (DatabaseReadOnly()) return true;  // nothing is written, as the user was told when it opened
    SettingsFileContents numbers;
    fillNumberSections(numbers);
    std::string bytes, error;
    const std::string& path = Database().SettingsPath;
    if (!path.empty() && readSettingsBytes(path, bytes, error) && bytes.size() >= NumberSectionsSize)
        bytes.replace(0, NumberSectionsSize, EncodeNumberSections(numbers));
    else bytes = EncodeSettingsFile(fromMemory());
    if (FileResult r = writeBytes(bytes); !r) {
        ShowError("sub", "WriteNumdefaults", r.error);
        return false;
    }
    return true;
}

namespace {

bool storeGraphDefaults(const GraphState& state, int defaultIndex, const GraphAxis& xAxis, const GraphAxis& yAxis,
                        const IonSet& ions, const std::string* list) {
    if (defaultIndex < 1 || defaultIndex > diagram_default::Count) {
        ShowError("Sub", "WriteGraphDefaults",
                  "there is no diagram default " + PlainNumberText(static_cast<long long>(defaultIndex)));
        return false;
    }
    if (!StoredPathText(state.BaseMapFile)) {
        Message("The base-map path " + ShownPath(state.BaseMapFile) +
                    " holds characters that the settings file cannot store (it keeps paths in Western European, "
                    "Windows-1252, characters only), so the diagram default was not stored.",
                mb::Exclamation);
        return false;
    }
    StoredGraphState& record = diagramDefaults()[static_cast<std::size_t>(defaultIndex)];
    GraphState s = state;
    GraphAxis x = xAxis;
    GraphAxis y = yAxis;
    IonSet i = ions;
    Assign_Graphstate(s, record, AssignDirection::Store);
    Assign_Axes(x, record.XAxis, AssignDirection::Store);
    Assign_Axes(y, record.YAxis, AssignDirection::Store);
    Assign_Ternary(i, record, AssignDirection::Store);
    if (list != nullptr) {
        std::string text = *list;
        Assign_frmSchoellerParams(record, text, AssignDirection::Store);
    }
    return writeWholeFile("Sub", "WriteGraphDefaults");
}

}  // namespace

bool WriteGraphDefaults(const GraphState& state, int defaultIndex, const GraphAxis& xAxis, const GraphAxis& yAxis,
                        const IonSet& ions, const std::string& list) {
    return storeGraphDefaults(state, defaultIndex, xAxis, yAxis, ions, &list);
}

bool WriteGraphDefaults(const GraphState& state, int defaultIndex, const GraphAxis& xAxis, const GraphAxis& yAxis,
                        const IonSet& ions) {
    return storeGraphDefaults(state, defaultIndex, xAxis, yAxis, ions, nullptr);
}

void InitDataset() {
    GraphTables& tables = graphTables();
    tables.SymbolGroups = DefaultSymbolGroups();
    tables.ResizeSlots(0, Settings().CurrentSettings.SchoellerParamCount);
}

}  // namespace tembrel
