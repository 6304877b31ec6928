#include "database/ReplacedFiles.h"

#include <cerrno>
#include <optional>

#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

const char* const ReplacedReason = "it was replaced by another program while it was open";

// Whether the file now at path is another than known (nothing known: no file to compare).
bool replaced(const std::string& path, const std::optional<FileIdentity>& known) {
    if (!known) return false;
    const std::optional<FileIdentity> now = IdentityOfPath(path);
    return now && *now != *known;
}

// The file of the open database that another program replaced (or, for the database file,
// removed or renamed away), described for the message; nothing when none was.
std::optional<ShownText> replacedFile() {
    const DatabaseState& db = Database();
    const RecordFile& file = db.DatabaseFile;
    if (file.IsOpen()) {
        const std::optional<FileIdentity> now = IdentityOfPath(file.Path());
        const bool gone = !now && errno == ENOENT;
        if (gone || (now && now != file.Identity())) return "The database " + ShownPath(file.Path());
    }
    if (replaced(db.MaskPath, db.MaskIdentity))
        return "The template " + ShownPath(db.MaskPath) + " of the database " + ShownPath(db.DatabasePath);
    if (replaced(db.SettingsPath, db.SettingsIdentity))
        return "The settings file " + ShownPath(db.SettingsPath) + " of the database " + ShownPath(db.DatabasePath);
    return std::nullopt;
}

}  // namespace

void NoteCompanionFiles() {
    DatabaseState& db = Database();
    db.MaskIdentity = IdentityOfPath(db.MaskPath);
    db.SettingsIdentity = IdentityOfPath(db.SettingsPath);
}

bool DatabaseReplaced() {
    DatabaseState& db = Database();
    if (db.ReadOnlyReason == ShownText(ReplacedReason)) return true;
    // The files are compared also after the database file was closed: closing writes the settings.
    if (DatabaseReadOnly()) return false;
    const std::optional<ShownText> which = replacedFile();
    if (!which) return false;
    MakeDatabaseReadOnly(ReplacedReason);
    db.WriteRefusalShown = true;  // the message says it
    Message(*which + " was replaced by another program while the database was open. Nothing was written." + "\n" +
                "Open the database again to go on working on it: nothing more will be written until then.",
            mb::Exclamation);
    return true;
}

}  // namespace tembrel
