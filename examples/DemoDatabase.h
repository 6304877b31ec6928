#pragma once
// Writes the demo database through the program's own database, template and settings-file code,
// so that it is exactly what the program would have written.
#include <string>

namespace tembrel::demo {

// The base name of the three files in the output folder.
inline constexpr const char* DemoBaseName = "Demo";

// Writes folder/Demo.QX3, Demo.MSK and Demo.CFG anew (older files of these names are replaced):
// the template, one record per demo analysis with its water type, and a settings file of the
// defaults with the demo's symbol groups. Needs the parameter codes installed
// (MakeParameterCodeHooks), as the program has them, so that water types and diagram
// defaults find the ions. Leaves no database open. False after a message.
bool MakeDemoDatabase(const std::string& folder);

// Opens folder/Demo.QX3 with its template and settings file, as the program does, and lists every
// record in the record list. False after a message.
bool OpenDemoDatabase(const std::string& folder);
// Closes the open database and empties the record and graph tables it filled.
void CloseDemoDatabase();

}  // namespace tembrel::demo
