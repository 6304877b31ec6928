#pragma once
// Reading and writing the open database's settings file (Database().SettingsPath; the layout is
// in SettingsFileFormat.h) and the defaults a new one starts from.
//
// What the file holds lives, while the database is open, in Settings(), in
// Database().UseApproximate, in the chemistry's geothermometers and calculated-quantity
// switches, in the symbol groups of graphTables() and in the GroupNumber of each record of
// Records().RecordTable.
//
// Every writer writes the whole file to a temporary file beside it and renames it over the old
// one only when complete, so a failed write leaves the old file as it was. Nothing is written
// for a read-only database (DatabaseReadOnly): the writers return false without a message, as
// the user was told when it opened, and reading makes, sets aside and rewrites no file.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "graph/GraphRecords.h"

namespace tembrel {

// Reads the settings file into memory. A missing file is made from the defaults. A damaged one
// (cut short, without its end word, or with impossible counts) is first set aside under a name
// of its own beside it ("WELLS.CFG.damaged", then "WELLS.CFG.damaged2", ...) and then made anew
// from the defaults; the user is told once which file was damaged and where it was kept. When
// the new file cannot be written or read back either, reading stops there with the defaults in
// memory and the user is told that too, in the same message. True when memory holds what the
// file holds. For a read-only database a missing or damaged file gives the defaults in memory and
// stays as it is.
bool ReadDefaults();

// Every setting to its default, as for a database that never had a settings file (nothing is
// taken over from a database opened before), then a complete new file. The calculated
// quantities are all offered and every record is in group 0.
void InitDefaults();

// The complete file from memory. False after a message when it could not be written.
bool WriteDatasetDefaults();

// For a caller that replaces the settings file together with the database (compression): the
// complete file from memory, but with groups[n - 1] as the symbol group of record n and as many
// records as groups holds, written to a temporary file beside the settings file for the caller
// to commit (CommitTogether). The copy made at opening must be on the disk before the settings
// file is replaced: when it is not yet, it is added to earlier, for the commit to flush it with
// the new files, and the caller then hands earlier to OpeningCopyFlushed. No file when the
// settings file already holds these bytes.
FileResult PrepareSettingsWithGroups(std::span<const std::int16_t> groups, std::optional<TemporaryFile>& file,
                                     std::vector<EarlierFile>& earlier);

// What became of the copy made at opening when a commit tried to flush it (its entry in
// earlier): once on the disk it is not flushed again; when it could not be, the database is
// read-only from then on, and the error says so.
FileResult OpeningCopyFlushed(const std::vector<EarlierFile>& earlier);

// For a caller that replaces the settings file together with the database (a rebuild under a
// changed template): every setting to its default in memory, as InitDefaults sets them, and the
// complete file written to a temporary file beside the settings file for the caller to commit.
FileResult PrepareDefaultSettings(std::optional<TemporaryFile>& file);

// Rewrites the first four settings records (through the approximate-values switch), leaving
// every byte after them as the file holds it. A file too short to hold them is written whole.
bool WriteNumdefaults();

// Stores a graph as the default of a diagram type (index 1 .. 13, diagram_default::...): its
// state, axes and ion set through the stored-form conversions, and list as the Schoeller list;
// then writes the complete file. The record keeps whatever the conversions do not pass.
bool WriteGraphDefaults(const GraphState& state, int defaultIndex, const GraphAxis& xAxis, const GraphAxis& yAxis,
                        const IonSet& ions, const std::string& list);
// The same, leaving the record's Schoeller list as its bytes stand (the diagrams that have none).
bool WriteGraphDefaults(const GraphState& state, int defaultIndex, const GraphAxis& xAxis, const GraphAxis& yAxis,
                        const IonSet& ions);

// The 51 default symbol groups (0 "Default" in use, 1 .. 50 defined and not in use), and no graph.
void InitDataset();

}  // namespace tembrel
