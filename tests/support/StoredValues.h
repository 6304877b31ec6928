#pragma once
// What a database holds, read straight from the bytes of its file and of the template beside it,
// so that a test compares values by parameter across a change of the template.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tembrel::testing {

struct StoredValues {
    std::vector<std::string> Headers;                       // each record's 270 header bytes
    std::map<std::string, std::vector<std::string>> Slots;  // upper-cased short name: each record's 5 bytes
    std::vector<std::string> Names;                         // the stored parameters in template order
};
StoredValues ReadStoredValues(const std::string& databasePath);

// The 5 bytes of a missing value without a qualifier.
inline const std::string MissingSlotBytes = std::string("\x00\x00\xC0\x79\xC4", 5);

// Every regular file directly in folder, by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder);

}  // namespace tembrel::testing
