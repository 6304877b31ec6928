/*
 * Checks the template's size and the database's use, then writes template and empty database in
 * one call; a separate step renames a leftover settings file.
 */
#include "workspace/NewTemplateDatabase.h"

#include <filesystem>
#include <system_error>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFileNames.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"
#include "workspace/TemplateEditorForm.h"

namespace tembrel {

bool WriteNewTemplateDatabase() {
    const DatabaseState& db = Database();
    if (!TemplateSizeAccepted(static_cast<int>(db.MaskParameters.size()))) return false;
    if (RefuseDatabaseInUse(db.NewDatabasePath)) return false;
    const FileResult written = WriteFilesTogether({{db.NewTemplatePath, NewTemplateText()}, {db.NewDatabasePath, ""}});
    if (!written) Message(written.error + "\n" + "check the maskfile format", mb::Critical);
    return written.ok;
}

void SetAsideNewDatabaseSettings() {
    const std::string settings = CompanionPath(Database().NewDatabasePath, ".CFG");
    // Without this test, a name that has no settings file would be reported as a failed rename.
    if (!FileExists(settings)) return;
    std::error_code error;
    // The error_code overload keeps a failed rename from throwing, so it ends in a message and the
    // caller goes on.
    std::filesystem::rename(settings, settings + ".BAK", error);
    if (error)
        Message("The settings file " + ShownPath(settings) + " could not be set aside: " + error.message(),
                mb::Exclamation);
}

}  // namespace tembrel
