#pragma once
// Graph configuration files (".GRF"): a whole working set of graphs with the symbol groups and
// the records of the record list with their groups. Binary, no header word:
//   database name      fixed text of 12
//   group count c      Integer (groups 0 .. c - 1 follow)
//   graph count G      Integer
//   c symbol groups    StoredSymbolGroup each
//   G graphs           StoredGraphState, an Integer line count C (0 .. 15), C StoredCurve
//   list count N       Integer
//   N pairs            Integer record number, Integer symbol group
//
// Every symbol group is written (older files lack the last group, which then gets its default),
// and every line of a graph up to 15.
//
// Reading checks the whole file before anything is handed out: counts against the bytes that
// are there, line counts against the 15 slots, the pairs against the open database and the
// group table. A file that fails gives a message and changes nothing; a single pair naming a
// record or group that does not exist is left out.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphTables.h"

namespace tembrel {

// One line of the record list as the file keeps it: a record number and that record's group.
struct RecordGroup {
    std::int16_t Record = 0;
    std::int16_t Group = 0;
    bool operator==(const RecordGroup&) const = default;
};

// Between a Schoeller graph's parameter codes and the label list that the file stores; the
// parameter-code subsystem supplies both directions. Without them a Schoeller list is written
// empty and read as no codes.
struct SchoellerListText {
    // The labels of the codes of a graph's Schoeller row (entries 1 .. N), comma-separated.
    std::function<std::string(const std::vector<std::int32_t>& elements)> Build;
    // The codes of the first count items of a stored list (0 for an item without a code).
    std::function<std::vector<std::int32_t>(const std::string& list, int count)> Split;
};

// What reading needs of the open database.
struct GraphFileContext {
    int RecordCount = 0;           // records of the open database
    int SchoellerParamCount = 10;  // the Schoeller row width N
    SchoellerListText Schoeller;
};

struct GraphFileContents {
    std::string DatabaseName;  // as stored, without its padding
    // Graphs 1 .. G in file order, each in use and redrawable; the symbol groups (at least 0 .. 50).
    GraphTables Tables;
    // The pairs that name a record of the database and a group of the table, in file order
    // (deleted records among them are for the caller to pass over).
    std::vector<RecordGroup> List;
    int SkippedPairs = 0;
};

// Outcome of decoding: Error empty on success, else a sentence for the user.
struct GraphFileReading {
    std::string Error;
    GraphFileContents Contents;
    bool ok() const { return Error.empty(); }
};

struct EncodedGraphFile {
    std::string Error;
    std::string Bytes;
    bool ok() const { return Error.empty(); }
};

// The file's bytes for the graphs in use (SlotFree not -1, in slot order), every symbol group
// and the list pairs. databaseName is a path (the file system's bytes); it is stored in
// Windows-1252, a character the code page lacks as "?" (the name only has to match the database
// again, see GraphFileMatchesDatabase), and cut to 12 characters.
EncodedGraphFile EncodeGraphFile(std::string_view databaseName, const GraphTables& tables,
                                 const std::vector<RecordGroup>& list, const SchoellerListText& schoeller);

GraphFileReading DecodeGraphFile(std::string_view bytes, const GraphFileContext& context);

// Writes the file whole through a temporary file, so a failure leaves any old file as it was.
// A failure is shown as "Error in sub SaveGraphProc: " with its description; the result is false.
// A base-map path that the stored field cannot hold (a character outside Windows-1252) is refused
// with a message naming it, and nothing is written; one that is cut gets a warning.
bool SaveGraphFile(const std::string& path, std::string_view databaseName, const GraphTables& tables,
                   const std::vector<RecordGroup>& list, const SchoellerListText& schoeller);

// Reads and checks a file. A failure is shown as "Error in sub OpenGraphProc: " with its
// description and gives nothing. The caller closes its graphs only after this succeeded.
std::optional<GraphFileContents> OpenGraphFile(const std::string& path, const GraphFileContext& context);

// Replaces the graph tables and the symbol groups by what a file held; the histograms keep their
// class count.
void InstallGraphFile(GraphFileContents& contents, GraphTables& tables);

// Whether a file's database name fits the open database: the name, trimmed and upper-cased,
// occurs within the upper-cased database path; an empty name always fits. The name is the
// stored single-byte text, so the path is compared in that text, a character the code page lacks
// standing as "?".
bool GraphFileMatchesDatabase(std::string_view databaseName, std::string_view databasePath);

}  // namespace tembrel
