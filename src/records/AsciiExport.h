#pragma once
// The ASCII export: every template parameter of the listed samples, in list order, as a
// tab-separated text file that the ASCII import reads back (its DBINDEX column names the
// records). Values are written in mg/l with as many digits as they need to read back unchanged,
// "." as the decimal point whatever the locale, and their "<" or ">".
#include <string>

#include "platform/ShownText.h"

namespace tembrel {

class Progress;

// The export file's bytes for the listed records into text; false, with why set, when a record
// cannot be read. The gauge, when given, follows the records done.
bool AsciiExportText(std::string& text, ShownText& why, Progress* progress = nullptr);

// Writes the export file of the listed records to path (whole or not at all); false after a
// message when it cannot be written.
bool WriteAsciiExport(const std::string& path);

// File > "E&xport ASCII": the save dialog, then the file, with the busy pointer and the gauge.
void ExportAscii();

}  // namespace tembrel
