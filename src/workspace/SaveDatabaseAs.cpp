/*
 * Copies the open database with its template and settings file to a new name and makes the copy
 * the open one. The files are read whole into memory, the length of the database is checked, and
 * the copies are written together and compared with the bytes in memory. Only then is the open
 * file closed and the copy opened. The paths in the database state change last, so until then they
 * still name the old database.
 */
#include "workspace/SaveDatabaseAs.h"

#include <unistd.h>

#include <utility>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/ReplacedFiles.h"
#include "platform/UserInterface.h"
#include "workspace/LoadDatabase.h"
#include "workspace/MainWindowLink.h"

namespace tembrel {
namespace {

// The files to copy, read before anything is written.
bool readAll(const std::vector<std::pair<std::string, std::string>>& copies, std::vector<WholeFile>& files,
             ShownText& error) {
    for (const auto& [from, to] : copies) {
        WholeFile file{to, {}};
        if (std::string why; !ReadWholeFile(from, file.bytes, &why)) {
            error = ShownPath(from) + ": " + why;
            return false;
        }
        files.push_back(std::move(file));
    }
    return true;
}

// The copies read back: each must hold exactly what was copied. A copy that does not is removed
// with the others, so no half copy is left under the new names.
bool verifyAll(const std::vector<WholeFile>& files, ShownText& error) {
    for (const WholeFile& file : files) {
        std::string back, why;
        if (!ReadWholeFile(file.path, back, &why) || back != file.bytes) {
            if (why.empty()) why = "the copy does not hold what was copied";
            error = ShownPath(file.path) + ": " + why;
            for (const WholeFile& made : files) ::unlink(FileSystemPath(made.path).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> DatabaseNameFor(const std::string& chosen) {
    if (IsDatabaseFileName(chosen)) return chosen;
    std::string folder;
    // Only the file name is searched for a full stop: /data.old/wells gets the extension, while
    // wells.txt gives nothing.
    if (StripPath(chosen, folder).find('.') != std::string::npos) return std::nullopt;
    return TrimBlanks(chosen) + "." + DatabaseExtension();
}

bool SaveDatabaseAs(const std::string& name) {
    DatabaseState& db = Database();
    if (db.MaskPath.empty() || !db.TemplateComplete) {
        ShowError("sub", "SaveDatabaseAs",
                  ShownPath(db.DatabasePath) + " has no template, so there is no database to save under another name");
        return false;
    }
    if (!SameFile(name, db.DatabasePath)) {
        if (RefuseDatabaseInUse(name)) return false;
        const std::string mask = StripExtension(name) + ".MSK";
        const std::string settings = StripExtension(name) + ".CFG";
        // The database must stay first in this list, as files.front() is taken for it in the
        // length check below.
        std::vector<std::pair<std::string, std::string>> copies{{db.DatabasePath, name}, {db.MaskPath, mask}};
        if (FileExists(db.SettingsPath)) copies.emplace_back(db.SettingsPath, settings);
        std::vector<WholeFile> files;
        ShownText error;
        if (!readAll(copies, files, error)) {
            ShowError("sub", "SaveDatabaseAs", error + ". The database " + ShownPath(db.DatabasePath) + " stays open.");
            return false;
        }
        // A database cut short by another program is refused as opening refuses it, not copied
        // with its half record.
        if (std::string problem = LengthProblem(files.front().bytes.size()); !problem.empty()) {
            Message("The database file " + ShownPath(db.DatabasePath) + " " + problem +
                        ": it was cut short, or its template does not belong to it." + "\n" +
                        "Nothing was saved under " + ShownPath(name) + ".",
                    mb::Exclamation);
            return false;
        }
        FileResult copied = WriteFilesTogether(files);
        // A failed comparison is turned into a failed result, so both kinds of failure are
        // reported in one place.
        if (copied && !verifyAll(files, error)) copied = FileResult{false, error};
        if (!copied) {
            ShowError("sub", "SaveDatabaseAs",
                      copied.error + ". The database " + ShownPath(db.DatabasePath) + " stays open.");
            return false;
        }
        // Nothing before this point has touched the open file, so the earlier failures can simply
        // return. From here a failure has to open the old file again, by the path db still holds.
        CloseDatabaseFile();
        if (FileResult opened = OpenDatabaseFile(name); !opened) {
            ShowError("sub", "SaveDatabaseAs",
                      ShownPath(name) + ": " + opened.error + ". The database " + ShownPath(db.DatabasePath) +
                          " stays open.");
            OpenDatabaseFile(db.DatabasePath);
            return false;
        }
        db.DatabasePath = name;
        db.MaskPath = mask;
        // Set even when there was no settings file to copy, so that settings saved later go beside
        // the new name and not to the old database.
        db.SettingsPath = settings;
        // These calls come after the three paths are set, so that they work on the new names; the
        // path of the sheet settings is then built from WorkPath.
        NoteCompanionFiles();
        FindWorkPath();
        db.SheetSettingsPath = db.WorkPath + "/DEFAULT.RPT";
    }
    MainWindow().SetMainCaption(std::string(ProductName) + " - " + ShownPath(db.DatabasePath));
    return true;
}

}  // namespace tembrel
