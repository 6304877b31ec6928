#include "database/SaveDatabaseAs.h"

#include <utility>
#include <vector>

#include "database/AtomicFile.h"
#include "database/ByteCodec.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "database/LifecycleLinks.h"
#include "database/LoadDatabase.h"
#include "database/PathHelpers.h"
#include "database/TextHelpers.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// The files to copy, read before anything is written.
bool readAll(const std::vector<std::pair<std::string, std::string>>& copies, std::vector<WholeFile>& files,
             std::string& error) {
    for (const auto& [from, to] : copies) {
        WholeFile file{to, {}};
        if (!ReadWholeFile(from, file.bytes, &error)) {
            error = from + ": " + error;
            return false;
        }
        files.push_back(std::move(file));
    }
    return true;
}

}  // namespace

std::optional<std::string> DatabaseNameFor(const std::string& chosen) {
    if (IsDatabaseFileName(chosen)) return chosen;
    std::string folder;
    if (StripPath(chosen, folder).find('.') != std::string::npos) return std::nullopt;
    return TrimBlanks(chosen) + "." + DatabaseExtension();
}

bool SaveDatabaseAs(const std::string& name) {
    DatabaseState& db = Database();
    if (!SameFile(name, db.DatabasePath)) {
        const std::string mask = StripExtension(name) + ".MSK";
        const std::string settings = StripExtension(name) + ".CFG";
        std::vector<std::pair<std::string, std::string>> copies{{db.DatabasePath, name}, {db.MaskPath, mask}};
        if (FileExists(db.SettingsPath)) copies.emplace_back(db.SettingsPath, settings);
        db.DatabaseFile.Sync();
        std::vector<WholeFile> files;
        std::string error;
        FileResult copied = readAll(copies, files, error) ? WriteFilesTogether(files) : FileResult{false, error};
        if (!copied) {
            ShowError("sub", "SaveDatabaseAs", copied.error + ". The database " + db.DatabasePath + " stays open.");
            return false;
        }
        CloseDatabaseFile();
        db.DatabasePath = name;
        db.MaskPath = mask;
        db.SettingsPath = settings;
        if (FileResult opened = OpenDatabaseFile(db.DatabasePath); !opened) {
            ShowError("sub", "SaveDatabaseAs", db.DatabasePath + ": " + opened.error);
            return false;
        }
        FindWorkPath();
        db.SheetSettingsPath = db.WorkPath + "/DEFAULT.RPT";
    }
    SetMainCaption(std::string(ProductName) + " - " + db.DatabasePath);
    return true;
}

}  // namespace tembrel
