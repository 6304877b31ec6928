#include "database/PhreeqcDatabasePath.h"

#include <optional>
#include <utility>

#include "base/PathHelpers.h"
#include "base/StoredPath.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "platform/UserInterface.h"

namespace tembrel {

std::string DatabaseFolder() {
    std::string folder;
    StripPath(Database().DatabasePath, folder);
    return folder;
}

std::string PhreeqcDatabaseFile() {
    return ResolveStoredPath(StoredText(Settings().CurrentSettings.PhreeqcDatabasePath), DatabaseFolder());
}

namespace {

constexpr std::size_t FieldWidth = decltype(DatabaseSettings::PhreeqcDatabasePath)::Width;

// The field's text for the path, or nothing after telling the user why it cannot be kept.
std::optional<std::string> storedText(std::string_view path) {
    StorablePath stored = StorablePathText(path, DatabaseFolder(), FieldWidth);
    switch (stored.how) {
    case PathStoring::Whole:
    case PathStoring::Relative: return std::move(stored.text);
    case PathStoring::TooLong:
        Message("The path " + ShownPath(path) + " is longer than the " + std::to_string(FieldWidth) +
                    " characters the settings file can keep for the PHREEQC database, also when taken from the "
                    "database's folder. Choose a file with a shorter path; the PHREEQC database stays as it was.",
                mb::Exclamation);
        return std::nullopt;
    case PathStoring::Unstorable: break;
    }
    Message("The path " + ShownPath(path) +
                " holds characters that the settings file cannot store (it keeps paths in Western European, "
                "Windows-1252, characters only); the PHREEQC database stays as it was.",
            mb::Exclamation);
    return std::nullopt;
}

}  // namespace

bool StorePhreeqcDatabasePath(std::string_view path) {
    const std::optional<std::string> text = storedText(path);
    if (text) Settings().CurrentSettings.PhreeqcDatabasePath.Set(*text);
    return text.has_value();
}

bool PhreeqcDatabasePathStorable(std::string_view path) { return storedText(path).has_value(); }

}  // namespace tembrel
