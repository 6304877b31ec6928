#include "graph/GraphConfiguration.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterListText.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"
#include "records/ListLineText.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

constexpr const char* Filter = "All Files (*.*)|*.*|Graph Config (*.GRF)|*.GRF";
// The settings file keeps groups 0 to 1000; more would be lost at its next write.
constexpr std::size_t MaxGroups = 1001;
constexpr int LastSymbolMode = 7;
constexpr int LastUnit = 5;

std::string proposedName() {
    const std::string& folder = Database().WorkPath;
    return folder.empty() || folder.back() == '/' ? folder + "*.GRF" : folder + "/*.GRF";
}

// The database's file name; the file keeps its first 12 characters.
std::string databaseName() {
    std::string folder;
    return StripPath(Database().DatabasePath, folder);
}

std::vector<RecordGroup> listPairs() {
    const RecordsState& records = Records();
    std::vector<RecordGroup> pairs;
    pairs.reserve(records.ListOrder.size());
    for (std::size_t k = 1; k < records.ListOrder.size(); ++k) {
        const int n = records.ListOrder[k];
        const std::int16_t group = records.RecordTable.Contains(n) ? records.RecordTable[n].GroupNumber : 0;
        pairs.push_back({static_cast<std::int16_t>(n), group});
    }
    return pairs;
}

bool tooManyGroups(const GraphFileContents& contents) {
    if (contents.Tables.SymbolGroups.size() <= MaxGroups) return false;
    Message("This graph file holds " + PlainNumberText(static_cast<long long>(contents.Tables.SymbolGroups.size())) +
                " symbol groups; a database keeps at most 1001 (groups 0 to 1000). Nothing was opened.",
            mb::Exclamation);
    return true;
}

bool wanted(const GraphFileContents& contents) {
    if (GraphFileMatchesDatabase(contents.DatabaseName, Database().DatabasePath)) return true;
    return Message("This Graph file was not created with the current database\rContinue anyway? ",
                   mb::YesNo | mb::Exclamation) == vbYes;
}

// Values whose range is the same for every database; parameter codes are left to the drawing,
// since a file of another database may rightly name other codes.
void putRangesRight(GraphTables& t, int recordCount) {
    const int lastField = Database().FirstValueParameter;
    for (std::size_t g = 1; g < t.GraphStates.size(); ++g) {
        GraphState& s = t.GraphStates[g];
        if (s.GlyphSample < 1 || s.GlyphSample > recordCount) s.GlyphSample = 0;
        if (s.UnitCode < 1 || s.UnitCode > LastUnit) s.UnitCode = 1;
        if (s.SymbolMode < 0 || s.SymbolMode > LastSymbolMode) s.SymbolMode = 0;
        if (s.LabelField < 0 || s.LabelField > lastField) s.LabelField = 0;
    }
}

// Every listed record is unlisted, then the records the file names are listed with its groups;
// deleted records stay deleted.
void listNamedRecords(const std::vector<RecordGroup>& pairs) {
    RecordsState& records = Records();
    for (std::size_t k = 1; k < records.ListOrder.size(); ++k) {
        const int n = records.ListOrder[k];
        if (records.RecordTable.Contains(n) && records.RecordTable[n].ListState > 0)
            records.RecordTable[n].ListState = list_state::NotListed;
    }
    for (const RecordGroup& pair : pairs) {
        if (!records.RecordTable.Contains(pair.Record)) continue;
        RecordEntry& entry = records.RecordTable[pair.Record];
        if (entry.ListState == list_state::Deleted) continue;
        entry.ListState = list_state::Listed;
        entry.GroupNumber = pair.Group;
    }
}

void rewriteLineGroups() {
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count(); ++n) SetLineGroup(table.ListTextToChange(n), table[n].GroupNumber);
}

}  // namespace

SchoellerListText SchoellerListCodec() {
    SchoellerListText codec;
    codec.Build = [](const std::vector<std::int32_t>& codes) {
        std::string text;
        BuildSchoellerParstring(codes, text);
        return text;
    };
    codec.Split = [](const std::string& list, int count) {
        std::string text = list;
        int items = 0;
        GetElNumb(text, items);
        std::vector<std::string> names;
        std::vector<int> codes;
        // A list shorter than the graph's parameter count gives what it holds; a name without a
        // code gives 0.
        const int m = std::min(items, count);
        if (m <= 0) return std::vector<std::int32_t>{};
        FillParameterArr(m, text, names, codes);
        if (codes.size() < 2) return std::vector<std::int32_t>{};
        return std::vector<std::int32_t>(codes.begin() + 1, codes.end());
    };
    return codec;
}

GraphFileContext CurrentGraphFileContext() {
    GraphFileContext context;
    context.RecordCount = Records().RecordTable.Count();
    context.SchoellerParamCount = Settings().CurrentSettings.SchoellerParamCount;
    context.Schoeller = SchoellerListCodec();
    return context;
}

void SaveGraphProc() {
    std::string path = proposedName();
    if (!ShowFileDialog("Save Graph...", 2, Filter, fd::OverwritePrompt, fd::Save, path)) return;
    BusyPointer busy;
    SaveGraphFile(path, databaseName(), graphTables(), listPairs(), SchoellerListCodec());
}

void OpenGraphProc() {
    std::string path = proposedName();
    if (!ShowFileDialog("Open Graph...", 2, Filter, fd::FileMustExist, fd::Open, path)) return;
    BusyPointer busy;
    std::optional<GraphFileContents> contents = OpenGraphFile(path, CurrentGraphFileContext());
    if (contents) ApplyGraphFile(*contents);
}

bool ApplyGraphFile(GraphFileContents& contents) {
    if (tooManyGroups(contents) || !wanted(contents)) return false;
    const int skipped = contents.SkippedPairs;
    try {
        putRangesRight(contents.Tables, Records().RecordTable.Count());
        CloseGraphScreens();
        listNamedRecords(contents.List);
        InstallGraphFile(contents, graphTables());
        {
            // The windows open without drawing, as while a dialog sets a graph up: their data
            // are computed, and they are drawn, by DataChangedProc once the list is built.
            GraphModeScope opening("NEW");
            OpenGraphWindows();
        }
        DataChangedProc();
        rewriteLineGroups();
        BuildRecList();
    } catch (const std::exception& e) {
        ShowError("sub", "OpenGraphProc", e.what());
        CloseGraphScreens();
    }
    if (skipped > 0)
        Message(PlainNumberText(static_cast<long long>(skipped)) +
                    " entries of the graph file's record list were left out: each names a record this database "
                    "does not hold or a symbol group the file does not define.",
                mb::Information);
    return true;
}

}  // namespace tembrel
