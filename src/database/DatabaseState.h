#pragma once
// The open database: everything the program knows about it while it is open, in one place, and
// the little that the run keeps from one database to the next. Nothing of it lives anywhere else.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/FileIdentity.h"
#include "database/OldFormatRecords.h"
#include "database/ParameterDefs.h"
#include "database/RecordFile.h"
#include "database/SampleRecord.h"
#include "platform/ShownText.h"

namespace tembrel {

struct DatabaseState {
    // Kept by the reset (the run's): the database last named, which an opening opens and the
    // recent-file list takes when the next one opens or the program ends, also after File > Close.
    std::string DatabasePath;
    std::string MaskPath;
    std::string SettingsPath;  // the settings file (".CFG") beside the database
    // The copy of the settings file made at opening (".CFG.BAK") while it is not yet flushed to
    // the disk: it is, before the settings file is first written.
    std::string UnflushedSettingsCopy;
    // Kept by the reset: the folder last worked in (set at start-up, then the open database's).
    std::string WorkPath;
    // The default spreadsheet settings: in the program folder at start-up and for the untitled
    // database, in the open database's folder otherwise.
    std::string SheetSettingsPath;
    // Kept by the reset: File > New's database to create, and its template when a new one is to
    // be made, chosen before the open database closes.
    std::string NewDatabasePath;
    std::string NewTemplatePath;
    RecordFile DatabaseFile;

    // The template as read by ReadMaskFile. Parameters is indexed by code: entry 0 is unused.
    std::vector<ParameterDef> Parameters = std::vector<ParameterDef>(1);
    std::array<ParameterGroup, GroupCount> ParameterGroups{};
    int FirstValueParameter = 1;
    int ParameterCount = 0;
    std::string ParameterNameList = "\\DBINDEX\\COMMENT\\";
    std::vector<RecListColumn> RecListColumns = DefaultRecListColumns();
    // True only when the whole template was read; records are written only then.
    bool TemplateComplete = false;

    // The template editors' working copy, written by SaveMaskFile.
    std::vector<MaskParameter> MaskParameters;
    // The parameters a template can take them from (ReadParList).
    std::vector<MaskParameter> AvailableParameters;

    // The record shown in the entry screen or a one-sample report, and its header.
    SampleHeader CurrentHeader;
    int CurrentRecord = 0;

    // Qualified values ("<", ">") count as their number when true, as missing otherwise.
    bool UseApproximate = false;

    // Kept by the reset: the date replacements chosen with "Replace All" while converting
    // old-format databases; they hold for the rest of the run.
    DateReplacementList DateReplacements;

    // Warnings given once per opened file.
    bool LengthWarningShown = false;
    bool WriteRefusalShown = false;
    // The opened file is no whole number of records (cut short, or not of its template): it is
    // shown as far as it can be read and nothing of it is written, its settings file included,
    // also while it is being closed, until another file is opened.
    bool ReadOnly = false;
    // How many write batches are open (RecordWriteBatch): inside one, record writes are flushed
    // when the outermost batch finishes.
    int WriteBatchDepth = 0;
    // Another program held the database file when it was opened (its lock was taken).
    bool InUseElsewhere = false;
    // Why the open database is read-only (another program has it, its file or its settings copy
    // cannot be written, its records do not fit its template); empty when it is not. Nothing is
    // written to a read-only database, its settings file included.
    ShownText ReadOnlyReason;
    // The template and settings files as the program last read or wrote them (nothing when there
    // was none), so that a file another program put in their place is found before anything is
    // written (DatabaseReplaced). A batch of record writes is checked once, before its first write.
    std::optional<FileIdentity> MaskIdentity, SettingsIdentity;
    bool BatchCheckedForReplacement = false;
    // The first record InitIndArr found not describing itself as the program wrote it (its
    // DBINDEX not its number, or a status the program never writes); empty when all do.
    std::string RecordsProblem;

    // 270 + 5 bytes per stored parameter (codes FirstValueParameter .. ParameterCount).
    int RecordLength() const;
    int ValueSlotCount() const;
    bool IsValueCode(int code) const { return code >= FirstValueParameter && code <= ParameterCount; }

    static std::vector<RecListColumn> DefaultRecListColumns() { return {{1, 12}, {2, 12}, {3, 12}}; }
};

DatabaseState& Database();
// The open database back to none: the file closed and every table empty; what the run keeps (the
// fields marked so above) stays. Part of the one reset of an open database (ResetOpenDatabase).
void ResetDatabaseState();

}  // namespace tembrel
