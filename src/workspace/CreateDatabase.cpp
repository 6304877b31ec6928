#include "workspace/CreateDatabase.h"

#include <filesystem>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/ParameterList.h"
#include "graph/GraphSlots.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"
#include "workspace/LoadDatabase.h"
#include "workspace/MainWindowLink.h"
#include "workspace/SaveDatabaseAs.h"

namespace tembrel {
namespace {

struct CreateFailure {
    ShownText description;
};

// The bytes of a file to copy, read before anything is replaced.
std::string contents(const std::string& path) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) throw CreateFailure{ShownPath(path) + ": " + error};
    return bytes;
}

bool parameterListMissing() {
    if (FileExists(ParameterListPath())) return false;
    Message(std::string("File ParList.dat containing available parameters is not available") + "\n" +
                "Copy the parList.dat file to the application directory and start again" + "\n" + "(" +
                ShownPath(ProgramFolder()) + ")",
            mb::Critical);
    return true;
}

// The template, the settings file and the new, empty database are written together: the open
// database is left only when all of them are in place. A new database starts from the settings
// beside its template, or else from the defaults: a settings file that a database of the same
// name left behind is not its own, so it is kept as its ".BAK" (as opening keeps one) and taken
// out of the way.
void makeFiles(const std::string& database, const std::string& templatePath) {
    const std::string mask = StripExtension(database) + ".MSK";
    const std::string settings = CompanionPath(database, ".CFG");
    const std::string templateSettings = CompanionPath(templatePath, ".CFG");
    const bool copyMask = !SameFile(mask, templatePath);
    const bool templateHasSettings = FileExists(templateSettings);
    const bool copySettings = templateHasSettings && !SameFile(settings, templateSettings);
    const bool setAside = !templateHasSettings && FileExists(settings);
    std::vector<WholeFile> files;
    if (copyMask) files.push_back({mask, contents(templatePath)});
    if (copySettings) files.push_back({settings, contents(templateSettings)});
    if (setAside) files.push_back({settings + ".BAK", contents(settings)});
    files.push_back({database, ""});
    if (SameFile(database, Database().DatabasePath)) CloseDatabaseFile();
    if (FileResult written = WriteFilesTogether(files); !written) throw CreateFailure{written.error};
    std::error_code ec;
    if (setAside && !std::filesystem::remove(FileSystemPath(settings), ec))
        throw CreateFailure{ShownPath(settings) + ": " + ec.message()};
}

}  // namespace

std::optional<std::string> ChooseTemplateFile(const std::string& current) {
    std::string name = current;
    for (;;) {
        if (!ShowFileDialog("Database template...", 2, "All Files (*.*)|*.*|DB Template (*.MSK)|*.MSK|",
                            fd::FileMustExist, fd::Open, name))
            return std::nullopt;
        std::string folder;
        if (HasExtension(name, ".MSK") || StripPath(name, folder).find('.') == std::string::npos) return name;
    }
}

CreateResult CreateDatabase(const CreateDatabaseChoice& choice) {
    DatabaseState& db = Database();
    std::optional<std::string> name = DatabaseNameFor(db.NewDatabasePath);
    if (!name) {
        ShowError("sub", "frmCreateDatabase.BT_OK_Click",
                  ShownPath(db.NewDatabasePath) + " is not a name for a database; its name must end in ." +
                      DatabaseExtension());
        return CreateResult::Refused;
    }
    db.NewDatabasePath = *name;
    if (RefuseDatabaseInUse(db.NewDatabasePath)) return CreateResult::Refused;
    if (choice.NewTemplate) {
        if (parameterListMissing()) return CreateResult::Refused;
        db.NewTemplatePath = StripExtension(db.NewDatabasePath) + ".MSK";
        return CreateResult::OpenTemplateEditor;
    }
    try {
        makeFiles(db.NewDatabasePath, choice.TemplatePath);
    } catch (const CreateFailure& failure) {
        ShowError("sub", "frmCreateDatabase.BT_OK_Click", failure.description);
        if (!db.DatabaseFile.IsOpen()) OpenDatabaseFile(db.DatabasePath);
        return CreateResult::Failed;
    }
    CloseGraphScreens();
    CloseDatabaseFile();
    db.DatabasePath = db.NewDatabasePath;
    LoadResult loaded = LoadDatabase();
    if (loaded == LoadResult::EndProgram) return CreateResult::EndProgram;
    BuildRecListTitle();
    return loaded == LoadResult::Loaded ? CreateResult::Created : CreateResult::OpenFailed;
}

}  // namespace tembrel
