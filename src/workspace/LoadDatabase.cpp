#include "workspace/LoadDatabase.h"

#include <filesystem>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/RecordTable.h"
#include "database/ReplacedFiles.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "graph/GraphSlots.h"
#include "graph/OpenGraphs.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/TextWindows.h"
#include "workspace/ConvertDatabase.h"
#include "workspace/MainWindowLink.h"
#include "workspace/OpenDatabaseReset.h"
#include "workspace/PhreeqcLink.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

struct LoadFailure {
    ShownText description;
};

// The copy of the settings file made at every opening. When it cannot be made (read-only media,
// a full disk), nothing the database holds is written either: the copy is what would undo a
// settings file spoilt by the next write. The copy need not be on the disk before the settings
// file changes: its flush waits for the first write of the settings file (or for none, when the
// database closes unchanged).
void keepSettingsCopy() {
    DatabaseState& db = Database();
    const std::string& settings = db.SettingsPath;
    if (DatabaseReadOnly() || !FileExists(settings)) return;
    const std::string copy = settings + ".BAK";
    std::string bytes, error;
    FileResult copied{false, {}};
    if (ReadWholeFile(settings, bytes, &error)) copied = WriteFileUnflushed(copy, bytes);
    if (!copied) {
        MakeDatabaseReadOnly("its settings file could not be copied to " + ShownPath(copy) + " (" +
                             (copied.error.empty() ? error : copied.error) + ")");
        return;
    }
    db.UnflushedSettingsCopy = copy;
}

void openDatabaseFile() {
    DatabaseState& db = Database();
    CloseDatabaseFile();
    if (FileResult opened = OpenDatabaseFile(db.DatabasePath); !opened)
        throw LoadFailure{ShownPath(db.DatabasePath) + ": " + opened.error};
    if (db.DatabaseFile.ReadOnly())
        MakeDatabaseReadOnly("its file cannot be written (" + db.DatabaseFile.ReadOnlyError() + ")");
}

// The database for this program alone; when another program has it open, read-only if the user
// agrees. False when the user declined.
bool takeDatabase(bool& asked) {
    const DatabaseState& db = Database();
    asked = false;
    if (DatabaseReadOnly() || !DatabaseInUseElsewhere()) return true;
    asked = true;
    const ShownText question = "The database " + ShownPath(db.DatabasePath) + " is in use by another program." + "\n" +
                               "Open it read-only? Nothing will then be written to it or to its settings.";
    if (Message(question, mb::YesNo + mb::Exclamation) != vbYes) return false;
    MakeDatabaseReadOnly("it is in use by another program");
    return true;
}

// What a crash (while compressing, converting or writing the settings) left of the program's
// temporary files beside this database. Only a database this program holds alone is tidied: the
// files of another program's work in progress are never touched.
void removeLeftovers() {
    const DatabaseState& db = Database();
    if (DatabaseReadOnly()) return;
    const std::string stem = StripExtension(db.DatabasePath);
    for (const std::string& file :
         {db.DatabasePath, db.MaskPath, db.SettingsPath, db.SettingsPath + ".BAK", stem + ".QX0", stem + ".MS0"})
        RemoveTemporaryFilesOf(file);
}

// Records that do not describe themselves as the program wrote them were read with a template
// that does not fit the file (or the file is damaged): writing would spoil real data.
void checkRecords() {
    const DatabaseState& db = Database();
    if (db.RecordsProblem.empty() || !DatabaseWritable()) return;
    MakeDatabaseReadOnly("its " + db.RecordsProblem + ", so its template " + ShownPath(db.MaskPath) +
                         " may not belong to it, or the file is damaged");
}

void tellReadOnly() {
    const DatabaseState& db = Database();
    Message("The database " + ShownPath(db.DatabasePath) + " is opened read-only: " + db.ReadOnlyReason + "." + "\n" +
                "Nothing will be written to it or to its settings; its records can still be read, listed, "
                "exported and copied into another database.",
            mb::Exclamation);
}

// Steps 6 and 7: the template, and the conversion of an old-format database.
std::optional<LoadResult> readTemplate(Progress& progress) {
    progress.Stage("Initializing template");
    progress.Step(20);
    switch (ReadMaskFile()) {
    case MaskReadResult::Read: break;
    case MaskReadResult::Cancelled: return LoadResult::Failed;
    case MaskReadResult::Quit: return LoadResult::EndProgram;
    }
    if (!IsOldFormatVersion(GetMaskVersion())) return std::nullopt;
    if (!CheckConvertible()) return LoadResult::Failed;
    if (!AskToConvert()) return LoadResult::EndProgram;
    switch (ConvertDatabase()) {
    case ConversionResult::Converted: return std::nullopt;
    case ConversionResult::Cancelled: return LoadResult::EndProgram;
    case ConversionResult::Failed: return LoadResult::Failed;
    }
    return std::nullopt;
}

// What the opening builds of the record list once the record table is made.
void buildRecordList() {
    BuildRecListTitle();
    FillRecListArr();
    BuildRecList();
}

LoadResult loadSteps(bool keepCopy) {
    ResetOpenDatabase();
    DatabaseState& db = Database();
    if (std::optional<ShownText> why = WhyNotADatabase(db.DatabasePath)) throw LoadFailure{*why};
    db.MaskPath = CompanionPath(db.DatabasePath, ".MSK");
    db.SettingsPath = CompanionPath(db.DatabasePath, ".CFG");
    FindWorkPath();
    db.SheetSettingsPath = db.WorkPath + "/DEFAULT.RPT";
    // Nothing is written before the database is this program's alone.
    openDatabaseFile();
    bool asked = false;
    if (!takeDatabase(asked)) return LoadResult::Failed;
    removeLeftovers();
    if (keepCopy) keepSettingsCopy();

    Progress progress("");
    progress.Step(0);
    BusyPointer busy;
    if (std::optional<LoadResult> stop = readTemplate(progress)) return *stop;

    progress.Stage("Initializing thermometers");
    InitIndArr();
    checkRecords();
    progress.Step(40);
    progress.Stage("Initializing plot vbdefaults");
    ReadDefaults();
    progress.Step(60);
    progress.Stage("Initializing record list");
    buildRecordList();
    progress.Stage("Reading PHREEQC parameters");
    if (FileExists(PhreeqcDatabaseFile())) PhreeqcTables().ReadPhreeqcDatabase();

    NoteCompanionFiles();
    MainWindow().SetMainCaption(std::string(ProductName) + " - " + ShownPath(db.DatabasePath));
    progress.Step(100);
    if (!db.ReadOnlyReason.empty() && !asked) tellReadOnly();
    return LoadResult::Loaded;
}

std::string fileName(const std::string& path) {
    std::string folder;
    return StripPath(path, folder);
}

}  // namespace

std::optional<ShownText> WhyNotADatabase(const std::string& path) {
    // A conversion backup (".QX0") or any other file would be read with the current template of
    // the database beside it, and the first edit would spoil it.
    if (!IsDatabaseFileName(path))
        return ShownPath(path) + " is not a database file; only files ending in ." + DatabaseExtension() +
               " are opened";
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(FileSystemPath(path), ec);
    if (status.type() == std::filesystem::file_type::not_found) return ShownPath(path) + ": there is no such file";
    if (ec) return ShownPath(path) + ": " + ec.message();
    // A FIFO would make the opening wait, a folder is nothing to read.
    if (status.type() != std::filesystem::file_type::regular) return ShownPath(path) + ": not a regular file";
    return std::nullopt;
}

void FindWorkPath() {
    DatabaseState& db = Database();
    std::size_t slash = db.DatabasePath.find_last_of('/');
    if (slash == std::string::npos) return;
    db.WorkPath = slash == 0 ? "/" : db.DatabasePath.substr(0, slash);
}

LoadResult LoadDatabase() {
    try {
        LoadResult result = loadSteps(true);
        if (result == LoadResult::Failed) OpenEmptyDatabase();
        return result;
    } catch (const LoadFailure& failure) {
        Message("Error reading database: " + failure.description, mb::Critical);
        OpenEmptyDatabase();
        return LoadResult::Failed;
    }
}

LoadResult ReloadDatabase(ShownText& error) {
    try {
        return loadSteps(false);
    } catch (const LoadFailure& failure) {
        error = failure.description;
        return LoadResult::Failed;
    }
}

bool TakeBackCompressedDatabase(const std::string& recordsProblem) {
    DatabaseState& db = Database();
    CloseDatabaseFile();
    if (!OpenDatabaseFile(db.DatabasePath) || DatabaseInUseElsewhere() || DatabaseReadOnly()) return false;
    db.RecordsProblem = recordsProblem;
    NoteCompanionFiles();
    keepSettingsCopy();
    checkRecords();
    // The record shown, the list's lines and the windows kept per document named records by
    // their old numbers.
    db.CurrentRecord = 0;
    ResetListBox();
    EmptyTextWindows();
    MainWindow().EmptyWindowTables();
    const int count = Records().RecordTable.Count();
    if (count > 0) GetHeader(count, db.CurrentHeader);
    BuildRecListTitle();
    BuildRecList();
    MainWindow().SetMainCaption(std::string(ProductName) + " - " + ShownPath(db.DatabasePath));
    if (!db.ReadOnlyReason.empty()) tellReadOnly();
    return true;
}

void OpenEmptyDatabase() {
    DatabaseState& db = Database();
    if (NoOfGraphs() > 0) CloseGraphScreens();
    MainWindow().UnloadDataWindows();
    // Nothing may be written for the database that failed, nor for this one: it has no template
    // and no settings file.
    ResetOpenDatabase();
    const std::string folder = ProgramFolder();
    db.DatabasePath = folder + "/Untitled." + DatabaseExtension();
    // The well-known codes follow the parameter tables, which describe no template.
    TemplateWasRead();
    std::error_code ec;
    std::filesystem::create_directories(FileSystemPath(folder), ec);
    if (FileResult opened = OpenDatabaseFile(db.DatabasePath); !opened) {
        ShowError("sub", "OpenEmptyDatabase", ShownPath(db.DatabasePath) + ": " + opened.error);
        return;
    }
    CloseGraphScreens();
    InitIndArr();
    BuildRecList();
    // The folder worked in stays what it was (the folder of the database that could not be
    // opened, or the one last worked in): the untitled database's folder is the program's own.
    MainWindow().SetMainCaption(std::string(ProductName) + " - " + ShownPath(fileName(db.DatabasePath)));
    db.SheetSettingsPath = folder + "/DEFAULT.RPT";
}

std::optional<LoadResult> OpenDataBaseProc() {
    const std::string filter =
        "All Files (*.*)|*.*|Database (*." + DatabaseExtension() + ")|*." + DatabaseExtension() + "|";
    // The dialog begins in the folder last worked in.
    const std::string& folder = Database().WorkPath;
    std::string name = folder.empty() ? std::string() : folder + "/";
    do {
        if (!ShowFileDialog("Open Database...", 2, filter, fd::FileMustExist, fd::Open, name)) return std::nullopt;
    } while (!IsDatabaseFileName(name));
    LoadResult result;
    {
        BusyPointer busy;
        Database().DatabasePath = name;
        result = LoadDatabase();
    }
    MainWindow().UnloadDatabaseDialogs();
    return result;
}

}  // namespace tembrel
