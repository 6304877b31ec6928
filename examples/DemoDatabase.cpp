#include "DemoDatabase.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "DemoAnalyses.h"
#include "DemoTemplate.h"
#include "base/PathHelpers.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/WaterType.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"
#include "workspace/SettingsFile.h"

namespace tembrel::demo {
namespace {

bool fail(const ShownText& why) {
    ShowError("function", "MakeDemoDatabase", why);
    return false;
}

// Whatever happens, the demo database is closed when the writing ends.
struct ClosedAtEnd {
    ~ClosedAtEnd() { CloseDemoDatabase(); }
};

bool removeOldFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(FileSystemPath(path), ec);
    return !ec || fail(ShownPath(path) + ": " + ec.message());
}

bool writeTemplate(const std::string& maskPath) {
    DatabaseState& db = Database();
    db.MaskParameters = DemoTemplate();
    db.RecListColumns = DemoRecListColumns();
    return SaveMaskFile(maskPath);
}

// In code order, so that the general parameters (DENSITY above all, which converts ppm) are in the
// record before the ions that need them.
bool writeValues(int n, const DemoAnalysis& analysis) {
    std::vector<std::pair<int, TypedValue>> coded;
    for (const TypedValue& value : analysis.Values) {
        int code = Parindex(value.Name);
        if (!Database().IsValueCode(code))
            return fail(value.Name + " of " + analysis.SampleId + " is not a value parameter of the demo template");
        coded.emplace_back(code, value);
    }
    std::stable_sort(coded.begin(), coded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [code, value] : coded) {
        ValueSlot slot{0, value.Value};
        if (!SaveElement(n, code, value.Unit, slot)) return false;
    }
    return true;
}

// A new record with the analysis's header, its values and then its water type, as the import
// fills a blank water type from the stored values. Gives the record number in n.
bool writeRecord(const DemoAnalysis& analysis, int& n) {
    SampleHeader header;
    if (!NewRecord(header, n)) return false;
    header.SAMPLEID = analysis.SampleId;
    header.SITE = analysis.Site;
    header.Location = analysis.Location;
    header.GEOLOGY = analysis.Geology;
    header.REFERENCE = analysis.Reference;
    header.COMMENT = analysis.Comment;
    if (!SaveHeader(n, header) || !writeValues(n, analysis)) return false;
    header.WTYPE = WaterType(n);
    if (!SaveHeader(n, header)) return false;
    Records().RecordTable[n].ListState = list_state::Listed;
    return true;
}

// The defaults of a new settings file, then the demo's symbol groups and each record's group.
bool writeSettings(const std::vector<int>& records, const std::vector<DemoAnalysis>& analyses) {
    InitDefaults();
    // The defaults name the PHREEQC database of the machine that builds the demo; the demo names
    // none, so that it shows no stranger's folder.
    Settings().CurrentSettings.PhreeqcDatabasePath.Set("");
    std::vector<SymbolGroup>& groups = graphTables().SymbolGroups;
    const std::vector<DemoSymbolGroup> demoGroups = DemoSymbolGroups();
    for (std::size_t i = 0; i < demoGroups.size() && i + 1 < groups.size(); ++i) {
        SymbolGroup& group = groups[i + 1];
        group.Legend = demoGroups[i].Legend;
        group.Legend.resize(SymbolLegendWidth, ' ');
        group.Symbol = demoGroups[i].Symbol;
        group.SymbolColor = demoGroups[i].Color;
        group.LineColor = demoGroups[i].Color;
        group.Fill = 0;
        group.Size = 0.15f;
        group.Visible = 1;
    }
    RecordTable& table = Records().RecordTable;
    for (std::size_t i = 0; i < records.size(); ++i) table[records[i]].GroupNumber = analyses[i].Group;
    return WriteDatasetDefaults();
}

}  // namespace

void CloseDemoDatabase() {
    CloseDatabaseFile();
    ResetDatabaseState();
    ResetRecordsState();
    ResetGraphTables();
}

bool OpenDemoDatabase(const std::string& folder) {
    const std::string base = folder + "/" + DemoBaseName;
    DatabaseState& db = Database();
    db.DatabasePath = base + ".QX3";
    db.MaskPath = base + ".MSK";
    db.SettingsPath = base + ".CFG";
    if (ReadMaskFile() != MaskReadResult::Read) return fail(ShownPath(db.MaskPath) + " cannot be read");
    if (FileResult opened = OpenDatabaseFile(db.DatabasePath); !opened)
        return fail(ShownPath(db.DatabasePath) + ": " + opened.error);
    InitIndArr();
    if (!ReadDefaults()) return false;
    RecordsState& rs = Records();
    for (int n = 1; n <= static_cast<int>(RecordCount()); ++n) {
        rs.ListOrder.push_back(n);
        rs.RecordTable[n].ListState = list_state::Listed;
        rs.RecordTable[n].ListPosition = n;
    }
    return true;
}

bool MakeDemoDatabase(const std::string& folder) {
    const std::string base = folder + "/" + DemoBaseName;
    const std::string databasePath = base + ".QX3", maskPath = base + ".MSK", settingsPath = base + ".CFG";
    ResetDatabaseState();
    ResetRecordsState();
    ResetChemistryState();
    ResetGraphTables();
    ClosedAtEnd closed;
    for (const std::string& path : {databasePath, maskPath, settingsPath})
        if (!removeOldFile(path)) return false;

    if (!writeTemplate(maskPath)) return false;
    DatabaseState& db = Database();
    db.DatabasePath = databasePath;
    db.MaskPath = maskPath;
    db.SettingsPath = settingsPath;
    if (ReadMaskFile() != MaskReadResult::Read)
        return fail("the demo template " + ShownPath(maskPath) + " cannot be read back");
    if (FileResult opened = OpenDatabaseFile(databasePath); !opened)
        return fail(ShownPath(databasePath) + ": " + opened.error);
    InitIndArr();

    const std::vector<DemoAnalysis> analyses = DemoAnalyses();
    std::vector<int> records;
    for (const DemoAnalysis& analysis : analyses) {
        int n = 0;
        if (!writeRecord(analysis, n)) return false;
        records.push_back(n);
    }
    return writeSettings(records, analyses);
}

}  // namespace tembrel::demo
