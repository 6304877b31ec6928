#include "graph/GraphFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/StoredPath.h"
#include "base/TextCodec.h"
#include "base/TextHelpers.h"
#include "graph/GraphConversions.h"
#include "graph/StoredGraphRecords.h"
#include "graph/SymbolGroupDefaults.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

constexpr std::size_t NameWidth = 12;
constexpr std::size_t HeaderSize = NameWidth + 2 + 2;
constexpr std::size_t PairSize = 4;
constexpr int MaxInteger = std::numeric_limits<std::int16_t>::max();
// A real graph file holds a few kilobytes; anything this large is not one.
constexpr std::uintmax_t MaxFileSize = 64u << 20;

std::string number(long long n) { return PlainNumberText(n); }

bool isSchoeller(const GraphState& state) { return TrimBlanks(state.DiagramType) == "SCHOELLER"; }

// ---- writing

std::string countError(const char* what, std::size_t count) {
    return "Too many " + std::string(what) + " to store in a graph file: " + number(static_cast<long long>(count)) +
           " (at most " + number(MaxInteger) + ").";
}

void writeGraph(ByteWriter& out, const GraphTables& t, std::size_t i, const SchoellerListText& schoeller) {
    StoredGraphState stored;
    GraphState state = t.GraphStates[i];
    GraphAxis x = t.XAxes[i];
    GraphAxis y = t.YAxes[i];
    IonSet ions = t.IonSets[i];
    Assign_Graphstate(state, stored, AssignDirection::Store);
    Assign_Axes(x, stored.XAxis, AssignDirection::Store);
    Assign_Axes(y, stored.YAxis, AssignDirection::Store);
    Assign_Ternary(ions, stored, AssignDirection::Store);
    std::string list;
    if (isSchoeller(state) && schoeller.Build) list = schoeller.Build(t.SchoellerElements[i]);
    Assign_frmSchoellerParams(stored, list, AssignDirection::Store);
    Write(out, stored);

    const CurveSlots& curves = t.Curves[i];
    const int count = GetNumberOfCurves(curves);
    out.Integer(static_cast<std::int16_t>(count));
    for (int c = 1; c <= count; ++c) Write(out, StoreCurve(curves[static_cast<std::size_t>(c)]));
}

// The base-map paths of the graphs in use, one line each, that fit their stored field as fit says.
ShownText baseMapPaths(const GraphTables& t, StoredPathFit fit) {
    ShownText paths;
    for (std::size_t i = 1; i < t.GraphStates.size(); ++i) {
        const GraphState& g = t.GraphStates[i];
        decltype(StoredGraphState::BaseMapFile) field;
        if (g.SlotFree != -1 && StorePath(field, g.BaseMapFile) == fit) paths += "\n" + ShownPath(g.BaseMapFile);
    }
    return paths;
}

// A base-map path that the stored field cannot hold would come back as another path; the file is
// not written, and the user is told which paths are affected.
bool refuseUnstorablePaths(const GraphTables& t) {
    const ShownText paths = baseMapPaths(t, StoredPathFit::Unstorable);
    if (paths.empty()) return false;
    const char* refusal =
        "These base-map paths hold characters that a graph file cannot store (it keeps paths in "
        "Western European, Windows-1252, characters only), so the graph file was not written:";
    Message(refusal + paths, mb::Exclamation);
    return true;
}

// A base-map path longer than its stored field would come back cut, and the map without its
// base map; the user is told which paths are affected when the file is written.
void warnOfCutPaths(const GraphTables& t) {
    constexpr std::size_t width = decltype(StoredGraphState::BaseMapFile)::Width;
    const ShownText paths = baseMapPaths(t, StoredPathFit::Cut);
    if (!paths.empty())
        Message("These base-map paths are longer than " + number(width) +
                    " characters and are cut in the graph file:" + paths,
                mb::Exclamation);
}

// ---- reading

class Decoder {
public:
    Decoder(std::string_view bytes, const GraphFileContext& context) : in_(bytes), context_(context) {}

    GraphFileReading Run() {
        GraphFileReading r;
        r.Error = decode(r.Contents);
        if (!r.ok()) r.Contents = {};
        return r;
    }

private:
    std::string decode(GraphFileContents& out) {
        if (in_.remaining() < HeaderSize) return "The file is too short to be a graph configuration file.";
        FixedText<NameWidth> name;
        name.Read(in_);
        out.DatabaseName = TrimBlanks(CutAtNul(name.bytes()));
        const int groups = in_.Integer();
        const int graphs = in_.Integer();
        if (groups < 0 || graphs < 0)
            return "The file is not a graph configuration file: it gives " + number(groups) + " symbol groups and " +
                   number(graphs) + " graphs.";
        const std::size_t least =
            groups * StoredSymbolGroup::RecordSize + graphs * (StoredGraphState::RecordSize + 2) + 2;
        if (in_.remaining() < least)
            return "The graph file is cut short: it gives " + number(groups) + " symbol groups and " + number(graphs) +
                   " graphs, which do not fit in its " +
                   number(static_cast<long long>(in_.position() + in_.remaining())) + " bytes.";
        readGroups(groups, out.Tables);
        out.Tables.ResizeSlots(graphs, context_.SchoellerParamCount);
        for (int g = 1; g <= graphs; ++g)
            if (std::string e = readGraph(g, out.Tables); !e.empty()) return e;
        return readList(out);
    }

    // Groups 0 .. c - 1 from the file; the table keeps at least the default 0 .. 50, and a group
    // the file lacks keeps its default.
    void readGroups(int count, GraphTables& t) {
        t.SymbolGroups = DefaultSymbolGroups();
        if (static_cast<std::size_t>(count) > t.SymbolGroups.size())
            t.SymbolGroups.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            StoredSymbolGroup stored;
            Read(in_, stored);
            t.SymbolGroups[static_cast<std::size_t>(i)] = RestoreSymbolGroup(stored);
        }
    }

    std::string readGraph(int g, GraphTables& t) {
        const auto i = static_cast<std::size_t>(g);
        StoredGraphState stored;
        Read(in_, stored);
        if (!in_.ok()) return cutShort("inside graph " + number(g));
        GraphState& state = t.GraphStates[i];
        Assign_Graphstate(state, stored, AssignDirection::Restore);
        Assign_Axes(t.XAxes[i], stored.XAxis, AssignDirection::Restore);
        Assign_Axes(t.YAxes[i], stored.YAxis, AssignDirection::Restore);
        Assign_Ternary(t.IonSets[i], stored, AssignDirection::Restore);
        state.RedrawEnabled = -1;
        if (isSchoeller(state)) restoreSchoeller(stored, t.XAxes[i], t.SchoellerElements[i]);
        return readCurves(g, t.Curves[i]);
    }

    // The X axis End of a Schoeller graph is its parameter count n; it indexes the graph's
    // Schoeller row, so it is kept within 0 .. N.
    void restoreSchoeller(StoredGraphState& stored, GraphAxis& x, std::vector<std::int32_t>& row) {
        const int width = static_cast<int>(row.size()) - 1;
        if (!(x.End >= 0)) x.End = 0;  // also NaN
        if (x.End > static_cast<float>(width)) x.End = static_cast<float>(width);
        const int n = static_cast<int>(std::min<long long>(RoundHalfEven(x.End), width));
        if (!context_.Schoeller.Split || n == 0) return;
        std::string list;
        Assign_frmSchoellerParams(stored, list, AssignDirection::Restore);
        const std::vector<std::int32_t> codes = context_.Schoeller.Split(list, n);
        const std::size_t m = std::min(codes.size(), static_cast<std::size_t>(n));
        std::copy_n(codes.begin(), m, row.begin() + 1);
    }

    std::string readCurves(int g, CurveSlots& curves) {
        const int count = in_.Integer();
        if (!in_.ok()) return cutShort("inside graph " + number(g));
        if (count < 0 || count > CurveSlotUpper)
            return "Graph " + number(g) + " of the file gives " + number(count) + " lines; a graph has at most " +
                   number(CurveSlotUpper) + ".";
        for (int c = 1; c <= count; ++c) {
            StoredCurve stored;
            Read(in_, stored);
            if (!in_.ok()) return cutShort("inside line " + number(c) + " of graph " + number(g));
            curves[static_cast<std::size_t>(c)] = RestoreCurve(stored);
        }
        return {};
    }

    std::string readList(GraphFileContents& out) {
        const int count = in_.Integer();
        if (!in_.ok()) return cutShort("before its list of records");
        if (count < 0)
            return "The file is not a graph configuration file: its list gives " + number(count) + " records.";
        const std::size_t need = static_cast<std::size_t>(count) * PairSize;
        if (in_.remaining() < need) return cutShort("inside its list of records");
        if (in_.remaining() > need)
            return "The file is not a graph configuration file: " +
                   number(static_cast<long long>(in_.remaining() - need)) + " bytes follow its list of records.";
        const int lastGroup = static_cast<int>(out.Tables.SymbolGroups.size()) - 1;
        for (int k = 0; k < count; ++k) {
            RecordGroup pair{in_.Integer(), in_.Integer()};
            const bool valid =
                pair.Record >= 1 && pair.Record <= context_.RecordCount && pair.Group >= 0 && pair.Group <= lastGroup;
            if (valid) out.List.push_back(pair);
            else ++out.SkippedPairs;
        }
        return {};
    }

    static std::string cutShort(const std::string& where) {
        return "The graph file is cut short: it ends " + where + ".";
    }

    ByteReader in_;
    const GraphFileContext& context_;
};

std::string comparable(std::string_view text) { return UpperCase(NormalizeSeparators(text)); }

// The database path in the single-byte text of the stored name, a character the code page lacks
// as "?", as it stands in a name written for such a database.
std::string comparablePath(std::string_view path) { return comparable(Utf8ToCp1252(path)); }

}  // namespace

EncodedGraphFile EncodeGraphFile(std::string_view databaseName, const GraphTables& t,
                                 const std::vector<RecordGroup>& list, const SchoellerListText& schoeller) {
    const std::size_t groups = t.SymbolGroups.size();
    const int graphs = t.SlotsInUse();
    if (groups > static_cast<std::size_t>(MaxInteger)) return {countError("symbol groups", groups), {}};
    if (graphs > MaxInteger) return {countError("graphs", static_cast<std::size_t>(graphs)), {}};
    if (list.size() > static_cast<std::size_t>(MaxInteger)) return {countError("listed records", list.size()), {}};

    ByteWriter out;
    FixedText<NameWidth>(Utf8ToCp1252(databaseName)).Write(out);
    out.Integer(static_cast<std::int16_t>(groups));
    out.Integer(static_cast<std::int16_t>(graphs));
    for (const SymbolGroup& g : t.SymbolGroups) Write(out, StoreSymbolGroup(g));
    for (std::size_t i = 1; i < t.GraphStates.size(); ++i)
        if (t.GraphStates[i].SlotFree != -1) writeGraph(out, t, i, schoeller);
    out.Integer(static_cast<std::int16_t>(list.size()));
    for (const RecordGroup& pair : list) {
        out.Integer(pair.Record);
        out.Integer(pair.Group);
    }
    return {{}, out.take()};
}

GraphFileReading DecodeGraphFile(std::string_view bytes, const GraphFileContext& context) {
    return Decoder(bytes, context).Run();
}

bool SaveGraphFile(const std::string& path, std::string_view databaseName, const GraphTables& tables,
                   const std::vector<RecordGroup>& list, const SchoellerListText& schoeller) {
    EncodedGraphFile file = EncodeGraphFile(databaseName, tables, list, schoeller);
    if (!file.ok()) {
        ShowError("sub", "SaveGraphProc", file.Error);
        return false;
    }
    if (refuseUnstorablePaths(tables)) return false;
    warnOfCutPaths(tables);
    if (FileResult r = WriteFileAtomically(path, file.Bytes); !r) {
        ShowError("sub", "SaveGraphProc", ShownPath(path) + ": " + r.error);
        return false;
    }
    return true;
}

std::optional<GraphFileContents> OpenGraphFile(const std::string& path, const GraphFileContext& context) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(FileSystemPath(path), ec);
    if (!ec && size > MaxFileSize) {
        ShowError("sub", "OpenGraphProc", "The file is too large to be a graph configuration file.");
        return std::nullopt;
    }
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) {
        ShowError("sub", "OpenGraphProc", ShownPath(path) + ": " + error);
        return std::nullopt;
    }
    GraphFileReading reading = DecodeGraphFile(bytes, context);
    if (!reading.ok()) {
        ShowError("sub", "OpenGraphProc", reading.Error);
        return std::nullopt;
    }
    return std::move(reading.Contents);
}

void InstallGraphFile(GraphFileContents& contents, GraphTables& tables) {
    // The class count belongs to the histogram dialog, not to the file.
    const int classes = tables.HistogramClassCount();
    tables = std::move(contents.Tables);
    tables.SetHistogramClassCount(classes);
}

bool GraphFileMatchesDatabase(std::string_view databaseName, std::string_view databasePath) {
    const std::string name = comparable(TrimBlanks(CutAtNul(databaseName)));
    return comparablePath(databasePath).find(name) != std::string::npos;
}

}  // namespace tembrel
