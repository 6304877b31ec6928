#pragma once
// The open database: everything the program knows about it while it is open, in one place.
// Reset at every opening (and by tests); nothing of it lives anywhere else.
#include <array>
#include <string>
#include <vector>

#include "database/OldFormatRecords.h"
#include "database/ParameterDefs.h"
#include "database/RecordFile.h"
#include "database/SampleRecord.h"

namespace tembrel {

struct DatabaseState {
    std::string DatabasePath;
    std::string MaskPath;
    std::string SettingsPath;  // the settings file (".CFG") beside the database
    // The open database's folder (also set at start-up to the folder last worked in), and the
    // default spreadsheet settings, which live there once a database is open.
    std::string WorkPath;
    std::string SheetSettingsPath;
    // File > New: the database to create, and its template when a new one is to be made.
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

    // The shared header buffer and the record shown in the entry screen or a one-sample report.
    SampleHeader CurrentHeader;
    int CurrentRecord = 0;

    // Qualified values ("<", ">") count as their number when true, as missing otherwise.
    bool UseApproximate = false;

    // The date replacements chosen with "Replace All" while converting old-format databases; they
    // hold for the rest of the run.
    DateReplacementList DateReplacements;

    // Warnings given once per opened file.
    bool LengthWarningShown = false;
    bool WriteRefusalShown = false;

    // 270 + 5 bytes per stored parameter (codes FirstValueParameter .. ParameterCount).
    int RecordLength() const;
    int ValueSlotCount() const;
    bool IsValueCode(int code) const { return code >= FirstValueParameter && code <= ParameterCount; }

    static std::vector<RecListColumn> DefaultRecListColumns() { return {{1, 12}, {2, 12}, {3, 12}}; }
};

DatabaseState& Database();
// Closes the file and empties every table.
void ResetDatabaseState();

}  // namespace tembrel
