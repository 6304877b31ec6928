#include "database/DatabaseFileNames.h"

#include "base/PathHelpers.h"
#include "database/TemplateFile.h"

namespace tembrel {

std::string DatabaseExtension() { return "QX" + ProgramVersionText().substr(0, 1); }

std::string CompanionPath(std::string_view databasePath, std::string_view extension) {
    return FindCompanionFile(StripExtension(databasePath) + std::string(extension));
}

bool IsDatabaseFileName(std::string_view path) { return HasExtension(path, "." + DatabaseExtension()); }

}  // namespace tembrel
