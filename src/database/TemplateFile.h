#pragma once
// The open database's template (mask) file: reading it into the parameter tables, the template
// editors' load and save, and the version that tells an old-format database from a current one.
#include <optional>
#include <string>

namespace tembrel {

enum class MaskReadResult {
    Read,       // the whole template was read; the tables describe it
    Cancelled,  // the user gave up after an error: the opening must fail, nothing may be written
    Quit,       // the user cancelled the choice of a replacement file: the program shuts down
};

// Reads the template at MaskPath into Parameters, ParameterGroups, FirstValueParameter,
// ParameterCount, ParameterNameList and RecListColumns, then lets the parameter codes resolve
// their well-known codes. On an error asks Retry (choose a replacement file) or Cancel; the
// tables are left as they were unless the whole template was read.
MaskReadResult ReadMaskFile();

// Writes MaskParameters and RecListColumns as a template at path (through a temporary file).
bool SaveMaskFile(const std::string& path);

// Fills MaskParameters from a template file; false after a message.
bool LoadMaskFile(const std::string& path);

// The version number on the first line of the template at MaskPath; 0 when the file or a number
// on its first line cannot be read.
float GetMaskVersion();
// The same for any template; nothing when there is no version number to read.
std::optional<float> ReadMaskVersion(const std::string& path);
// Templates below 3.6 belong to old-format databases (compared as a Single).
bool IsOldFormatVersion(float version);

// "VERSION " is followed by this in the templates the program writes.
std::string ProgramVersionText();

}  // namespace tembrel
